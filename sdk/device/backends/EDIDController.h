// HID controller of the EDID bridge on the two cards (07CA:0553, 07CA:0531) whose HID
// firmware relays I2C transfers to the registers and EDID port of their HDMI bridge chip.
#pragma once

#include "EdidTimingTable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wyb::platform {
class HidDevice;
}

namespace WYBSDK::Device::Controller {

using namespace WYBSDK::Device::Controller;

// Not a WYBDeviceControllerBase backend: the controller implementation keeps one beside the
// card's extension unit and routes the EDID features to it.
//
// Thread-safety: not locked; the owning controller serialises every call.
class EDIDController
{
public:
    // The command record every transfer carries (byte 0 operation, 1 selector, 2 I2C address,
    // 3 register or offset, 4-5 length big-endian, 6-261 data); all zeros when made.
    struct HIDDataCommand
    {
        std::uint8_t bytes[262] = {};
    };
    static constexpr std::size_t kReportSize = 263;

    EDIDController();
    ~EDIDController();

    EDIDController(const EDIDController &) = delete;
    EDIDController &operator=(const EDIDController &) = delete;

    int openDevice(int vendorId, int productId, const std::string &serialNumber,
                   bool vrrSupported);
    void closeDevice();

    int getSupportedEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings);
    int restoreEDIDDetailedTimings();
    int setEDIDDetailedTimings(const WybList<WybEDIDDetailedTiming> &timings, int width,
                               int height);
    int getEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings, int &width, int &height,
                               bool &vrr);
    int getEDIDSize(unsigned long &size);
    int importEDID(unsigned char *buffer, unsigned long size);
    int exportEDID(unsigned char *buffer, unsigned long size);

    // The output report of a command: report id 0, then the 262 record bytes.
    static void cmd2ReportArray(const HIDDataCommand &command, std::uint8_t *report);

    // Register, EDID port and card-table operations over the relay.
    int readI2CData(std::uint8_t address, std::uint8_t reg, std::uint8_t &value,
                    std::uint8_t selector);
    int writeI2CData(std::uint8_t address, std::uint8_t reg, std::uint8_t value,
                     std::uint8_t selector);
    int writeI2CCmdData(std::uint8_t address, std::uint8_t reg, std::uint8_t value,
                        std::uint8_t selector);
    // 0 once the bridge is in command mode or the passes are spent; -13 at the first
    // transfer that fails.
    int cmdModeWait();
    std::uint8_t readEDIDData(std::uint8_t offset);
    int readITEEDID(std::uint8_t offset, std::uint16_t length, std::uint8_t *out);
    int writeITEEDID(std::uint8_t offset, std::uint16_t length, const std::uint8_t *data);
    int getSupportedEDIDCount(int &count);
    int getSupportEdidData(int index, std::uint8_t *out);
    int getSupportedDTDs();
    int getEdidBinary(std::uint8_t *edid);
    int setEdidBinary(const std::uint8_t *edid);
    bool edidChecksumVerify(const std::uint8_t *expected);

private:
    int writePage256Bytes(HIDDataCommand &command, const std::uint8_t *data);
    int readPage256Bytes(HIDDataCommand &command, std::uint8_t *out);
    int transferOnly(HIDDataCommand &command);
    // Sends the request, waits for the relay and reads its answer's 256 data bytes; failures
    // are logged as the calling operation's.
    int exchangePage(HIDDataCommand &command, std::uint8_t *out, const char *caller);

    std::unique_ptr<wyb::platform::HidDevice> m_device;
    bool m_vrrSupported = false;
    std::vector<EDIDDetailedTimingDescriptor> m_supported;
};

} // namespace WYBSDK::Device::Controller
