// Byte layouts of the maker's extension-unit blocks, as the controller implementation reads and
// writes them. The blocks are hardware formats; their length is what GET_LEN reports.
#pragma once

#include <cstddef>

namespace WYBSDK::Device::Controller::Layout {

// Block lengths above this are not a control block; uvcvideo carries 16-bit lengths.
constexpr int kMaxBlockLength = 65535;

// Selectors.
constexpr int kSelectorState = 10;
constexpr int kSelectorSettings = 11;
constexpr int kSelectorVersion = 12;
constexpr int kSelectorVolume = 13;
constexpr int kSelectorNoiseReduction = 14;
constexpr int kSelectorColorRange = 16;
constexpr int kSelectorCodec = 17;
constexpr int kSelectorPreview = 18;
constexpr int kSelectorEdid = 19;
constexpr int kSelectorWebcamVersion = 20;
constexpr int kSelectorCamera = 21;
constexpr int kSelectorFramingStatus = 24;
constexpr int kSelectorRequest = 26;
constexpr int kSelectorKrestel = 30;

// General settings (selector 11). Three command bytes name the part the device takes over:
//   byte 0  part 1: 1 LED (byte 1), 2 clock (2-7), 4 encoders (8, 16), 16 HDCP (9)
//   byte 15 part 2: 2 HDR-to-SDR (17) or recording (18), 4 AP control (17)
//   byte 20 part 3: 1 link mode (21), 4 splitter (22) or debug (23), 8 debug connect (24)
constexpr int kSettingsCommand1 = 0;
constexpr int kSettingsLedValue = 1;
constexpr int kSettingsClock = 2;
constexpr int kSettingsQuality = 8; // high nibble H.264, low nibble MJPEG
constexpr int kSettingsHdcp = 9;
constexpr int kSettingsCommand2 = 15;
constexpr int kSettingsH265Quality = 16; // high nibble
constexpr int kSettingsFlag2 = 17; // HDR-to-SDR and AP control share it
constexpr int kSettingsRecording = 18;
constexpr int kSettingsCommand3 = 20;
constexpr int kSettingsLinkMode = 21;
constexpr int kSettingsSplitter = 22;
constexpr int kSettingsDebug = 23; // low nibble state, high nibble level code
constexpr int kSettingsDebugConnect = 24;

constexpr unsigned char kCommandLed = 1;
constexpr unsigned char kCommandClock = 2;
constexpr unsigned char kCommandEncoder = 4;
constexpr unsigned char kCommandHdcp = 16;
constexpr unsigned char kCommand2HdrOrRecording = 2;
constexpr unsigned char kCommand2APControl = 4;
constexpr unsigned char kCommand3LinkMode = 1;
constexpr unsigned char kCommand3Splitter = 4;
constexpr unsigned char kCommand3Debug = 4;
constexpr unsigned char kCommand3DebugConnect = 8;
constexpr unsigned char kRecordingStart = 1;
constexpr unsigned char kRecordingStop = 2;

constexpr int kMaxLedMode = 23;
constexpr int kMaxJasornPattern = 13;

// Version blocks: selector 12 (bytes 14-25 and the model's third/fourth ranges) and the webcam
// block of selector 20 (four major.minor.build groups at 14, 18, 22, 26).
constexpr long kVersionBlockEnd = 26;
constexpr long kWebcamVersionEnd = 30;
constexpr int kMaxVersionBytes = 15;

// Volume block (selector 13): one level byte per input.
constexpr int kVolumeHdmi = 1;
constexpr int kVolumeLineIn = 2;
constexpr int kVolumeMic = 3;
constexpr int kVolumeHeadphone = 5;
constexpr int kVolumeMax = 20;
constexpr int kMicVolumeMax = 4;

// Record-codec block (selector 17): byte 8 codec (1 H.265), byte 9 the Jasorn's headphone
// level (bits 0-6) and mute (bit 7).
constexpr int kCodecByte = 8;
constexpr int kHeadphoneByte = 9;
constexpr unsigned char kHeadphoneLevelMask = 0x7F;
constexpr unsigned char kHeadphoneMuteBit = 0x80;

// Jasorn EDID block (selector 19).
constexpr int kEdidCommand = 0;
constexpr unsigned char kEdidApplyTiming = 0x03; // apply bytes 1-20
constexpr unsigned char kEdidRefreshCopy = 0x04; // apply byte 21, refresh bytes 22-149
constexpr int kEdidWidthCm = 1;
constexpr int kEdidHeightCm = 2;
constexpr int kEdidTiming = 3;
constexpr int kEdidSplitter = 21; // high nibble splitter code
constexpr int kEdidCopy = 22;
constexpr int kEdidCopyLength = 128;
constexpr std::size_t kJasornEdidBlockLength = 150;
constexpr int kDescriptorLength = 18;
constexpr int kEdidScreenWidth = 21; // inside the EDID base block
constexpr int kEdidScreenHeight = 22;
constexpr int kEdidRefreshWaitMs = 5000;

// HDR metadata on selector 19: the last value is the 16-bit MaxFALL at byte 28.
constexpr std::size_t kHdrMetadataLength = 30;

// Camera feature block (selector 21).
constexpr std::size_t kCameraBlockLength = 5;
constexpr int kCameraOsdBit = 2;
constexpr int kCameraFaceFocusBit = 3;
constexpr int kCamera3dnrBit = 4;
constexpr int kCameraHdrBit = 5;
constexpr int kCameraAutoFramingBit = 6;
constexpr int kCameraSensitivity = 3;
constexpr int kCameraAudioByte = 4;
constexpr int kCameraAnrBit = 1;
constexpr int kCameraHMirrorBit = 4;
constexpr int kCameraVMirrorBit = 5;
constexpr int kCameraBeamformingBit = 7;

// Request and answer block (selector 26).
constexpr unsigned char kRequestQuery = 0x03;
constexpr unsigned char kQueryAwb = 0x03;
constexpr unsigned char kQueryFraming = 0x04;
constexpr unsigned char kQueryAinr = 0x05;
constexpr unsigned char kChangeAwb = 0x04;
constexpr unsigned char kChangeFraming = 0x05;
constexpr unsigned char kChangeAinr = 0x06;
constexpr unsigned char kRequestStatus = 0x04;
constexpr unsigned char kStatusWhiteBalance = 0x01;
constexpr unsigned char kStatusColorChecker = 0x02;
constexpr unsigned char kRequestStart = 0x05;
constexpr unsigned char kStartColorChecker = 0x00;
constexpr int kAwbFirst = 3;
constexpr int kAwbSecond = 2;
constexpr std::size_t kAwbAnswerLength = 4;
constexpr int kAinrLevel = 2;
constexpr std::size_t kAinrAnswerLength = 3;
constexpr int kFramingPausedRect = 5;
constexpr int kFramingCurrentRect = 11;
constexpr std::size_t kFramingAnswerLength = 17;
constexpr std::size_t kStatusAnswerLength = 3;

// Krestel status block (selector 30).
constexpr std::size_t kKrestelBlockLength = 14;
constexpr int kKrestelFlags = 12;
constexpr int kKrestelVideo = 13;

// Video information codes (selector 18 and the Krestel block).
constexpr int kVideoFormats[] = {1 /* YUY2 */, 10 /* JPEG */, 5 /* NV12 */};
constexpr int kVideoResolutions[][2] = {
    {0, 0},       {640, 360},   {640, 480},   {800, 600},   {1024, 576}, {1280, 720},
    {1920, 1080}, {1600, 896},  {2560, 1440}, {3840, 2160}, {480, 270},  {960, 540},
};
constexpr unsigned kVideoFrameRates[] = {0, 5, 10, 15, 20, 24, 30, 40, 60};

} // namespace WYBSDK::Device::Controller::Layout
