// RGB <-> HSV conversions of lighting colours.
#include "wybsdk/WybColorConversion.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace WYBSDK {
namespace Utility {

namespace {

// Truncates toward zero; callers outside the documented ranges get a clamped int rather than an
// undefined conversion.
int truncated(double v)
{
    v = std::trunc(v);
    if (v >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (v <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(v);
}

// Components outside 0..255 are brought back by whole steps of 255, as the lighting firmware
// expects.
int wrapComponent(double component)
{
    double c = std::trunc(component);
    if (c > 255.0)
        c = std::fmod(c - 1.0, 255.0) + 1.0;
    else if (c < 0.0)
        c = std::fmod(std::fmod(c, 255.0) + 255.0, 255.0);
    return static_cast<int>(c);
}

} // namespace

// The components are taken in 0..255 units throughout: dividing them by 255 and multiplying the
// result back cancels mathematically, and skipping it keeps whole-number results (pure hues,
// full saturation) from being truncated to one less.
void toHSV(int red, int green, int blue, int &hue, int &saturation, int &value)
{
    const double r = red;
    const double g = green;
    const double b = blue;
    const double max = std::max({ r, g, b });
    const double min = std::min({ r, g, b });
    const double d = max - min;

    double h = 0.0;
    if (d != 0.0) {
        if (r == max) {
            h = 60.0 * (g - b) / d;
            if (b > g)
                h += 360.0;
        } else if (g == max) {
            h = 60.0 * (b - r) / d + 120.0;
        } else {
            h = 60.0 * (r - g) / d + 240.0;
        }
    }
    hue = truncated(h);
    saturation = max == 0.0 ? 0 : truncated(d * 255.0 / max);
    value = truncated(max);
}

void toRGB(int hue, int saturation, int value, int &red, int &green, int &blue)
{
    if (saturation == 0) {
        red = green = blue = value;
        return;
    }
    if (hue == 360)
        hue = 359;
    const double h = hue / 60.0;
    const int sector = static_cast<int>(h);
    if (sector < 0 || sector > 5) {
        red = green = blue = 0;
        return;
    }
    const double v = value;
    const double s = saturation / 255.0;
    const double f = h - sector;
    const double p = (1.0 - s) * v;
    const double q = (1.0 - s * f) * v;
    const double t = (1.0 - s * (1.0 - f)) * v;

    double rgb[3];
    switch (sector) {
    case 0:
        rgb[0] = v;
        rgb[1] = t;
        rgb[2] = p;
        break;
    case 1:
        rgb[0] = q;
        rgb[1] = v;
        rgb[2] = p;
        break;
    case 2:
        rgb[0] = p;
        rgb[1] = v;
        rgb[2] = t;
        break;
    case 3:
        rgb[0] = p;
        rgb[1] = q;
        rgb[2] = v;
        break;
    case 4:
        rgb[0] = t;
        rgb[1] = p;
        rgb[2] = v;
        break;
    default:
        rgb[0] = v;
        rgb[1] = p;
        rgb[2] = q;
        break;
    }
    red = wrapComponent(rgb[0]);
    green = wrapComponent(rgb[1]);
    blue = wrapComponent(rgb[2]);
}

} // namespace Utility
} // namespace WYBSDK
