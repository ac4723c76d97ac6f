// Extension-unit blocks over the UVC request layer.
#include "LinuxXUControl.h"

#include "core/SdkStatus.h"

#include <cerrno>
#include <wybplatform/UsbHost.h>
#include <wybsdk/WYBDeviceInfo.h>
#include <wybsdk/WybDevice.h>
#include <wybsdk/WybDeviceIdentifier.h>
#include <wybsdk/WybLogger.h>

namespace WYBSDK::Device::UVC {

using namespace ::WYBSDK::Status;

namespace {

constexpr const char *MODULE_NAME = "MacXUControl";

// Block arguments the request layer cannot carry are refused before any request:
// the selector travels in one byte and the length in a 16-bit wLength.
bool validBlock(int selector, const unsigned char *data, int length)
{
    return selector >= 0 && selector <= 255 && data && length >= 1 && length <= 0xffff;
}

// The status of a block request from the platform's answer. A device that has gone answers
// -ENODEV (the kernel's answer for a removed device's node): it is reported as not found, as an
// open that finds no device is, so that a caller tells an unplug from a request that failed.
// Any other error, or a data stage shorter than the block, is a failed request.
int blockStatus(int answer, int length)
{
    if (answer == length)
        return kOk;
    return answer == -ENODEV ? kDeviceNotFound : kRequestFailed;
}

} // namespace

LinuxXUControl::LinuxXUControl() = default;

LinuxXUControl::~LinuxXUControl() = default;

int LinuxXUControl::openDevice(const WybDevice &device)
{
    int vendorId = 0;
    int productId = 0;
    int rc = Utility::parseVIDAndPID(device.id.getString(), vendorId, productId);
    if (rc != 0) {
        WYB_LOG_WARNING("Unknown device id [%s].", device.id.getString());
        return rc;
    }
    rc = updateUnitID(vendorId, productId);
    if (rc != 0) {
        WYB_LOG_WARNING("Unknown extension unit id.");
        return rc;
    }
    uint32_t locationId = 0;
    rc = Utility::parseVideoLocationID(device.path.getString(), locationId);
    if (rc != 0) {
        WYB_LOG_WARNING("Unknown device path [%s].", device.path.getString());
        return rc;
    }
    auto found = UVCCameraControl::initWithLocationID(locationId);
    if (!found) {
        WYB_LOG_WARNING("Device not found. [VID: 0x%x PID: 0x%0x Location ID: 0x%x].", vendorId, productId,
                        locationId);
        return kDeviceNotFound;
    }
    // A second open replaces the first device; the old one is released here.
    camera = std::move(found);
    return 0;
}

int LinuxXUControl::updateUnitID(int vendorId, int productId)
{
    for (const WYBDeviceInfo &info : gWYBDevices) {
        if (info.usbVendorId != vendorId || info.usbProductId != productId)
            continue;
        if (info.hasXU) {
            unitId = info.xuUnitId;
            return 0;
        }
        break;
    }
    WYB_LOG_WARNING("UVC Extension is not supported [VID: %d PID: %d].", vendorId, productId);
    return kNotSupported;
}

void LinuxXUControl::closeDevice()
{
    camera.reset();
}

int LinuxXUControl::getXUSize(int selector, int &size)
{
    if (!camera)
        return kNotOpened;
    unsigned char bytes[2] = {};
    if (selector < 0 || selector > 255)
        return kRequestFailed;
    const int rc = blockStatus(
        camera->transferGet(wyb::platform::kUvcGetLen, 2, selector, unitId, bytes), 2);
    if (rc != kOk)
        return rc;
    size = bytes[0] | (bytes[1] << 8);
    return 0;
}

int LinuxXUControl::getXU(int selector, unsigned char *data, int length)
{
    if (!camera)
        return kNotOpened;
    if (!validBlock(selector, data, length))
        return kInvalidArgument;
    return blockStatus(
        camera->transferGet(wyb::platform::kUvcGetCur, length, selector, unitId, data), length);
}

int LinuxXUControl::setXU(int selector, unsigned char *data, int length)
{
    if (!camera)
        return kNotOpened;
    if (!validBlock(selector, data, length))
        return kInvalidArgument;
    return blockStatus(camera->transferSet(data, length, selector, unitId), length);
}

} // namespace WYBSDK::Device::UVC
