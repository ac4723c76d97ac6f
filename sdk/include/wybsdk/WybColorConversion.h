// Conversions between RGB and HSV for lighting colours.
//
// Thread-safety: reentrant.
#pragma once

namespace WYBSDK {
namespace Utility {

// red, green, blue 0..255 to hue 0..359, saturation and value 0..255, each truncated.
void toHSV(int red, int green, int blue, int &hue, int &saturation, int &value);

// hue 0..360 (360 taken as 359, above it black), saturation and value 0..255 to red,
// green, blue; a component outside 0..255 is wrapped back into it by steps of 255.
void toRGB(int hue, int saturation, int value, int &red, int &green, int &blue);

} // namespace Utility
} // namespace WYBSDK
