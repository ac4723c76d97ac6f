// Firmware download and upload of the Sunplus camera chip: the download entry point picks the
// procedure for the chip (MX32 sector writer, the sector path through address-access
// transfers, the two layouts of the 056 chips, the multi-chip download), and the flash is read
// back in ranges or single sectors.
//
// Download_FW results: 0 downloaded; -1 no chip, image not for this chip, camera streaming, a
// failed 056 download or a read-back that differs; -2 MX32 download failed; -3 no image; -4 no
// register unit; -5 command set not loaded; -7 whole flash with the flash not identified; -8
// protection not cleared (056 chips); -160 flash type not accepted; 0x7FFFFFFC a DZ image on a
// 056 chip running its application; 0x7FFF0001 a 056 chip holding a newer PRO record; the
// negated status of a failed sector-path request or reopening; else the multi-chip result.
#include "camerachip/CameraFirmwareImage.h"
#include "camerachip/SunplusCamera.h"
#include "camerachip/SunplusTransfer.h"

#include "wybplatform/Delays.h"
#include "wybplatform/Platform.h"
#include "wybplatform/UsbHost.h"
#include "wybplatform/VideoBusyProbe.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

using sunplus::Progress;
using sunplus::selector;

namespace sunplus {

// Blocks the calling thread for at least the given time; the scheduler may make it longer. Zero is
// accepted and asks for no wait.
void pauseMicroseconds(unsigned microseconds)
{
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}

// Goes through the platform layer rather than std::this_thread, unlike the microsecond pause; the
// waits around a chip restart use this one.
void pauseMilliseconds(unsigned milliseconds)
{
    wyb::platform::Delays::sleep(std::chrono::milliseconds(milliseconds));
}

// Folds the bytes together with XOR: 0x12, 0x34, 0x26 give 0x26 after two bytes and 0x00 after
// three. Empty input gives 0, and because XOR ignores order, swapped bytes leave the sum
// unchanged.
std::uint8_t xorChecksum(const std::uint8_t *data, std::size_t length)
{
    std::uint8_t sum = 0;
    for (std::size_t i = 0; i < length; ++i)
        sum ^= data[i];
    return sum;
}

// Refuses in a fixed order: no device, a streaming capture node, a bound driver without
// confirmation, then whatever beginRawRun reports. The checks come before the raw run starts, so a
// refusal leaves nothing to undo. Callers pass a nonzero result straight on as their own.
int TransferGate::open(const VideoControlInterfacePtr &interface, bool confirmed)
{
    if (!interface || !interface->device)
        return -1;
    wyb::platform::UsbDevice &device = *interface->device;
    for (const std::string &node : device.captureNodes()) {
        bool busy = false;
        // A node that cannot be probed is not known to stream; the raw run refuses a busy
        // function again when it begins.
        if (wyb::platform::Platform::videoBusyProbe().probe(node, busy) == 0 && busy) {
            std::printf("[ERROR] Please stop streaming first!\n");
            return kTransferStreaming;
        }
    }
    if (device.driverBound() && !confirmed)
        return kTransferNotConfirmed;
    const int run = device.beginRawRun();
    // A busy function is reported with the same code as a streaming node, so callers see one
    // result for both; other errors pass through unchanged.
    if (run != 0)
        return run == -EBUSY ? kTransferStreaming : run;
    // The members are set only after the run has begun, so the destructor ends a run that this
    // gate started and does nothing after a refusal.
    m_interface = interface;
    m_running = true;
    return 0;
}

// The raw run ends with the gate's scope. Callers therefore keep the gate as a local until their
// last transfer, and their many early returns need no cleanup of their own.
TransferGate::~TransferGate()
{
    if (m_running)
        m_interface->device->endRawRun();
}

} // namespace sunplus

namespace {

constexpr std::uint32_t kSector = 4096;
// Equals 32 sectors of 4096 bytes, the upper limit of what Download_FW_MX32 writes.
constexpr std::uint32_t kMx32Buffer = 128 * 1024;

// Accepts 6 and the closed range 58 to 61. The callers also require asic type 101, 102 or 104
// before they take the MX32 path.
bool isMx32FlashType(std::uint8_t flashType)
{
    return flashType == 6 || (flashType >= 58 && flashType <= 61);
}

bool hasOwnFlashTables(int asicType)
{
    return asicType == 106 || asicType == 107 || asicType == 109;
}

// `percent` of position p in a transfer of `length` bytes, from `base` over `span`.
unsigned positionValue(std::uint32_t base, std::uint64_t p, std::uint64_t length, unsigned span)
{
    // The product is formed in 64 bits because p is 64 bits wide, so a large image cannot overflow
    // it. With base 5 and span 90, position 32768 of 65536 gives 5 + 45 = 50. A zero length
    // returns the base instead of dividing by zero.
    return length == 0 ? base : static_cast<unsigned>(base + p * span / length);
}

// Up to `retries` more tries of `step` while it fails, each after a pause.
template <typename Step> int withRetries(int retries, unsigned pauseUs, Step step)
{
    // The first try is not counted as a retry, so retries = 3 means up to four calls. The status
    // of the last call is returned, and the pause comes only between tries.
    int status = step();
    for (int i = 0; i < retries && status != 0; ++i) {
        sunplus::pauseMicroseconds(pauseUs);
        status = step();
    }
    return status;
}

// The `length`-byte chunk of the image at p, padded with 0xFF past its end.
std::vector<std::uint8_t> chunkAt(
    const std::uint8_t *image, std::uint32_t imageLength, std::uint32_t p, std::uint32_t length)
{
    // For a 10000-byte image, p = 8192 and length = 4096, 1808 bytes are copied and 2288 stay
    // 0xFF, the value of erased flash. The test on p also keeps imageLength - p from wrapping
    // below zero; past the end the chunk is all 0xFF.
    std::vector<std::uint8_t> chunk(length, 0xFF);
    if (p < imageLength)
        std::memcpy(chunk.data(), image + p, std::min(length, imageLength - p));
    return chunk;
}

// Asks the device for its transfer length twice and judges by the second answer. A zero length is
// turned into status 1, so after a 0 result callers can advance their loops by `length` without
// standing still.
int chunkLength(extunit *unit, std::uint32_t &length)
{
    length = 0;
    unit->XU_GET_LEN(selector(0x0F), length);
    const int status = unit->XU_GET_LEN(selector(0x0F), length);
    if (status != 0)
        return status;
    return length == 0 ? 1 : 0;
}

} // namespace

// ---- core -------------------------------------------------------------------------------

bool core::Change_sf_type(std::uint8_t *image, std::uint32_t length, std::uint8_t flashType)
{
    // The result is true on every path, so it does not tell whether a byte was changed. The patch
    // goes into the caller's buffer and must therefore happen before the image is written.
    if (!image || !registerUnit)
        return true;
    const int asic = registerUnit->asicType();
    const std::uint8_t family = GetSfType(flashType);
    // Columns: types 101, 102 and 104; type 105; types 106, 107, 109.
    struct Row
    {
        std::uint8_t family;
        std::uint8_t values[3];
    };
    static constexpr Row kRows[] = {
        { 0, { 0, 1, 4 } },
        { 1, { 1, 2, 1 } },
        { 2, { 4, 5, 2 } },
        { 3, { 5, 6, 9 } },
        { 4, { 6, 7, 10 } },
        { 5, { 3, 4, 8 } },
        { 6, { 7, 8, 5 } },
        { 10, { 0, 1, 0x46 } },
    };
    // The asic type picks both the table column and the image offset to patch. Family 3 on type
    // 104, for example, takes column 0 and stores 5 at 0x501F. An asic type without a column
    // leaves the image as it is.
    int column = -1;
    std::uint32_t offset = 0;
    if (asic == 101 || asic == 102) {
        column = 0;
        offset = 0xC006;
    } else if (asic == 104) {
        column = 0;
        offset = 0x501F;
    } else if (asic == 105) {
        column = 1;
        offset = 0x6010;
    } else if (hasOwnFlashTables(asic)) {
        column = 2;
        offset = 0x0002;
    }
    // An image too short to contain the offset is left untouched instead of being written past its
    // end.
    if (column < 0 || offset >= length)
        return true;
    for (const Row &row : kRows) {
        if (row.family == family) {
            image[offset] = row.values[column];
            break;
        }
    }
    return true;
}

// Reads exactly 4096 bytes from `data`, which points at the sector's own bytes and not at the
// start of the image. The sector is erased here, so callers need no erase of their own.
bool core::WriteMX32Sector(const std::uint8_t *data, std::uint32_t address)
{
    if (!registerUnit || !data)
        return false;
    // The MX32 engine programs the second half of each 64-byte line: two passes, the second
    // 32 bytes further on, write the sector.
    std::vector<std::uint8_t> a(kSector, 0xFF);
    std::vector<std::uint8_t> b(kSector, 0xFF);
    for (std::uint32_t line = 0; line < 64; ++line) {
        std::memcpy(a.data() + 64 * line + 32, data + 64 * line, 32);
        std::memcpy(b.data() + 64 * line + 32, data + 64 * line + 32, 32);
    }
    auto address16 = [](std::uint32_t value) {
        return std::vector<std::uint8_t> { static_cast<std::uint8_t>(value & 0xff),
            static_cast<std::uint8_t>((value >> 8) & 0xff), 0, 0 };
    };
    // The order matters: selector 0x0D erases, 0x0E sets the address and 0x0F carries the data.
    // The erase happens once, before both passes, because a second one would wipe the first pass.
    auto erase = address16(address);
    registerUnit->XU_SET_CUR(selector(0x0D), 4, erase.data());
    std::uint32_t length = 0;
    registerUnit->XU_GET_LEN(selector(0x0F), length);
    auto first = address16(address);
    registerUnit->XU_SET_CUR(selector(0x0E), 4, first.data());
    registerUnit->XU_SET_CUR(selector(0x0F), kSector, a.data());
    auto second = address16(address + 0x20);
    registerUnit->XU_SET_CUR(selector(0x0E), 4, second.data());
    return registerUnit->XU_SET_CUR(selector(0x0F), kSector, b.data()) == 0;
}

// The buffer is indexed by flash address, so it starts at address 0 even when `start` is larger.
// It must reach `end` rounded up to a full sector, since WriteMX32Sector takes 4096 bytes at a
// time. Progress is reported only when a stage byte is given.
bool core::BasicDownloadMX32(const std::uint8_t *buffer, std::uint32_t start, std::uint32_t end,
    std::uint8_t *stageByte, const FirmwareProgress &progress)
{
    if (!buffer || !registerUnit)
        return false;
    const Progress report { stageByte, nullptr, &progress };
    for (std::uint32_t a = start; a < end; a += kSector) {
        if (stageByte) {
            report.setStage(kStageWriting);
            report.report(positionValue(5, a - start, end - start, 90));
        }
        if (!WriteMX32Sector(buffer + a, a))
            return false;
    }
    return true;
}

// Flash byte a is stored at out[a], so `out` must be `end` bytes long even for a range that starts
// higher up. The length the device reports for selector 0x0F chooses between 64-byte window reads,
// a run of sector-sized chunks, and chunks that are addressed one by one.
bool core::BasicUploadSF(std::uint8_t *out, std::uint8_t flashType, std::uint32_t start,
    std::uint32_t end, const FirmwareProgress &progress)
{
    if (!out || !registerUnit)
        return false;
    const Progress report { nullptr, nullptr, &progress };
    SetFlashType(flashType);
    std::uint32_t length = 0;
    const int lengthStatus = registerUnit->XU_GET_LEN(selector(0x0F), length);
    // Copies stop at `end`: a range that is no multiple of the chunk length stays inside it.
    auto keep = [&](std::uint32_t a, const std::vector<std::uint8_t> &chunk) {
        std::memcpy(out + a, chunk.data(), std::min<std::uint32_t>(chunk.size(), end - a));
    };
    // Without a usable chunk length the flash is read through ReadSF_wXU in 64-byte steps; here a
    // failing read ends the upload with false.
    if (lengthStatus != 0 || length == 0) {
        report.report(5);
        std::vector<std::uint8_t> window(64);
        for (std::uint32_t a = start; a < end; a += 64) {
            if (ReadSF_wXU(static_cast<std::uint16_t>(a & 0xFFFF), 64, window.data()) != 0)
                return false;
            keep(a, window);
        }
        return true;
    }
    std::vector<std::uint8_t> chunk(length);
    // With sector-sized chunks the address is sent once and the reads follow one another, so the
    // loop relies on the device moving on by itself. Another address transfer or a skipped read in
    // between would break the match with `a`.
    if (length == kSector) {
        sunplus::Le32 address(start);
        registerUnit->XU_SET_CUR(selector(0x0E), 4, address.bytes);
        for (std::uint32_t a = start; a < end; a += length) {
            registerUnit->XU_GET_CUR(
                selector(0x0F), static_cast<std::uint16_t>(length), chunk.data());
            keep(a, chunk);
        }
        return true;
    }
    registerUnit->XU_GET_LEN(selector(0x0F), length);
    // A zero length would keep the loop below from advancing.
    if (length == 0)
        return false;
    chunk.assign(length, 0);
    for (std::uint32_t a = start; a < end; a += length) {
        report.report(positionValue(5, a, end, 90));
        sunplus::Le32 address(a);
        registerUnit->XU_SET_CUR(selector(0x0E), 4, address.bytes);
        registerUnit->XU_GET_CUR(selector(0x0F), static_cast<std::uint16_t>(length), chunk.data());
        keep(a, chunk);
    }
    return true;
}

// The image is indexed by flash address and `end` also serves as its length: bytes past `end` are
// sent as 0xFF. The whole range is erased first and written afterwards, so `start` should lie on a
// sector boundary if neighbouring data is to survive.
bool core::BasicDownloadSF(const std::uint8_t *image, std::uint8_t flashType, std::uint32_t start,
    std::uint32_t end, std::uint8_t *stageByte, const FirmwareProgress &progress)
{
    if (!image || !registerUnit)
        return false;
    SetFlashType(flashType);
    const int asic = registerUnit->asicType();
    // This branch passes neither stage byte nor progress on, so an MX32 write started from here is
    // silent.
    if (isMx32FlashType(flashType) && (asic == 104 || asic == 101 || asic == 102))
        return BasicDownloadMX32(image, start, end, nullptr, {});
    std::uint32_t length = 0;
    // The chunk length is fetched before the erase loop, so a device that gives none is refused
    // while the flash still has its content.
    if (chunkLength(registerUnit, length) != 0)
        return false;
    const Progress report { stageByte, nullptr, &progress };
    int failures = 0;
    // A failed erase is counted and the loop goes on; the count turns the final result to false.
    for (std::uint32_t a = start; a < end; a += kSector) {
        sunplus::Le32 address(a);
        if (registerUnit->XU_SET_CUR(selector(0x0D), 4, address.bytes) != 0)
            ++failures;
    }
    auto step = [&](std::uint32_t a) {
        report.setStage(kStageWriting);
        report.report(positionValue(5, a - start, end - start, 90));
        return chunkAt(image, end, a, length);
    };
    // As in BasicUploadSF, sector-sized chunks need the start address only once, and the chunks
    // must then follow without a gap.
    if (length == kSector) {
        sunplus::Le32 address(start);
        registerUnit->XU_SET_CUR(selector(0x0E), 4, address.bytes);
        for (std::uint32_t a = start; a < end; a += length) {
            auto chunk = step(a);
            if (registerUnit->XU_SET_CUR(
                    selector(0x0F), static_cast<std::uint16_t>(length), chunk.data())
                != 0)
                ++failures;
        }
    } else {
        for (std::uint32_t a = start; a < end; a += length) {
            // The stage byte decides whether this path reports at all.
            auto chunk = stageByte ? step(a) : chunkAt(image, end, a, length);
            sunplus::Le32 address(a);
            registerUnit->XU_SET_CUR(selector(0x0E), 4, address.bytes);
            registerUnit->XU_SET_CUR(
                selector(0x0F), static_cast<std::uint16_t>(length), chunk.data());
        }
    }
    return failures == 0;
}

// Compares a part of the flash with the image. Modes 1 to 3 select 0 to 0x2000, 0x2000 to 0xD000
// and 0xD000 to 0x10000, mode 4 the full 64 KB, and larger values are a byte count. A caller with
// a count below 5 must raise it, or it is taken for a region.
bool core::check_Download(
    const std::uint8_t *image, std::uint32_t length, std::uint8_t flashType, int mode)
{
    if (!image || !registerUnit)
        return false;
    std::uint32_t from = 0;
    std::uint32_t to = 0x10000;
    switch (mode) {
    case 1:
        to = 0x2000;
        break;
    case 2:
        from = 0x2000;
        to = 0xD000;
        break;
    case 3:
        from = 0xD000;
        break;
    case 4:
        break;
    default:
        // The first `mode` bytes; an image longer than 64 KB is read back as far as it goes.
        to = mode > 0 ? static_cast<std::uint32_t>(mode) : 0;
        break;
    }
    // Flash behind the end of the image is not compared, whatever the mode asks for.
    to = std::min(to, length);
    // An image that ends exactly where the region begins has nothing to compare and passes: mode 3
    // with length 0xD000 is true, with 0xC000 false. A zero or negative mode also gives an empty
    // range, but fails.
    if (from >= to)
        return from == to && mode > 0;
    // The read runs from address 0 over at least 64 KB, even for a region further up, because
    // BasicUploadSF stores by flash address. The buffer must be at least as long as that read.
    std::vector<std::uint8_t> flash(std::max<std::uint32_t>(kMx32Buffer, to), 0);
    if (!BasicUploadSF(flash.data(), flashType, 0, std::max<std::uint32_t>(0x10000, to), {}))
        return false;
    return std::memcmp(flash.data() + from, image + from, to - from) == 0;
}

// Writes a copy of the image whose first byte is replaced, verifies that copy, and sets the real
// first byte last. The caller's image[0] becomes 0x55 on success. Stage reports depend on
// `stageByte`.
bool core::Download_FW_MX32(std::uint8_t *image, std::uint32_t length, std::uint8_t *imageChecksum,
    std::uint8_t *deviceChecksum, std::uint8_t *stageByte, const FirmwareProgress &progress,
    bool wholeFlash)
{
    if (!image || !registerUnit)
        return false;
    const Progress report { stageByte, nullptr, &progress };
    // Taken over the full length before image[0] is overwritten further down, so it describes the
    // image as it was passed in.
    const std::uint8_t checksum = sunplus::xorChecksum(image, length);
    if (imageChecksum)
        *imageChecksum = checksum;
    SetFlashType(0);
    sfWRSR(0, false);

    // Anything beyond 128 KB is cut off. The buffer is filled with zeros, so here the space behind
    // the image is written as 0x00 and not as 0xFF.
    const std::uint32_t kept = std::min(length, kMx32Buffer);
    std::vector<std::uint8_t> buffer(kMx32Buffer, 0);
    std::memcpy(buffer.data(), image, kept);
    // Rounds up to full sectors: 10000 bytes give (10000 + 4095) / 4096 = 3. A whole-flash
    // download writes all 32, the part behind the image as zeros.
    const std::uint32_t sectors
        = wholeFlash ? kMx32Buffer / kSector : std::min((kept + kSector - 1) / kSector, 32u);
    // The flash keeps 0xF5 in its first byte until the written image has been verified.
    buffer[0] = 0xF5;
    bool ok = BasicDownloadMX32(buffer.data(), 0, sectors * kSector, stageByte, progress);
    if (ok) {
        if (stageByte) {
            report.setStage(kStageChecking);
            report.report(95);
        }
        // The count is raised to at least 5 because check_Download reads 1 to 4 as region numbers.
        // A 3-byte image is passed as mode 5 and clamped back to 3 there.
        ok = check_Download(buffer.data(), kept, 0, static_cast<int>(std::max(kept, 5u)));
    }
    if (!ok) {
        // The device checksum is not read from the chip. The complement, such as 0xC3 for 0x3C,
        // guarantees that it differs from the image checksum after a failure.
        if (deviceChecksum)
            *deviceChecksum = static_cast<std::uint8_t>(~checksum);
        report.fail();
        return false;
    }
    // Going from 0xF5 to 0x55 only clears bits 7 and 5. NOR flash can do that by programming, so
    // the verified sector needs no second erase.
    image[0] = 0x55;
    SF_DOWNDATA mark;
    mark.data[0] = 0x55;
    mark.length = 1;
    sfPageProgram(mark);
    if (deviceChecksum)
        *deviceChecksum = checksum;
    report.setStage(kStageFinished);
    report.report(100);
    return true;
}

// Reads the record chunk at 0x7000 and derives a letter for both the device and the image. A
// device letter other than V or X means the image goes to address 0; otherwise it goes to the bank
// named in the record, and the record is rewritten last. The result is 0 or 1, which Download_FW
// negates.
int core::Download_FW_056(const std::uint8_t *image, std::uint32_t length, std::uint8_t flashType,
    std::uint8_t *stageByte, std::uint8_t *percent, const FirmwareProgress &progress,
    bool wholeFlash)
{
    if (!image || !registerUnit)
        return 1;
    const Progress report { stageByte, percent, &progress };
    auto failAll = [&] {
        report.fail();
        report.setPercent(100);
        return 1;
    };
    std::uint32_t length0F = 0;
    registerUnit->XU_GET_LEN(selector(0x0F), length0F);
    if (length0F == 0)
        return 1;
    constexpr std::uint32_t kRecord = 0x7000;
    std::vector<std::uint8_t> record(length0F, 0);
    SF_ADDR_ACCESS_CONTROL_READ(kRecord, static_cast<std::uint16_t>(length0F), record.data());
    char imageLetter = 'Y';
    GetFWType_056(image, imageLetter, static_cast<int>(length));
    // The device's letter from a work area that holds only the record chunk.
    std::vector<std::uint8_t> area(kRecord + length0F, 0);
    // GetFWType_056 is given an image-like buffer, so the record has to sit at the offset it has
    // in flash.
    std::memcpy(area.data() + kRecord, record.data(), length0F);
    char deviceLetter = 'Y';
    GetFWType_056(area.data(), deviceLetter, static_cast<int>(area.size()));
    const int sectors = DownloadSectorCount(length, flashType, wholeFlash);

    // `first` is a sector number, not an address. A sector gets up to four tries, 200 microseconds
    // apart.
    auto eraseFrom = [&](int first) {
        sunplus::pauseMicroseconds(500);
        int status = 0;
        for (int i = 0; i < sectors; ++i)
            status = withRetries(3, 200, [&] { return SectorErase(first + i); });
        return status;
    };
    // Writes and reads back the image at `base`; false after reporting the failure.
    auto writeAndVerify = [&](std::uint32_t base) {
        std::uint32_t chunk = 0;
        if (chunkLength(registerUnit, chunk) != 0)
            return false;
        for (std::uint32_t p = 0; p < length; p += chunk) {
            report.setStage(kStageWriting);
            const unsigned value = positionValue(5, p, length, 90);
            report.report(value);
            report.setPercent(value);
            auto bytes = chunkAt(image, length, p, chunk);
            if (withRetries(3, 100,
                    [&] {
                        return SF_ADDR_ACCESS_CONTROL_WRITE(
                            base + p, static_cast<std::uint16_t>(chunk), bytes.data());
                    })
                != 0) {
                failAll();
                return false;
            }
        }
        // Reads fetch full chunks, so the last one can run past the image: with 10000 bytes and a
        // chunk of 4096 it ends at 12288. The extra chunk and sector give it room, and the
        // comparison covers only `length` bytes.
        std::vector<std::uint8_t> back(length + chunk + kSector, 0);
        for (std::uint32_t p = 0; p < length; p += chunk) {
            if (withRetries(3, 100,
                    [&] {
                        return SF_ADDR_ACCESS_CONTROL_READ(
                            base + p, static_cast<std::uint16_t>(chunk), back.data() + p);
                    })
                != 0) {
                failAll();
                return false;
            }
        }
        if (std::memcmp(back.data(), image, length) != 0) {
            failAll();
            return false;
        }
        return true;
    };

    // Without a bank layout the record plays no further part, and the sectors from 0 on are erased
    // and rewritten.
    if (deviceLetter != 'V' && deviceLetter != 'X') {
        if (eraseFrom(0) != 0)
            return 1;
        return writeAndVerify(0) ? 0 : 1;
    }

    // Bank layout: the image goes to the bank the record names, then the record is renewed.
    if (imageLetter == 'V')
        return 1;
    // A byte of 0 or 0xFF, as erased flash would show, counts as bank 1.
    std::uint8_t bank = record.size() > 0x41 ? record[0x41] : 0;
    if (bank == 0 || bank == 0xFF)
        bank = 1;
    // Banks 1 and 2 have their entries at 0x64 and 0x84; another bank number is refused. The entry
    // must fit in the chunk that was read and have 1 in its byte 7. These checks run before the
    // first erase, so a refusal here leaves the flash unchanged.
    const std::uint32_t bankRecord = bank == 1 ? 0x64 : bank == 2 ? 0x84 : 0;
    if (bankRecord == 0 || record.size() < bankRecord + 8 || record[bankRecord + 7] != 1)
        return 1;
    // The offset is stored with its high byte first, unlike the Le32 addresses sent elsewhere.
    // Bytes 00 01 00 00 give 0x10000, which is sector 16 for the erase.
    const std::uint32_t codeOffset = (std::uint32_t(record[bankRecord]) << 24)
        | (std::uint32_t(record[bankRecord + 1]) << 16)
        | (std::uint32_t(record[bankRecord + 2]) << 8) | record[bankRecord + 3];
    if (eraseFrom(static_cast<int>(codeOffset / kSector)) != 0)
        return 1;
    // Sector 7 is the one at 0x7000 that holds the record. From here until the rewrite at the end,
    // the record exists in full only in the local `record`.
    if (imageLetter == 'W' && (SectorErase(7) != 0 || Register_Write(0x6000, 1) != 0))
        return 1;
    if (!writeAndVerify(codeOffset))
        return 1;
    if (imageLetter == 'W') {
        if (Register_Write(0x6000, 0) != 0)
            return 1;
        // Starts nonzero so that the register is read at least once. The loop gives up after 10000
        // reads with 100 microseconds between them, so a chip that stays busy costs at least a
        // second.
        std::uint8_t busy = 1;
        // The chip clears the register when it has taken the new bank; bounded like the
        // other busy waits.
        for (int i = 0; busy != 0; ++i) {
            if (i == 10000 || Register_Read(0x6000, busy) != 0)
                return 1;
            if (busy != 0)
                sunplus::pauseMicroseconds(100);
        }
    }
    // Read after the image has been written and before sector 7 is erased below. The 64 bytes 0x6C
    // to 0xAB come from this fresh copy, the others from the record read at the beginning; in the
    // reverse order the fresh bytes would be lost.
    std::vector<std::uint8_t> renewed(length0F, 0);
    if (SF_ADDR_ACCESS_CONTROL_READ(kRecord, static_cast<std::uint16_t>(length0F), renewed.data())
        != 0)
        return 1;
    for (std::uint32_t i = 0x6C; i <= 0xAB && i < length0F; ++i)
        record[i] = renewed[i];
    // Stores the bank actually used, so a record that held 0 or 0xFF now names bank 1.
    if (imageLetter == 'W' && record.size() > 0x41)
        record[0x41] = bank;
    if (SectorErase(7) != 0)
        return 1;
    if (SF_ADDR_ACCESS_CONTROL_WRITE(kRecord, static_cast<std::uint16_t>(length0F), record.data())
        != 0)
        return 1;
    return 0;
}

// ---- SunplusCamera ----------------------------------------------------------------------

namespace {

// The sector path: erase, write every chunk but the first, read back, compare, and only then
// write the first chunk, so that a broken download leaves no bootable first sector.
int sectorPath(core &c, const std::uint8_t *image, std::uint32_t length, int sectors,
    const Progress &report, bool &verified)
{
    extunit *unit = c.registerUnit;
    const int asic = unit->asicType();
    std::uint8_t first = 0;
    std::uint8_t second = 0;
    c.Register_Read(0x041B, first);
    c.Register_Read(0x04D2, second);
    // These asic types and register values get an extra transfer on selector 9 before the first
    // erase.
    if ((first == 0x0D && second == 0x08) || asic == 111) {
        std::uint8_t enter = 1;
        unit->XU_SET_CUR(selector(9), 1, &enter);
    }
    sunplus::pauseMicroseconds(500);
    int status = 0;
    for (int i = 0; i < sectors; ++i)
        status = withRetries(3, 0, [&] { return c.SectorErase(i); });
    if (status != 0)
        return status;

    std::uint32_t chunk = 0;
    // From here on the old firmware is already erased, so a failure leaves the flash without a
    // complete image.
    if (const int got = chunkLength(unit, chunk); got != 0) {
        report.fail();
        return got;
    }
    auto write = [&](std::uint32_t address, const std::vector<std::uint8_t> &bytes) {
        return withRetries(3, 0, [&] {
            return c.SF_ADDR_ACCESS_CONTROL_WRITE(
                address, static_cast<std::uint16_t>(bytes.size()), bytes.data());
        });
    };
    if (hasOwnFlashTables(asic) || asic == 110) {
        std::vector<std::uint8_t> placeholder(chunk, 0xFF);
        if (asic == 110) {
            if (chunk > 0x101) {
                placeholder[0x100] = 0xC3;
                placeholder[0x101] = 0xD9;
            }
        } else {
            placeholder[0] = 0xF9;
        }
        if ((status = write(0, placeholder)) != 0)
            return status;
    }
    // Starts at the second chunk. An image no longer than one chunk skips this loop, the read-back
    // and the comparison, and is written entirely by the last statement.
    for (std::uint32_t p = chunk; p < length; p += chunk) {
        report.setStage(kStageWriting);
        const unsigned value = positionValue(5, p, length, 90);
        report.report(value);
        report.setPercent(value);
        if ((status = write(p, chunkAt(image, length, p, chunk))) != 0) {
            report.fail();
            return status;
        }
        sunplus::pauseMicroseconds(50);
    }
    std::vector<std::uint8_t> back(std::size_t(length) + chunk + kSector, 0);
    for (std::uint32_t p = chunk; p < length; p += chunk) {
        status = withRetries(3, 0, [&] {
            return c.SF_ADDR_ACCESS_CONTROL_READ(
                p, static_cast<std::uint16_t>(chunk), back.data() + p);
        });
        if (status != 0) {
            report.fail();
            return status;
        }
    }
    // The length test also keeps length - chunk from wrapping to a huge count when the image fits
    // in one chunk.
    if (length > chunk && std::memcmp(back.data() + chunk, image + chunk, length - chunk) != 0) {
        report.fail();
        return 1;
    }
    // Set before the first chunk goes out, so it vouches only for the chunks behind it. The caller
    // switches write protection back on by this flag, whatever the last write returns.
    verified = true;
    return write(0, chunkAt(image, length, 0, chunk));
}

} // namespace

// Checks image, chip and stream first, then patches flash-type bytes into the image and branches
// by chip. The caller's buffer can be changed on the way, so it may differ from the source file
// afterwards. On chip 110 the camera is closed and reopened midway, and a requested reset leaves
// it closed.
int SunplusCamera::Download_FW(std::uint8_t *image, std::uint32_t length, std::uint8_t flashType,
    std::uint8_t *imageChecksum, std::uint8_t *deviceChecksum, std::uint8_t *stageByte,
    std::uint8_t *percent, const FirmwareProgress &progress, bool wholeFlash, bool reset)
{
    if (!m_core || !m_core->interface || !m_core->registerUnit)
        return -1;
    const Progress report { stageByte, percent, &progress };
    const int asic = m_core->registerUnit->asicType();
    // The length is capped because the check takes an int. A null image gets the unknown code here
    // and is turned away later with its own result.
    const int code = image
        ? CheckBinaryCodeForIC(image, static_cast<int>(std::min<std::uint32_t>(length, 0x7FFFFFFF)))
        : kImageCodeUnknown;
    if (!imageFitsChip(code, asic)) {
        std::printf("[ERROR] binary not for this IC\n");
        return -1;
    }
    sunplus::TransferGate gate;
    if (const int refused = gate.open(m_core->interface, m_disconnectConfirmed); refused != 0)
        return refused;
    // The high four bits tell of a running stream: 0x10 is refused, 0x0F passes.
    std::uint8_t streaming = 0;
    m_core->Register_Read(0x2509, streaming);
    if (streaming >> 4) {
        std::printf("[ERROR] Please stop streaming first!\n");
        return -1;
    }
    // Chip 110 skips the check of the flash type; the others accept the listed types and
    // additionally 0x57.
    if (asic != 110 && !CHKInputFlashType(flashType) && flashType != 0x57) {
        report.fail();
        return -160;
    }
    // Leaves before the image is patched, so the multi-chip download gets the caller's bytes
    // unchanged.
    if (asic == 108)
        return downloadMultiChip(
            image, length, imageChecksum, deviceChecksum, stageByte, percent, progress);
    if (asic != 110)
        m_core->Change_sf_type(image, length, flashType);
    report.setStage(kStageStarted);
    report.report(5);
    report.setPercent(5);

    // The chip is reset here after success and failure alike, without regard to `reset`. A null
    // image fails inside Download_FW_MX32 and so returns -2.
    if (isMx32FlashType(flashType) && (asic == 104 || asic == 102 || asic == 101)) {
        const bool ok = m_core->Download_FW_MX32(
            image, length, imageChecksum, deviceChecksum, stageByte, progress, wholeFlash);
        m_core->SoftReset();
        report.setPercent(100);
        return ok ? 0 : -2;
    }
    if (!image) {
        report.fail();
        return -3;
    }
    if (asic != 110) {
        if (m_core->SetFlashType(flashType) != 0) {
            report.fail();
            return -5;
        }
        // Offset 2 is the byte Change_sf_type patches for the same chips. This must come after
        // that call, since flash types 10 and 0x57 override its value.
        if (hasOwnFlashTables(asic) && length > 2) {
            if (flashType == 10)
                image[2] = 0x7F;
            else if (flashType == 0x57)
                image[2] = 0x70;
        }
    }
    std::uint8_t updateState = 0;
    std::uint8_t mode = 0;
    // Both bytes are read before a possible restart, and the choice between the two download
    // procedures below rests on these values.
    m_core->Register_Read(0x20DA, updateState);
    m_core->Register_Read(0x20D9, mode);

    if (asic == 110) {
        // The location has to be fetched while the camera is still open; it is what finds the
        // camera again after the close.
        info_camera_os identity;
        Get_information_OS(identity);
        const std::uint32_t location = identity.locationId;
        // Setting the local mode to 2 clears its bit 7. Unless bit 0 of updateState was set, the
        // download after reopening then takes sectorPath and not Download_FW_056.
        auto restartIntoUpdateMode = [&] {
            mode = 2;
            m_core->Register_Write(0x20D8, 0x5A);
        };
        if (!(updateState & 1) && !(mode & 0x80)) {
            if (sunplus::hasMarker(image, length, 0x100, "DZ")) {
                sunplus::pauseMicroseconds(100);
                report.fail();
                return 0x7FFFFFFC;
            }
            restartIntoUpdateMode();
        } else if (sunplus::hasMarker(image, length, 0x100, "CY")
            && sunplus::hasMarker(image, length, 0x8100, "DZ")
            && sunplus::hasMarker(image, length, 0x6000, "PRO") && length > 0x6003) {
            // The word arrives in reverse order, so 'P' is in its last byte. If it does not spell
            // PRO, there is nothing to compare with and the chip is restarted.
            std::uint8_t word[4] = {};
            const bool pro = m_core->Register_Read_Leng4(0x806000, word) == 0 && word[3] == 'P'
                && word[2] == 'R' && word[1] == 'O';
            // The image byte at 0x6003 is compared with the mode read earlier. With a mode of
            // 0x83, an image byte of 0x84 restarts the chip, 0x83 continues with the register
            // write, and 0x82 is refused as older.
            if (!pro || image[0x6003] > mode) {
                restartIntoUpdateMode();
            } else if (image[0x6003] == mode) {
                m_core->Register_Write(0x20DA, 0x78);
            } else {
                report.fail();
                return 0x7FFF0001;
            }
        } else {
            m_core->Register_Write(0x20DA, 0x78);
        }
        // The chip gets two seconds to come back before it is looked for, first at the saved
        // location and, if that fails, by the fixed pair of numbers. The negated status of the
        // second attempt is the result when both fail.
        SunplusCamera_UnInit();
        sunplus::pauseMilliseconds(2000);
        int reopened = SunplusCamera_Init(static_cast<unsigned>(location));
        if (reopened != 0)
            reopened = SunplusCamera_Init(0x1BCF, 0x0B12);
        if (reopened != 0)
            return -reopened;
    }

    std::uint8_t detected = 0;
    Get_FlashType(detected);
    // A whole-flash download needs the detected type to work out its sector count, so an
    // unidentified flash stops it before anything is erased.
    if (wholeFlash && detected == 0) {
        report.fail();
        return -7;
    }
    const int sectors = m_core->DownloadSectorCount(length, detected, wholeFlash);
    // The call runs on every chip that gets here, but its failure stops only chip 110; the others
    // go on.
    if (SetSF_WProtect_OFF(flashType) != 0 && asic == 110)
        return -8;

    int status = 0;
    if ((asic == 110 && (updateState & 1)) || (mode & 0x80)) {
        status = m_core->Download_FW_056(
            image, length, detected, stageByte, percent, progress, wholeFlash);
    } else {
        bool verified = false;
        status = sectorPath(*m_core, image, length, sectors, report, verified);
        if (verified)
            SetSF_WProtect_ON(flashType);
    }

    // After the reset of chip 110 the camera stays closed, and the caller has to initialise it
    // again. The other chips are reset and not closed here.
    if (reset) {
        if (asic == 110) {
            m_core->AAF056_POST_RESET();
            SunplusCamera_UnInit();
            sunplus::pauseMilliseconds(1000);
        } else {
            m_core->SoftReset();
        }
    }
    // A download that failed inside keeps showing the failure stage.
    report.setStage(status == 0 ? kStageFinished : kStageFailed);
    report.report(100);
    report.setPercent(100);
    // The helpers return positive statuses, so a 1 from Download_FW_056 or from a failed
    // comparison becomes -1.
    return -status;
}

// Reads the flash from address 0 into `out`. Chip 110 may have to be restarted into its update
// mode first, and is then reset at the end.
int SunplusCamera::Upload_FW(
    std::uint8_t *out, std::uint8_t flashType, std::uint32_t size, const FirmwareProgress &progress)
{
    if (!m_core || !m_core->interface || !m_core->registerUnit)
        return -1;
    if (!out)
        return 1;
    sunplus::TransferGate gate;
    if (const int refused = gate.open(m_core->interface, m_disconnectConfirmed); refused != 0)
        return refused;
    const Progress report { nullptr, nullptr, &progress };
    // Small sizes are raised to 64 KB, so `out` must have room for 65536 bytes even if the caller
    // asks for 0x8000.
    size = std::max<std::uint32_t>(size, 0x10000);
    report.report(5);
    if (m_core->registerUnit->asicType() != 110)
        return m_core->BasicUploadSF(out, flashType, 0, size, {}) ? 0 : 1;

    // The first sector is read as a probe. With "CY" at 0x100, or in the register word, the chip
    // can be read in the ordinary way; otherwise the flash is read through address access after
    // the restart.
    if (!m_core->BasicUploadSF(out, flashType, 0, kSector, {}))
        return 1;
    std::uint8_t word[4] = {};
    const bool wordRead = m_core->Register_Read_Leng4(0x800100, word) == 0;
    if (sunplus::hasMarker(out, kSector, 0x100, "CY")
        || (wordRead && word[3] == 'C' && word[2] == 'Y')) {
        const bool ok = m_core->BasicUploadSF(out, flashType, 0, size, progress);
        report.report(100);
        return ok ? 0 : 1;
    }
    std::uint32_t chunk = 0;
    if (enterUpdateMode(chunk) != 0)
        return 1;
    int status = 0;
    for (std::uint32_t p = 0; p < size && status == 0; p += chunk) {
        // The last read is clipped to the space left in `out`: with 70000 bytes and a chunk of
        // 4096 it starts at 69632 and takes 368.
        const auto part = static_cast<std::uint16_t>(std::min(chunk, size - p));
        status = withRetries(
            3, 0, [&] { return m_core->SF_ADDR_ACCESS_CONTROL_READ(p, part, out + p); });
        report.report(positionValue(5, p + chunk, size, 90));
    }
    report.report(100);
    // Runs after a failed read as well, so the chip is not left in update mode.
    m_core->AAF056_POST_RESET();
    return status == 0 ? 0 : 1;
}

// Requests the restart, waits two seconds and initialises the camera again on the same interface.
// The chunk length is asked for afterwards, and on success it is nonzero. A caller must finish
// with AAF056_POST_RESET to leave this mode.
int SunplusCamera::enterUpdateMode(std::uint32_t &chunk)
{
    m_core->Register_Write(0x20D8, 0x5A);
    sunplus::pauseMilliseconds(2000);
    if (SunplusCamera_Init(m_core->interface) != 0)
        return 1;
    sunplus::pauseMicroseconds(0);
    return chunkLength(m_core->registerUnit, chunk) == 0 ? 0 : 1;
}

// Erases and rewrites one sector from 4096 bytes at `data`; `sector` is an index, so 3 means
// address 0x3000. Chip 110 goes through update mode, the others through BasicDownloadSF.
int SunplusCamera::Write_Sector(const std::uint8_t *data, int sector, std::uint8_t flashType)
{
    if (!m_core || !m_core->interface || !m_core->registerUnit)
        return -1;
    const bool is056 = m_core->registerUnit->asicType() == 110;
    if (!is056 && !CHKInputFlashType(flashType))
        return kFlashProtectRefused;
    // A negative sector must be caught before the cast below, where -1 would become address
    // 0xFFFFF000.
    if (!data || sector < 0)
        return 1;
    sunplus::TransferGate gate;
    if (const int refused = gate.open(m_core->interface, m_disconnectConfirmed); refused != 0)
        return refused;
    const std::uint32_t base = static_cast<std::uint32_t>(sector) * kSector;
    if (is056) {
        std::uint32_t chunk = 0;
        if (enterUpdateMode(chunk) != 0) {
            // m_core is tested again because enterUpdateMode has reinitialised the camera since
            // the check at the top.
            if (m_core && m_core->registerUnit)
                m_core->AAF056_POST_RESET();
            return 1;
        }
        withRetries(3, 0, [&] { return m_core->SectorErase(sector); });
        for (std::uint32_t p = 0; p < kSector; p += chunk) {
            const auto bytes = chunkAt(data, kSector, p, chunk);
            // One retry here means two tries in total. A chunk that still fails resets the chip
            // before returning, with the sector only partly written.
            if (withRetries(1, 0,
                    [&] {
                        return m_core->SF_ADDR_ACCESS_CONTROL_WRITE(
                            base + p, static_cast<std::uint16_t>(chunk), bytes.data());
                    })
                != 0) {
                m_core->AAF056_POST_RESET();
                return 1;
            }
        }
        sunplus::pauseMicroseconds(0);
        m_core->AAF056_POST_RESET();
        return 0;
    }
    if (m_core->SetFlashType(flashType) != 0)
        return kFlashProtectRefused;
    // BasicDownloadSF indexes by flash address, so the buffer reaches from 0 to the end of the
    // sector: for sector 3 it is 16384 bytes long with the data at 12288. Only the range from
    // `base` on is erased and written.
    std::vector<std::uint8_t> buffer(base + kSector, 0xFF);
    std::memcpy(buffer.data() + base, data, kSector);
    return m_core->BasicDownloadSF(buffer.data(), flashType, base, base + kSector, nullptr, {}) ? 0
                                                                                                : 1;
}

// Reads one sector into the 4096 bytes at `out`. Unlike Write_Sector, it checks the flash type on
// chip 110 too.
int SunplusCamera::Upload_Sector(std::uint8_t *out, int sector, std::uint8_t flashType)
{
    if (!m_core || !m_core->interface || !m_core->registerUnit)
        return -1;
    if (!CHKInputFlashType(flashType))
        return kFlashProtectRefused;
    if (!out || sector < 0)
        return 1;
    sunplus::TransferGate gate;
    if (const int refused = gate.open(m_core->interface, m_disconnectConfirmed); refused != 0)
        return refused;
    const std::uint32_t base = static_cast<std::uint32_t>(sector) * kSector;
    auto readThroughWindow = [&] {
        // BasicUploadSF stores by flash address, so the sector lands at `base` in a buffer that
        // starts at address 0, and is copied out from there.
        std::vector<std::uint8_t> buffer(base + 2 * kSector, 0xFF);
        if (!m_core->BasicUploadSF(buffer.data(), flashType, base, base + kSector, {}))
            return 1;
        std::memcpy(out, buffer.data() + base, kSector);
        return 0;
    };
    if (m_core->registerUnit->asicType() != 110) {
        if (m_core->SetFlashType(flashType) != 0)
            return kFlashProtectRefused;
        return readThroughWindow();
    }
    // `out` first serves as scratch space for sector 0, which is probed for the marker. After a
    // later failure it can still hold that sector instead of the requested one.
    if (!m_core->BasicUploadSF(out, flashType, 0, kSector, {}))
        return 1;
    std::uint8_t word[4] = {};
    const bool wordRead = m_core->Register_Read_Leng4(0x800100, word) == 0;
    if (sunplus::hasMarker(out, kSector, 0x100, "CY")
        || (wordRead && word[3] == 'C' && word[2] == 'Y'))
        return readThroughWindow();
    std::uint32_t chunk = 0;
    if (enterUpdateMode(chunk) != 0)
        return 1;
    // The reads are not clipped, so the buffer has one chunk to spare for a last read that runs
    // past the sector.
    std::vector<std::uint8_t> buffer(kSector + chunk, 0);
    int status = 0;
    for (std::uint32_t p = 0; p < kSector && status == 0; p += chunk) {
        status = withRetries(3, 0, [&] {
            return m_core->SF_ADDR_ACCESS_CONTROL_READ(
                base + p, static_cast<std::uint16_t>(chunk), buffer.data() + p);
        });
    }
    // The copy happens only when every chunk was read; the reset after it runs in either case, to
    // take the chip out of update mode.
    if (status == 0)
        std::memcpy(out, buffer.data(), kSector);
    m_core->AAF056_POST_RESET();
    return status;
}
