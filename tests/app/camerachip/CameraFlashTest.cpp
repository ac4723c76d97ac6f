// The camera chip's flash library on the simulated DarreskR: flash identification and command
// sets, the three roads to the flash (the chip's own selectors, the SPI master registers and
// the 056 engine), erase and transfers, write protection, the bounded busy waits, the erase
// that must stay inside the flash, and calls on a camera that never found its chip.
#include "DarreskRFixture.h"

#include "camerachip/CameraFirmwareImage.h"
#include "camerachip/SunplusCamera.h"
#include "sim/SimCameraChip.h"
#include "sim/SimSpiFlash.h"
#include "sim/SimUsbBus.h"
#include "sim/SimUsbDevice.h"
#include "wybplatform/Delays.h"
#include "wybplatform/Platform.h"
#include "wybplatform/UsbRegistry.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>

using apptest::SimSdkEnvironment;
using wyb::platform::sim::SimCameraChip;
using wyb::platform::sim::SimFault;
using wyb::platform::sim::SimSpiFlash;

using camtest::DarreskRFixture;
using camtest::kDarreskR;
using camtest::kVendor;

namespace {

// Chip ids that pick the road to the flash.
constexpr std::uint8_t kSelectorChip = 0xB2; // ASIC 106: the chip runs flash commands itself
constexpr std::uint8_t kMasterChip = 0xA3; // ASIC 105: SPI master registers
constexpr std::uint8_t kOddMasterChip = 0x85; // ASIC 104, odd id: SPI master registers
constexpr std::uint8_t kEngineChip = 0x42; // ASIC 110: the 056 flash engine

using Bytes = std::vector<std::uint8_t>;
using Id = std::array<std::uint8_t, 3>;
// Stands for a flash that does not answer the id command in question.
constexpr Id kSilent = { 0xFF, 0xFF, 0xFF };

// Byte i is seed + 7 * i modulo 256: seed 3 gives 3, 10, 17. As 7 is odd, any 256 neighbouring
// bytes all differ, so data shifted by a few bytes does not compare equal.
Bytes pattern(std::size_t length, std::uint8_t seed)
{
    Bytes bytes(length);
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
    return bytes;
}

// Tests change state inside the simulated chip, its flash, the device and the static bus, so
// reset() runs both before and after each of them. A test picks its road to the flash through the
// chip id it hands to init().
class CameraFlashTest : public DarreskRFixture
{
protected:
    void SetUp() override
    {
        DarreskRFixture::SetUp();
        // A fatal failure in the base SetUp() leaves only that function, so it is checked before
        // reset() uses m_device and m_chip.
        if (HasFatalFailure())
            return;
        reset();
    }
    void TearDown() override
    {
        reset();
        // reset() does not touch the chip id that init() stores here, so it is put back
        // separately, to the selector chip's value.
        m_chip->setRegister(0x20FF, 0xB2);
        // Sleepers set by tests hold a reference to a local vector and must not outlive the test
        // body.
        wyb::platform::Delays::setThreadSleeper({});
    }
    void reset()
    {
        m_device->clearFaults();
        SimSpiFlash &flash = m_chip->flash();
        flash.setChip(SimSpiFlash::chipNamed({}));
        flash.setStatus(0);
        flash.setStuckBusy(0);
        flash.failTransfers(0);
        // Matches the 4096-byte transfers of the address-access test, which count on one chunk.
        flash.setChunkLength(4096);
        flash.clearLogs();
        // Bit 7 of 0x20D9 moves the code offset to 0x8000 and 0x20D8 takes the engine chip's
        // restart values, so a value left by one test would change the next.
        for (const std::uint16_t address : { 0x20D0, 0x20D9, 0x041B, 0x04D2, 0x20D8 })
            m_chip->setRegister(address, 0);
        // Comes after the register loop so that the log starts empty whatever setRegister()
        // records.
        m_chip->clearWrites();
        SimSdkEnvironment::bus->clearRequestLog();
    }

    // The id has to be in 0x20FF before the camera initialises, because it decides which road to
    // the flash the camera takes. The logs are cleared last, so a test sees only the traffic of
    // its own calls and not that of the initialisation.
    void init(SunplusCamera &camera, std::uint8_t chipId)
    {
        m_chip->setRegister(0x20FF, chipId);
        ASSERT_EQ(camera.SunplusCamera_Init(kVendor, kDarreskR), 0);
        m_chip->clearWrites();
        m_chip->flash().clearLogs();
        SimSdkEnvironment::bus->clearRequestLog();
    }

    // The size stays 0x20000 for every id, so a size expected by a test comes from the type the
    // ids were matched to and not from the simulated memory.
    static SimSpiFlash::Chip chipWith(Id manufacturer, Id signature, Id jedec)
    {
        SimSpiFlash::Chip chip;
        chip.name = "test";
        chip.size = 0x20000;
        chip.manufacturerId = manufacturer;
        chip.signature = signature;
        chip.jedecId = jedec;
        return chip;
    }

    // Keeps only requests to this product and to the chip's own unit, in the order they were sent,
    // so a test can check both their sequence and that there were none. The records are copies and
    // survive a later clearing of the log.
    std::vector<wyb::platform::sim::SimRequestRecord> chipRequests() const
    {
        std::vector<wyb::platform::sim::SimRequestRecord> out;
        for (const auto &r : SimSdkEnvironment::bus->requestLog()) {
            if (r.productId == kDarreskR && r.unit == SimCameraChip::kUnit)
                out.push_back(r);
        }
        return out;
    }

    SimSpiFlash &flash() { return m_chip->flash(); }
};

// Each row answers one or more of the three id commands and leaves the others silent. In the first
// row the 0x90 reply gives type 1 although the JEDEC id alone would give 22, as the "1 MB" row
// shows. Type, size, family and the command set loaded into the chip are then checked together.
TEST_F(CameraFlashTest, IdentificationGivesTypeSizeFamilyAndCommandSet)
{
    struct Case
    {
        const char *what;
        Id manufacturer; // reply to 0x90
        Id signature; // reply to 0xAB
        Id jedec; // reply to 0x9F
        int type;
        std::uint32_t size;
        int family;
        const SfCommandSet *set;
    } cases[] = {
        { "manufacturer id wins over a listed JEDEC id", { 0xC2, 0x05, 0xC2 }, kSilent,
            { 0xEF, 0x40, 0x14 }, 1, 0x10000, 0, &SF_MX_CMD },
        { "SST", { 0xBF, 0x48, 0xBF }, kSilent, kSilent, 62, 0x10000, 1, &SF_SST_CMD },
        { "32 KB PMC", { 0x9D, 0x02, 0x7F }, kSilent, kSilent, 64, 0x8000, 2, &SF_PMC_CMD },
        { "AMIC", { 0x42, 0x05, 0xC2 }, kSilent, kSilent, 72, 0x10000, 4, &SF_AMIC_CMD },
        { "PMC by signature", kSilent, { 0x9D, 0x7B, 0x7F }, kSilent, 65, 0x10000, 2, &SF_PMC_CMD },
        { "ATM by JEDEC id", kSilent, kSilent, { 0x1F, 0x65, 0x00 }, 66, 0x10000, 5, &SF_ATM_CMD },
        { "MX32", kSilent, kSilent, { 0xC2, 0x22, 0x11 }, 59, 0x20000, 6, &SF_MX32_CMD },
        { "EON 512 KB", kSilent, kSilent, { 0x1C, 0x31, 0x13 }, 68, 0x80000, 3, &SF_EON_CMD },
        { "1 MB", kSilent, kSilent, { 0xEF, 0x40, 0x14 }, 22, 0x100000, 0, &SF_MX_CMD },
        { "8 MB", kSilent, kSilent, { 0xC2, 0x20, 0x17 }, 53, 0x800000, 0, &SF_MX_CMD },
        { "16 MB", kSilent, kSilent, { 0xC8, 0x60, 0x18 }, 28, 0x1000000, 0, &SF_MX_CMD },
        { "the special chip", kSilent, kSilent, { 0x30, 0x64, 0x78 }, 73, 0x20000, 10, &SF_MX_CMD },
        { "unlisted", { 0x12, 0x34, 0x12 }, { 0x34, 0x34, 0x34 }, { 0x12, 0x34, 0x56 }, 0, 0x20000,
            0, &SF_MX_CMD },
    };
    // One camera serves all rows while the flash changes under it, so each identification has to
    // replace what the row before left behind.
    SunplusCamera camera;
    init(camera, kSelectorChip);
    core *chip = camera.chipCore();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        flash().setChip(chipWith(c.manufacturer, c.signature, c.jedec));
        // No row expects 0xEE, so a type that was not written shows, also for the unlisted flash,
        // where the result is 0.
        std::uint8_t type = 0xEE;
        ASSERT_EQ(camera.Get_FlashType(type), 0);
        EXPECT_EQ(type, c.type);
        std::uint32_t size = 0;
        EXPECT_EQ(camera.Get_FlashSize(type, size), 0);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(chip->GetSfType(type), c.family);
        ASSERT_EQ(chip->SetFlashType(type), 0);
        // Reads back the set the chip received, so this checks the transfer and not only the
        // choice of table. The comparison runs over the loaded length, which the expected table
        // has to cover.
        const auto loaded = flash().commandSet();
        EXPECT_TRUE(std::equal(loaded.begin(), loaded.end(), std::begin(*c.set)));
    }

    // Without an argument the recorded family loads again, MX32 as the plain MX set.
    ASSERT_EQ(chip->SetFlashType(60), 0);
    // Byte 12 tells the two sets apart: 2 after type 60 was loaded, 0 once the call without
    // argument has put the plain MX set in its place.
    EXPECT_EQ(flash().commandSet()[12], 2);
    ASSERT_EQ(chip->SetFlashType(), 0);
    EXPECT_EQ(flash().commandSet()[12], 0);
    ASSERT_EQ(chip->SetFlashType(62), 0);
    ASSERT_EQ(chip->SetFlashType(), 0);
    EXPECT_EQ(flash().commandSet()[10], 0x50); // SST keeps its enable-write-status command

    // Types identification never gives still have a size and a family.
    const struct
    {
        std::uint8_t type;
        std::uint32_t size;
        int family;
    } unlisted[] = { { 9, 0x10000, 0 }, { 16, 0x20000, 0 }, { 35, 0x80000, 0 }, { 37, 0x40000, 0 },
        { 47, 0x400000, 0 }, { 61, 0x20000, 6 }, { 0, 0x20000, 0 }, { 200, 0x20000, 0 } };
    // The size restarts at 0, which no row expects, so a type without an answer fails. Types 0 and
    // 200 get the same 0x20000 and family 0 as an unlisted flash.
    for (const auto &u : unlisted) {
        std::uint32_t size = 0;
        chip->GetFlashSize(u.type, size);
        EXPECT_EQ(size, u.size) << int(u.type);
        EXPECT_EQ(chip->GetSfType(u.type), u.family) << int(u.type);
    }
    EXPECT_TRUE(CHKInputFlashType(0));
    EXPECT_TRUE(CHKInputFlashType(72));
    // Type 73 is a result identification can give, yet it is not accepted as input; the
    // write-protection calls refuse it too.
    EXPECT_FALSE(CHKInputFlashType(73));
}

// The same flash can get a different type depending on the road: C205C2 is type 1 where its 0x90
// reply is read and 58 on the engine, which sees only its JEDEC id.
TEST_F(CameraFlashTest, EveryRoadReadsTheFlashIds)
{
    struct Case
    {
        std::uint8_t chipId;
        const char *flash;
        int type;
    } cases[] = {
        { kSelectorChip, "EF4014", 22 },
        { kSelectorChip, "C205C2", 1 },
        { kMasterChip, "EF4014", 22 },
        { kMasterChip, "C205C2", 1 },
        { kOddMasterChip, "BF48BF", 62 },
        { kEngineChip, "EF4014", 22 },
        // The 056 engine reads the JEDEC id whatever it is asked; that id names the flash.
        { kEngineChip, "C205C2", 58 },
        { kEngineChip, "306478", 73 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.flash) + " on chip " + std::to_string(c.chipId));
        flash().setChip(SimSpiFlash::chipNamed(c.flash));
        // A new camera for each row, since the road follows from the chip id present at
        // initialisation.
        SunplusCamera camera;
        init(camera, c.chipId);
        std::uint8_t type = 0;
        ASSERT_EQ(camera.Get_FlashType(type), 0);
        EXPECT_EQ(type, c.type);
    }

    // A flash that answers nothing on the engine: no id.
    flash().setChip(chipWith(kSilent, kSilent, kSilent));
    SunplusCamera camera;
    init(camera, kEngineChip);
    std::uint8_t id[3] = {};
    // Get_FlashID answers 0 when no id was obtained, here as well as after a failed or timed-out
    // read. Get_FlashType also returns 0, but there it is the ordinary result and the type itself
    // says that nothing was recognised.
    EXPECT_EQ(camera.Get_FlashID(0x9F, id), 0);
    std::uint8_t type = 0xEE;
    EXPECT_EQ(camera.Get_FlashType(type), 0);
    EXPECT_EQ(type, 0);

    // Id reads that fail: reported as such, and no flash is named from a stale reply.
    flash().setChip(SimSpiFlash::chipNamed("C205C2"));
    SunplusCamera failing;
    init(failing, kSelectorChip);
    SimFault fault = SimFault::stall();
    fault.unit = SimCameraChip::kUnit;
    // With this selector stalled the id cannot be read on the selector chip, although the flash
    // behind it would answer.
    fault.selector = 0x17;
    m_device->addFault(fault);
    // The buffer keeps its 7s after the failed read, so its content must not be taken for an id
    // unless the call succeeded.
    std::uint8_t kept[3] = { 7, 7, 7 };
    EXPECT_EQ(failing.Get_FlashID(0x90, kept), 0);
    EXPECT_EQ(Bytes(kept, kept + 3), Bytes(3, 7));
    type = 0xEE;
    EXPECT_EQ(failing.Get_FlashType(type), 0);
    EXPECT_EQ(type, 0);
}

TEST_F(CameraFlashTest, EraseWriteAndReadBackOnTheChipsSelectors)
{
    SunplusCamera camera;
    init(camera, kSelectorChip);
    core *chip = camera.chipCore();
    // Erased flash reads 0xFF, so zeros in three sectors show both that sector 1 was erased and
    // that its neighbours were not.
    flash().write(0, Bytes(3 * 4096, 0x00));

    // The argument is a sector index, not an address: sector 1 covers 0x1000 to 0x1FFF.
    ASSERT_EQ(chip->SectorErase(1), 0);
    EXPECT_EQ(flash().read(0x1000, 4096), Bytes(4096, 0xFF));
    EXPECT_EQ(flash().read(0, 4096), Bytes(4096, 0x00));
    EXPECT_EQ(flash().read(0x2000, 4096), Bytes(4096, 0x00));

    // Address-access transfers of one chunk.
    const Bytes data = pattern(4096, 3);
    // Goes to the sector erased just above, since programming a NOR flash can only clear bits.
    ASSERT_EQ(chip->SF_ADDR_ACCESS_CONTROL_WRITE(0x1000, 4096, data.data()), 0);
    EXPECT_EQ(flash().read(0x1000, 4096), data);
    Bytes back(4096, 0);
    ASSERT_EQ(chip->SF_ADDR_ACCESS_CONTROL_READ(0x1000, 4096, back.data()), 0);
    EXPECT_EQ(back, data);

    // The flash window: type 106 gives the length in the first byte, so 63 bytes at most.
    ASSERT_EQ(chip->SectorErase(2), 0);
    const Bytes small = pattern(63, 9);
    ASSERT_EQ(chip->WriteSF_wXU(0x2000, 63, small.data()), 0);
    // One byte more than was written is read: the 64th must still be 0xFF, which shows that the
    // length byte did not reach the flash as data.
    EXPECT_EQ(flash().read(0x2000, 64), [&] {
        Bytes expected = small;
        expected.push_back(0xFF);
        return expected;
    }());
    Bytes window(63, 0);
    ASSERT_EQ(chip->ReadSF_wReg(0x2000, 63, window.data()), 0);
    EXPECT_EQ(window, small);
    const Bytes tooLong(64, 0);
    // Refused as a whole, not cut to 63 bytes: the target, erased with sector 2 and not used
    // since, stays at 0xFF.
    EXPECT_EQ(chip->WriteSF_wXU(0x2100, 64, tooLong.data()), kFlashOutOfRange);
    EXPECT_EQ(flash().read(0x2100, 64), Bytes(64, 0xFF));

    // A failed transfer is reported and the caller's buffer keeps what it held.
    flash().failTransfers(1);
    EXPECT_LT(chip->SF_ADDR_ACCESS_CONTROL_WRITE(0x2000, 4096, data.data()), 0);
    flash().failTransfers(1);
    // 0x11 is not what the flash holds at this address, so a partly filled buffer would differ.
    Bytes kept(4096, 0x11);
    EXPECT_LT(chip->SF_ADDR_ACCESS_CONTROL_READ(0x1000, 4096, kept.data()), 0);
    EXPECT_EQ(kept, Bytes(4096, 0x11));
    flash().failTransfers(1);
    EXPECT_LT(chip->SectorErase(1), 0);
    // The failed erase leaves in sector 1 the pattern written there earlier.
    EXPECT_EQ(flash().read(0x1000, 4096), data);
}

// Writes and reads through the SPI master registers, where the host sends each flash command
// itself; that is why the flash's command log can be checked here.
TEST_F(CameraFlashTest, RegisterEngineWritesAndReadsBack)
{
    SunplusCamera camera;
    init(camera, kMasterChip);
    core *chip = camera.chipCore();

    const Bytes data = { 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC };
    // No erase comes first, so this depends on the area being blank after reset(). The byte before
    // it is read as well, to catch a start address that is off by one.
    ASSERT_EQ(chip->WriteSF_wReg(0x3010, 6, data.data()), 0);
    EXPECT_EQ(flash().read(0x3010, 6), data);
    EXPECT_EQ(flash().read(0x300F, 1), Bytes { 0xFF });
    Bytes back(6, 0);
    ASSERT_EQ(chip->ReadSF_wReg(0x3010, 6, back.data()), 0);
    EXPECT_EQ(back, data);
    // Write enable and program went to the flash, the host released the bus afterwards.
    const auto commands = flash().commands();
    // 0x06 is the write-enable command and 0x02 page program; a flash ignores the second without
    // the first.
    EXPECT_NE(std::find(commands.begin(), commands.end(), 0x06), commands.end());
    EXPECT_NE(std::find(commands.begin(), commands.end(), 0x02), commands.end());
    EXPECT_EQ(m_chip->registerValue(0x2020), 0);

    // A register transfer carries 32 bytes at most.
    const Bytes big(33, 0);
    EXPECT_EQ(chip->WriteSF_wReg(0x3100, 33, big.data()), kFlashOutOfRange);
}

TEST_F(CameraFlashTest, WriteProtectionIsHonoured)
{
    SunplusCamera camera;
    init(camera, kMasterChip);
    core *chip = camera.chipCore();
    flash().write(0, Bytes(4096, 0x00));

    // Protection is bits 2 and 3 of the flash's status register, hence the mask 0x0C.
    ASSERT_EQ(camera.SetSF_WProtect_ON(22), 0);
    EXPECT_EQ(flash().status() & 0x0C, 0x0C);
    const Bytes data = { 1, 2, 3, 4 };
    // The results of these two calls are left open; what counts is that the sector still holds its
    // zeros.
    chip->WriteSF_wReg(0x0100, 4, data.data());
    chip->SectorErase(0);
    EXPECT_EQ(flash().read(0, 4096), Bytes(4096, 0x00));

    ASSERT_EQ(camera.SetSF_WProtect_OFF(22), 0);
    EXPECT_EQ(flash().status(), 0);
    // The erase has to come before the write: the sector is all zeros, and programming cannot turn
    // a 0 bit back into 1.
    ASSERT_EQ(chip->SectorErase(0), 0);
    ASSERT_EQ(chip->WriteSF_wReg(0x0100, 4, data.data()), 0);
    EXPECT_EQ(flash().read(0x0100, 4), data);

    // A status that already holds the value is only read.
    flash().clearLogs();
    // The status is 0 since protection was switched off, so the single command sent is 0x05, read
    // status, with neither a write enable nor a status write after it.
    EXPECT_EQ(chip->sfWRSR(0, false), 0);
    EXPECT_EQ(flash().commands(), Bytes { 0x05 });

    // The SST flash takes its status through enable-write-status.
    flash().setChip(SimSpiFlash::chipNamed("BF48BF"));
    flash().clearLogs();
    // Type 62 selects the SST command set, whose byte 10 is the 0x50 looked for below. The usual
    // write enable 0x06 must not be sent in its place.
    ASSERT_EQ(camera.SetSF_WProtect_ON(62), 0);
    const auto commands = flash().commands();
    EXPECT_NE(std::find(commands.begin(), commands.end(), 0x50), commands.end());
    EXPECT_EQ(std::find(commands.begin(), commands.end(), 0x06), commands.end());
    EXPECT_EQ(flash().status() & 0x0C, 0x0C);

    // Unknown flash types are refused.
    SimSdkEnvironment::bus->clearRequestLog();
    // The empty request log shows that the type is checked before anything goes to the chip.
    EXPECT_EQ(camera.SetSF_WProtect_OFF(73), kFlashProtectRefused);
    EXPECT_TRUE(chipRequests().empty());
}

TEST_F(CameraFlashTest, ChipsThatKeepProtectionToThemselves)
{
    {
        SunplusCamera camera;
        init(camera, kSelectorChip);
        // On this chip type both calls are refused without a request, even for flash type 22,
        // which the SPI master chip accepts.
        EXPECT_EQ(camera.SetSF_WProtect_ON(22), kFlashProtectRefused);
        EXPECT_EQ(camera.SetSF_WProtect_OFF(22), kFlashProtectRefused);
        EXPECT_TRUE(chipRequests().empty());
    }
    // Type 110 refuses to protect but unlocks through its engine, whatever the flash type.
    SunplusCamera camera;
    init(camera, kEngineChip);
    // Set directly in the flash, because this chip type offers no call that protects it.
    flash().setStatus(0x0C);
    EXPECT_EQ(camera.SetSF_WProtect_ON(22), kFlashProtectRefused);
    EXPECT_EQ(flash().status(), 0x0C);
    // Type 99 lies outside the accepted flash types, so success shows that the engine's unlock
    // does not depend on the type.
    EXPECT_EQ(camera.SetSF_WProtect_OFF(99), 0);
    EXPECT_EQ(flash().status(), 0);
}

// Holds one busy flag after another and checks that each wait gives up and that its callers report
// it. The order matters, since the stuck state or fault of one step has to be lifted before the
// next.
TEST_F(CameraFlashTest, BusyWaitsAreBounded)
{
    std::vector<std::chrono::milliseconds> pauses;
    // Records the pauses instead of sleeping, so the timeouts take no real time and their lengths
    // can be checked.
    wyb::platform::Delays::setThreadSleeper(
        [&](std::chrono::milliseconds wait) { pauses.push_back(wait); });
    SunplusCamera camera;
    init(camera, kMasterChip);
    core *chip = camera.chipCore();

    // The SPI master never leaves busy: every operation on it ends and says so.
    flash().setStuckBusy(SimSpiFlash::SpiMasterBusy);
    EXPECT_EQ(chip->sfSpiBusyWait(), kFlashBusyTimeout);
    std::uint8_t id[3] = {};
    EXPECT_EQ(camera.Get_FlashID(0x9F, id), 0);
    const Bytes data = { 1, 2, 3 };
    EXPECT_LT(chip->WriteSF_wReg(0x0100, 3, data.data()), 0);
    // The write gives up before anything is programmed, so the range is still blank.
    EXPECT_EQ(flash().read(0x0100, 3), Bytes(3, 0xFF));
    // A status that could not be read comes back with the busy bit set, so a caller polling for
    // the end of a write does not take the failure for "ready".
    EXPECT_EQ(chip->sfRDSR() & 0x01, 0x01);
    EXPECT_EQ(m_chip->registerValue(0x2025), 2); // the flash is released after the failure

    // Failed reads of the busy flag: ten of them end the wait.
    flash().setStuckBusy(0);
    SimFault fault = SimFault::stall();
    fault.unit = SimCameraChip::kUnit;
    fault.selector = 3;
    // 0x81 is GET_CUR of the USB Video Class: only reads of selector 3 fail, writes to it still
    // pass.
    fault.request = 0x81;
    m_device->addFault(fault);
    SimSdkEnvironment::bus->clearRequestLog();
    EXPECT_EQ(chip->sfSpiBusyWait(), kFlashBusyTimeout);
    int reads = 0;
    for (const auto &r : chipRequests())
        reads += r.request == 0x81 && r.selector == 3;
    EXPECT_EQ(reads, 10);
    // The next step needs working register reads, otherwise it would meet this fault and not the
    // flash's write in progress.
    m_device->clearFaults();

    // A flash that stays in write-in-progress: the status poll pauses between reads and ends.
    flash().setStuckBusy(SimSpiFlash::WriteInProgress);
    // Drops pauses recorded by the waits above, so the check covers the status poll alone.
    pauses.clear();
    EXPECT_EQ(chip->sfRDSR() & 0x01, 0x01);
    // Without this check the loop below would pass when no pause was made at all.
    ASSERT_FALSE(pauses.empty());
    for (const auto pause : pauses)
        EXPECT_EQ(pause, std::chrono::milliseconds(1));
    EXPECT_EQ(camera.SetSF_WProtect_ON(22), kFlashBusyTimeout);
    SF_DOWNDATA one;
    one.length = 1;
    // A single byte is enough: the program step cannot finish while the flash reports a write in
    // progress.
    EXPECT_FALSE(chip->sfPageProgram(one));

    // The 056 engine never leaves busy.
    flash().setStuckBusy(SimSpiFlash::EngineBusy);
    // A second camera, because the first one was initialised for the SPI master road.
    SunplusCamera engine;
    init(engine, kEngineChip);
    EXPECT_EQ(engine.chipCore()->AAF056_sfSpiBusyWait(), kFlashBusyTimeout);
    EXPECT_EQ(engine.Get_FlashID(0x9F, id), 0);
    // The unlock reports its failure as 1, as AAF056_Flash_Unlock does on a core without a unit.
    EXPECT_EQ(engine.SetSF_WProtect_OFF(22), 1);
}

// Sector counts and the range check have to agree: the count for the whole flash is its size
// divided by 4096, and that same number is the first sector index SectorErase refuses.
TEST_F(CameraFlashTest, WholeFlashEraseStaysInsideTheFlash)
{
    SunplusCamera camera;
    init(camera, kSelectorChip);
    core *chip = camera.chipCore();

    const struct
    {
        std::uint32_t length;
        std::uint8_t type;
        bool whole;
        int sectors;
    } counts[]
        = { { 0, 22, true, 256 }, { 0, 1, true, 16 }, { 0, 64, true, 8 }, { 0x1234, 1, true, 16 },
              { 4096, 22, false, 1 }, { 4097, 22, false, 2 }, { 0, 22, false, 0 } };
    // For a whole flash the length is ignored: type 1 with length 0x1234 gives 0x10000 / 4096 =
    // 16. Otherwise the length is rounded up, so 4096 bytes take one sector, 4097 take two and 0
    // takes none.
    for (const auto &c : counts)
        EXPECT_EQ(chip->DownloadSectorCount(c.length, c.type, c.whole), c.sectors)
            << c.length << " " << int(c.type) << " " << c.whole;

    // One sector past a 64 KB flash lands on its first sector: the chip wraps the address.
    flash().setChip(SimSpiFlash::chipNamed("C205C2"));
    const Bytes boot = pattern(4096, 0x40);
    flash().write(0, boot);
    // Sector 16 starts at 16 * 4096 = 0x10000, exactly the size of this flash, so the address
    // wraps to 0 and the first sector is lost.
    ASSERT_EQ(chip->SectorErase(16), 0); // flash not identified yet: nothing to check against
    EXPECT_EQ(flash().read(0, 4096), Bytes(4096, 0xFF));

    // Once identified, the whole-flash count erases every sector and none past the end.
    std::uint8_t type = 0;
    // From here on the core knows the 64 KB size, which makes SectorErase check its argument.
    ASSERT_EQ(camera.Get_FlashType(type), 0);
    ASSERT_EQ(type, 1);
    const int sectors = chip->DownloadSectorCount(0, type, true);
    flash().clearLogs();
    for (int sector = 0; sector < sectors; ++sector)
        ASSERT_EQ(chip->SectorErase(sector), 0) << sector;
    EXPECT_EQ(flash().eraseRequests().size(), 16u);
    // The last of the sixteen requests is for sector 15, at 15 * 4096 = 0xF000.
    EXPECT_EQ(flash().eraseRequests().back(), 0xF000u);

    // The loop has erased sector 0, so its content is written again before the check that it
    // survives.
    flash().write(0, boot);
    SimSdkEnvironment::bus->clearRequestLog();
    // The refusal comes before any request is sent, for an index past the end as well as for a
    // negative one.
    EXPECT_EQ(chip->SectorErase(sectors), kFlashOutOfRange);
    EXPECT_EQ(chip->SectorErase(-1), kFlashOutOfRange);
    EXPECT_TRUE(chipRequests().empty());
    EXPECT_EQ(flash().read(0, 4096), boot);
}

TEST_F(CameraFlashTest, CallsWithoutAFoundChipAreRefused)
{
    // Gives every output a recognisable start value, then checks that each call returns -1 and
    // that the outputs are unchanged, so a caller never mistakes a refused call for a reading.
    const auto refusesAll = [](SunplusCamera &camera) {
        std::uint16_t word = 0x1111;
        std::uint8_t byte = 0x22;
        std::uint32_t size = 0x3333;
        std::uint8_t id[3] = { 4, 5, 6 };
        info_camera_os info;
        info.vendorId = 0x7777;
        EXPECT_EQ(camera.GetSensorRegister(0x3012, word), -1);
        EXPECT_EQ(camera.SetSensorRegister(0x3012, 1), -1);
        EXPECT_EQ(camera.Get_ASICType(byte), -1);
        EXPECT_EQ(camera.Get_FlashSize(22, size), -1);
        EXPECT_EQ(camera.Get_FlashID(0x9F, id), -1);
        EXPECT_EQ(camera.Get_FlashType(byte), -1);
        EXPECT_EQ(camera.SetSF_WProtect_ON(22), -1);
        EXPECT_EQ(camera.SetSF_WProtect_OFF(22), -1);
        EXPECT_EQ(camera.Get_information_OS(info), -1);
        EXPECT_EQ(camera.PreReset(), -1);
        EXPECT_EQ(word, 0x1111);
        EXPECT_EQ(byte, 0x22);
        EXPECT_EQ(size, 0x3333u);
        EXPECT_EQ(id[0], 4);
        EXPECT_EQ(info.vendorId, 0x7777);
    };
    // Three ways to have no chip: never initialised, initialised for a product that was not found,
    // and released after use.
    SunplusCamera fresh;
    refusesAll(fresh);
    SunplusCamera absent;
    EXPECT_EQ(absent.SunplusCamera_Init(kVendor, 0x7fff), 1);
    refusesAll(absent);
    SunplusCamera released;
    // init() empties the request log, so the check below also covers the release itself.
    init(released, kSelectorChip);
    released.SunplusCamera_UnInit();
    refusesAll(released);
    EXPECT_TRUE(chipRequests().empty());

    // A core that never got its register unit answers without sending anything.
    core bare;
    std::uint8_t bytes[4] = { 9, 9, 9, 9 };
    std::uint16_t value = 0x1234;
    std::uint32_t offset = 0x55;
    SF_DOWNDATA d;
    d.length = 2;
    EXPECT_EQ(bare.SetFlashType(22), kFlashNoUnit);
    EXPECT_EQ(bare.SetFlashType(), kFlashNoUnit);
    EXPECT_FALSE(bare.ReadSF_Method(bytes, 0x9F));
    EXPECT_FALSE(bare.ReadSF_Method_056(bytes));
    EXPECT_EQ(bare.sfSpiBusyWait(), kFlashNoUnit);
    EXPECT_EQ(bare.AAF056_sfSpiBusyWait(), kFlashNoUnit);
    EXPECT_EQ(bare.sfWREN(), kFlashNoUnit);
    // 0xFF includes the busy bit, so a poll does not take a core without a unit for an idle flash.
    EXPECT_EQ(bare.sfRDSR(), 0xFF);
    EXPECT_FALSE(bare.sfPageProgram(d));
    EXPECT_EQ(bare.sfReadBytes(d), kFlashNoUnit);
    EXPECT_EQ(bare.c_SetSF_WProtect_ON(22), kFlashNoUnit);
    EXPECT_EQ(bare.AAF056_Flash_Unlock(22), 1);
    EXPECT_FALSE(bare.SoftReset());
    EXPECT_EQ(bare.AAF056_POST_RESET(), kFlashNoUnit);
    EXPECT_EQ(bare.ReadSF_wXU(0, 4, bytes), kFlashNoUnit);
    EXPECT_EQ(bare.WriteSF_wReg(0, 4, bytes), kFlashNoUnit);
    EXPECT_EQ(bare.SectorErase(0), kFlashNoUnit);
    EXPECT_EQ(bare.my_Erase_SF(0, 22), kFlashNoUnit);
    EXPECT_EQ(bare.SF_ADDR_ACCESS_CONTROL_WRITE(0, 4, bytes), kFlashNoUnit);
    EXPECT_EQ(bare.SF_ADDR_ACCESS_CONTROL_READ(0, 4, bytes), kFlashNoUnit);
    EXPECT_EQ(bare.Register_Read_Leng4(0x800000, bytes), kFlashNoUnit);
    EXPECT_EQ(bare.Sensor_Register_Read(0, value), kFlashNoUnit);
    EXPECT_EQ(bare.getS3S4Addr(), 0xFFFF);
    EXPECT_EQ(bare.getSNAddr(), 0xFFFF);
    EXPECT_EQ(bare.GetDeviceCustomSector_056(offset), kFlashNoUnit);
    // The offset is cleared on failure, unlike the byte and word outputs checked at the end, which
    // keep their old values.
    EXPECT_EQ(offset, 0u);
    EXPECT_LT(bare.Register_Read(0x20FF, bytes[0]), 0);
    EXPECT_LT(bare.Register_Write(0x20FF, 1), 0);
    EXPECT_EQ(bytes[0], 9);
    EXPECT_EQ(value, 0x1234);
}

TEST_F(CameraFlashTest, SensorRegistersAndChipMemoryWords)
{
    SunplusCamera camera;
    init(camera, kSelectorChip);
    core *chip = camera.chipCore();

    ASSERT_EQ(camera.SetSensorRegister(0x3012, 0xBEEF), 0);
    EXPECT_EQ(flash().sensorRegister(0x3012), 0xBEEF);
    const auto log = chipRequests();
    // A sensor write takes two requests: selector 4 carries the register address, then selector 5
    // the value. Both go low byte first, so 0x3012 is sent as 12 30 and 0xBEEF as EF BE.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].selector, 4);
    EXPECT_EQ(log[0].data, (Bytes { 0x12, 0x30 }));
    EXPECT_EQ(log[1].selector, 5);
    EXPECT_EQ(log[1].data, (Bytes { 0xEF, 0xBE }));
    std::uint16_t value = 0;
    ASSERT_EQ(camera.GetSensorRegister(0x3012, value), 0);
    EXPECT_EQ(value, 0xBEEF);

    // The flash is mapped at 0x800000, each word with the flash bytes reversed.
    flash().write(0x10, { 1, 2, 3, 4 });
    std::uint8_t word[4] = {};
    // 0x800010 is flash address 0x10, and its bytes 1, 2, 3, 4 arrive as 4, 3, 2, 1. Chip memory
    // at 0x1000 shows no such reversal: the word comes back in the order it was written.
    ASSERT_EQ(chip->Register_Read_Leng4(0x800010, word), 0);
    EXPECT_EQ(Bytes(word, word + 4), (Bytes { 4, 3, 2, 1 }));
    const std::uint8_t written[4] = { 0xA1, 0xB2, 0xC3, 0xD4 };
    ASSERT_EQ(chip->Register_Write_Leng4(0x1000, written), 0);
    ASSERT_EQ(chip->Register_Read_Leng4(0x1000, word), 0);
    EXPECT_EQ(Bytes(word, word + 4), Bytes(written, written + 4));

    // A word request never follows a failed address request.
    SimFault fault = SimFault::stall();
    fault.unit = SimCameraChip::kUnit;
    fault.selector = 0x1A;
    // Only the address request on 0x1A stalls; a data request sent after it would get through and
    // store the word at whatever address was set before.
    fault.remaining = 1;
    m_device->addFault(fault);
    SimSdkEnvironment::bus->clearRequestLog();
    EXPECT_LT(chip->Register_Write_Leng4(0x1000, written), 0);
    for (const auto &r : chipRequests())
        EXPECT_NE(r.selector, 0x1B);
}

// On type 110 the sector lies 0x2000 above the code offset, which is 0x8000 when bit 7 of 0x20D9
// is set and 0 otherwise, giving 0xA000 or 0x2000. On chip 0xC1 it is at the code offset itself.
// The four marker bytes must be at that address; elsewhere they are not searched for.
TEST_F(CameraFlashTest, DeviceCustomSectorAndCodeOffset)
{
    const Bytes marker = { 'Q', 'O', 'V', 'A' };
    const struct
    {
        const char *what;
        std::uint8_t chipId;
        std::uint8_t state; // register 0x20D9
        std::uint32_t markerAt;
        int result;
        std::uint32_t offset;
    } cases[] = {
        { "110, first bank", kEngineChip, 0x00, 0x2000, 0, 0x2000 },
        { "110, second bank", kEngineChip, 0x80, 0xA000, 0, 0xA000 },
        { "110, marker in the wrong bank", kEngineChip, 0x80, 0x2000, kFirmwareImageError, 0 },
        { "107 keeps it at the code offset", 0xC1, 0x00, 0x0000, 0, 0x0000 },
        { "no marker", kEngineChip, 0x00, 0x5000, kFirmwareImageError, 0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the marker of the row before, which could otherwise be found in place of the one
        // this row sets.
        flash().fill(0xFF);
        flash().write(c.markerAt, marker);
        SunplusCamera camera;
        init(camera, c.chipId);
        m_chip->setRegister(0x20D9, c.state);
        std::uint32_t code = 0x1234;
        ASSERT_EQ(camera.chipCore()->GetDeviceCodeOffset_056(code), 0);
        // Neither result equals the start value 0x1234, so this also shows that the offset is
        // written for bank 0.
        EXPECT_EQ(code, c.state & 0x80 ? 0x8000u : 0u);
        std::uint32_t offset = 0x1234;
        EXPECT_EQ(camera.chipCore()->GetDeviceCustomSector_056(offset), c.result);
        EXPECT_EQ(offset, c.offset);
    }

    // Without the memory word the flash window is read instead; its failure is returned.
    flash().fill(0xFF);
    flash().write(0x2000, marker);
    SunplusCamera camera;
    init(camera, kEngineChip);
    SimFault fault = SimFault::stall();
    fault.unit = SimCameraChip::kUnit;
    // 0x1B carries the data of a memory word, so with it stalled the marker has to come through
    // the flash window.
    fault.selector = 0x1B;
    m_device->addFault(fault);
    std::uint32_t offset = 0;
    EXPECT_EQ(camera.chipCore()->GetDeviceCustomSector_056(offset), 0);
    EXPECT_EQ(offset, 0x2000u);
    // Added to the first fault, which is still active, so both ways of reading the marker now
    // fail. The offset found by the previous call is reset to 0.
    fault.selector = 0x16;
    m_device->addFault(fault);
    EXPECT_LT(camera.chipCore()->GetDeviceCustomSector_056(offset), 0);
    EXPECT_EQ(offset, 0u);
}

// The addresses are found in two steps through the flash: bytes 4 and 5 of its header give the
// table, here 0x0100, and an entry of the table gives the settings sector. Both are stored high
// byte first. The serial number follows one sector, 0x1000, after the settings.
TEST_F(CameraFlashTest, SettingsAndSerialNumberSectors)
{
    const struct
    {
        std::uint8_t chipId;
        std::uint16_t entry; // of the settings sector in the table
    } chips[] = { { kSelectorChip, 0x74 }, { 0xC1, 0x7A }, { 0xD4, 0x9C } };
    for (const auto &c : chips) {
        SCOPED_TRACE(int(c.chipId));
        flash().fill(0xFF);
        flash().write(0, { 0x89, 0x17, 0, 0, 0x01, 0x00 });
        // The entry's place depends on the chip: for 0xB2 it is 0x0100 + 0x74 = 0x0174. It holds
        // 0x3000, which puts the serial number at 0x4000.
        flash().write(0x0100 + c.entry, { 0x30, 0x00 });
        SunplusCamera camera;
        init(camera, c.chipId);
        EXPECT_EQ(camera.chipCore()->getS3S4Addr(), 0x3000);
        EXPECT_EQ(camera.chipCore()->getSNAddr(), 0x4000);

        // Spoils the header's first byte only; table and entry are still valid, but neither
        // address may be taken from them.
        flash().write(0, { 0x12 });
        EXPECT_EQ(camera.chipCore()->getS3S4Addr(), 0xFFFF);
        EXPECT_EQ(camera.chipCore()->getSNAddr(), 0xFFFF);
        // A table pointing at the top of the flash would wrap the serial-number address.
        flash().write(0, { 0x89, 0x27 });
        // 0xF800 + 0x1000 is 0x10800, which cut to 16 bits would be 0x0800, an address near the
        // start of the flash.
        flash().write(0x0100 + c.entry, { 0xF8, 0x00 });
        EXPECT_EQ(camera.chipCore()->getSNAddr(), 0xFFFF);
    }
    SunplusCamera older;
    init(older, kOddMasterChip);
    // This chip type has a fixed serial-number address and gives none for the settings; the engine
    // chip below gives no serial-number address.
    EXPECT_EQ(older.chipCore()->getSNAddr(), 0xE000);
    EXPECT_EQ(older.chipCore()->getS3S4Addr(), 0xFFFF);
    SunplusCamera engine;
    init(engine, kEngineChip);
    EXPECT_EQ(engine.chipCore()->getSNAddr(), 0xFFFF);
}

// Compares the complete register write sequences, so an additional write or another order fails
// too. The chip types restart in different ways, which is why each block initialises its own
// camera.
TEST_F(CameraFlashTest, ResetsAndIdentity)
{
    std::vector<std::chrono::milliseconds> pauses;
    wyb::platform::Delays::setThreadSleeper(
        [&](std::chrono::milliseconds wait) { pauses.push_back(wait); });
    using Writes = std::vector<std::pair<std::uint16_t, std::uint8_t>>;
    {
        SunplusCamera camera;
        init(camera, kSelectorChip);
        // 0x2034 is written 0 first and 1 last, with the four registers 0x2030 to 0x2033 filled in
        // between.
        EXPECT_TRUE(camera.chipCore()->SoftReset());
        EXPECT_EQ(m_chip->writes(),
            (Writes { { 0x2034, 0 }, { 0x2030, 0xFF }, { 0x2031, 0 }, { 0x2032, 0 }, { 0x2033, 2 },
                { 0x2034, 1 } }));
        // Only type 110 restarts into update mode.
        m_chip->clearWrites();
        EXPECT_EQ(camera.PreReset(), 0);
        // The call still returns 0 here, so success from PreReset() does not mean that the chip
        // was restarted.
        EXPECT_TRUE(m_chip->writes().empty());

        info_camera_os info;
        ASSERT_EQ(camera.Get_information_OS(info), 0);
        EXPECT_EQ(info.vendorId, kVendor);
        EXPECT_EQ(info.productId, kDarreskR);
        EXPECT_EQ(info.locationId, m_device->locationId());
        wyb::platform::UsbDeviceRecord record;
        // The location id ties the answer to one attached device, and the release has to match the
        // bcdDevice the registry holds for it.
        ASSERT_EQ(wyb::platform::Platform::usbRegistry().find(info.locationId, record), 0);
        EXPECT_EQ(info.release, record.bcdDevice);
    }
    {
        SunplusCamera camera;
        init(camera, 0x0F);
        // This chip does not use 0x20D8: after the same five registers it writes 0x20 and then 0
        // to 0x2000.
        EXPECT_EQ(camera.chipCore()->AAF056_POST_RESET(), 0);
        EXPECT_EQ(m_chip->writes(),
            (Writes { { 0x2030, 0xE8 }, { 0x2031, 0x03 }, { 0x2032, 0 }, { 0x2033, 0x06 },
                { 0x2034, 1 }, { 0x2000, 0x20 }, { 0x2000, 0 } }));
    }
    SunplusCamera camera;
    init(camera, kEngineChip);
    EXPECT_EQ(camera.chipCore()->AAF056_POST_RESET(), 0);
    // On the engine chip one register takes both restart values: 0xA5 after an update, 0x5A from
    // PreReset().
    EXPECT_EQ(m_chip->writes(), (Writes { { 0x20D8, 0xA5 } }));
    m_chip->clearWrites();
    // Drops any pause made so far, so that the last check proves exactly one wait of a second in
    // PreReset().
    pauses.clear();
    EXPECT_EQ(camera.PreReset(), 0);
    EXPECT_EQ(m_chip->writes(), (Writes { { 0x20D8, 0x5A } }));
    EXPECT_EQ(pauses, std::vector<std::chrono::milliseconds> { std::chrono::seconds(1) });
}

} // namespace
