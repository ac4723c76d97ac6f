// The status codes the SDK answers, declared once for every SDK source file.
#pragma once

namespace WYBSDK::Status {

// Success.
constexpr int kOk = 0;
// An outside library or a system call failed, or a lookup found nothing to report.
constexpr int kFailed = -1;
// The device or model lacks the feature.
constexpr int kNotSupported = -2;
// The operation has no implementation, or the module is not loaded.
constexpr int kNotImplemented = -3;
// No device with the given identifier is listed.
constexpr int kNotListed = -4;
// The device's identifier holds no readable hardware id.
constexpr int kBadIdentifier = -5;
// The device's path holds no readable hardware id.
constexpr int kBadPath = -6;
// The video format has no media-framework name.
constexpr int kUnknownFormat = -8;
// The media pipeline did not reach the playing state.
constexpr int kPipelineFailed = -9;
// An argument is out of range or missing.
constexpr int kInvalidArgument = -10;
// The device, or one of its interfaces, was not found, or the device went during the call.
constexpr int kDeviceNotFound = -11;
// The device is not open.
constexpr int kNotOpened = -12;
// A device request failed or its answer was unusable.
constexpr int kRequestFailed = -13;
// Another call holds the device; answered only by the calls that do not wait for it.
constexpr int kBusy = -14;
// The firmware version could not be read.
constexpr int kVersionFailed = -15;
// A value read from the device or the system did not decode.
constexpr int kDecodeFailed = -16;
// The call gave up a wait because nobody will use its result (the controller closing, or its
// caller cancelling); the device was sent nothing more for it.
constexpr int kCancelled = -17;
// The device is already open.
constexpr int kAlreadyOpened = -23;
// The device has no current video.
constexpr int kNoVideo = -27;
// The card refused the forced timing.
constexpr int kForceRefused = -41;
// No HID connection to the lighting companion.
constexpr int kNoCompanion = -45;

} // namespace WYBSDK::Status
