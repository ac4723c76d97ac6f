// Command set of the USB controller chip of the serial-class Pro card (HID 07CA:3132): 9-byte
// feature reports for xdata, SFR, flash and upgrade mode.
#pragma once

#include <cstdint>
#include <memory>

namespace wyb::platform {
class HidDevice;
}

namespace WYBSDK::Device::Controller {

// Thread-safety: not locked; one caller at a time per object.
//
// Transfers that fail (a transport result of 0 or below) are repeated once with report id 1,
// whose answers sit one byte earlier; a HID layer that insists on numbered reports is served
// that way.
class CHIDCom
{
public:
    CHIDCom();
    ~CHIDCom();

    CHIDCom(const CHIDCom &) = delete;
    CHIDCom &operator=(const CHIDCom &) = delete;

    // 07CA:3132, else 07CA:0001; true when one opened.
    bool USBHID_OpenDevice();

    bool SendDataOut(const std::uint8_t *data, std::size_t length);
    bool GetDataIn(std::uint8_t *data, std::size_t length);

    // The firmware version from flash bytes 0x0C-0x0F as "a.b.c.d"; false when the flash
    // read failed (the text is then left empty).
    bool GetFwVersion(char *text, std::size_t size);

    std::uint8_t usb_xdata_read(std::uint16_t address);
    // True when the write reached the chip.
    bool usb_xdata_write(std::uint16_t address, std::uint8_t value);
    // The checked form of usb_xdata_read: false when no answer came.
    bool xdataRead(std::uint16_t address, std::uint8_t &value);
    int ior16(std::uint16_t address, std::uint8_t &value);
    int iow16(std::uint16_t address, std::uint8_t value);
    std::uint8_t usb_sfr_read(std::uint8_t address);
    void usb_sfr_write(std::uint8_t address, std::uint8_t value);

    void usb_flash_burst_read_start(std::uint32_t address, std::uint16_t length);
    bool usb_flash_burst_read_data(std::uint32_t address, std::uint16_t offset, std::uint8_t *out);
    // Fills exactly `length` bytes of out.
    bool usb_flash_burst_read(std::uint32_t address, std::uint16_t length, std::uint8_t *out);
    void usb_flash_burst_write_start(std::uint32_t address, std::uint16_t length);
    bool usb_flash_burst_write_data(const std::uint8_t *six);
    // Reads exactly `length` bytes of data (a short last group is padded with 0xFF, the
    // value of erased flash).
    bool usb_flash_burst_write(std::uint32_t address, std::uint16_t length, const std::uint8_t *data);
    void usb_flash_write(std::uint32_t address, std::uint8_t value);
    void usb_flash_write_4(std::uint32_t address, const std::uint8_t *four);
    bool usb_flash_erase_sector(std::uint32_t address);
    bool usb_flash_erase_sector_upg(std::uint32_t address);
    std::uint32_t usb_flash_read_size();
    bool usb_enter_upgrade_mode();
    bool usb_enter_upgrade_check();
    void usb_erase_flash();
    bool usb_check_erase_done(bool &done);
    bool usb_Check_chipID();

private:
    using Report = std::uint8_t[9];
    // Sends the report; on failure once more with report id 1. The id that worked, or -1.
    int sendWithFallback(Report &report);
    // Sends and reads back (with fallback); the answer byte at `at` for id 0, at - 1 for id 1.
    bool query(Report &report, int at, std::uint8_t &value);
    void flashAccessSetup(std::uint8_t c7, bool withCount, std::uint8_t f01fFallback);

    std::unique_ptr<wyb::platform::HidDevice> m_device;
};

} // namespace WYBSDK::Device::Controller
