// Backend of the serial-class Pro card.
#include "DavornProDeviceController.h"

#include "core/SdkStatus.h"

#include "CHIDCom.h"
#include "DavornDeviceController.h"

#include <wybsdk/WybLogger.h>

namespace WYBSDK::Device::Controller {

using namespace ::WYBSDK::Status;

namespace {

const char *const MODULE_NAME = "DavornProDeviceController";

// HDCP detection state in the chip's xdata, and the location that makes it take effect.
constexpr std::uint16_t kHdcpState = 0x611C;
constexpr std::uint16_t kHdcpApply = 0x611D;
// getHDCPMode takes exactly this value as on and every other one as off.
constexpr std::uint8_t kHdcpOn = 0xFF;
constexpr std::uint8_t kHdcpOff = 0x01;
constexpr std::uint8_t kApply = 0x96;

} // namespace

DavornProDeviceController::DavornProDeviceController(const WYBDeviceInfo &info)
    : WYBDeviceControllerBase(info)
{
}

// Defined here, where CHIDCom is a complete type; the header only forward declares it.
DavornProDeviceController::~DavornProDeviceController() = default;

// The device argument is not used, as CHIDCom finds the chip by its fixed USB ids.
int DavornProDeviceController::openDevice(const WybDevice &)
{
    m_hid = std::make_unique<CHIDCom>();
    return m_hid->USBHID_OpenDevice() ? 0 : kDeviceNotFound;
}

void DavornProDeviceController::closeDevice()
{
    m_hid.reset();
}

int DavornProDeviceController::getAPVersion(std::string &version)
{
    if (!m_hid) {
        WYB_LOG_WARNING("Device is not opened");
        return kNotOpened;
    }
    char text[100] = {};
    if (!m_hid->GetFwVersion(text, sizeof text)) {
        WYB_LOG_WARNING("Failed to get version1");
        return kDecodeFailed;
    }
    std::string tool;
    if (DavornDeviceController::getGSVersion(tool) != 0)
        tool = "0.0.0.0";
    version = std::string(text) + "." + tool;
    return 0;
}

int DavornProDeviceController::setHDCPMode(const bool &enabled)
{
    if (!m_hid) {
        WYB_LOG_WARNING("Device is not opened");
        return kNotOpened;
    }
    // The state must be written before the apply location; if the first write fails, the second is
    // not sent.
    if (!m_hid->usb_xdata_write(kHdcpState, enabled ? kHdcpOn : kHdcpOff)
        || !m_hid->usb_xdata_write(kHdcpApply, kApply)) {
        WYB_LOG_WARNING("Failed to set HDCP mode");
        return kRequestFailed;
    }
    return 0;
}

int DavornProDeviceController::getHDCPMode(bool &enabled)
{
    if (!m_hid) {
        WYB_LOG_WARNING("Device is not opened");
        return kNotOpened;
    }
    std::uint8_t state = 0;
    // The checked read is needed because usb_xdata_read gives 0 on failure, which would pass for
    // off.
    if (!m_hid->xdataRead(kHdcpState, state)) {
        WYB_LOG_WARNING("Failed to get HDCP mode");
        return kRequestFailed;
    }
    enabled = state == kHdcpOn;
    return 0;
}

} // namespace WYBSDK::Device::Controller
