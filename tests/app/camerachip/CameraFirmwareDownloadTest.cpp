// Firmware download and upload through the camera chip of the simulated DarreskR: every chip
// procedure writes the simulated flash end to end, uploads read back what was written, the
// progress channels, the failure stage of a broken transfer, and the gate that keeps the
// transfers away from a streaming or still-driven camera.
#include "DarreskRFixture.h"

#include "camerachip/SunplusCamera.h"
#include "sim/SimCameraChip.h"
#include "sim/SimNodeTable.h"
#include "sim/SimSpiFlash.h"
#include "sim/SimUsbBus.h"
#include "sim/SimUsbDevice.h"
#include "wybplatform/Delays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <vector>

using apptest::SimSdkEnvironment;
using wyb::platform::sim::SimCameraChip;
using wyb::platform::sim::SimFault;
using wyb::platform::sim::SimNodeTable;
using wyb::platform::sim::SimSpiFlash;

using camtest::DarreskRFixture;
using camtest::kDarreskR;
using camtest::kVendor;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Runs firmware downloads, uploads and sector transfers on the simulated camera chip and compares
// the simulated flash with the image afterwards. The image builders fill a buffer with repeatable
// random bytes and then fix the offsets that steer a download to one chip's layout. A typical test
// sets the chip id registers, initialises a SunplusCamera, confirms the disconnect, starts a
// transfer and checks its result code, stage, progress calls and flash contents. Failures are
// provoked by stalled requests or forced checksum mismatches. Flash, registers, faults, the busy
// flag and the sleeper belong to the shared simulator, so SetUp and TearDown put them into a known
// state.
constexpr std::uint8_t kSetCur = 0x01;

Bytes randomBytes(std::size_t size, unsigned seed)
{
    // The mt19937 sequence is fixed by the C++ standard, so one seed gives the same image on every
    // run and platform; the cast keeps the low eight bits of each number.
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (auto &b : bytes)
        b = static_cast<std::uint8_t>(random());
    return bytes;
}

// Overwrites in place and never grows the buffer, so offset plus the number of bytes must lie
// within b.
void put(Bytes &b, std::size_t offset, std::initializer_list<std::uint8_t> bytes)
{
    std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<std::ptrdiff_t>(offset));
}

// Images of the layouts each chip takes, around random contents.
Bytes imageFor106(std::size_t size)
{
    Bytes b = randomBytes(size, 106);
    put(b, 0, { 0x89, 0x16 });
    // Random contents could hit one of the tags by chance and send the download down another path,
    // so these positions are fixed.
    b[6] = 0; // not an all-0xFF header
    b[0xB] = 0; // no 2630 tag
    // Guards the index for short images: 0x5321 bytes end before this offset, while 0x9000 bytes
    // include it.
    if (size > 0x6781)
        b[0x6781] = 0;
    b[0x100] = 0;
    return b;
}

Bytes imageForMx32(std::size_t size)
{
    Bytes b = randomBytes(size, 104);
    b[0] = 0;
    put(b, 0x100, { 0, 0 });
    if (size > 0x8000)
        b[0x8000] = 0;
    // This offset is written without a size check, so an image needs at least 0xB702 bytes; the
    // tests pass 0xC000.
    b[0xB701] = 0x12;
    b[6] = 0;
    return b;
}

Bytes imageFor110(std::size_t size)
{
    Bytes b = randomBytes(size, 110);
    b[0] = 0;
    b[6] = 0;
    b[0xB] = 0;
    // Chip056ChoosesItsLayout overwrites these two letters with "DZ" to get an image that is
    // refused.
    put(b, 0x100, { 'C', 'Y' });
    if (size > 0x7000)
        put(b, 0x7000, { 0, 0 });
    return b;
}

Bytes imageFor108(std::size_t size)
{
    Bytes b = randomBytes(size, 108);
    b[0] = 0;
    b[6] = 0;
    b[0xB] = 0;
    put(b, 0x100, { 0, 0 });
    // The images built here are 0x5000 or 0x6000 bytes long, so none of these offsets is reached;
    // the check lets longer images be built too.
    for (std::size_t at : { 0x6781, 0x8000, 0xB701 }) {
        if (size > at)
            b[at] = 0;
    }
    // Needs an image of at least 0x300C bytes. The boot block test puts the same twelve bytes at
    // 0x200 of the firmware already in flash.
    put(b, 0x3000, { 0x12, 0x01, 0x00, 0x02, 0xEF, 0x02, 0x01, 0x40, 0xCA, 0x07, 0x3D, 0x31 });
    put(b, 0x2000, { 0, 0, 0 }); // no QIX tag
    return b;
}

class CameraFirmwareDownloadTest : public DarreskRFixture
{
protected:
    void SetUp() override
    {
        DarreskRFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Clears registers that individual tests set later, such as 0x20DA for the update state
        // and 0x20D9 for code in banks, so that each test starts from zero.
        for (std::uint16_t address :
            { 0x20D0, 0x20D9, 0x20DA, 0x004F, 0x2509, 0x041B, 0x04D2, 0x6000, 0x000C, 0x000D })
            m_chip->setRegister(address, 0);
        m_device->clearFaults();
        m_chip->downloadMode().failChecksums(0);
        // Chip056ChoosesItsLayout expects the flash to read 0xFF before any transfer, so no image
        // of an earlier test may remain at this point.
        m_chip->flash().setChip(SimSpiFlash::chipNamed({}));
        m_chip->flash().setStatus(0);
        // Waits are added up instead of slept, which keeps the transfers fast. The lambda holds
        // this, so TearDown must remove it before the fixture is destroyed.
        wyb::platform::Delays::setThreadSleeper(
            [this](std::chrono::milliseconds wait) { m_slept += wait; });
        SimSdkEnvironment::bus->clearRequestLog();
    }
    void TearDown() override
    {
        m_device->clearFaults();
        m_chip->setRegister(0x20FF, 0xB2);
        m_chip->flash().setChip(SimSpiFlash::chipNamed({}));
        m_chip->flash().setStatus(0);
        // A busy node makes every transfer return kTransferStreaming, so the flag must not carry
        // over into another test.
        SimNodeTable::instance().setBusy(m_device->locationId(), false);
        wyb::platform::Delays::setThreadSleeper({});
    }

    // Initialises the camera on a chip of that id.
    void init(SunplusCamera &camera, std::uint8_t chipId, std::uint8_t idD0 = 0)
    {
        // The id registers have to be set before SunplusCamera_Init, which picks the chip type
        // from them.
        m_chip->setRegister(0x20FF, chipId);
        m_chip->setRegister(0x20D0, idD0);
        ASSERT_EQ(camera.SunplusCamera_Init(kVendor, kDarreskR), 0);
        // Without this confirmation the transfer calls return kTransferNotConfirmed before sending
        // anything.
        camera.setDisconnectConfirmed(true);
    }

    Bytes flash(std::uint32_t address, std::size_t length) const
    {
        // Looks into the simulated flash directly rather than through Upload_FW, so checks of a
        // download do not depend on the upload code.
        return m_chip->flash().read(address, length);
    }

    // Counts requests in both directions, because the request code is not part of the filter.
    int requestsOn(std::uint8_t selector) const
    {
        int count = 0;
        for (const auto &r : SimSdkEnvironment::bus->requestLog()) {
            if (r.productId == kDarreskR && r.unit == SimCameraChip::kUnit
                && r.selector == selector)
                ++count;
        }
        return count;
    }

    // Lets the first skip writes on the selector pass and stalls the ones after them. With
    // remaining at -1 the stall is permanent; failFrom(0x0A, 6, 1) passes six writes, stalls the
    // seventh and accepts the eighth. Reads on the selector are not affected, since only SET_CUR
    // matches.
    void failFrom(std::uint8_t selector, int skip, int remaining = -1)
    {
        SimFault fault = SimFault::stall();
        fault.unit = SimCameraChip::kUnit;
        fault.selector = selector;
        fault.request = kSetCur;
        fault.skip = skip;
        fault.remaining = remaining;
        m_device->addFault(fault);
    }

    std::chrono::milliseconds m_slept { 0 };
};

// Stage byte seen at each progress call, with the value.
struct Trace
{
    // Download_FW gets the addresses of stage and percent and updates them while it runs, so the
    // callback can pair each progress value with the stage valid at that moment.
    std::uint8_t stage = 0;
    std::uint8_t percent = 0;
    std::vector<std::pair<int, unsigned>> calls;
    FirmwareProgress callback()
    {
        // Captures this, so the Trace must stay in place and outlive the transfer.
        return [this](unsigned value) { calls.emplace_back(stage, value); };
    }
};

TEST_F(CameraFirmwareDownloadTest, EveryChipProcedureWritesTheFlash)
{
    struct Case
    {
        const char *what;
        std::uint8_t chipId;
        std::uint8_t idD0;
        std::uint8_t updateState; // register 0x20DA
        std::uint8_t flashType;
        const char *flashChip;
        // A function rather than a finished buffer, so an image is built only when its case runs.
        std::function<Bytes()> image;
    } cases[] = {
        { "sector path (106)", 0xB2, 0, 0, 1, "EF4014", [] { return imageFor106(0x5321); } },
        { "MX32 sector writer (104)", 0x85, 0, 0, 58, "C22211",
            [] { return imageForMx32(0xC000); } },
        { "056 chip restarted into update mode, sector path", 0x0E, 0, 0, 1, "EF4014",
            [] { return imageFor110(0x6000); } },
        { "056 chip in update mode, plain layout", 0x0E, 0, 1, 1, "EF4014",
            [] { return imageFor110(0x6000); } },
        { "multi-chip through download mode (108)", 0xA3, 0x10, 0, 1, "EF4014",
            [] { return imageFor108(0x6000); } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m_chip->flash().setChip(SimSpiFlash::chipNamed(c.flashChip));
        // Written before init, so the chip is already in the wanted update state when the camera
        // first talks to it.
        m_chip->setRegister(0x20DA, c.updateState);
        SunplusCamera camera;
        init(camera, c.chipId, c.idD0);
        Bytes image = c.image();
        // The download may modify the caller's buffer, so a copy is kept to count the differences
        // afterwards.
        const Bytes original = image;
        Trace trace;
        std::uint8_t imageSum = 0;
        std::uint8_t deviceSum = 0;
        EXPECT_EQ(camera.Download_FW(image.data(), static_cast<std::uint32_t>(image.size()),
                      c.flashType, &imageSum, &deviceSum, &trace.stage, &trace.percent,
                      trace.callback(), false, false),
            0);
        EXPECT_EQ(trace.stage, kStageFinished);
        EXPECT_EQ(trace.percent, 100);
        ASSERT_FALSE(trace.calls.empty());
        EXPECT_EQ(trace.calls.back().second, 100u);
        // Compares with the image as the download left it, not with the copy: a byte changed in
        // the buffer must appear in flash with its new value.
        EXPECT_EQ(flash(0, image.size()), image);
        // Only the bytes the procedures own may change in the caller's image: the flash
        // family byte and the MX32 mark.
        std::size_t changed = 0;
        for (std::size_t i = 0; i < image.size(); ++i)
            changed += image[i] != original[i];
        EXPECT_LE(changed, 2u);
    }
}

TEST_F(CameraFirmwareDownloadTest, Chip056ChoosesItsLayout)
{
    // Running its application, the chip refuses a DZ image before anything is written.
    SunplusCamera camera;
    init(camera, 0x0E);
    Bytes image = imageFor110(0x6000);
    put(image, 0x100, { 'D', 'Z' });
    std::uint8_t stage = 0;
    EXPECT_EQ(camera.Download_FW(image.data(), static_cast<std::uint32_t>(image.size()), 1, nullptr,
                  nullptr, &stage, nullptr, {}, false, false),
        0x7FFFFFFC);
    EXPECT_EQ(stage, kStageFailed);
    // An untouched flash reads 0xFF, so this shows that neither an erase and write nor a partial
    // transfer happened before the refusal.
    EXPECT_EQ(flash(0, 0x6000), Bytes(0x6000, 0xFF));

    // Code in banks: the flash's record (at 0x7000, layout X) names bank 1 at 0x20000; the
    // image goes there and the record is written back.
    Bytes record(0x100, 0xFF);
    put(record, 0, { 'C', 'Y' });
    record[0x41] = 1;
    // The first four bytes, most significant first, give 0x00020000, the address at which the
    // image is expected below.
    put(record, 0x64, { 0x00, 0x02, 0x00, 0x00, 0, 0, 0, 1 });
    m_chip->flash().write(0x7000, record);
    // The camera is not initialised again, so the layout has to be chosen during each download and
    // not remembered from the refused one.
    m_chip->setRegister(0x20D9, 0x80);
    image = imageFor110(0x6000);
    ASSERT_EQ(camera.Download_FW(image.data(), static_cast<std::uint32_t>(image.size()), 1, nullptr,
                  nullptr, &stage, nullptr, {}, false, false),
        0);
    EXPECT_EQ(flash(0x20000, image.size()), image);
    // The start of the flash stays blank, which shows that the image went to the bank and not to
    // address 0 as well.
    EXPECT_EQ(flash(0, 0x10), Bytes(0x10, 0xFF));
    EXPECT_EQ(flash(0x7000, 0x100), record);
    EXPECT_EQ(stage, kStageFinished);
}

TEST_F(CameraFirmwareDownloadTest, Mx32KeepsItsMarkUntilVerified)
{
    m_chip->flash().setChip(SimSpiFlash::chipNamed("C22211"));
    SunplusCamera camera;
    init(camera, 0x85);
    Bytes image = imageForMx32(0xC000);
    std::uint8_t imageSum = 0;
    std::uint8_t deviceSum = 0;
    std::uint8_t stage = 0;
    ASSERT_EQ(camera.Download_FW(image.data(), static_cast<std::uint32_t>(image.size()), 58,
                  &imageSum, &deviceSum, &stage, nullptr, {}, false, false),
        0);
    // The builder set byte 0 to 0, so 0x55 in both places comes from the download itself: it marks
    // the caller's image as well as the flash.
    EXPECT_EQ(flash(0, 1)[0], 0x55);
    EXPECT_EQ(image[0], 0x55);
    EXPECT_EQ(imageSum, deviceSum);

    // A sector whose write fails: the mark stays 0xF5, the device checksum is inverted.
    m_chip->flash().setChip(SimSpiFlash::chipNamed("C22211"));
    // Five writes on selector 0x0F pass and every later one stalls, so the transfer breaks after
    // it has begun.
    failFrom(0x0F, 5);
    // Built again because the first download left 0x55 in byte 0.
    image = imageForMx32(0xC000);
    EXPECT_EQ(camera.Download_FW(image.data(), static_cast<std::uint32_t>(image.size()), 58,
                  &imageSum, &deviceSum, &stage, nullptr, {}, false, false),
        -2);
    EXPECT_EQ(flash(0, 1)[0], 0xF5);
    // An inverted sum can never equal the original, so a caller comparing the two always sees the
    // failure: 0x3C becomes 0xC3. The cast is needed because ~ works on int and would give a
    // negative number.
    EXPECT_EQ(deviceSum, static_cast<std::uint8_t>(~imageSum));
    EXPECT_EQ(stage, kStageFailed);
}

TEST_F(CameraFirmwareDownloadTest, UploadReadsBackWhatWasWritten)
{
    SunplusCamera camera;
    init(camera, 0xB2);
    Bytes image = imageFor106(0x9000);
    ASSERT_EQ(camera.Download_FW(image.data(), static_cast<std::uint32_t>(image.size()), 1, nullptr,
                  nullptr, nullptr, nullptr, {}, false, false),
        0);
    // A size below 64 KB reads 64 KB: the buffer holds exactly that.
    Bytes out(0x10000, 0);
    std::vector<unsigned> calls;
    EXPECT_EQ(camera.Upload_FW(out.data(), 1, 0x1000, [&](unsigned v) { calls.push_back(v); }), 0);
    EXPECT_TRUE(std::equal(image.begin(), image.end(), out.begin()));
    // The image covers 0x9000 of the 0x10000 bytes read; the remaining 0x7000 must match the flash
    // behind it.
    EXPECT_EQ(Bytes(out.begin() + 0x9000, out.end()), flash(0x9000, 0x7000));
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), 5u);
}

TEST_F(CameraFirmwareDownloadTest, SectorWriteAndUpload)
{
    SunplusCamera camera;
    init(camera, 0xB2);
    // The sector number counts units of 4096 bytes, so sector 5 starts at 0x5000. The sector
    // before it is saved to show that the write does not spill over.
    const Bytes before = flash(4 * 4096, 4096);
    const Bytes data = randomBytes(4096, 5);
    ASSERT_EQ(camera.Write_Sector(data.data(), 5, 1), 0);
    EXPECT_EQ(flash(5 * 4096, 4096), data);
    EXPECT_EQ(flash(4 * 4096, 4096), before);
    Bytes out(4096, 0);
    ASSERT_EQ(camera.Upload_Sector(out.data(), 5, 1), 0);
    EXPECT_EQ(out, data);

    // Flash types the library does not know are refused before anything is sent.
    SimSdkEnvironment::bus->clearRequestLog();
    EXPECT_EQ(camera.Write_Sector(data.data(), 5, 80), 160);
    EXPECT_EQ(camera.Upload_Sector(out.data(), 5, 80), 160);
    // Selector 0x0F carries the chunk writes of the sector path, so a count of zero shows that the
    // refused calls transferred no data.
    EXPECT_EQ(requestsOn(0x0F), 0);
}

TEST_F(CameraFirmwareDownloadTest, FailedTransfersEndOnTheFailureStage)
{
    struct Case
    {
        const char *what;
        std::uint8_t chipId;
        std::uint8_t idD0;
        // Held as a function so that the fault is set only after init. Requests made while
        // initialising therefore cannot use up the skip count.
        std::function<void()> fault;
        std::function<Bytes()> image;
    } cases[] = {
        // The sector path's chunk writes fail for good part-way through.
        { "sector path chunk", 0xB2, 0, [&] { failFrom(0x0F, 4); },
            [] { return imageFor106(0x5000); } },
        // Download mode: a chunk that keeps failing, a checksum that differs twice, and a
        // chunk that fails once (the resend is counted).
        { "download-mode chunk", 0xA3, 0x10, [&] { failFrom(0x0A, 6); },
            [] { return imageFor108(0x6000); } },
        { "download-mode checksum", 0xA3, 0x10, [&] { m_chip->downloadMode().failChecksums(2); },
            [] { return imageFor108(0x6000); } },
        { "download-mode resend", 0xA3, 0x10, [&] { failFrom(0x0A, 6, 1); },
            [] { return imageFor108(0x6000); } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Some faults are permanent and would otherwise break the init of the next case.
        m_device->clearFaults();
        SunplusCamera camera;
        init(camera, c.chipId, c.idD0);
        c.fault();
        Bytes image = c.image();
        Trace trace;
        const int result
            = camera.Download_FW(image.data(), static_cast<std::uint32_t>(image.size()), 1, nullptr,
                nullptr, &trace.stage, &trace.percent, trace.callback(), false, false);
        EXPECT_NE(result, 0);
        EXPECT_EQ(trace.stage, kStageFailed);
        ASSERT_FALSE(trace.calls.empty());
        // The last progress value is 100 on failure too, so a caller must use the result or the
        // stage, not the percentage, to tell success.
        EXPECT_EQ(trace.calls.back().second, 100u);
    }
}

TEST_F(CameraFirmwareDownloadTest, ProgressRunsFromStartToFinish)
{
    SunplusCamera camera;
    init(camera, 0xB2);
    Bytes image = imageFor106(0x8000);
    Trace trace;
    ASSERT_EQ(camera.Download_FW(image.data(), static_cast<std::uint32_t>(image.size()), 1, nullptr,
                  nullptr, &trace.stage, &trace.percent, trace.callback(), false, false),
        0);
    // At least one call is needed between the first and the last, or the loop below would check
    // nothing.
    ASSERT_GE(trace.calls.size(), 3u);
    EXPECT_EQ(trace.calls.front(), (std::pair<int, unsigned> { kStageStarted, 5 }));
    EXPECT_EQ(trace.calls.back(), (std::pair<int, unsigned> { kStageFinished, 100 }));
    unsigned last = 0;
    // Leaves out the first and last call, which were checked above. In between, the values may
    // repeat but not fall, and they stay below 95. Writing i + 1 < size() avoids subtracting from
    // an unsigned size.
    for (std::size_t i = 1; i + 1 < trace.calls.size(); ++i) {
        EXPECT_EQ(trace.calls[i].first, kStageWriting);
        EXPECT_GE(trace.calls[i].second, last);
        EXPECT_LT(trace.calls[i].second, 95u);
        last = trace.calls[i].second;
    }
    EXPECT_EQ(trace.stage, kStageFinished);
    EXPECT_EQ(trace.percent, 100);
}

TEST_F(CameraFirmwareDownloadTest, RefusedWhileStreamingOrNotConfirmed)
{
    SunplusCamera camera;
    init(camera, 0xB2);
    Bytes image = imageFor106(0x3000);
    Bytes out(0x10000);
    // The counter keeps running for the life of the device, so the checks compare against this
    // starting value.
    const int detaches = m_device->driverDetaches();
    // Captures by reference, so each run sees the current busy flag and confirmation. The braced
    // list runs the five calls from left to right.
    auto everyEntry = [&] {
        return std::vector<int> {
            camera.Download_FW(image.data(), static_cast<std::uint32_t>(image.size()), 1, nullptr,
                nullptr, nullptr, nullptr, {}, false, false),
            camera.Upload_FW(out.data(), 1, 0x10000, {}),
            camera.Write_Sector(out.data(), 3, 1),
            camera.Upload_Sector(out.data(), 3, 1),
            camera.Download_FW_MCM(image.data(), static_cast<std::uint32_t>(image.size()), nullptr,
                nullptr, nullptr, nullptr, {}),
        };
    };
    SimSdkEnvironment::bus->clearRequestLog();
    // The disconnect is still confirmed from init here, so the refusal can come only from the busy
    // node.
    SimNodeTable::instance().setBusy(m_device->locationId(), true);
    for (int result : everyEntry())
        EXPECT_EQ(result, kTransferStreaming);
    SimNodeTable::instance().setBusy(m_device->locationId(), false);

    camera.setDisconnectConfirmed(false);
    for (int result : everyEntry())
        EXPECT_EQ(result, kTransferNotConfirmed);
    // Refusal has to come before any traffic to the chip's unit, so every selector from 0 to 0x1F
    // is checked.
    for (std::uint8_t selector = 0; selector < 0x20; ++selector)
        EXPECT_EQ(requestsOn(selector), 0) << int(selector);
    EXPECT_EQ(m_device->driverDetaches(), detaches);

    // Confirmed: the driver is detached for the transfer and bound again afterwards.
    camera.setDisconnectConfirmed(true);
    EXPECT_EQ(camera.Upload_Sector(out.data(), 3, 1), 0);
    // One detach for the whole sector transfer, with the driver attached again by the time the
    // call returns.
    EXPECT_EQ(m_device->driverDetaches(), detaches + 1);
    EXPECT_FALSE(m_device->driverDetached());
}

TEST_F(CameraFirmwareDownloadTest, ChipNeverFoundIsGuarded)
{
    Bytes image = imageFor106(0x3000);
    Bytes out(0x10000);
    SunplusCamera fresh;
    SunplusCamera absent;
    ASSERT_EQ(absent.SunplusCamera_Init(kVendor, 0x7fff), 1);
    // Covers a camera that was never initialised and one whose init found no device. The list
    // holds pointers, so the loop works on these objects and not on copies.
    for (SunplusCamera *camera : { &fresh, &absent }) {
        // With the disconnect confirmed, the -1 below comes from the missing chip and not from the
        // confirmation check.
        camera->setDisconnectConfirmed(true);
        EXPECT_EQ(camera->Download_FW(image.data(), static_cast<std::uint32_t>(image.size()), 1,
                      nullptr, nullptr, nullptr, nullptr, {}, false, false),
            -1);
        EXPECT_EQ(camera->Upload_FW(out.data(), 1, 0x10000, {}), -1);
        EXPECT_EQ(camera->Write_Sector(out.data(), 1, 1), -1);
        EXPECT_EQ(camera->Upload_Sector(out.data(), 1, 1), -1);
        EXPECT_EQ(camera->Download_FW_MCM(image.data(), static_cast<std::uint32_t>(image.size()),
                      nullptr, nullptr, nullptr, nullptr, {}),
            -1);
    }
    // A core without its register unit sends nothing and fails.
    core bare;
    std::uint8_t stage = 0;
    EXPECT_EQ(bare.DownloadFWMCM(image.data(), 0x3000, &stage, nullptr, {}, 'P', 'P', true), 1);
    EXPECT_EQ(bare.Download_FW_MCM(image.data(), 0x3000, 'P', 'P', nullptr, {}), 1);
    EXPECT_EQ(bare.c_Download_FW(image.data(), 0x3000, 1, nullptr, nullptr, &stage, {}, false), 1);
    EXPECT_EQ(bare.Download_FW_056(image.data(), 0x3000, 1, &stage, nullptr, {}, false), 1);
    EXPECT_FALSE(bare.BasicUploadMCM(out.data(), 0, 0x3000));
    EXPECT_FALSE(bare.BasicUploadSF(out.data(), 1, 0, 0x1000, {}));
    EXPECT_FALSE(bare.BasicDownloadSF(image.data(), 1, 0, 0x1000, nullptr, {}));
    EXPECT_FALSE(bare.WriteMX32Sector(image.data(), 0));
    EXPECT_FALSE(bare.check_Download(image.data(), 0x3000, 1, 4));
}

TEST_F(CameraFirmwareDownloadTest, SingleTransferDownload)
{
    SunplusCamera camera;
    init(camera, 0xB2);
    Bytes image = imageFor106(0x4100);
    std::uint8_t imageSum = 0;
    std::uint8_t deviceSum = 0;
    std::uint8_t stage = 0;
    const int commits = m_chip->downloadMode().commits();
    ASSERT_EQ(
        camera.chipCore()->c_Download_FW(image.data(), static_cast<std::uint32_t>(image.size()), 1,
            &imageSum, &deviceSum, &stage, {}, false),
        0);
    EXPECT_EQ(imageSum, deviceSum);
    // Called on the core, the transfer ends on kStageChecking; kStageFinished is seen only when
    // going through Download_FW of the camera.
    EXPECT_EQ(stage, kStageChecking);
    EXPECT_EQ(m_chip->downloadMode().commits(), commits + 1);
    EXPECT_EQ(flash(0, image.size()), image);

    // A checksum the chip reports differently: no commit, the failure stage.
    m_chip->downloadMode().failChecksums(1);
    EXPECT_EQ(
        camera.chipCore()->c_Download_FW(image.data(), static_cast<std::uint32_t>(image.size()), 1,
            &imageSum, &deviceSum, &stage, {}, false),
        1);
    EXPECT_EQ(stage, kStageFailed);
    EXPECT_EQ(m_chip->downloadMode().commits(), commits + 1);
    // Flash type 80 is refused with 160, the same code the sector calls return for it.
    EXPECT_EQ(camera.chipCore()->c_Download_FW(
                  image.data(), 0x4100, 80, nullptr, nullptr, nullptr, {}, false),
        160);
}

TEST_F(CameraFirmwareDownloadTest, MultiChipImageWithOldBootBlockGetsTheSystemOne)
{
    // The device runs firmware with a descriptor and boot-block versions 0x2017, 0x0900.
    Bytes running(0x2000, 0xFF);
    put(running, 0x200, { 0x12, 0x01, 0x00, 0x02, 0xEF, 0x02, 0x01, 0x40, 0xCA, 0x07, 0x3D, 0x31 });
    put(running, 0x1FFC, { 0x20, 0x17, 0x09, 0x00 });
    // Written before init, so the chip already holds this firmware when the camera is set up.
    m_chip->flash().write(0, running);
    SunplusCamera camera;
    init(camera, 0xA3, 0x10);
    Bytes image = imageFor108(0x6000);
    // Replaces the zeros that imageFor108 puts here, which turns the image into one that carries
    // the QIX tag.
    put(image, 0x2000, { 'Q', 'I', 'X' });
    put(image, 0x1FFC, { 0x20, 0x10, 0x08, 0x16 }); // first version below the system's
    const int enters = m_chip->downloadMode().enters();
    std::uint8_t stage = 0;
    ASSERT_EQ(camera.Download_FW(image.data(), static_cast<std::uint32_t>(image.size()), 1, nullptr,
                  nullptr, &stage, nullptr, {}, false, false),
        0);
    // Only the first version is raised, from 0x2010 to 0x2017; the second keeps the image's 0x0816
    // and does not take the device's 0x0900. The change is made in the caller's buffer, so the
    // flash comparison below uses the patched image.
    EXPECT_EQ(
        Bytes(image.begin() + 0x1FFC, image.begin() + 0x2000), (Bytes { 0x20, 0x17, 0x08, 0x16 }));
    EXPECT_EQ(flash(0, image.size()), image);
    // A QIX image on a chip running its application: the boot block first, then the whole
    // image, each in download mode (entered again for every reopening).
    EXPECT_EQ(m_chip->downloadMode().enters(), enters + 4);
    EXPECT_EQ(stage, kStageFinished);
}

TEST_F(CameraFirmwareDownloadTest, OlderMultiChipTransfer)
{
    SunplusCamera camera;
    init(camera, 0xA3, 0x10);
    Bytes image = imageFor108(0x5000);
    std::uint8_t percent = 0;
    // The unlock counter is cumulative, so its value is taken first and exactly one more is
    // expected afterwards.
    const int unlocks = m_chip->downloadMode().unlocks();
    ASSERT_EQ(camera.chipCore()->Download_FW_MCM(
                  image.data(), static_cast<std::uint32_t>(image.size()), 'P', 'P', &percent, {}),
        0);
    EXPECT_EQ(percent, 100);
    EXPECT_EQ(m_chip->downloadMode().unlocks(), unlocks + 1);
    // The transfer must leave download mode itself; the test does nothing to end it.
    EXPECT_FALSE(m_chip->downloadMode().active());
    EXPECT_EQ(flash(0, image.size()), image);
}

} // namespace
