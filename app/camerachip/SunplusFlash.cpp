// Flash access of the Sunplus camera chip: identifying the serial flash beside the chip,
// loading its command set, the two register engines that talk to the flash (the SPI master at
// 0x2020 and the 056 engine at 0x2C24), write protection, the small flash transfers and the
// resets that end flash work.
//
// The busy waits are bounded: a flash or engine that never reports idle ends the wait with
// kFlashBusyTimeout instead of hanging the calling thread, and the operations built on a wait
// report that failure.
#include "camerachip/CameraFirmwareImage.h"
#include "camerachip/SunplusCamera.h"

#include "wybplatform/Delays.h"
#include "wybplatform/Platform.h"
#include "wybplatform/UsbHost.h"
#include "wybplatform/UsbRegistry.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

using wyb::platform::Delays;

namespace {

// Extension-unit selectors of the flash operations (wValue = selector << 8).
constexpr std::uint16_t kSensorAddress = 0x0400;
constexpr std::uint16_t kSensorValue = 0x0500;
constexpr std::uint16_t kCommandIndex = 0x0700;
constexpr std::uint16_t kCommandValue = 0x0800;
constexpr std::uint16_t kEraseSector = 0x0D00;
constexpr std::uint16_t kFlashAddress = 0x0E00;
constexpr std::uint16_t kFlashData = 0x0F00;
constexpr std::uint16_t kFlashWindow = 0x1600;
constexpr std::uint16_t kCommandReply = 0x1700;
constexpr std::uint16_t kMemoryAddress = 0x1A00;
constexpr std::uint16_t kMemoryWord = 0x1B00;

constexpr std::uint8_t kOneOffCommand = 13;
// Selector 0x16 always moves the whole window. Shorter transfers still request 64 bytes, and the
// callers cut or pad on their side.
constexpr int kWindowSize = 64;
constexpr int kSectorSize = 4096;

// SPI master registers.
constexpr std::uint16_t kSpiMode = 0x2020;
constexpr std::uint16_t kSpiBusy = 0x2021;
constexpr std::uint16_t kSpiTransmit = 0x2022;
// Reading this register makes the master clock a byte in. The value read here is thrown away, and
// the real byte is fetched from kSpiReceive once the master is idle.
constexpr std::uint16_t kSpiClockIn = 0x2023;
constexpr std::uint16_t kSpiReceive = 0x2024;
constexpr std::uint16_t kSpiChipSelect = 0x2025;
// 056 flash engine registers.
constexpr std::uint16_t kEngineData = 0x2C24;
// Bit 7 reads back as busy. Each engine sequence writes 0x10 here first and 0x01 last, and the
// busy wait follows that closing write.
constexpr std::uint16_t kEngineControl = 0x2C25;
constexpr std::uint16_t kEngineCount = 0x2C26;

constexpr std::uint16_t kChipIdRegister = 0x20FF;

// Bounds of the busy waits. The SPI master shifts a byte in microseconds, so 500 polls (each a
// USB control transfer) are far beyond any real busy phase; a status write or page program
// finishes within tens of milliseconds, and the status poll pauses 1 ms between reads.
constexpr int kSpiBusyPolls = 500;
// Counts failed busy reads over a whole wait, not in a row, so ten scattered failures among good
// reads also end it.
constexpr int kSpiFailedReads = 10;
constexpr int kStatusPolls = 500;
constexpr int kEnginePolls = 500;
constexpr std::chrono::microseconds kStatusPollPause(1000);
// Slept once before the first poll of the engine, not between polls.
constexpr std::chrono::microseconds kEnginePause(100);

// These types take window transfers through extension-unit selectors; the others reach the flash
// through the SPI master registers. Type 110 is not in the set and is handled separately where it
// matters.
bool isSelectorChip(int asicType)
{
    return asicType == 106 || asicType == 107 || asicType == 109;
}

// Selector requests carry addresses lowest byte first: 0x00012000 becomes 00 20 01 00.
void putLe32(std::uint8_t *out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// One SPI master exchange: register writes and byte transfers, each transfer followed by the
// master's busy wait. Keeps the last write's status and whether a wait ran out.
class SpiMaster
{
public:
    // Construction touches no register. Whoever starts an exchange must have put 0x80 in kSpiMode
    // first, either directly or through a call that does so.
    explicit SpiMaster(core &chip)
        : m_chip(chip)
    {
    }

    // Each call overwrites m_status, so a sequence has to be chained on the returned bool to
    // notice a failure in the middle.
    bool write(std::uint16_t address, std::uint8_t value)
    {
        m_status = m_chip.Register_Write(address, value);
        return m_status >= 0;
    }
    bool select() { return write(kSpiChipSelect, sf_CS_active); }
    // The two chip select levels add up to 2: an active level of 0 is released with 2, and an
    // active level of 2 with 0.
    bool release() { return write(kSpiChipSelect, 2 - sf_CS_active); }
    // Returns only after the master is idle again, so the next byte cannot overrun the one being
    // shifted out.
    bool send(std::uint8_t byte)
    {
        if (!write(kSpiTransmit, byte))
            return false;
        return waitIdle();
    }
    bool receive(std::uint8_t &byte)
    {
        // The clock-in read has no useful value or status of its own; the wait and the second read
        // decide whether a byte arrived.
        std::uint8_t ignored = 0;
        m_chip.Register_Read(kSpiClockIn, ignored);
        if (!waitIdle())
            return false;
        m_status = m_chip.Register_Read(kSpiReceive, byte);
        return m_status >= 0;
    }
    // A one-byte command framed by the chip select; the select is released even when the
    // command failed, so the flash is never left selected.
    int command(std::uint8_t byte)
    {
        // Mode comes before select, and the byte is sent only if both writes went through.
        if (write(kSpiMode, 0x80) && select())
            send(byte);
        release();
        return result();
    }
    // The last register write's status, or the wait's timeout.
    int result() const { return m_timedOut ? kFlashBusyTimeout : m_status; }
    bool timedOut() const { return m_timedOut; }

private:
    // A nonzero answer of the wait, whatever its code, is recorded as a timeout.
    bool waitIdle()
    {
        if (m_chip.sfSpiBusyWait() == 0)
            return true;
        m_timedOut = true;
        return false;
    }

    core &m_chip;
    int m_status = 0;
    // Never cleared within an exchange, so a successful chip select release after a timeout cannot
    // hide it from result(). A new exchange needs a new SpiMaster.
    bool m_timedOut = false;
};

// One command with a 3-byte reply on the 056 engine.
bool engineRead(core &chip, std::uint8_t command, std::uint8_t out[3])
{
    // Kept as an ordered list because the order matters and kEngineControl appears twice. The
    // command and reply length must be in place before the final 0x01.
    const std::pair<std::uint16_t, std::uint8_t> writes[]
        = { { kEngineControl, 0x10 }, { kEngineData, command }, { kEngineCount, 3 }, { 0x2C27, 0 },
              { 0x2C2A, 0 }, { kEngineControl, 0x01 } };
    // Stopping at the first failed write keeps the closing 0x01 from going out over a half-filled
    // register set.
    for (const auto &[address, value] : writes) {
        if (chip.Register_Write(address, value) < 0)
            return false;
    }
    if (chip.AAF056_sfSpiBusyWait() != 0)
        return false;
    // The reply bytes come one after another from the same data register, so each must be read
    // once and in order. On a failure out may be partly filled.
    for (int i = 0; i < 3; ++i) {
        if (chip.Register_Read(kEngineData, out[i]) < 0)
            return false;
    }
    return true;
}

bool allBytes(const std::uint8_t reply[3], std::uint8_t value)
{
    return reply[0] == value && reply[1] == value && reply[2] == value;
}

// The core of a camera ready for chip requests, or null.
core *readyCore(const SunplusCamera &camera)
{
    core *chip = camera.chipCore();
    return chip && chip->interface && chip->registerUnit ? chip : nullptr;
}

// Without a register unit the answer is 0, which matches none of the types tested here, so callers
// may ask for the type before checking the unit.
int asicTypeOf(const core &chip)
{
    return chip.registerUnit ? chip.registerUnit->asicType() : 0;
}

} // namespace

void chipPause(std::chrono::microseconds wait)
{
    if (wait.count() <= 0)
        return;
    // Pauses of a millisecond or more go through Delays::sleep in whole milliseconds; the cast
    // drops the rest, so 1500 us becomes 1 ms.
    if (wait >= std::chrono::milliseconds(1)) {
        Delays::sleep(std::chrono::duration_cast<std::chrono::milliseconds>(wait));
        return;
    }
    // Shorter pauses are scaled here and rounded up by one microsecond: 100 us at scale 1 sleeps
    // 101 us, and at scale 0 it still sleeps 1 us.
    std::this_thread::sleep_for(std::chrono::microseconds(
        static_cast<long long>(static_cast<double>(wait.count()) * Delays::scale()) + 1));
}

// ---- id reads ---------------------------------------------------------------------------

bool core::ReadSF_Method(std::uint8_t out[3], std::uint8_t command)
{
    if (!registerUnit)
        return false;
    std::uint8_t chipId = 0;
    Register_Read(kChipIdRegister, chipId);
    // The high half of the chip id picks one of three routes to the flash: the chip's own command
    // selectors, the SPI master or the 056 engine.
    const int nibble = chipId >> 4;
    std::uint8_t index = kOneOffCommand;
    const int selected = registerUnit->XU_SET_CUR(kCommandIndex, 1, &index);
    if (nibble == 0xB || nibble == 0xC || nibble == 0xD) {
        // These chips run the command themselves and keep its reply on selector 0x17.
        if (selected < 0)
            return false;
        index = kOneOffCommand;
        registerUnit->XU_SET_CUR(kCommandIndex, 1, &index);
        std::uint8_t value = command;
        if (registerUnit->XU_SET_CUR(kCommandValue, 1, &value) < 0)
            return false;
        // Collected locally so that the caller's buffer changes only when the whole reply arrived.
        std::uint8_t reply[3] = {};
        if (registerUnit->XU_GET_CUR(kCommandReply, 3, reply) < 0)
            return false;
        std::memcpy(out, reply, 3);
        return true;
    }
    // Id 0xA2 matches by its high nibble and 0x07 by being odd. 0x0F is odd but excluded, so it
    // goes to the 056 engine together with even ids such as 0x0E.
    if (nibble == 0xA || (chipId % 2 == 1 && chipId != 0x0F)) {
        // Besides disabling writes, this call puts 0x80 in kSpiMode. The exchange below does not
        // set the mode itself and depends on it.
        sfWRDI();
        SpiMaster spi(*this);
        bool ok = spi.select() && spi.send(command);
        // The JEDEC id command 0x9F answers straight away. The older id commands expect three more
        // bytes before the reply, so zeros are sent for them.
        if (command != 0x9F) {
            for (int i = 0; ok && i < 3; ++i)
                ok = spi.send(0x00);
        }
        std::uint8_t reply[3] = {};
        for (int i = 0; ok && i < 3; ++i)
            ok = spi.receive(reply[i]);
        // The release stands on the left of && so that it runs even when a transfer failed.
        ok = spi.release() && ok;
        if (ok)
            std::memcpy(out, reply, 3);
        return ok;
    }
    // The requested command is not passed on: this route works through its own list of id
    // commands.
    return ReadSF_Method_056(out);
}

bool core::ReadSF_Method_056(std::uint8_t out[3])
{
    if (!registerUnit)
        return false;
    // JEDEC id first; a silent bus (all 0x00 or all 0xFF) falls back to the older reads.
    for (const std::uint8_t command : { 0x9F, 0x90, 0xAB }) {
        // Only a silent reply moves on to the next command. A failed register access or engine
        // timeout ends the search at once.
        if (!engineRead(*this, command, out))
            return false;
        if (!allBytes(out, 0x00) && !allBytes(out, 0xFF))
            return true;
    }
    return false;
}

// ---- SPI master -------------------------------------------------------------------------

int core::sfSpiBusyWait()
{
    if (!registerUnit)
        return kFlashNoUnit;
    // Not reset by a good read, so it limits the total of failed reads in this wait.
    int failed = 0;
    for (int poll = 0; poll < kSpiBusyPolls; ++poll) {
        std::uint8_t busy = 0xFF;
        if (Register_Read(kSpiBusy, busy) < 0) {
            if (++failed >= kSpiFailedReads)
                return kFlashBusyTimeout;
            continue;
        }
        // Idle means the whole register is zero, unlike the 056 engine, where a single bit tells.
        if (busy == 0)
            return 0;
    }
    return kFlashBusyTimeout;
}

// Write enable. The flash drops this permission after each program or status write, so it must be
// sent again right before every one of them.
int core::sfWREN()
{
    return registerUnit ? SpiMaster(*this).command(0x06) : kFlashNoUnit;
}

int core::sfWRDI()
{
    if (!registerUnit)
        return kFlashNoUnit;
    // Sent without touching the chip select, which keeps what the last command left.
    SpiMaster spi(*this);
    // Callers rely on this mode write as well as on the 0x04: ReadSF_Method starts its own
    // exchange without setting the mode.
    if (spi.write(kSpiMode, 0x80))
        spi.send(0x04);
    return spi.result();
}

// Opcode 0x50 enables a status register write on flashes that do not take 0x06 for it.
// setProtection asks for it with flash types 1 and 62.
int core::sfEWSR()
{
    return registerUnit ? SpiMaster(*this).command(0x50) : kFlashNoUnit;
}

std::uint8_t core::sfRDSR()
{
    // All bits set: write in progress and protected, the answer of a flash that cannot be read.
    std::uint8_t status = 0xFF;
    if (!registerUnit)
        return status;
    SpiMaster spi(*this);
    if (!spi.write(kSpiMode, 0x80))
        return status;
    // Each poll is a complete select, 0x05, read and release, with the pause skipped before the
    // first. If the polls run out, the returned status still has bit 0 set.
    for (int poll = 0; poll < kStatusPolls; ++poll) {
        if (poll > 0)
            chipPause(kStatusPollPause);
        bool ok = spi.select() && spi.send(0x05) && spi.receive(status);
        ok = spi.release() && ok;
        // Callers recognise trouble by bit 0 alone, so it is forced on here. If 0x0C was read but
        // the release failed, 0x0D is returned and nobody takes the flash for finished.
        if (!ok)
            return static_cast<std::uint8_t>(status | 0x01);
        if (!(status & 0x01))
            return status;
    }
    return status;
}

std::uint8_t core::sfWRSR(std::uint8_t value, bool useEwsr)
{
    const std::uint8_t current = sfRDSR();
    // Nothing is written when the register already holds the value, which spares the flash a
    // status write cycle.
    if (current == value)
        return current;
    // The enable is a framed command of its own and must complete before the 0x01 command starts.
    if (useEwsr)
        sfEWSR();
    else
        sfWREN();
    SpiMaster spi(*this);
    if (spi.write(kSpiMode, 0x80) && spi.select() && spi.send(0x01))
        spi.send(value);
    // Raising the chip select is also what makes the flash begin the status write, so the status
    // can only be read back after this.
    spi.release();
    // This read waits for the write to finish and returns what the flash then holds. Bit 0 still
    // set means it did not finish in time.
    return sfRDSR();
}

bool core::sfPageProgram(SF_DOWNDATA &d)
{
    // Checked before any register is touched. The length must fit d.data, since the send loop
    // indexes it directly.
    if (!registerUnit || d.length > sizeof d.data)
        return false;
    SpiMaster spi(*this);
    if (!spi.write(kSpiMode, 0x80))
        return false;
    // Must come before the select below, because it frames itself with the chip select and leaves
    // the flash released.
    if (sfWREN() < 0)
        return false;
    bool ok = spi.select();
    // One loop sends opcode, address and data: i = 0 is 0x02, i = 1 to 3 are address[0] to
    // address[2], and i = 4 onward is data[0] onward. A length of 2 therefore sends 6 bytes.
    for (int i = 0; ok && i < 3 + 1 + d.length; ++i) {
        const std::uint8_t byte = i == 0 ? 0x02 : i <= 3 ? d.address[i - 1] : d.data[i - 4];
        ok = spi.send(byte);
    }
    // Always release the flash, also after a failed byte: a selected flash takes the next
    // command as data.
    ok = spi.release() && ok;
    if (!ok)
        return false;
    // The program finished only when the flash left write-in-progress.
    ok = !(sfRDSR() & 0x01);
    sfWRDI();
    // The mode register is written first and the program's outcome tested second, so the mode goes
    // back to 0 even when the flash stayed busy.
    return spi.write(kSpiMode, 0) && ok;
}

int core::sfReadBytes(SF_DOWNDATA &d)
{
    if (!registerUnit)
        return kFlashNoUnit;
    if (d.length > sizeof d.data)
        return kFlashOutOfRange;
    SpiMaster spi(*this);
    if (!spi.write(kSpiMode, 0x80))
        return spi.result();
    // A timeout here ends the read before the flash is selected, since the read command would meet
    // the same busy master.
    const int disabled = sfWRDI();
    if (disabled == kFlashBusyTimeout)
        return disabled;
    bool ok = spi.select() && spi.send(0x03);
    for (int i = 0; ok && i < 3; ++i)
        ok = spi.send(d.address[i]);
    // The flash advances its address by itself, so a single read command covers the whole length
    // as long as the chip select stays active.
    for (int i = 0; ok && i < d.length; ++i)
        ok = spi.receive(d.data[i]);
    const bool released = spi.release();
    // A transfer can fail while the release after it succeeds, leaving result() without an error.
    // kFlashTransferFailed covers that case; otherwise the more precise code is returned.
    if (!ok || !released)
        return spi.result() < 0 ? spi.result() : kFlashTransferFailed;
    // Success returns this last write's status, so callers should test for negative rather than
    // compare with 0.
    spi.write(kSpiMode, 0);
    return spi.result();
}

// ---- 056 engine -------------------------------------------------------------------------

int core::AAF056_sfSpiBusyWait()
{
    if (!registerUnit)
        return kFlashNoUnit;
    chipPause(kEnginePause);
    for (int poll = 0; poll < kEnginePolls; ++poll) {
        // Preset to busy, so a poll can end the wait only through a value that was actually read.
        std::uint8_t control = 0x80;
        const int status = Register_Read(kEngineControl, control);
        // Stricter than the SPI master's wait: the first failed read ends it and its status is
        // passed up.
        if (status < 0)
            return status;
        if (!(control & 0x80))
            return 0;
    }
    return kFlashBusyTimeout;
}

// Returns 0 on success and 1 on any failure, not the negative flash codes. It sends a write enable
// and then a status write of zeros through the 056 engine.
int core::AAF056_Flash_Unlock(std::uint8_t flashType)
{
    // The id itself is not used; reading it only proves that the flash answers before its status
    // register is written.
    std::uint8_t id[3] = {};
    if (!ReadSF_Method(id, 0x9F))
        return 1;
    // These flashes take a second status byte.
    int statusBytes = 1;
    for (const std::uint8_t type : { 2, 28, 29, 30, 31, 24, 42, 43, 41, 55, 56 }) {
        if (flashType == type)
            statusBytes = 2;
    }
    std::vector<std::pair<std::uint16_t, std::uint8_t>> enable
        = { { kEngineControl, 0x10 }, { kEngineData, 0x06 }, { kEngineCount, 0 }, { 0x2C27, 0 },
              { 0x2C2A, 0 }, { kEngineControl, 0x01 } };
    // The data register takes the whole stream in order. With two status bytes it receives 01 00
    // 00 05, with one 01 00 05: the status write followed by a status read with one reply byte.
    std::vector<std::pair<std::uint16_t, std::uint8_t>> clear
        = { { kEngineControl, 0x10 }, { kEngineData, 0x01 } };
    for (int i = 0; i < statusBytes; ++i)
        clear.emplace_back(kEngineData, 0x00);
    clear.insert(clear.end(),
        { { kEngineData, 0x05 }, { kEngineCount, 1 }, { 0x2C27, 0 }, { 0x2C2B, 1 }, { 0x2C2C, 0 },
            { 0x2C2A, 1 }, { kEngineControl, 0x01 } });
    // The enable has to run to completion before the clear is loaded, as both use the same engine
    // registers.
    for (const auto *sequence : { &enable, &clear }) {
        for (const auto &[address, value] : *sequence) {
            if (Register_Write(address, value) < 0)
                return 1;
        }
        if (AAF056_sfSpiBusyWait() != 0)
            return 1;
    }
    return 0;
}

// ---- write protection -------------------------------------------------------------------

namespace {

int setProtection(core &chip, std::uint8_t flashType, std::uint8_t value)
{
    if (!chip.registerUnit)
        return kFlashNoUnit;
    // Unknown flash types and the selector chips are turned away before any flash command goes
    // out.
    if (!CHKInputFlashType(flashType) || isSelectorChip(asicTypeOf(chip)))
        return kFlashProtectRefused;
    const std::uint8_t status = chip.sfWRSR(value, flashType == 1 || flashType == 62);
    // A flash still writing its status register after the wait did not take the value.
    return status & 0x01 ? kFlashBusyTimeout : 0;
}

} // namespace

// The value 0x0C sets bits 2 and 3 of the status register; the OFF variant writes zero to clear
// them.
int core::c_SetSF_WProtect_ON(std::uint8_t flashType)
{
    return setProtection(*this, flashType, 0x0C);
}

int core::c_SetSF_WProtect_OFF(std::uint8_t flashType)
{
    return setProtection(*this, flashType, 0x00);
}

// ---- resets -----------------------------------------------------------------------------

bool core::SoftReset()
{
    if (!registerUnit)
        return false;
    const std::pair<std::uint16_t, std::uint8_t> writes[] = { { 0x2034, 0 }, { 0x2030, 0xFF },
        { 0x2031, 0 }, { 0x2032, 0 }, { 0x2033, 2 }, { 0x2034, 1 } };
    // Register 0x2034 is set to 0 first and to 1 last, after 0x2030 to 0x2033 hold their values. A
    // failed write returns early, so the closing 1 is not sent over incomplete settings.
    for (const auto &[address, value] : writes) {
        if (Register_Write(address, value) < 0)
            return false;
    }
    return true;
}

int core::AAF056_POST_RESET()
{
    if (!registerUnit)
        return kFlashNoUnit;
    std::uint8_t chipId = 0;
    int status = Register_Read(kChipIdRegister, chipId);
    // Has to be tested before the even case below, because 0x0E is even too. Odd ids other than
    // 0x0F get no write at all.
    if (chipId == 0x0E || chipId == 0x0F) {
        const std::pair<std::uint16_t, std::uint8_t> writes[]
            = { { 0x2030, 0xE8 }, { 0x2031, 0x03 }, { 0x2032, 0 }, { 0x2033, 0x06 }, { 0x2034, 1 },
                  { 0x2000, 0x20 }, { 0x2000, 0 } };
        // All writes are attempted even if one fails. OR keeps the sign bit, so a single negative
        // status makes the result negative, though its exact code may be mixed with others.
        for (const auto &[address, value] : writes)
            status |= Register_Write(address, value);
    } else if (chipId % 2 == 0) {
        status |= Register_Write(0x20D8, 0xA5);
    }
    return status;
}

// ---- flash window and address-access transfers ------------------------------------------

namespace {

// The request always has four bytes with the upper two zero, so these addresses stay within the
// first 64 KiB: 0x1234 is sent as 34 12 00 00.
int setShortAddress(extunit &unit, std::uint16_t address)
{
    std::uint8_t bytes[4] = { static_cast<std::uint8_t>(address & 0xff),
        static_cast<std::uint8_t>(address >> 8), 0, 0 };
    return unit.XU_SET_CUR(kFlashAddress, 4, bytes);
}

} // namespace

int core::ReadSF_wXU(std::uint16_t address, std::uint16_t length, std::uint8_t *out)
{
    if (!registerUnit)
        return kFlashNoUnit;
    // Guards the copy out of the fixed 64-byte window below.
    if (length > kWindowSize)
        return kFlashOutOfRange;
    setShortAddress(*registerUnit, address);
    // The full window is fetched whatever the length, and out is written only when the request
    // succeeded.
    std::uint8_t window[kWindowSize] = {};
    const int status = registerUnit->XU_GET_CUR(kFlashWindow, kWindowSize, window);
    if (status >= 0)
        std::memcpy(out, window, length);
    return status;
}

int core::WriteSF_wXU(std::uint16_t address, std::uint16_t length, const std::uint8_t *data)
{
    if (!registerUnit)
        return kFlashNoUnit;
    // Type 106 takes the length in the window's first byte.
    const bool counted = asicTypeOf(*this) == 106;
    // The count byte takes one place in the window, so type 106 carries at most 63 data bytes and
    // the other types 64.
    if (length > (counted ? kWindowSize - 1 : kWindowSize))
        return kFlashOutOfRange;
    setShortAddress(*registerUnit, address);
    std::uint8_t window[kWindowSize];
    // Programming 0xFF leaves a flash byte unchanged, so padding with it keeps the unused end of
    // the window harmless.
    std::memset(window, 0xFF, sizeof window);
    if (counted)
        window[0] = static_cast<std::uint8_t>(length);
    // For type 106 and three bytes the window is 03, the three data bytes, then 0xFF to the end.
    // Other types start with the data itself.
    std::memcpy(window + (counted ? 1 : 0), data, length);
    return registerUnit->XU_SET_CUR(kFlashWindow, kWindowSize, window);
}

int core::ReadSF_wReg(std::uint16_t address, std::uint16_t length, std::uint8_t *buffer)
{
    if (!registerUnit)
        return kFlashNoUnit;
    if (isSelectorChip(asicTypeOf(*this)))
        return ReadSF_wXU(address, length, buffer);
    SF_DOWNDATA d;
    // The SPI commands send the address high byte first, the reverse of the selector requests.
    // Address 0x1234 gives address[1] = 0x12 and address[2] = 0x34.
    d.address[1] = static_cast<std::uint8_t>(address >> 8);
    d.address[2] = static_cast<std::uint8_t>(address & 0xff);
    d.length = length;
    const int status = sfReadBytes(d);
    if (status < 0)
        return status;
    // Reached only after sfReadBytes accepted the length, so the copy stays inside d.data.
    std::memcpy(buffer, d.data, length);
    return 0;
}

int core::WriteSF_wReg(std::uint16_t address, std::uint16_t length, const std::uint8_t *buffer)
{
    if (!registerUnit)
        return kFlashNoUnit;
    if (isSelectorChip(asicTypeOf(*this)))
        return WriteSF_wXU(address, length, buffer);
    SF_DOWNDATA d;
    // Must precede the memcpy; the same check in sfPageProgram would come after the copy.
    if (length > sizeof d.data)
        return kFlashOutOfRange;
    d.address[1] = static_cast<std::uint8_t>(address >> 8);
    d.address[2] = static_cast<std::uint8_t>(address & 0xff);
    d.length = length;
    std::memcpy(d.data, buffer, length);
    return sfPageProgram(d) ? 0 : kFlashTransferFailed;
}

int core::SectorErase(int sector)
{
    if (!registerUnit)
        return kFlashNoUnit;
    // Multiplied in 64 bits so a large sector cannot wrap round to a low address: sector 1048576
    // gives 0x100000000, which the next test refuses.
    const std::uint64_t address = static_cast<std::uint64_t>(sector) * kSectorSize;
    // An identifiedFlashSize of 0 means no size limit is known. With a size of 0x20000, sector 31
    // is the last one accepted.
    if (sector < 0 || address > 0xFFFFFFFFu
        || (identifiedFlashSize != 0 && address >= identifiedFlashSize))
        return kFlashOutOfRange;
    std::uint8_t bytes[4];
    putLe32(bytes, static_cast<std::uint32_t>(address));
    // The selector takes a byte address, not the sector number: sector 3 is sent as 00 30 00 00.
    return registerUnit->XU_SET_CUR(kEraseSector, 4, bytes);
}

int core::my_Erase_SF(std::uint16_t address, std::uint8_t flashType)
{
    if (!registerUnit)
        return kFlashNoUnit;
    // The flash type is set before the erase request goes out. Unlike SectorErase, this method
    // takes a 16-bit byte address and checks it against no flash size.
    SetFlashType(flashType);
    std::uint8_t bytes[4] = { static_cast<std::uint8_t>(address & 0xff),
        static_cast<std::uint8_t>(address >> 8), 0, 0 };
    return registerUnit->XU_SET_CUR(kEraseSector, 4, bytes);
}

int core::SF_ADDR_ACCESS_CONTROL_WRITE(
    std::uint32_t address, std::uint16_t length, const std::uint8_t *data)
{
    if (!registerUnit)
        return kFlashNoUnit;
    std::uint8_t bytes[4];
    putLe32(bytes, address);
    const int status = registerUnit->XU_SET_CUR(kFlashAddress, 4, bytes);
    // Sending data after a refused address would write it wherever the previous address pointed.
    if (status < 0)
        return status;
    // The request works on a copy, so the caller's const data is never handed out as a writable
    // buffer.
    std::vector<std::uint8_t> chunk(data, data + length);
    return registerUnit->XU_SET_CUR(kFlashData, length, chunk.data());
}

int core::SF_ADDR_ACCESS_CONTROL_READ(
    std::uint32_t address, std::uint16_t length, std::uint8_t *out)
{
    if (!registerUnit)
        return kFlashNoUnit;
    std::uint8_t bytes[4];
    putLe32(bytes, address);
    // Callers get 1 when the address was not accepted, and otherwise the data request's own
    // status.
    if (registerUnit->XU_SET_CUR(kFlashAddress, 4, bytes) < 0)
        return 1;
    std::vector<std::uint8_t> chunk(length);
    const int status = registerUnit->XU_GET_CUR(kFlashData, length, chunk.data());
    if (status >= 0)
        std::memcpy(out, chunk.data(), length);
    return status;
}

// ---- chip memory and sensor registers ---------------------------------------------------

int core::Register_Read_Leng4(std::uint32_t address, std::uint8_t out[4])
{
    if (!registerUnit)
        return kFlashNoUnit;
    std::uint8_t bytes[4];
    // Address and word are two separate requests, so no other memory access may come between them.
    putLe32(bytes, address);
    // A word request after a failed address request would reach the previous address.
    const int status = registerUnit->XU_SET_CUR(kMemoryAddress, 4, bytes);
    if (status < 0)
        return status;
    return registerUnit->XU_GET_CUR(kMemoryWord, 4, out);
}

int core::Register_Write_Leng4(std::uint32_t address, const std::uint8_t data[4])
{
    if (!registerUnit)
        return kFlashNoUnit;
    std::uint8_t bytes[4];
    putLe32(bytes, address);
    const int status = registerUnit->XU_SET_CUR(kMemoryAddress, 4, bytes);
    if (status < 0)
        return status;
    std::uint8_t word[4];
    std::memcpy(word, data, 4);
    return registerUnit->XU_SET_CUR(kMemoryWord, 4, word);
}

int core::Sensor_Register_Read(std::uint16_t address, std::uint16_t &value)
{
    if (!registerUnit)
        return kFlashNoUnit;
    std::uint8_t bytes[2]
        = { static_cast<std::uint8_t>(address & 0xff), static_cast<std::uint8_t>(address >> 8) };
    const int status = registerUnit->XU_SET_CUR(kSensorAddress, 2, bytes);
    if (status < 0)
        return status;
    std::uint8_t answer[2] = {};
    const int read = registerUnit->XU_GET_CUR(kSensorValue, 2, answer);
    // The sensor value arrives low byte first: 34 12 becomes 0x1234. On failure the caller's value
    // is left as it was.
    if (read >= 0)
        value = static_cast<std::uint16_t>(answer[0] | (answer[1] << 8));
    return read;
}

int core::Sensor_Register_Write(std::uint16_t address, std::uint16_t value)
{
    if (!registerUnit)
        return kFlashNoUnit;
    std::uint8_t bytes[2]
        = { static_cast<std::uint8_t>(address & 0xff), static_cast<std::uint8_t>(address >> 8) };
    const int status = registerUnit->XU_SET_CUR(kSensorAddress, 2, bytes);
    if (status < 0)
        return status;
    // The buffer can be reused because the address request has already returned.
    bytes[0] = static_cast<std::uint8_t>(value & 0xff);
    bytes[1] = static_cast<std::uint8_t>(value >> 8);
    return registerUnit->XU_SET_CUR(kSensorValue, 2, bytes);
}

// ---- address tables in flash ------------------------------------------------------------

std::uint16_t core::getS3S4Addr()
{
    const int type = asicTypeOf(*this);
    // 0xFFFF stands for "no address" throughout. It is also what an erased table entry reads as,
    // so an empty table ends in the same answer.
    if (!registerUnit || !isSelectorChip(type))
        return 0xFFFF;
    std::uint8_t bytes[2] = {};
    // The image must begin with 0x89 and a second byte whose high nibble is 1 or 2: 89 17 passes,
    // 89 31 does not. Without this check, arbitrary flash contents would be followed as a pointer.
    if (ReadSF_wXU(0, 2, bytes) < 0 || bytes[0] != 0x89
        || ((bytes[1] >> 4) != 1 && (bytes[1] >> 4) != 2))
        return 0xFFFF;
    if (ReadSF_wXU(4, 2, bytes) < 0)
        return 0xFFFF;
    // Pointers in this table are stored high byte first, unlike the addresses in selector
    // requests.
    const int base = (bytes[0] << 8) | bytes[1];
    const int entry = type == 106 ? 0x74 : type == 107 ? 0x7A : 0x9C;
    // With a base of 0x1000, type 107 reads its entry at 0x107A.
    if (ReadSF_wXU(static_cast<std::uint16_t>(base + entry), 2, bytes) < 0)
        return 0xFFFF;
    return static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]);
}

std::uint16_t core::getSNAddr()
{
    const int type = asicTypeOf(*this);
    if (!registerUnit)
        return 0xFFFF;
    // These types have a fixed address, so no flash is read for them.
    if (type == 104 || type == 105)
        return 0xE000;
    if (!isSelectorChip(type))
        return 0xFFFF;
    const std::uint16_t settings = getS3S4Addr();
    // A table pointer near the top of the address range would wrap round to the boot code.
    if (settings == 0xFFFF || settings > 0xFFFF - 0x1000)
        return 0xFFFF;
    // The result lies one 4 KiB sector above the settings: 0x5000 gives 0x6000.
    return static_cast<std::uint16_t>(settings + 0x1000);
}

// ---- device side of the 056 image layout ------------------------------------------------

int core::GetDeviceCodeOffset_056(std::uint32_t &offset)
{
    if (!registerUnit)
        return kFlashNoUnit;
    std::uint8_t state = 0;
    const int status = Register_Read(0x20D9, state);
    // Bit 7 of register 0x20D9 tells which half the code is in. The offset is assigned even when
    // the read failed, so the status has to be checked before using it.
    offset = state & 0x80 ? 0x8000 : 0;
    return status;
}

int core::GetDeviceCustomSector_056(std::uint32_t &offset)
{
    std::uint32_t position = 0;
    const int status = GetDeviceCodeOffset_056(position);
    if (status < 0) {
        offset = 0;
        return status;
    }
    // The position is 0 or 0x8000 at this point, so the OR works as an addition and gives 0x2000
    // or 0xA000.
    if (asicTypeOf(*this) == 110)
        position |= 0x2000;
    static constexpr std::uint8_t kMarker[4] = { 0x51, 0x4F, 0x56, 0x41 }; // "QOVA"
    std::uint8_t bytes[4] = {};
    bool found = false;
    // The flash is looked up through chip memory from 0x800000, so position 0xA000 is read at
    // 0x80A000.
    if (Register_Read_Leng4(0x800000 | position, bytes) >= 0) {
        // The memory word holds the flash bytes in reverse order.
        found = bytes[3] == kMarker[0] && bytes[2] == kMarker[1] && bytes[1] == kMarker[2]
            && bytes[0] == kMarker[3];
    } else {
        // Used only when the memory read itself fails, not when the marker is missing. The window
        // returns the bytes in flash order, so they compare directly.
        const int read = ReadSF_wXU(static_cast<std::uint16_t>(position), 4, bytes);
        if (read < 0) {
            offset = 0;
            return read;
        }
        found = std::memcmp(bytes, kMarker, 4) == 0;
    }
    // Every failing path sets the offset to 0, so only a return of 0 makes an offset of 0
    // meaningful.
    if (!found) {
        offset = 0;
        return kFirmwareImageError;
    }
    offset = position;
    return 0;
}

// ---- SunplusCamera ----------------------------------------------------------------------

int SunplusCamera::GetSensorRegister(std::uint16_t address, std::uint16_t &value)
{
    core *chip = readyCore(*this);
    return chip ? chip->Sensor_Register_Read(address, value) : -1;
}

int SunplusCamera::SetSensorRegister(std::uint16_t address, std::uint16_t value)
{
    core *chip = readyCore(*this);
    return chip ? chip->Sensor_Register_Write(address, value) : -1;
}

int SunplusCamera::Get_ASICType(std::uint8_t &type)
{
    core *chip = readyCore(*this);
    if (!chip)
        return -1;
    type = static_cast<std::uint8_t>(asicTypeOf(*chip));
    return 0;
}

int SunplusCamera::Get_FlashID(std::uint8_t command, std::uint8_t out[3])
{
    core *chip = readyCore(*this);
    if (!chip)
        return -1;
    // Three outcomes: 1 for an id that was read, 0 for a flash that gave none, and -1 when no chip
    // is ready.
    return chip->ReadSF_Method(out, command) ? 1 : 0;
}

int SunplusCamera::SetSF_WProtect_ON(std::uint8_t flashType)
{
    core *chip = readyCore(*this);
    if (!chip)
        return -1;
    // Type 110 keeps its protection to itself, like the types the core refuses.
    if (asicTypeOf(*chip) == 110)
        return kFlashProtectRefused;
    return chip->c_SetSF_WProtect_ON(flashType);
}

int SunplusCamera::SetSF_WProtect_OFF(std::uint8_t flashType)
{
    core *chip = readyCore(*this);
    if (!chip)
        return -1;
    // Type 110 is unlocked through the 056 engine, which reports failure as 1, while the other
    // types return the core's flash codes.
    if (asicTypeOf(*chip) == 110)
        return chip->AAF056_Flash_Unlock(flashType);
    return chip->c_SetSF_WProtect_OFF(flashType);
}

int SunplusCamera::Get_information_OS(info_camera_os &info)
{
    core *chip = readyCore(*this);
    // readyCore does not look at the device pointer, so it is tested here before being
    // dereferenced.
    if (!chip || !chip->interface->device)
        return -1;
    const auto &device = *chip->interface->device;
    info.vendorId = device.vendorId();
    info.productId = device.productId();
    info.locationId = device.locationId();
    wyb::platform::UsbDeviceRecord record;
    // The release number comes from the registry entry at the same location, and 0 means no entry
    // was found.
    info.release = wyb::platform::Platform::usbRegistry().find(info.locationId, record) == 0
        ? record.bcdDevice
        : 0;
    return 0;
}

int SunplusCamera::PreReset()
{
    core *chip = readyCore(*this);
    if (!chip)
        return -1;
    // Other types need no preparation, which counts as success.
    if (asicTypeOf(*chip) != 110)
        return 0;
    info_camera_os info;
    Get_information_OS(info);
    // A chip already in update mode is not restarted again.
    if (info.vendorId == 0x1BCF && info.productId == 0x0B12)
        return 0;
    chip->Register_Write(0x20D8, 0x5A);
    // Holds the caller back for a second after the 0x20D8 write, so that it does not address the
    // chip while it restarts.
    chipPause(std::chrono::seconds(1));
    return 0;
}
