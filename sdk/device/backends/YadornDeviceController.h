// HID controller of the multi-port card's control microcontroller (07CA:A750): HDMI version,
// EDID splitter, HDCP detection, debug state, source mode, version and the card's EDID.
#pragma once

#include "device/controller/WYBDeviceControllerBase.h"

#include <array>
#include <cstdint>
#include <memory>

namespace wyb::platform {
class HidDevice;
}

namespace WYBSDK::Device::Controller {

using namespace WYBSDK::Device::Controller;

// One per opened video function of the card; the first function's controller opens the HID
// device at once, the others on their first command.
//
// Thread-safety: not locked; the owning controller serialises every call.
class YadornDeviceController : public Controller::WYBDeviceControllerBase
{
public:
    static constexpr std::size_t kReportSize = 65;
    using Report = std::array<std::uint8_t, kReportSize>;

    explicit YadornDeviceController(const WYBDeviceInfo &info);
    ~YadornDeviceController() override;

    int openDevice(const WybDevice &device) override;
    void closeDevice() override;
    int getThirdVersion(std::string &version, int offset, int length) override;
    int setHDCPMode(const bool &enabled) override;
    int getHDCPMode(bool &enabled) override;
    int setHDMIVersion(const WybHDMIVersion &version) override;
    int getHDMIVersion(WybHDMIVersion &version) override;
    int getSupportedEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings,
                                        WybList<WybEDIDDetailedTiming> &extra) override;
    int restoreEDIDDetailedTimings() override;
    int setEDIDDetailedTimings(const WybList<WybEDIDDetailedTiming> &timings, int width,
                               int height, WybList<WybEDIDDetailedTiming> extra) override;
    int getEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings, int &width, int &height,
                               bool &vrr, WybList<WybEDIDDetailedTiming> &extra) override;
    int getEDIDSplitterMode(WybEDIDSplitterMode &mode) override;
    int setEDIDSplitterMode(const WybEDIDSplitterMode &mode) override;
    int setDebugState(const bool &enabled) override;
    int getYadornSourceMode(WybYadornSourceMode &mode) override;
    int setYadornSourceMode(const WybYadornSourceMode &mode) override;

    // The report exchanges: send only; send, wait 250 ms and read back; read back only.
    int sendHidCommand(Report &report);
    int getHidCommand(Report &report);
    int getHidCommandOnly(Report &report);

    // Width, height and whole-hertz rate of a descriptor; 1280x800 never takes the 59 Hz
    // reading. 0, or -10 for a null or empty descriptor.
    static int parseEDIDDetailedTimingDescriptor(const std::uint8_t *descriptor, int &width,
                                                 int &height, int &rate);
    // Offsets of the four descriptor slots: 54, 72, 128 + d, 146 + d (d = EDID byte 130).
    static std::array<int, 4> getDescriptorsOffsets(const std::uint8_t *edid);
    static std::uint8_t checksumEDID(const std::uint8_t *data, int length);

private:
    // Opens the microcontroller when no handle is held; a failure is logged as the caller's.
    int ensureOpen(const char *caller);
    int readEdid();

    std::unique_ptr<wyb::platform::HidDevice> m_device;
    std::uint16_t m_vendorId = 0x07CA;
    std::uint16_t m_productId = 0xA750;
    std::array<std::uint8_t, 256> m_edid{};
};

} // namespace WYBSDK::Device::Controller
