// Command set of the Pro card's USB controller chip.
#include "CHIDCom.h"

#include <wybplatform/Delays.h>
#include <wybplatform/HidTransport.h>
#include <wybplatform/Platform.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace WYBSDK::Device::Controller {

namespace {

// Answer of a send that no report id carried.
constexpr int kNoReportId = -1;

constexpr std::uint16_t kVendorId = 0x07CA;
constexpr std::uint16_t kProductId = 0x3132;
constexpr std::uint16_t kFallbackProductId = 0x0001;

// Command bytes. Each goes out at index 1 of a 9-byte report, right behind the report id.
constexpr std::uint8_t kXdataRead = 0xB5;
constexpr std::uint8_t kXdataWrite = 0xB6;
constexpr std::uint8_t kSfrRead = 0xC5;
constexpr std::uint8_t kSfrWrite = 0xC6;
constexpr std::uint8_t kBurstRead = 0xF7;
constexpr std::uint8_t kBurstWrite = 0xF8;
constexpr std::uint8_t kFlashWrite = 0xF6;
constexpr std::uint8_t kFlashWrite4 = 0x34;
constexpr std::uint8_t kEraseSector = 0xFB;
constexpr std::uint8_t kFlashSize = 0xF4;
constexpr std::uint8_t kUpgradeMode = 0xFC;
constexpr std::uint8_t kEraseFlash = 0xFF;
constexpr std::uint8_t kEraseStatus = 0xFD;

// Chip locations.
constexpr std::uint16_t kFlashControl = 0xF051;
// Updated by read and write back: mask 0x6F, then 0x10, leaves bit 7 clear and bit 4 set and keeps
// the rest, so 0x8F becomes 0x1F.
constexpr std::uint16_t kFlashMode = 0xF01F;
constexpr std::uint16_t kChipId = 0xFF01;
constexpr std::uint8_t kNormalModeChipId = 0x13;
constexpr std::uint32_t kVersionAddress = 0x0C;

// High byte first, as the flash commands carry their addresses. Bits above 24 are dropped:
// 0x01234567 is stored as 23 45 67.
void put24(std::uint8_t *at, std::uint32_t value)
{
    at[0] = static_cast<std::uint8_t>(value >> 16);
    at[1] = static_cast<std::uint8_t>(value >> 8);
    at[2] = static_cast<std::uint8_t>(value);
}

void put16(std::uint8_t *at, std::uint16_t value)
{
    at[0] = static_cast<std::uint8_t>(value >> 8);
    at[1] = static_cast<std::uint8_t>(value);
}

} // namespace

CHIDCom::CHIDCom() = default;

// Defined here because the unique_ptr must see the complete HidDevice to delete it, and the header
// only forward declares that type.
CHIDCom::~CHIDCom() = default;

// When neither product id opens, m_device is null and SendDataOut and GetDataIn then return false
// without touching the transport.
bool CHIDCom::USBHID_OpenDevice()
{
    auto &transport = wyb::platform::Platform::hidTransport();
    m_device = transport.open(kVendorId, kProductId, nullptr);
    if (!m_device)
        m_device = transport.open(kVendorId, kFallbackProductId, nullptr);
    return m_device != nullptr;
}

bool CHIDCom::SendDataOut(const std::uint8_t *data, std::size_t length)
{
    return m_device && m_device->sendFeatureReport(data, length) > 0;
}

// The caller puts the wanted report id into data[0] before the call; it has to match the id the
// request was sent with.
bool CHIDCom::GetDataIn(std::uint8_t *data, std::size_t length)
{
    return m_device && m_device->getFeatureReport(data, length) > 0;
}

// Overwrites report[0], so an id set by the caller does not matter here. Only a failed send leads
// to the second try; a failed read of the answer does not.
int CHIDCom::sendWithFallback(Report &report)
{
    report[0] = 0;
    if (SendDataOut(report, sizeof(Report)))
        return 0;
    report[0] = 1;
    if (SendDataOut(report, sizeof(Report)))
        return 1;
    return kNoReportId;
}

// The answer is fetched under the id that carried the request. With at = 4, id 0 takes answer[4]
// and id 1 takes answer[3]. On failure value is left untouched, which lets callers preset their
// own default.
bool CHIDCom::query(Report &report, int at, std::uint8_t &value)
{
    const int id = sendWithFallback(report);
    if (id < 0)
        return false;
    Report answer = {};
    answer[0] = static_cast<std::uint8_t>(id);
    if (!GetDataIn(answer, sizeof answer))
        return false;
    value = answer[at - id];
    return true;
}

// Address 0xF01F goes out as 00 B5 F0 1F 00 01 and three zero bytes. ior16 sends the same command
// with byte 5 left at 0.
bool CHIDCom::xdataRead(std::uint16_t address, std::uint8_t &value)
{
    Report report = {0, kXdataRead};
    put16(report + 2, address);
    report[5] = 1;
    return query(report, 4, value);
}

// A failed read gives 0, just like a stored 0; use xdataRead where the two must be told apart.
std::uint8_t CHIDCom::usb_xdata_read(std::uint16_t address)
{
    std::uint8_t value = 0;
    return xdataRead(address, value) ? value : 0;
}

bool CHIDCom::usb_xdata_write(std::uint16_t address, std::uint8_t value)
{
    Report report = {0, kXdataWrite};
    put16(report + 2, address);
    report[4] = value;
    report[5] = 1;
    return sendWithFallback(report) >= 0;
}

// Sets value on both outcomes of the send: 0xFF when neither report id could carry it, otherwise
// the answer byte at 4 for id 0 or at 3 for id 1.
int CHIDCom::ior16(std::uint16_t address, std::uint8_t &value)
{
    Report report = {0, kXdataRead};
    put16(report + 2, address);
    const int id = sendWithFallback(report);
    if (id < 0) {
        value = 0xFF;
        return 0;
    }
    Report answer = {};
    answer[0] = static_cast<std::uint8_t>(id);
    const bool got = GetDataIn(answer, sizeof answer);
    value = answer[4 - id];
    return got ? 0 : 1;
}

// Returns 0 whether or not the send worked; usb_xdata_write is the variant that tells. Byte 5
// stays 0 here, while usb_xdata_write sets it to 1.
int CHIDCom::iow16(std::uint16_t address, std::uint8_t value)
{
    Report report = {0, kXdataWrite};
    put16(report + 2, address);
    report[4] = value;
    // The chip acknowledges nothing; a lost write shows in the reads that follow.
    (void)sendWithFallback(report);
    return 0;
}

// An SFR address takes one byte where an xdata address takes two, so the answer is expected at 3
// instead of 4. A failed read gives 0xFF.
std::uint8_t CHIDCom::usb_sfr_read(std::uint8_t address)
{
    Report report = {0, kSfrRead, address};
    std::uint8_t value = 0xFF;
    return query(report, 3, value) ? value : 0xFF;
}

void CHIDCom::usb_sfr_write(std::uint8_t address, std::uint8_t value)
{
    Report report = {0, kSfrWrite, address, value};
    (void)sendWithFallback(report);
}

// Prepares flash access; both callers set kFlashControl to 0 first. Register 0xB0 gets bit 2
// cleared (0x37 becomes 0x33) and 0xA0 gets bit 2 set, with the other bits kept. If a register
// cannot be read, the value written is what the same mask makes of 0xFF: 0xFB and 0xFF.
void CHIDCom::flashAccessSetup(std::uint8_t c7, bool withCount, std::uint8_t f01fFallback)
{
    std::uint8_t sfr = 0;
    Report b0 = {0, kSfrRead, 0xB0};
    usb_sfr_write(0xB0, query(b0, 3, sfr) ? static_cast<std::uint8_t>(sfr & ~0x04) : 0xFB);
    Report a0 = {0, kSfrRead, 0xA0};
    usb_sfr_write(0xA0, query(a0, 3, sfr) ? static_cast<std::uint8_t>(sfr | 0x04) : 0xFF);
    usb_sfr_write(0xC7, c7);
    usb_sfr_write(0xC8, 0xC0);
    usb_sfr_write(0xCA, 0x00);
    std::uint8_t mode = 0;
    // Both branches make the same change to kFlashMode and differ only in whether byte 5 of the
    // reports is 1 or 0. The fallbacks passed in equal the mask applied to an assumed value: 0xFF
    // gives 0x7F, 0x00 gives 0x10.
    if (withCount) {
        const bool read = xdataRead(kFlashMode, mode);
        usb_xdata_write(kFlashMode, read ? static_cast<std::uint8_t>((mode & 0x6F) | 0x10) : f01fFallback);
    } else {
        Report report = {0, kXdataRead};
        put16(report + 2, kFlashMode);
        const bool read = query(report, 4, mode);
        iow16(kFlashMode, read ? static_cast<std::uint8_t>((mode & 0x6F) | 0x10) : f01fFallback);
    }
}

bool CHIDCom::GetFwVersion(char *text, std::size_t size)
{
    if (text && size > 0)
        text[0] = '\0';
    std::uint8_t saved = 0xFF;
    ior16(kFlashControl, saved);
    iow16(kFlashControl, 0x00);
    flashAccessSetup(0xD0, false, 0x7F);
    std::uint8_t version[4] = {};
    const bool read = usb_flash_burst_read(kVersionAddress, sizeof version, version);
    // Put back before the result is looked at, so that a failed flash read also restores the
    // register.
    iow16(kFlashControl, saved);
    wyb::platform::Delays::sleep(std::chrono::milliseconds(100));
    if (!read)
        return false;
    if (text && size > 0)
        std::snprintf(text, size, "%d.%d.%d.%d", version[0], version[1], version[2], version[3]);
    return true;
}

// Byte 2 set to 1 marks the start of a burst; the data requests that follow carry 0 there.
void CHIDCom::usb_flash_burst_read_start(std::uint32_t address, std::uint16_t length)
{
    Report report = {0, kBurstRead, 1};
    put24(report + 3, address);
    put16(report + 6, length);
    (void)SendDataOut(report, sizeof report);
}

// Address is the start of the whole burst and does not move on; offset selects the piece. The
// eight data bytes fill the answer behind its report id, so out needs room for eight. It is not
// written on failure.
bool CHIDCom::usb_flash_burst_read_data(std::uint32_t address, std::uint16_t offset,
                                        std::uint8_t *out)
{
    Report report = {0, kBurstRead, 0};
    put24(report + 3, address);
    put16(report + 6, offset);
    (void)SendDataOut(report, sizeof report);
    Report answer = {};
    if (!GetDataIn(answer, sizeof answer))
        return false;
    std::memcpy(out, answer + 1, 8);
    return true;
}

bool CHIDCom::usb_flash_burst_read(std::uint32_t address, std::uint16_t length, std::uint8_t *out)
{
    usb_flash_burst_read_start(address, length);
    bool ok = true;
    // The offset is 32 bits wide because a 16-bit one would wrap when length is close to 65535 and
    // the loop would not end. For length 20 it takes 0, 8 and 16, and the last piece supplies 4
    // bytes.
    for (std::uint32_t offset = 0; offset < length; offset += 8) {
        std::uint8_t piece[8] = {};
        ok = usb_flash_burst_read_data(address, static_cast<std::uint16_t>(offset), piece);
        if (!ok)
            break;
        // The chip answers eight bytes at a time; only the caller's length is copied.
        const std::uint32_t n = length - offset < 8 ? length - offset : 8;
        std::memcpy(out + offset, piece, n);
    }
    return ok;
}

void CHIDCom::usb_flash_burst_write_start(std::uint32_t address, std::uint16_t length)
{
    Report report = {0, kBurstWrite, 1};
    put24(report + 3, address);
    put16(report + 6, length);
    (void)SendDataOut(report, sizeof report);
}

// Three header bytes leave room for six data bytes. The report holds no address or offset, so
// groups must follow the start command in ascending order.
bool CHIDCom::usb_flash_burst_write_data(const std::uint8_t *six)
{
    Report report = {0, kBurstWrite, 0};
    std::memcpy(report + 3, six, 6);
    return SendDataOut(report, sizeof report);
}

// A length of 20 makes groups at 0, 6, 12 and 18, the last with 2 data bytes and four of padding.
// The groups before a failed one have already been sent.
bool CHIDCom::usb_flash_burst_write(std::uint32_t address, std::uint16_t length,
                                    const std::uint8_t *data)
{
    usb_flash_burst_write_start(address, length);
    bool ok = true;
    for (std::uint32_t offset = 0; offset < length; offset += 6) {
        std::uint8_t six[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        const std::uint32_t n = length - offset < 6 ? length - offset : 6;
        std::memcpy(six, data + offset, n);
        ok = usb_flash_burst_write_data(six);
        if (!ok)
            break;
    }
    return ok;
}

void CHIDCom::usb_flash_write(std::uint32_t address, std::uint8_t value)
{
    Report report = {0, kFlashWrite};
    put24(report + 2, address);
    report[5] = value;
    (void)SendDataOut(report, sizeof report);
}

// The four data bytes take positions 5 to 8 and so fill the report to its end.
void CHIDCom::usb_flash_write_4(std::uint32_t address, const std::uint8_t *four)
{
    Report report = {0, kFlashWrite4};
    put24(report + 2, address);
    std::memcpy(report + 5, four, 4);
    (void)SendDataOut(report, sizeof report);
}

bool CHIDCom::usb_flash_erase_sector(std::uint32_t address)
{
    Report report = {0, kEraseSector};
    put24(report + 2, address);
    return SendDataOut(report, sizeof report);
}

// Same command as usb_flash_erase_sector but under report id 1; the request fields keep their
// positions, since only answers shift.
bool CHIDCom::usb_flash_erase_sector_upg(std::uint32_t address)
{
    Report report = {1, kEraseSector};
    put24(report + 2, address);
    return SendDataOut(report, sizeof report);
}

// The size arrives high byte first in answer bytes 2 to 5: 00 08 00 00 gives 524288. A failed
// transfer gives 0. Widening before the shift keeps a high byte of 0x80 or more out of the sign
// bit of int.
std::uint32_t CHIDCom::usb_flash_read_size()
{
    usb_xdata_write(kFlashControl, 0x00);
    flashAccessSetup(0xD1, true, 0x10);
    Report report = {1, kFlashSize};
    if (!SendDataOut(report, sizeof report))
        return 0;
    Report answer = {1};
    if (!GetDataIn(answer, sizeof answer))
        return 0;
    return (static_cast<std::uint32_t>(answer[2]) << 24) | (static_cast<std::uint32_t>(answer[3]) << 16)
        | (static_cast<std::uint32_t>(answer[4]) << 8) | answer[5];
}

bool CHIDCom::usb_enter_upgrade_mode()
{
    std::uint8_t mode = 0;
    const bool read = xdataRead(kFlashMode, mode);
    usb_xdata_write(kFlashMode, read ? static_cast<std::uint8_t>((mode & 0x6F) | 0x10) : 0x10);
    Report enter = {0, kUpgradeMode, 1};
    if (!SendDataOut(enter, sizeof enter))
        return false;
    // The chip gets 100 ms to switch before its id is asked for.
    wyb::platform::Delays::sleep(std::chrono::milliseconds(100));
    Report report = {0, kXdataRead};
    put16(report + 2, kChipId);
    report[5] = 1;
    // A probe that cannot be sent under report id 0 counts as entered, while one that is sent but
    // gets no answer counts as failed. Going through sendWithFallback would hide that difference.
    if (!SendDataOut(report, sizeof report))
        return true;
    Report answer = {};
    if (!GetDataIn(answer, sizeof answer))
        return false;
    return answer[4] != kNormalModeChipId;
}

// Uses report id 1 throughout, hence the chip id at answer[3]. If the send fails, the answer stays
// zeroed and the result is false.
bool CHIDCom::usb_enter_upgrade_check()
{
    Report report = {1, kXdataRead};
    put16(report + 2, kChipId);
    Report answer = {1};
    if (SendDataOut(report, sizeof report))
        (void)GetDataIn(answer, sizeof answer);
    return answer[3] == kNormalModeChipId;
}

// Only sends the command; usb_check_erase_done asks for the progress.
void CHIDCom::usb_erase_flash()
{
    Report report = {1, kEraseFlash, 0xFF};
    (void)SendDataOut(report, sizeof report);
}

// The result tells whether the exchange worked, done whether the erase has finished. Done is
// written only when the result is true.
bool CHIDCom::usb_check_erase_done(bool &done)
{
    Report report = {1, kEraseStatus, 0xFD};
    if (!SendDataOut(report, sizeof report))
        return false;
    Report answer = {1};
    if (!GetDataIn(answer, sizeof answer))
        return false;
    done = answer[2] == 0;
    return true;
}

// The second report id is tried only when the first send fails, and the position of the chip id in
// the answer moves with it.
bool CHIDCom::usb_Check_chipID()
{
    Report report = {0, kXdataRead};
    put16(report + 2, kChipId);
    std::uint8_t id = 0;
    if (SendDataOut(report, sizeof report)) {
        Report answer = {};
        (void)GetDataIn(answer, sizeof answer);
        id = answer[4];
    } else {
        report[0] = 1;
        (void)SendDataOut(report, sizeof report);
        Report answer = {1};
        (void)GetDataIn(answer, sizeof answer);
        id = answer[3];
    }
    return id == kNormalModeChipId;
}

} // namespace WYBSDK::Device::Controller
