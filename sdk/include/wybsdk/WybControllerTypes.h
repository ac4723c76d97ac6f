// Value types of the maker-feature controller: the enumerations and small records that
// the controller implementation, its backends and the public controller pass around.
#pragma once

#include <cstdint>

namespace WYBSDK {

// A rectangle as the webcams report their framing window (four 12-bit values on the wire).
struct WybRect
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Range of an adjustable setting.
template<typename T>
struct WybSettingRange
{
    T min {};
    T max {};
    T defaultValue {};
    T step {};
};

namespace Device::Controller {

// Who drives a card's lighting: 0 other software, 1 the card's own effects, 2 off,
// -1 a device value above 2.
enum WybLEDControlType : int32_t {
    WybLEDControlTypeUnknown = -1,
    WybLEDControlTypeThirdParty = 0,
    WybLEDControlTypeOn = 1,
    WybLEDControlTypeOff = 2,
};

// Lighting effect number; its meaning depends on the model. -1: not recognised.
enum WybLEDPattern : int32_t {
    WybLEDPatternUnknown = -1,
};

// Plain LED mode 0..23 (the device byte itself); -1: not recognised.
enum WybLED : int32_t {
    WybLEDUnknown = -1,
};

// LED state of the Lamorn card: 1, 2, 3, 4, 5, 12 or 18; -1 for any other byte.
enum WybLamornLED : int32_t {
    WybLamornLEDUnknown = -1,
};

// Encoder quality: 1 normal, 2 good, 3 best.
enum WybEncodeQuality : int32_t {
    WybEncodeQualityNormal = 1,
    WybEncodeQualityGood = 2,
    WybEncodeQualityBest = 3,
};

// The card's clock; each field travels to the device as one byte.
struct WybRTCDateTime
{
    int32_t year = 0; // years since 1900
    int32_t month = 0; // 1..12
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
};

// HDMI version a card's input advertises.
enum WybHDMIVersion : int32_t {
    WybHDMIVersion14 = 0,
    WybHDMIVersion20 = 1,
    WybHDMIVersion21At120 = 2,
    WybHDMIVersion21At144 = 3,
};

// USB descriptor set to burn into a card.
struct WybUSBDescription
{
    int32_t speed = 0; // USB speed class of the descriptor set
};

// EDID splitter mode: 0 merge, 1 copy (the display's EDID), 2 internal; -1 unknown.
enum WybEDIDSplitterMode : int32_t {
    WybEDIDSplitterModeUnknown = -1,
    WybEDIDSplitterModeMerge = 0,
    WybEDIDSplitterModeCopy = 1,
    WybEDIDSplitterModeInternal = 2,
};

// Colour range code of the captured picture (the device's own codes 0, 1, 2).
enum WybColorRange : int32_t {
    WybColorRange0 = 0,
    WybColorRange1 = 1,
    WybColorRange2 = 2,
};

// Video noise-reduction level of the Holesk webcam, 0..3.
enum WybHoleskNR : int32_t {
    WybHoleskNR0 = 0,
    WybHoleskNR1 = 1,
    WybHoleskNR2 = 2,
    WybHoleskNR3 = 3,
};

// Auto-framing status.
enum WybAFStatus : int32_t {
    WybAFStatusPaused = 0,
    WybAFStatusRunning = 1,
};

// Auto-framing sensitivity 0..5; 3..5 only on models with the Krestel part.
enum WybAFSensitivity : int32_t {
    WybAFSensitivity0 = 0,
    WybAFSensitivity1 = 1,
    WybAFSensitivity2 = 2,
    WybAFSensitivity3 = 3,
    WybAFSensitivity4 = 4,
    WybAFSensitivity5 = 5,
};

// Link mode of a capture card: 0, or 1 for any non-zero mode.
enum WybLinkMode : int32_t {
    WybLinkMode0 = 0,
    WybLinkMode1 = 1,
};

// White-balance status and colour-checker AWB status: 0 or 1.
enum WybWBStatus : int32_t {
    WybWBStatus0 = 0,
    WybWBStatus1 = 1,
};

enum WybColorCheckerAWBStatus : int32_t {
    WybColorCheckerAWBStatus0 = 0,
    WybColorCheckerAWBStatus1 = 1,
};

// Debug level of a card's serial debug log: 0 or 1.
enum WybDebugLevel : int32_t {
    WybDebugLevel0 = 0,
    WybDebugLevel1 = 1,
};

// Forced USB speed of a scaler-chip card: 0 none, 1..3 a speed class.
enum WybUSBForceSpeed : int32_t {
    WybUSBForceSpeedNone = 0,
    WybUSBForceSpeed1 = 1,
    WybUSBForceSpeed2 = 2,
    WybUSBForceSpeed3 = 3,
};

// Source mode of the multi-port card.
enum WybYadornSourceMode : int32_t {
    WybYadornSourceModeAllA = 0, // all USB outputs from HDMI-A
    WybYadornSourceModeAllB = 1, // all USB outputs from HDMI-B
    WybYadornSourceModeSplit = 2, // C1-1 and C2-1 from HDMI-A, C1-2 and C2-2 from HDMI-B
};

} // namespace Device::Controller
} // namespace WYBSDK
