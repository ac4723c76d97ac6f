// HID controller of the EDID bridge: 256-byte EDID read and write through the bridge chip's
// EDID port, the card's table of offerable timings, restore and import/export.
#include "EDIDController.h"

#include "core/SdkStatus.h"

#include "EdidTimingSlots.h"

#include <wybplatform/Delays.h>
#include <wybplatform/HidTransport.h>
#include <wybplatform/Platform.h>
#include <wybsdk/WybEDIDUtility.h>
#include <wybsdk/WybLogger.h>

#include <chrono>
#include <cstring>

namespace WYBSDK::Device::Controller {

using namespace ::WYBSDK::Status;

namespace {

const char *const MODULE_NAME = "EDIDController";

// A base block and one extension block of 128 bytes each.
constexpr unsigned long kEdidSize = 256;

// Command record bytes.
constexpr std::uint8_t kTransfer = 0xAA;
// Replaces byte 0 of a record already sent, to fetch its answer; the rest of the header stays the
// same.
constexpr std::uint8_t kReadBack = 0xA6;
constexpr std::uint8_t kQuery = 0xC0;
constexpr std::uint8_t kSelectorRegisters = 0x09;
constexpr std::uint8_t kSelectorEdidPort = 0x06;
constexpr std::uint8_t kQueryCount = 0x20;
constexpr std::uint8_t kQueryDescriptor = 0x21;
constexpr std::uint8_t kBridgeWrite = 0x2A;
// The EDID port's write and read addresses differ in bit 0, the I2C read bit, which readI2CData
// sets itself for other addresses.
constexpr std::uint8_t kEdidWrite = 0xA0;
constexpr std::uint8_t kEdidRead = 0xA1;
constexpr std::size_t kDataOffset = 6;
constexpr std::size_t kInputSize = 512;
constexpr std::size_t kInputDataOffset = 7; // report id, then the six header bytes

// Bridge registers.
constexpr std::uint8_t kRegAccess = 0x0E;
// Used as a pair: the offset is written to kRegRamAddress, then the byte stored there is read from
// kRegRamData.
constexpr std::uint8_t kRegRamAddress = 0x11;
constexpr std::uint8_t kRegRamData = 0x12;
constexpr std::uint8_t kRegFinish = 0x15;
// Writing 1 asks for command mode and writing 0 leaves it; bit 2 reads back as set once the mode
// is active.
constexpr std::uint8_t kRegCommand = 0x17;
constexpr std::uint8_t kRegUpdate = 0x1F;
constexpr std::uint8_t kRegRestore = 0x20;

constexpr int kWriteAttempts = 4;
// One pass asks for 26 ms of sleep, 6 in cmdModeWait and 20 inside readI2CData, so using up the
// passes takes at least 26 s at unscaled delays.
constexpr int kCommandModePasses = 1000;

void sleepMs(int milliseconds)
{
    wyb::platform::Delays::sleep(std::chrono::milliseconds(milliseconds));
}

// Clears the whole record, so it has to run before any payload is copied in. The length goes high
// byte first: 128 becomes 00 80. It describes the I2C transfer only; the payload area copied by
// the page methods is 256 bytes regardless.
void setHeader(EDIDController::HIDDataCommand &command, std::uint8_t operation,
               std::uint8_t selector, std::uint8_t address, std::uint8_t reg,
               std::uint16_t length)
{
    std::memset(command.bytes, 0, sizeof command.bytes);
    command.bytes[0] = operation;
    command.bytes[1] = selector;
    command.bytes[2] = address;
    command.bytes[3] = reg;
    command.bytes[4] = static_cast<std::uint8_t>(length >> 8);
    command.bytes[5] = static_cast<std::uint8_t>(length & 0xFF);
}

} // namespace

EDIDController::EDIDController() = default;

EDIDController::~EDIDController()
{
    closeDevice();
}

// The new handle is stored only after a successful open, so a failed call leaves the earlier
// device and its VRR setting in place. The VRR setting later decides how
// restoreEDIDDetailedTimings works.
int EDIDController::openDevice(int vendorId, int productId, const std::string &serialNumber,
                               bool vrrSupported)
{
    // Each byte becomes one wide character, sign-extended, as the card's serial number is
    // plain ASCII.
    std::wstring serial;
    for (const char c : serialNumber)
        serial.push_back(static_cast<wchar_t>(static_cast<signed char>(c)));
    auto device = wyb::platform::Platform::hidTransport().open(
        static_cast<std::uint16_t>(vendorId), static_cast<std::uint16_t>(productId), &serial);
    if (!device) {
        WYB_LOG_WARNING("Failed to open hid device");
        return kDeviceNotFound;
    }
    m_device = std::move(device);
    m_vrrSupported = vrrSupported;
    return 0;
}

// Resetting an empty pointer does nothing, so the destructor can call this after an explicit
// close.
void EDIDController::closeDevice()
{
    m_device.reset();
}

// Report id 0 goes in front, which moves command byte n to report byte n + 1. The payload
// therefore starts at 7, the same place as in the input report.
void EDIDController::cmd2ReportArray(const HIDDataCommand &command, std::uint8_t *report)
{
    report[0] = 0;
    std::memcpy(report + 1, command.bytes, sizeof command.bytes);
}

// Only a negative transport result is a failure here. Every transfer of this class passes through
// this method, so a missing device is caught here at the latest.
int EDIDController::transferOnly(HIDDataCommand &command)
{
    if (!m_device)
        return kNotOpened;
    std::uint8_t report[kReportSize];
    cmd2ReportArray(command, report);
    return m_device->write(report, sizeof report) < 0 ? kRequestFailed : 0;
}

// Copies 256 bytes whatever length the header names, so data must point to a full page; callers
// with less to send pad it first.
int EDIDController::writePage256Bytes(HIDDataCommand &command, const std::uint8_t *data)
{
    std::memcpy(command.bytes + kDataOffset, data, 256);
    const int rc = transferOnly(command);
    if (rc != 0)
        WYB_LOG_WARNING("Write page failed");
    return rc;
}

// Expects the record of the transfer just sent, because the request repeats its header with only
// byte 0 changed. The record is altered by this, so a further transfer needs setHeader again. Out
// receives 256 bytes, or nothing on failure.
int EDIDController::readPage256Bytes(HIDDataCommand &command, std::uint8_t *out)
{
    if (!m_device)
        return kNotOpened;
    command.bytes[0] = kReadBack;
    std::memset(command.bytes + kDataOffset, 0, 256);
    // Without the read-back request the input report still holds the previous answer, and a
    // report cut short does not carry the page: either would be taken for this page's bytes.
    if (transferOnly(command) != 0) {
        WYB_LOG_WARNING("Read page failed");
        return kRequestFailed;
    }
    sleepMs(10);
    std::uint8_t input[kInputSize] = {};
    const int got = m_device->getInputReport(input, sizeof input);
    // The page ends at byte 7 + 256 = 263 of the input report, so fewer bytes than that cannot
    // hold it.
    if (got < static_cast<int>(kInputDataOffset + 256)) {
        WYB_LOG_WARNING("Read page failed");
        return kRequestFailed;
    }
    std::memcpy(out, input + kInputDataOffset, 256);
    return 0;
}

// A read takes two transfers: the record with an empty payload starts it, and after a pause the
// read-back collects the answer. Out must hold 256 bytes even if the header asks for one. The
// caller's name is passed in so that the log shows which method failed. Each failure comes back as
// kRequestFailed, a closed device included.
int EDIDController::exchangePage(HIDDataCommand &command, std::uint8_t *out, const char *caller)
{
    const std::uint8_t zeros[256] = {};
    if (writePage256Bytes(command, zeros) != 0) {
        WYB_LOG_AS_FUNCTION(caller, WYBSDK::Log::WybLogLevel::WARNING, "Failed to write page");
        return kRequestFailed;
    }
    sleepMs(10);
    if (readPage256Bytes(command, out) != 0) {
        WYB_LOG_AS_FUNCTION(caller, WYBSDK::Log::WybLogLevel::WARNING, "Failed to read page");
        return kRequestFailed;
    }
    return 0;
}

// Takes the write form of the address and sets the read bit itself: 0x2A becomes 0x2B. The single
// byte still travels in a full page, hence the local buffer. Value is unchanged on failure.
int EDIDController::readI2CData(std::uint8_t address, std::uint8_t reg, std::uint8_t &value,
                                std::uint8_t selector)
{
    HIDDataCommand command;
    setHeader(command, kTransfer, selector, static_cast<std::uint8_t>(address | 0x01), reg, 1);
    std::uint8_t data[256] = {};
    if (exchangePage(command, data, __func__) != 0)
        return kRequestFailed;
    value = data[0];
    return 0;
}

// Success means that the record was handed to the device, not that the register took the value;
// callers that need to know read it back.
int EDIDController::writeI2CData(std::uint8_t address, std::uint8_t reg, std::uint8_t value,
                                 std::uint8_t selector)
{
    HIDDataCommand command;
    setHeader(command, kTransfer, selector, address, reg, 1);
    std::uint8_t data[256] = {};
    data[0] = value;
    return writePage256Bytes(command, data);
}

// Requests command mode again on every pass, then reads the register to see whether the bridge has
// followed. Only a failed transfer gives an error; running out of passes also returns 0.
int EDIDController::cmdModeWait()
{
    // A bridge that is slow to enter command mode gets its passes; a transfer that fails
    // means the relay is gone (the card was unplugged), and waiting on would only spend the
    // passes on a card that cannot answer.
    std::uint8_t value = 0;
    for (int pass = 0; pass < kCommandModePasses; ++pass) {
        if (writeI2CData(kBridgeWrite, kRegCommand, 1, kSelectorRegisters) != 0)
            return kRequestFailed;
        sleepMs(3);
        if (readI2CData(kBridgeWrite, kRegCommand, value, kSelectorRegisters) != 0)
            return kRequestFailed;
        sleepMs(3);
        // The request sets bit 0 only, so reading back the written 1 does not satisfy this test;
        // the bridge has to raise bit 2 itself.
        if (value & 0x04)
            return 0;
    }
    return 0;
}

// Wraps one register write in command mode: enter, write, wait until the mode is reported again,
// then leave by writing 0. The first step that fails skips the others and its code is returned.
int EDIDController::writeI2CCmdData(std::uint8_t address, std::uint8_t reg, std::uint8_t value,
                                    std::uint8_t selector)
{
    int rc = cmdModeWait();
    if (rc == 0)
        rc = writeI2CData(address, reg, value, selector);
    if (rc == 0)
        rc = cmdModeWait();
    if (rc == 0)
        rc = writeI2CData(kBridgeWrite, kRegCommand, 0, kSelectorRegisters);
    return rc;
}

std::uint8_t EDIDController::readEDIDData(std::uint8_t offset)
{
    // A failed step reads as 0x00, which no caller mistakes for a verified byte it expects
    // elsewhere: the verification compares several bytes.
    (void)writeI2CData(kBridgeWrite, kRegRamAddress, offset, kSelectorRegisters);
    sleepMs(1);
    std::uint8_t value = 0;
    if (readI2CData(kBridgeWrite, kRegRamData, value, kSelectorRegisters) != 0)
        value = 0;
    sleepMs(1);
    return value;
}

// Length is what the bridge is asked to read, but out is filled with a whole page. A caller
// wanting 128 bytes must still supply 256, or the copy runs past its buffer.
int EDIDController::readITEEDID(std::uint8_t offset, std::uint16_t length, std::uint8_t *out)
{
    HIDDataCommand command;
    setHeader(command, kTransfer, kSelectorEdidPort, kEdidRead, offset, length);
    if (exchangePage(command, out, __func__) != 0)
        return kRequestFailed;
    return 0;
}

// Goes through a zeroed page so that data needs only length bytes, although the page write takes
// 256.
int EDIDController::writeITEEDID(std::uint8_t offset, std::uint16_t length, const std::uint8_t *data)
{
    HIDDataCommand command;
    setHeader(command, kTransfer, kSelectorEdidPort, kEdidWrite, offset, length);
    std::uint8_t page[256] = {};
    std::memcpy(page, data, length < 256 ? length : 256);
    return writePage256Bytes(command, page);
}

// The count is a single byte, so it lies between 0 and 255. It is left unchanged on failure.
int EDIDController::getSupportedEDIDCount(int &count)
{
    if (!m_device) {
        WYB_LOG_WARNING("Device is not opened");
        return kNotOpened;
    }
    HIDDataCommand command;
    setHeader(command, kQuery, kQueryCount, 0, 0, 0);
    std::uint8_t data[256] = {};
    if (exchangePage(command, data, __func__) != 0)
        return kRequestFailed;
    count = data[0];
    return 0;
}

// The index travels in the one-byte address field, which covers each value the count can have. Out
// needs 256 bytes; the descriptor is the first 18.
int EDIDController::getSupportEdidData(int index, std::uint8_t *out)
{
    if (!m_device) {
        WYB_LOG_WARNING("Device is not opened");
        return kNotOpened;
    }
    HIDDataCommand command;
    setHeader(command, kQuery, kQueryDescriptor, static_cast<std::uint8_t>(index), 0, 0);
    if (exchangePage(command, out, __func__) != 0)
        return kRequestFailed;
    return 0;
}

// Appends to m_supported without clearing it, so it must be called with an empty list or the
// entries double. An entry that cannot be read or parsed is logged and skipped, and the result is
// still 0. List positions can therefore differ from the card's indices.
int EDIDController::getSupportedDTDs()
{
    int count = 0;
    const int rc = getSupportedEDIDCount(count);
    if (rc != 0) {
        WYB_LOG_WARNING("Failed to get EDID count");
        return rc;
    }
    for (int index = 0; index < count; ++index) {
        std::uint8_t data[256] = {};
        if (getSupportEdidData(index, data) != 0) {
            WYB_LOG_WARNING("Failed to get EDID data. [Index: %d]", index);
            continue;
        }
        int width = 0;
        int height = 0;
        int rate = 0;
        if (Utility::parseEDIDDetailedTimingDescriptor(data, width, height, rate) != 0) {
            WYB_LOG_WARNING("Failed to parse EDID data. [Index: %d]", index);
            continue;
        }
        EDIDDetailedTimingDescriptor entry{};
        entry.timing = WybEDIDDetailedTiming(WybResolution(width, height),
                                             WybFrameRate(static_cast<unsigned>(rate), 1u));
        // The raw 18 bytes are kept beside the parsed timing because setEDIDDetailedTimings writes
        // them into the EDID as they are; width, height and rate alone would not be enough to
        // rebuild them.
        std::memcpy(entry.descriptor, data, 18);
        m_supported.push_back(entry);
    }
    return 0;
}

// Sets the access register for reading, then fetches the image in two halves. Edid must hold 256
// bytes. If the second half fails, the first has already been overwritten.
int EDIDController::getEdidBinary(std::uint8_t *edid)
{
    if (!m_device) {
        WYB_LOG_WARNING("Device is not opened");
        return kNotOpened;
    }
    std::uint8_t access = 0;
    if (readI2CData(kBridgeWrite, kRegAccess, access, kSelectorRegisters) != 0) {
        WYB_LOG_WARNING("Failed to read I2C data");
        return kRequestFailed;
    }
    sleepMs(10);
    // Clears bits 7, 1 and 0, then sets bit 0 and keeps the others: 0x86 becomes 0x05. Bit 7 is
    // the one setEdidBinary turns on for writing.
    if (writeI2CData(kBridgeWrite, kRegAccess, static_cast<std::uint8_t>((access & 0x7C) | 0x01),
                     kSelectorRegisters)
        != 0) {
        WYB_LOG_WARNING("Failed to write I2C data");
        return kRequestFailed;
    }
    sleepMs(10);
    // Each read fills a whole page, so reading the second half straight to edid + 128 would write
    // 128 bytes past the end.
    std::uint8_t half[256] = {};
    if (readITEEDID(0x00, 128, half) != 0) {
        WYB_LOG_WARNING("Failed to read EDID data");
        return kRequestFailed;
    }
    std::memcpy(edid, half, 128);
    if (readITEEDID(0x80, 128, half) != 0) {
        WYB_LOG_WARNING("Failed to read EDID data");
        return kRequestFailed;
    }
    std::memcpy(edid + 128, half, 128);
    return 0;
}

// Reads single bytes back through the RAM address and data registers, which needs command mode.
// False stands for a mismatch as well as for a failed transfer. setEdidBinary answers both with
// another attempt, and that attempt stops at its own write if the device is gone.
bool EDIDController::edidChecksumVerify(const std::uint8_t *expected)
{
    if (cmdModeWait() != 0)
        return false;
    (void)writeI2CData(kBridgeWrite, kRegAccess, 0x01, kSelectorRegisters);
    sleepMs(1);
    // Header bytes and checksum of the base block, tag, revision and checksum of the
    // extension: enough to tell a stored image from a stale or torn one.
    const std::uint8_t offsets[] = {0x00, 0x01, 0x7F, 0x80, 0x81, 0xFF};
    bool same = true;
    for (const std::uint8_t offset : offsets) {
        // A failed transfer means the relay is gone; the bytes left cannot verify.
        std::uint8_t value = 0;
        if (writeI2CData(kBridgeWrite, kRegRamAddress, offset, kSelectorRegisters) != 0)
            return false;
        sleepMs(1);
        if (readI2CData(kBridgeWrite, kRegRamData, value, kSelectorRegisters) != 0)
            return false;
        sleepMs(1);
        // A mismatch does not end the loop at once; the remaining offsets are read before command
        // mode is left.
        if (value != expected[offset])
            same = false;
    }
    (void)writeI2CData(kBridgeWrite, kRegCommand, 0, kSelectorRegisters);
    return same;
}

// Opens the access register, writes both halves and compares them up to four times, and then makes
// the image take effect. The bytes are sent as given and no checksum is computed here, so callers
// that change an EDID must update its checksums first.
int EDIDController::setEdidBinary(const std::uint8_t *edid)
{
    if (!m_device) {
        WYB_LOG_WARNING("Device is not opened");
        return kNotOpened;
    }
    std::uint8_t access = 0;
    if (readI2CData(kBridgeWrite, kRegAccess, access, kSelectorRegisters) != 0) {
        WYB_LOG_WARNING("Failed to read I2C data");
        return kRequestFailed;
    }
    sleepMs(1);
    // Turns on bits 7 and 0 and keeps the others: 0x04 becomes 0x85.
    access |= 0x81;
    // A transfer that fails means the relay is gone: each further attempt would only wait out
    // the time-outs of a card that cannot answer. A write the bridge took but did not store
    // shows up in the verification instead, which the attempts are for.
    if (writeI2CCmdData(kBridgeWrite, kRegAccess, access, kSelectorRegisters) != 0) {
        WYB_LOG_WARNING("Failed to write I2C data");
        return kRequestFailed;
    }

    bool verified = false;
    // Ends at the first attempt that verifies. Each new attempt writes the whole image again, not
    // just the half that differed.
    for (int attempt = 0; attempt < kWriteAttempts && !verified; ++attempt) {
        if (writeITEEDID(0x00, 128, edid) != 0 || writeITEEDID(0x80, 128, edid + 128) != 0) {
            WYB_LOG_WARNING("Failed to write EDID");
            return kRequestFailed;
        }
        verified = edidChecksumVerify(edid);
    }
    // Giving up here comes before the writes that make the image take effect, so one that did not
    // verify is not activated.
    if (!verified) {
        WYB_LOG_WARNING("Failed to write EDID");
        return kRequestFailed;
    }
    // The image only takes effect with these writes: one that did not reach the card
    // leaves it unchanged, so the write is not reported as done.
    if (writeI2CCmdData(kBridgeWrite, kRegUpdate, 0x08, kSelectorRegisters) != 0
        || writeI2CCmdData(kBridgeWrite, kRegUpdate, 0x20, kSelectorRegisters) != 0
        || writeI2CCmdData(kBridgeWrite, kRegFinish, 0x04, kSelectorRegisters) != 0) {
        WYB_LOG_WARNING("Failed to write I2C data");
        return kRequestFailed;
    }
    return 0;
}

// Always asks the card anew and replaces the cached table. The timings are appended to whatever
// the caller's list holds. If the count cannot be read, the cache stays empty and
// setEDIDDetailedTimings will load it again.
int EDIDController::getSupportedEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings)
{
    m_supported.clear();
    const int rc = getSupportedDTDs();
    for (const EDIDDetailedTimingDescriptor &entry : m_supported)
        timings.pushBack(entry.timing);
    return rc;
}

int EDIDController::restoreEDIDDetailedTimings()
{
    int count = 0;
    // The count itself is not used; the query shows that the device is open and answering before
    // any register is changed.
    const int probe = getSupportedEDIDCount(count);
    if (probe != 0) {
        WYB_LOG_WARNING("Failed to get EDID count");
        return probe;
    }
    std::uint8_t value = 0;
    if (m_vrrSupported) {
        if (readI2CData(kBridgeWrite, kRegRestore, value, kSelectorRegisters) != 0) {
            WYB_LOG_WARNING("Failed to read I2C data");
            return kRequestFailed;
        }
        // Bits 5 and 2 pulsed low then high make the bridge reload its default EDID. The
        // bridge reports nothing back, but a pulse that did not reach it restored nothing.
        const auto step = [this](std::uint8_t reg, std::uint8_t bits) {
            if (writeI2CCmdData(kBridgeWrite, reg, bits, kSelectorRegisters) == 0)
                return true;
            WYB_LOG_WARNING("Failed to write I2C data");
            return false;
        };
        // Both steps start from the value read above, so the other bits stay as they were: 0x35
        // goes to 0x11 and then back to 0x35. Writing the constants alone would wipe those bits.
        if (!step(kRegRestore, static_cast<std::uint8_t>(value & 0xDB)))
            return kRequestFailed;
        sleepMs(200);
        if (!step(kRegRestore, static_cast<std::uint8_t>(value | 0x24)))
            return kRequestFailed;
        sleepMs(1000);
        if (!step(kRegUpdate, 0x20))
            return kRequestFailed;
        return 0;
    }
    // Without VRR support, bit 5 is flipped twice with plain writes outside command mode. The
    // register is read again each time, so 0x20 goes to 0x00 and back to 0x20, and the second flip
    // leaves the bit as it was found.
    for (int toggle = 0; toggle < 2; ++toggle) {
        if (readI2CData(kBridgeWrite, kRegRestore, value, kSelectorRegisters) != 0) {
            WYB_LOG_WARNING("Failed to read I2C data");
            return kRequestFailed;
        }
        sleepMs(10);
        if (writeI2CData(kBridgeWrite, kRegRestore, static_cast<std::uint8_t>(value ^ 0x20),
                         kSelectorRegisters)
            != 0) {
            WYB_LOG_WARNING("Failed to write I2C data");
            return kRequestFailed;
        }
    }
    return 0;
}

// Finds a table entry for each wanted timing before reading the EDID, so an unknown timing is
// refused with the card unchanged. Then it patches a copy of the current image and writes that
// back whole, which keeps everything outside the timing slots, the two size bytes and the
// checksums.
int EDIDController::setEDIDDetailedTimings(const WybList<WybEDIDDetailedTiming> &timings,
                                           int width, int height)
{
    if (m_supported.empty()) {
        const int rc = getSupportedDTDs();
        if (rc != 0)
            return rc;
    }
    // Holds pointers into m_supported, which must not be changed until the descriptors have been
    // copied. Where two entries are equal, the first is used.
    std::vector<const EDIDDetailedTimingDescriptor *> rows;
    for (unsigned long i = 0; i < timings.size(); ++i) {
        const WybEDIDDetailedTiming wanted = timings.at(i);
        const EDIDDetailedTimingDescriptor *row = nullptr;
        for (const EDIDDetailedTimingDescriptor &entry : m_supported) {
            if (entry.timing == wanted) {
                row = &entry;
                break;
            }
        }
        if (!row) {
            WYB_LOG_WARNING("Unspported detailed timing");
            return kInvalidArgument;
        }
        rows.push_back(row);
    }

    std::uint8_t edid[kEdidSize] = {};
    if (getEdidBinary(edid) != 0) {
        WYB_LOG_WARNING("Failed to get EDID binary");
        return kRequestFailed;
    }
    const auto slots = edidTimingSlots(edid, static_cast<int>(kEdidSize));
    // Slots are neither added nor removed: an EDID with three timing slots needs exactly three
    // timings.
    if (slots.size() != rows.size()) {
        WYB_LOG_WARNING("EDID count is wrong");
        return kInvalidArgument;
    }
    // Timing j goes into slot j, so the caller's order decides the placement.
    // getEDIDDetailedTimings lists the slots in the same order.
    for (std::size_t j = 0; j < rows.size(); ++j)
        std::memcpy(edid + slots[j].offset, rows[j]->descriptor, 18);
    // Bytes 21 and 22 are the screen width and height in the EDID base block, one byte each. A
    // negative argument keeps the stored value.
    if (width >= 0)
        edid[21] = static_cast<std::uint8_t>(width);
    if (height >= 0)
        edid[22] = static_cast<std::uint8_t>(height);
    // Has to come after the last change to the image, because each block's checksum covers the
    // descriptors and size bytes patched above.
    Utility::EDIDBlockChecksum(edid, static_cast<int>(kEdidSize));
    if (setEdidBinary(edid) != 0) {
        WYB_LOG_WARNING("Failed to set EDID binary");
        return kRequestFailed;
    }
    return 0;
}

// Everything is taken from a single read of the image, so the values belong together. If that read
// fails, none of the outputs is touched; otherwise the list is cleared before it is filled.
int EDIDController::getEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings, int &width,
                                           int &height, bool &vrr)
{
    std::uint8_t edid[kEdidSize] = {};
    if (getEdidBinary(edid) != 0) {
        WYB_LOG_WARNING("Failed to get EDID binary");
        return kRequestFailed;
    }
    vrr = Utility::isExistVRR(edid, static_cast<int>(kEdidSize));
    timings.clear();
    for (const EdidTimingSlot &slot : edidTimingSlots(edid, static_cast<int>(kEdidSize)))
        timings.pushBack(slot.timing);
    width = edid[21];
    height = edid[22];
    return 0;
}

int EDIDController::getEDIDSize(unsigned long &size)
{
    size = kEdidSize;
    return 0;
}

// The buffer check comes first because setEdidBinary reads 256 bytes without knowing the size. Any
// failure after that is returned as kRequestFailed, also when the device is not open.
int EDIDController::importEDID(unsigned char *buffer, unsigned long size)
{
    if (const int rc = checkEdidBuffer(buffer, size, kEdidSize, MODULE_NAME, __func__); rc != kOk)
        return rc;
    if (setEdidBinary(buffer) != 0) {
        WYB_LOG_WARNING("Failed to set EDID binary");
        return kRequestFailed;
    }
    return 0;
}

// Writes straight into the caller's buffer, which can hold a new first half and an old second half
// after a failure; use it only when the result is 0.
int EDIDController::exportEDID(unsigned char *buffer, unsigned long size)
{
    if (const int rc = checkEdidBuffer(buffer, size, kEdidSize, MODULE_NAME, __func__); rc != kOk)
        return rc;
    if (getEdidBinary(buffer) != 0) {
        WYB_LOG_WARNING("Failed to get EDID binary");
        return kRequestFailed;
    }
    return 0;
}

} // namespace WYBSDK::Device::Controller
