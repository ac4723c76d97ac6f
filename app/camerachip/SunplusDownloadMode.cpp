// Download-mode transfers of the Sunplus camera chip: the host switches the chip into download
// mode (selector 9), streams the image in chunks (selector 0x0A), reads back the chip's
// checksum (selector 0x0B), and the chip programs its flash itself. The multi-chip download
// of the 108 chips runs in up to two phases (boot block first, then the whole image); the
// single-transfer download serves the other chips.
#include "camerachip/CameraFirmwareImage.h"
#include "camerachip/SunplusCamera.h"
#include "camerachip/SunplusTransfer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

using sunplus::Progress;
using sunplus::selector;

namespace sunplus {

// Our own constant: the value the simulated chip expects on selector 0x18 before it accepts a
// multi-chip image (a real chip's value comes with its firmware deliverables).
const std::uint8_t kDownloadUnlock[kUnlockLength] = { 'W', 'Y', 'B', '-', 'C', 'A', 'M', 'E', 'R',
    'A', '-', 'D', 'O', 'W', 'N', 'L', 'O', 'A', 'D', '-', 'U', 'N', 'L', 'O', 'C', 'K', '!' };

} // namespace sunplus

namespace {

using sunplus::kModeP;
using sunplus::kModeQ;
using sunplus::kModeR;
// Serves both as the offset where the image starts when the chip keeps its boot block and as the
// most the first phase of a two-phase download sends.
constexpr std::uint32_t kBootBlock = 0x2000;

// `value` is a by-value parameter, so its address gives XU_SET_CUR the writable one-byte buffer it
// asks for.
int setByte(extunit *unit, std::uint8_t id, std::uint8_t value)
{
    return unit->XU_SET_CUR(selector(id), 1, &value);
}

// A request, sent once more when it fails.
template <typename Step> int twice(Step step)
{
    // The second status replaces the first, so a step that fails once and then works counts as
    // success and leaves no trace in any error count. The step must be harmless to repeat.
    const int status = step();
    return status == 0 ? 0 : step();
}

// The two forms of the multi-chip transfer differ in these points only.
struct McmForm
{
    // False through DownloadFWMCM, true through Download_FW_MCM. It selects which stages are
    // reported, the unlock check, the pauses, the number of resends and how the result is judged.
    bool older = false;
};

// Enters download mode, sends the unlock value, sends the image in padded chunks and compares the
// chip's XOR checksum with one computed here. Returns 0 or 1. Failures while entering break out to
// the common ending, which may still switch download mode off; a chunk or checksum read that keeps
// failing returns at once.
int multiChipTransfer(core &c, std::uint8_t *image, std::uint32_t length, const Progress &report,
    std::uint8_t bootMode, std::uint8_t imageMode, bool leave, McmForm form)
{
    // The older form reports its start only; the newer one every stage.
    auto stage = [&](std::uint8_t value) {
        if (!form.older)
            report.setStage(value);
    };
    report.setStage(kStageStarted);
    report.report(5);
    if (form.older)
        report.setPercent(5);
    extunit *unit = c.registerUnit;
    if (!image || !unit || length == 0)
        return 1;

    // Counts over all attempts and is not cleared between them, because it also limits the
    // attempts.
    int errors = 0;
    bool differ = false;
    bool entered = true;
    // Only a checksum mismatch leads to another attempt. A first mismatch makes `errors` 1 and
    // allows a second pass; a mismatch there makes it 2 and ends the loop. If a chunk already had
    // to be resent in the first pass, the mismatch brings the count to 2 and there is no second
    // pass.
    for (int attempt = 0; attempt == 0 || (differ && errors < 2); ++attempt) {
        if (twice([&] { return setByte(unit, 9, 1); }) != 0) {
            ++errors;
            entered = false;
            break;
        }
        std::uint32_t unlockLength = 0;
        // The newer form sends the unlock value only when selector 0x18 answers a length request;
        // the older form sends it without asking. The length itself is not compared.
        if (form.older || unit->XU_GET_LEN(selector(0x18), unlockLength) == 0) {
            std::uint8_t unlock[sunplus::kUnlockLength];
            std::memcpy(unlock, sunplus::kDownloadUnlock, sizeof unlock);
            unit->XU_SET_CUR(selector(0x18), sizeof unlock, unlock);
        }
        if (form.older)
            sunplus::pauseMicroseconds(200);
        else
            sunplus::pauseMilliseconds(1000);
        std::uint32_t chunk = 0;
        // The chunk length is the step of the send loop, so zero has to be refused: the loop would
        // otherwise never advance.
        if (twice([&] { return unit->XU_GET_LEN(selector(0x0A), chunk); }) != 0 || chunk == 0) {
            ++errors;
            entered = false;
            break;
        }

        std::uint32_t p = 0;
        std::uint8_t checksum = 0;
        std::uint32_t checksumFrom = 0;
        if (bootMode == kModeQ || bootMode == kModeR) {
            // Starts at 0 because a failed Register_Read leaves it untouched; the image is then
            // sent from its first byte.
            std::uint8_t locked = 0;
            c.Register_Read(0x004F, locked);
            // This pairing replaces the boot block too, so the register is cleared and the branch
            // for a kept boot block is not taken.
            if (bootMode == kModeQ && imageMode == kModeR) {
                c.Register_Write(0x004F, 0);
                locked = 0;
            }
            if (locked == 0x20) {
                // The chip keeps its boot block: a dummy chunk, then the image from 8 KB on.
                std::vector<std::uint8_t> zeros(chunk, 0);
                unit->XU_SET_CUR(selector(0x0A), static_cast<std::uint16_t>(chunk), zeros.data());
                // `p` and `checksumFrom` must move together: the checksum has to cover exactly the
                // image bytes that are sent.
                p = kBootBlock;
                checksumFrom = kBootBlock;
                c.Register_Write(0x000C, 0x20);
                c.Register_Write(0x000D, 0);
            }
        }
        // The checksum of what this attempt sends: the image from where it starts, and the
        // 0xFF bytes that pad its last chunk.
        if (checksumFrom < length)
            checksum = sunplus::xorChecksum(image + checksumFrom, length - checksumFrom);
        // The status of this first request is ignored; the repeat below decides.
        unit->XU_GET_LEN(selector(0x0A), chunk);
        if (unit->XU_GET_LEN(selector(0x0A), chunk) != 0 || chunk == 0) {
            ++errors;
            entered = false;
            break;
        }
        std::vector<std::uint8_t> bytes(chunk);
        while (p < length) {
            const std::uint32_t taken = std::min(chunk, length - p);
            // Refilled for each chunk, so that a short last chunk is followed by 0xFF and not by
            // bytes of the chunk before it.
            std::fill(bytes.begin(), bytes.end(), 0xFF);
            std::memcpy(bytes.data(), image + p, taken);
            // Pairs of 0xFF cancel out under XOR, so only an odd number of padding bytes changes
            // the checksum. With a chunk of 64 and 61 bytes taken, 3 bytes pad and one 0xFF
            // remains; with 60 taken, 4 pad and nothing changes.
            if ((chunk - taken) % 2 == 1)
                checksum ^= 0xFF;
            auto send = [&] {
                return unit->XU_SET_CUR(
                    selector(0x0A), static_cast<std::uint16_t>(chunk), bytes.data());
            };
            int status = send();
            // `p` is still the offset of the chunk being sent. With 64-byte chunks and a start at
            // 0, the chunks at 0 and 64 get the larger allowance, and later ones a single resend.
            const int resends = p <= 64 ? (form.older ? 7 : 3) : 1;
            for (int r = 0; r < resends && status != 0; ++r) {
                ++errors;
                if (form.older) {
                    sunplus::pauseMicroseconds(100);
                    sunplus::pauseMilliseconds(1000);
                } else {
                    sunplus::pauseMilliseconds(1000);
                    sunplus::pauseMilliseconds(3000);
                }
                status = send();
            }
            if (status != 0) {
                if (!form.older) {
                    std::uint8_t id = 0;
                    c.Register_Read(0x20FF, id);
                }
                // Still in download mode; the failure shows in the stage byte.
                report.setStage(kStageFailed);
                report.report(100);
                return 1;
            }
            p += taken;
            stage(kStageWriting);
            // Sending fills the range up to 80 percent: 0x10000 of 0x20000 bytes gives 40. The
            // product is formed in 64 bits because p * 80 would overflow 32 bits for images above
            // about 53 MB.
            const unsigned value = static_cast<unsigned>(std::uint64_t(p) * 80 / length);
            report.report(value);
            report.setPercent(value);
        }

        sunplus::pauseMicroseconds(500);
        std::uint8_t chip = 0;
        // Starts as a failure so that the loop reads at least once; it stops at the first of up to
        // three reads that succeeds.
        int read = -1;
        for (int i = 0; i < 3 && read != 0; ++i)
            read = unit->XU_GET_CUR(selector(0x0B), 1, &chip);
        if (read != 0) {
            report.setStage(kStageFailed);
            report.report(100);
            return 1;
        }
        sunplus::pauseMicroseconds(500);
        stage(kStageChecking);
        const unsigned checked = form.older ? 99 : 95;
        report.report(checked);
        report.setPercent(checked);
        // Both sides include the 0xFF padding of the last chunk. The result also decides whether
        // the outer loop runs again.
        differ = chip != checksum;
        if (differ) {
            std::printf("[ERROR] XU_DFU_CHECKSUM incorrect\n");
            std::printf("[ERROR] FW get checksum (%x) != Code checksum(%x) \n", chip, checksum);
            ++errors;
        }
    }

    if (length > kBootBlock && (form.older || imageMode == kModeR))
        c.Register_Write(0x2C0F, 0);
    if (form.older) {
        report.report(100);
        report.setPercent(100);
        // Leaving is tried before the outcome is judged, so a mismatch or a failed entry does not
        // skip it. This form does not look at `leave`.
        const bool left = twice([&] { return setByte(unit, 9, 0); }) == 0;
        if (!entered || differ || !left)
            return 1;
        sunplus::pauseMilliseconds(1000);
        return 0;
    }
    sunplus::pauseMilliseconds(1000);
    // The status is dropped: a failed request to leave does not change the result of the newer
    // form.
    if (leave)
        twice([&] { return setByte(unit, 9, 0); });
    report.setStage(kStageFinished);
    report.report(100);
    report.setPercent(100);
    sunplus::pauseMicroseconds(0);
    // Stricter than the older form: one counted error is enough for 1, even when a resend or a
    // second attempt succeeded afterwards. kStageFailed then replaces the kStageFinished set
    // above.
    if (errors > 0) {
        report.setStage(kStageFailed);
        return 1;
    }
    return 0;
}

} // namespace

// Runs the newer form, with the stage byte taken from the caller and not from the core's `stage`
// member.
int core::DownloadFWMCM(std::uint8_t *image, std::uint32_t length, std::uint8_t *stageByte,
    std::uint8_t *percent, const FirmwareProgress &progress, std::uint8_t bootMode,
    std::uint8_t imageMode, bool leaveDownloadMode)
{
    const Progress report { stageByte, percent, &progress };
    return multiChipTransfer(
        *this, image, length, report, bootMode, imageMode, leaveDownloadMode, McmForm {});
}

// Has no stage parameter: stages go to the member `stage`, which the core does not own, so the
// byte it points to must outlive the call.
int core::Download_FW_MCM(std::uint8_t *image, std::uint32_t length, std::uint8_t bootMode,
    std::uint8_t imageMode, std::uint8_t *percent, const FirmwareProgress &progress)
{
    const Progress report { stage, percent, &progress };
    return multiChipTransfer(
        *this, image, length, report, bootMode, imageMode, true, McmForm { /*older=*/true });
}

// Reads chip memory from `start` up to `end` in chunks. Data lands at its absolute address in
// `out`, so the buffer must hold `end` bytes and not just the difference. The address sent has 16
// bits, so the range has to stay below 0x10000. After a failure the chunks already read remain in
// `out`.
bool core::BasicUploadMCM(std::uint8_t *out, std::uint32_t start, std::uint32_t end)
{
    if (!out || !registerUnit)
        return false;
    std::uint32_t chunk = 0;
    sunplus::pauseMicroseconds(100);
    registerUnit->XU_GET_LEN(selector(0x17), chunk);
    sunplus::pauseMicroseconds(100);
    if (registerUnit->XU_GET_LEN(selector(0x17), chunk) != 0 || chunk == 0)
        return false;
    std::vector<std::uint8_t> bytes(chunk);
    int status = 0;
    for (std::uint32_t a = start; a < end; a += chunk) {
        // Low byte first: address 0x1240 goes out as 0x40, 0x12.
        std::uint8_t address[2]
            = { static_cast<std::uint8_t>(a & 0xff), static_cast<std::uint8_t>((a >> 8) & 0xff) };
        if ((status = registerUnit->XU_SET_CUR(selector(0x16), 2, address)) != 0)
            break;
        // The length is asked again for each chunk, and one that no longer equals the buffer size
        // ends the upload, since the read below fills exactly that buffer.
        registerUnit->XU_GET_LEN(selector(0x17), chunk);
        if (chunk != bytes.size() || chunk == 0) {
            status = 1;
            break;
        }
        if ((status = registerUnit->XU_GET_CUR(
                 selector(0x17), static_cast<std::uint16_t>(chunk), bytes.data()))
            != 0)
            break;
        // Cuts the last chunk at `end`, so nothing is written past the range asked for.
        std::memcpy(out + a, bytes.data(), std::min(chunk, end - a));
    }
    return status == 0;
}

// Single-transfer download: prepares the flash, sends the image chunk by chunk and writes a
// closing mark once the checksum agrees. Returns kFlashProtectRefused for a bad flash type or an
// empty image, otherwise 0 or 1.
int core::c_Download_FW(std::uint8_t *image, std::uint32_t length, std::uint8_t flashType,
    std::uint8_t *imageChecksum, std::uint8_t *deviceChecksum, std::uint8_t *stageByte,
    const FirmwareProgress &progress, bool wholeFlash)
{
    if (!CHKInputFlashType(flashType) || length == 0)
        return kFlashProtectRefused;
    // Changes the image in place, so it has to come before the checksum is taken.
    Change_sf_type(image, length, flashType);
    const Progress report { stageByte, nullptr, &progress };
    report.setStage(kStageStarted);
    report.report(5);
    const int asic = registerUnit ? registerUnit->asicType() : 0;
    // These flash types on these chips take the MX32 path, whose bool becomes 0 or 1. Without a
    // register unit `asic` is 0 and the path is not taken.
    if ((flashType == 6 || (flashType >= 58 && flashType <= 60))
        && (asic == 104 || asic == 102 || asic == 101))
        return Download_FW_MX32(
                   image, length, imageChecksum, deviceChecksum, stageByte, progress, wholeFlash)
            ? 0
            : 1;
    if (!image || !registerUnit)
        return 1;

    std::uint8_t checksum = sunplus::xorChecksum(image, length);
    // The caller gets the checksum of the bare image. Padding is added to the local copy only, so
    // after an odd number of padding bytes the reported image and device checksums differ by 0xFF
    // although the transfer matched.
    if (imageChecksum)
        *imageChecksum = checksum;
    SetFlashType(flashType);
    if (asic == 105)
        setByte(registerUnit, 0x14, 1);
    c_SetSF_WProtect_OFF(flashType);

    int errors = 0;
    bool mismatch = false;
    // Retries of one step: a failure counts, a second one ends the transfer.
    auto retried = [&](auto step) {
        // Unlike `twice`, this records the first failure. A step that works the second time lets
        // the transfer continue, but the count still makes the final result 1.
        if (step() == 0)
            return true;
        ++errors;
        return step() == 0;
    };
    std::uint32_t chunk = 0;
    bool sent = retried([&] { return setByte(registerUnit, 9, 1); });
    if (sent) {
        registerUnit->XU_GET_LEN(selector(0x0A), chunk);
        // A zero chunk clears `sent`, which keeps the loop below from running without advancing.
        sent = retried([&] { return registerUnit->XU_GET_LEN(selector(0x0A), chunk); })
            && chunk != 0;
    }
    // Offset, the same in image and flash, of six bytes that are written separately after the
    // first chunk; it depends on the chip type.
    const std::uint32_t identity = asic == 101 || asic == 102 ? 0x8008
        : asic == 104                                         ? 0xB70A
        : asic == 105                                         ? 0x678A
                                                              : 0xF000;
    std::vector<std::uint8_t> bytes(chunk);
    for (std::uint32_t p = 0; sent && p < length; p += chunk) {
        report.setStage(kStageWriting);
        // Runs from 5 to just under 90: halfway through the image it gives 5 + 42 = 47.
        report.report(static_cast<unsigned>(5 + std::uint64_t(p) * 85 / length));
        const std::uint32_t taken = std::min(chunk, length - p);
        std::fill(bytes.begin(), bytes.end(), 0xFF);
        std::memcpy(bytes.data(), image + p, taken);
        if ((chunk - taken) % 2 == 1)
            checksum ^= 0xFF;
        sent = retried([&] {
            return registerUnit->XU_SET_CUR(
                selector(0x0A), static_cast<std::uint16_t>(chunk), bytes.data());
        });
        // Once only, after the first chunk: flash address 0 gets a provisional mark, 0xF9 or 0xF5.
        // It is replaced by the final one only after the checksum matched without errors.
        if (sent && p == 0 && !(asic == 106 || asic == 107 || asic == 109)) {
            const std::uint8_t mark = asic == 105 ? 0xF9 : 0xF5;
            WriteSF_wReg(0, 1, &mark);
            // Keeps the six-byte read inside the image; a shorter image goes without this write.
            if (identity + 6 <= length)
                WriteSF_wReg(static_cast<std::uint16_t>(identity), 6, image + identity);
        }
    }
    if (sent) {
        report.setStage(kStageChecking);
        report.report(90);
        std::uint8_t chip = 0;
        // Up to three reads. One failure is forgiven, a second one is counted, so a value from the
        // third read is still reported but the transfer fails.
        int read = registerUnit->XU_GET_CUR(selector(0x0B), 1, &chip);
        if (read != 0)
            read = registerUnit->XU_GET_CUR(selector(0x0B), 1, &chip);
        if (read != 0) {
            ++errors;
            read = registerUnit->XU_GET_CUR(selector(0x0B), 1, &chip);
        }
        if (read == 0) {
            sunplus::pauseMicroseconds(500);
            if (deviceChecksum)
                *deviceChecksum = chip;
            // Earlier errors count as a mismatch here, so that the closing step below is withheld
            // after any step that had to be repeated.
            mismatch = chip != checksum || errors > 0;
            if (!mismatch) {
                if (asic == 106 || asic == 107 || asic == 109) {
                    setByte(registerUnit, 0x0C, 1);
                } else if (asic == 105) {
                    const std::uint8_t mark[2] = { 0x89, 0x16 };
                    WriteSF_wReg(0, 2, mark);
                } else {
                    const std::uint8_t mark = 0x55;
                    WriteSF_wReg(0, 1, &mark);
                }
            }
        } else {
            sent = false;
        }
    }
    const bool failed = !sent || mismatch || errors > 0;
    // A failed transfer ends on the failure stage, not on the checking stage.
    report.setStage(failed ? kStageFailed : kStageChecking);
    report.report(95);
    return failed ? 1 : 0;
}

// ---- SunplusCamera ----------------------------------------------------------------------

int SunplusCamera::Download_FW_MCM(std::uint8_t *image, std::uint32_t length,
    std::uint8_t *imageChecksum, std::uint8_t *deviceChecksum, std::uint8_t *stageByte,
    std::uint8_t *percent, const FirmwareProgress &progress)
{
    if (!m_core || !m_core->interface || !m_core->registerUnit)
        return -1;
    // A local object, so it stays in place until the whole download has returned, including the
    // times the camera is closed and reopened in between.
    sunplus::TransferGate gate;
    if (const int refused = gate.open(m_core->interface, m_disconnectConfirmed); refused != 0)
        return refused;
    return downloadMultiChip(
        image, length, imageChecksum, deviceChecksum, stageByte, percent, progress);
}

// Records what the chip runs, reopens it in download mode, chooses the modes from the versions and
// sends the image in one or two phases. The two checksum outputs are not filled.
int SunplusCamera::downloadMultiChip(std::uint8_t *image, std::uint32_t length,
    std::uint8_t * /*imageChecksum*/, std::uint8_t * /*deviceChecksum*/, std::uint8_t *stageByte,
    std::uint8_t *percent, const FirmwareProgress &progress)
{
    if (!m_core || !m_core->interface || !m_core->registerUnit)
        return -1;
    const Progress report { stageByte, percent, &progress };

    // What the chip runs now: the USB identity and boot-block versions in its memory.
    std::vector<std::uint8_t> memory(0x3000, 0);
    // The result is not checked; whatever could not be read stays zero in the buffer.
    m_core->BasicUploadMCM(memory.data(), 0, 0x3000);
    const sunplus::MultiChipMemory device
        = sunplus::readMultiChipMemory(memory.data(), memory.size());

    std::uint8_t flashType = 0;
    Get_FlashType(flashType);
    std::uint8_t familyId = 0;
    std::uint8_t locked = 0;
    std::uint8_t idFirst = 0;
    std::uint8_t idSecond = 0;
    m_core->Register_Read(0x20D0, familyId);
    // The status is kept because the value is written back after the reopen, and a failed read
    // would leave nothing valid to restore.
    const int lockedRead = m_core->Register_Read(0x004F, locked);
    m_core->Register_Read(0x041B, idFirst);
    m_core->Register_Read(0x04D2, idSecond);
    info_camera_os identity;
    Get_information_OS(identity);

    // Reopens the chip once it re-enumerated in download mode.
    auto reopen = [&]() {
        // Read from `identity` at each call and before the camera is closed. The second call
        // therefore uses the location refreshed after the first phase.
        const std::uint32_t location = identity.locationId;
        setByte(m_core->registerUnit, 9, 1);
        SunplusCamera_UnInit();
        return SunplusCamera_Init(static_cast<unsigned>(location));
    };
    if (reopen() != 0) {
        report.setPercent(100);
        report.setStage(kStageFailed);
        return 1;
    }
    report.setPercent(0);
    report.setStage(kStageSecondPhase);

    std::uint16_t imageV1 = 0;
    std::uint16_t imageV2 = 0;
    const std::uint8_t imageMode
        = sunplus::multiChipImageMode(image, length, device, imageV1, imageV2);

    auto isUpdateLoader = [](const info_camera_os &id) {
        // All three conditions must hold; a device that fails one of them is handled as kModeP.
        return id.vendorId == 0x1BCF && id.productId == 0x2089 && id.release >= 0xBEEF;
    };
    info_camera_os now;
    Get_information_OS(now);
    std::uint8_t bootMode = kModeP;
    if (isUpdateLoader(now))
        bootMode = imageV1 < device.version1 || imageV2 > device.version2 ? kModeQ : kModeR;

    // Clearing the register lets the boot block be replaced. Otherwise the value read before the
    // reopen is put back, and if that is 0x20 the transfer skips the boot block in the modes that
    // check it.
    if (imageMode == kModeR && bootMode == kModeQ)
        m_core->Register_Write(0x004F, 0);
    else if (lockedRead == 0 && (familyId == 0x10 || !(idFirst == 0x89 && idSecond == 0x16)))
        m_core->Register_Write(0x004F, locked);
    sunplus::pauseMilliseconds(1000);

    // Only these two pairings need the boot block sent first; the others go straight to the whole
    // image.
    if ((imageMode == kModeQ && bootMode == kModeP)
        || (imageMode == kModeR && bootMode == kModeQ)) {
        const int first = m_core->DownloadFWMCM(image, std::min(length, kBootBlock), stageByte,
            percent, progress, bootMode, imageMode, true);
        if (first != 0)
            return first;
        sunplus::pauseMilliseconds(1000);
        Get_information_OS(identity);
        if (reopen() != 0) {
            report.setStage(kStageFailed);
            return 1;
        }
        Get_information_OS(now);
        // Judged afresh, because the first phase may have changed what the chip runs.
        // `device.release` still dates from before it, so a higher release now gives kModeQ and an
        // equal or lower one kModeR.
        bootMode = !isUpdateLoader(now) ? kModeP : device.release < now.release ? kModeQ : kModeR;
        sunplus::pauseMicroseconds(0);
    }
    report.setPercent(0);
    report.setStage(kStageSecondPhase);
    // Gets the whole image even after a first phase; whether the boot block is skipped is decided
    // inside the transfer.
    return m_core->DownloadFWMCM(
        image, length, stageByte, percent, progress, bootMode, imageMode, true);
}
