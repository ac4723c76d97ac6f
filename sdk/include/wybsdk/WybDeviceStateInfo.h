// The decoded input state of a capture card: signal, timing, colour, audio rate, VRR, status bits.
#pragma once

#include <cstdint>

namespace WYBSDK::Device::Controller {

// A plain record that the caller owns and passes by reference; the parser or a backend fills it.
// Zero in an int field means "not reported" unless the field says otherwise.
// Thread-safety: a plain value; one object must not be written from two threads at once.
struct WybDeviceStateInfo
{
    int32_t deviceState = 0; // 0 not reported, 1 device-state bit set, 2 clear
    bool signalDetected = false; // an input signal of a listed format is present
    int32_t width = 0; // active pixels per line
    int32_t height = 0; // active lines
    bool progressive = false; // true progressive, false interlaced
    int32_t frameRate = 0; // hundredths of a hertz (5994 is 59.94)
    int32_t colorSpace = 0; // 1 to 13; 0 not reported
    int32_t hdcpContent = 0; // 1 not protected, 2 protected; 0 not reported
    int32_t dynamicRange = 0; // 1 standard, 2 high dynamic range; 0 not reported
    int32_t colorDepth = 0; // 1 = 6, 2 = 8, 3 = 10, 4 = 12, 5 = 16 bits; 0 not reported
    int32_t reserved = 0; // every filler writes 0
    int32_t sampleRate = 0; // 1 = 32 kHz, 2 = 44.1 kHz, 3 = 48 kHz; 0 not reported
    bool compressedAudio = false; // non-PCM HDMI audio; only the scaler-chip backend writes it
    int32_t vrrType = 0; // VRR code + 1 (1 = no VRR); 0 not reported
    bool stateFlag1 = false;
    bool stateFlag2 = false;
    bool stateFlag3 = false;
    bool stateFlag4 = false;
    bool lineInConnected = false;
    bool headsetConnected = false;
    bool headphoneConnected = false;
    bool stateFlag5 = false;
    bool stateFlag6 = false;
    bool stateFlag7 = false;
    bool stateFlag8 = false;
    uint32_t stateValue = 0;
    uint8_t stateByte = 0;
};

} // namespace WYBSDK::Device::Controller
