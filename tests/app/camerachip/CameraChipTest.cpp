// The camera chip on the simulated DarreskR: classification, the register frames on the
// extension unit, failed reads and the autofocus fix controller's bounded busy wait.
#include "DarreskRFixture.h"

#include "camerachip/FixAutoFocusControllerMacOs.h"
#include "camerachip/SunplusCamera.h"
#include "sim/SimCameraChip.h"
#include "sim/SimUsbBus.h"
#include "sim/SimUsbDevice.h"
#include "wybplatform/Delays.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

using apptest::SimSdkEnvironment;
using wyb::platform::sim::SimCameraChip;
using wyb::platform::sim::SimFault;
using wyb::platform::sim::SimRequestRecord;

using camtest::DarreskRFixture;
using camtest::kDarreskR;
using camtest::kVendor;

namespace {

// Exercises the camera chip's register access and the autofocus controller against a simulated USB
// device, checking return codes as well as the registers, writes and bus requests left behind.
// Tests reach the chip either through a SunplusCamera they initialise themselves or through the
// focus controller singleton, and both act on the same m_chip. SetUp gives every test the same
// register values and empties the logs last, so counts cover only what the test causes. Faults and
// the thread sleeper live outside the fixture object, which is why TearDown removes them.
constexpr std::uint16_t kFocus = 0x0510;

class CameraChipTest : public DarreskRFixture
{
protected:
    void SetUp() override
    {
        DarreskRFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so this check has
        // to come before m_chip and m_device are used.
        if (HasFatalFailure())
            return;
        m_chip->setRegister(0x20FF, 0xB2);
        m_chip->setRegister(kFocus, 0x20);
        // With no scripted values, focus reads come from the register itself; FocusStateAndModes
        // relies on this to read 0x20.
        m_chip->scriptFocusReads({});
        m_chip->clearWrites();
        m_device->clearFaults();
        SimSdkEnvironment::bus->clearRequestLog();
    }
    void TearDown() override
    {
        m_device->clearFaults();
        // The sleeper installed by a test captures a local vector by reference, so it must be gone
        // before the next test can trigger a wait.
        wyb::platform::Delays::setThreadSleeper({});
    }

    // Returns copies in bus order, so a test may index them by step and they stay valid after the
    // log is cleared.
    std::vector<SimRequestRecord> chipRequests() const
    {
        std::vector<SimRequestRecord> out;
        for (const auto &r : SimSdkEnvironment::bus->requestLog()) {
            if (r.productId == kDarreskR && r.unit == SimCameraChip::kUnit)
                out.push_back(r);
        }
        return out;
    }
};

TEST_F(CameraChipTest, ChipIdDecidesTheAsicType)
{
    struct Case
    {
        std::uint8_t chipId;
        std::uint8_t idD0; // register 0x20D0
        std::uint8_t id1B; // register 0x041B
        std::uint8_t idD2; // register 0x04D2
        int result;
        int type;
    } cases[] = {
        { 0x85, 0, 0, 0, 0, 104 },
        { 0xA3, 0x10, 0, 0, 0, 108 },
        { 0xA3, 0x00, 0, 0, 0, 105 },
        { 0xB2, 0, 0, 0, 0, 106 },
        { 0xC1, 0, 0, 0, 0, 107 },
        { 0xE0, 0, 0, 0, 0, 107 },
        { 0xD4, 0, 0, 0, 0, 109 },
        { 0x0F, 0, 0, 0, 0, 110 },
        { 0x00, 0, 0, 0, 0, 110 },
        { 0x42, 0, 0, 0, 0, 110 },
        { 0x1F, 0, 0, 0, 0, 111 },
        { 0x91, 0, 0x0D, 0x08, 0, 111 },
        // Odd id without the id bytes: the simulated unit's selector 0x11 reports length 4.
        { 0x93, 0, 0, 0, 0, 111 },
    };
    for (const auto &c : cases) {
        // All four registers are rewritten on each pass, so the id bytes of one row (0x0D and 0x08
        // for chip 0x91) cannot influence the next. The cast to int in the messages prints the id
        // as a number instead of a character.
        m_chip->setRegister(0x20FF, c.chipId);
        m_chip->setRegister(0x20D0, c.idD0);
        m_chip->setRegister(0x041B, c.id1B);
        m_chip->setRegister(0x04D2, c.idD2);
        SunplusCamera camera;
        EXPECT_EQ(camera.SunplusCamera_Init(kVendor, kDarreskR), c.result) << int(c.chipId);
        EXPECT_EQ(camera.asicType(), c.type) << int(c.chipId);
    }
}

TEST_F(CameraChipTest, InitialisationWithoutChipOrDevice)
{
    SunplusCamera absent;
    EXPECT_EQ(absent.SunplusCamera_Init(kVendor, 0x7fff), 1);
    std::uint8_t value = 0x55;
    // The 0x55 placed beforehand shows that a read on an uninitialised camera leaves the caller's
    // variable alone.
    EXPECT_EQ(absent.GetASICRegister(kFocus, value), -1);
    EXPECT_EQ(value, 0x55);

    // A webcam without the chip's unit: no extension unit answers.
    SunplusCamera noUnit;
    EXPECT_EQ(noUnit.SunplusCamera_Init(kVendor, 0x313e), -2);

    SunplusCamera fresh;
    // Vendor 0 gives the same result as an absent product, although kDarreskR itself is present.
    // UnInit then returns 0 even after a failed init and when repeated, so cleanup needs no guard.
    EXPECT_EQ(fresh.SunplusCamera_Init(0, kDarreskR), 1);
    EXPECT_EQ(fresh.SunplusCamera_UnInit(), 0);
    EXPECT_EQ(fresh.SunplusCamera_UnInit(), 0);
}

TEST_F(CameraChipTest, RegisterFramesOnTheExtensionUnit)
{
    SunplusCamera camera;
    ASSERT_EQ(camera.SunplusCamera_Init(kVendor, kDarreskR), 0);
    // Initialisation reads the chip through the same unit; without clearing here the indices 0 to
    // 3 below would point at its requests.
    SimSdkEnvironment::bus->clearRequestLog();

    ASSERT_EQ(camera.SetASICRegister(kFocus, 0x10), 0);
    std::uint8_t value = 0;
    ASSERT_EQ(camera.GetASICRegister(kFocus, value), 0);
    EXPECT_EQ(value, 0x10);

    const auto log = chipRequests();
    // One register access takes two transfers, so one write and one read make four. This is an
    // ASSERT because the lines below index the log.
    ASSERT_EQ(log.size(), 4u);
    // Write: address on selector 2 (little-endian), then the byte on selector 3.
    EXPECT_EQ(log[0].request, 0x01);
    EXPECT_EQ(log[0].selector, 2);
    EXPECT_EQ(log[0].data, (std::vector<std::uint8_t> { 0x10, 0x05 }));
    EXPECT_EQ(log[1].selector, 3);
    EXPECT_EQ(log[1].data, (std::vector<std::uint8_t> { 0x10 }));
    // Read: address on selector 2, then GET_CUR of selector 3.
    EXPECT_EQ(log[2].data, (std::vector<std::uint8_t> { 0x10, 0x05 }));
    EXPECT_EQ(log[3].request, 0x81);
    EXPECT_EQ(log[3].selector, 3);
    EXPECT_EQ(log[3].length, 1);
    // In a class request to an interface, the high byte of wIndex holds the unit id and the low
    // byte the interface number.
    EXPECT_EQ(log[3].wIndex >> 8, SimCameraChip::kUnit);
}

TEST_F(CameraChipTest, FailedReadIsReportedAndKeepsTheCallersValue)
{
    SunplusCamera camera;
    ASSERT_EQ(camera.SunplusCamera_Init(kVendor, kDarreskR), 0);
    // Only one GET_CUR on selector 3 stalls. The address write on selector 2 still succeeds, so
    // the read fails in its second step, after the address bytes have been handled.
    SimFault fault = SimFault::stall();
    fault.unit = SimCameraChip::kUnit;
    fault.selector = 3;
    fault.request = 0x81;
    fault.remaining = 1;
    m_device->addFault(fault);
    std::uint8_t value = 0x77;
    EXPECT_LT(camera.GetASICRegister(kFocus, value), 0);
    // Not the address's low byte (0x10), which would read as a focus state.
    EXPECT_EQ(value, 0x77);
}

TEST_F(CameraChipTest, FocusStateAndModes)
{
    auto *focus = FixAutoFocusControllerMacOs::singleton();
    int state = -1;
    EXPECT_EQ(focus->getCurrentState(state), 0);
    EXPECT_EQ(state, 0x20);

    EXPECT_EQ(focus->setOnceAutoFocusMode(), 0);
    EXPECT_EQ(m_chip->registerValue(kFocus), 0x10);
    EXPECT_EQ(focus->setContinueAutoFocusMode(), 0);
    EXPECT_EQ(m_chip->registerValue(kFocus), 0x20);
    // Each mode change costs exactly one register write.
    EXPECT_EQ(m_chip->writes().size(), 2u);
}

TEST_F(CameraChipTest, FocusWaitPollsWhileBusyAndIsBounded)
{
    auto *focus = FixAutoFocusControllerMacOs::singleton();
    std::vector<std::chrono::milliseconds> sleeps;
    wyb::platform::Delays::setThreadSleeper(
        [&](std::chrono::milliseconds wait) { sleeps.push_back(wait); });

    // Three busy reads of 0x21 cause one sleep each, then 0x20 counts as settled and the mode is
    // written once. The sleeper records the 500 ms waits instead of spending them.
    m_chip->scriptFocusReads({ 0x21, 0x21, 0x21, 0x20 });
    EXPECT_EQ(focus->setOnceAutoFocusMode(), 0);
    EXPECT_EQ(sleeps.size(), 3u);
    EXPECT_EQ(sleeps.front(), std::chrono::milliseconds(500));
    EXPECT_EQ(m_chip->writes().size(), 1u);

    // Settled at once: no sleep.
    sleeps.clear();
    EXPECT_EQ(focus->setContinueAutoFocusMode(), 0);
    EXPECT_TRUE(sleeps.empty());

    // A chip that never settles: the wait ends after the bound and nothing is written.
    sleeps.clear();
    m_chip->clearWrites();
    // The script must be longer than kMaxBusyPasses; otherwise reads would fall back to the
    // register and the wait could end early.
    m_chip->scriptFocusReads(std::vector<std::uint8_t>(100, 0x11));
    EXPECT_EQ(focus->setOnceAutoFocusMode(), FixAutoFocusControllerMacOs::kStillBusy);
    EXPECT_EQ(int(sleeps.size()), FixAutoFocusControllerMacOs::kMaxBusyPasses);
    EXPECT_TRUE(m_chip->writes().empty());
}

TEST_F(CameraChipTest, UnreachableChipIsNotWrittenAndStateStays)
{
    SimFault fault = SimFault::stall();
    fault.unit = SimCameraChip::kUnit;
    fault.selector = 3;
    fault.request = 0x81;
    // No remaining count is set, so the stall also covers the second call below.
    m_device->addFault(fault);
    int state = -1;
    EXPECT_EQ(FixAutoFocusControllerMacOs::singleton()->getCurrentState(state),
        FixAutoFocusControllerMacOs::kUnreachable);
    EXPECT_EQ(state, -1);
    EXPECT_EQ(FixAutoFocusControllerMacOs::singleton()->setOnceAutoFocusMode(),
        FixAutoFocusControllerMacOs::kUnreachable);
    // Setting a mode reads the state first, and a failed read ends the call before the write.
    EXPECT_TRUE(m_chip->writes().empty());
}

TEST_F(CameraChipTest, AsynchronousModeReportsOnTheCallersThread)
{
    QObject context;
    // 1 stands for "not called yet"; the wait below ends when the callback replaces it.
    int result = 1;
    m_chip->scriptFocusReads({ 0x11, 0x10 });
    FixAutoFocusControllerMacOs::singleton()->setContinueAutoFocusModeAsync(
        &context, [&](int r) { result = r; });
    // qWaitFor keeps this thread's event loop running, which is needed for the callback to be
    // delivered here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return result != 1; }, 20000));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(m_chip->registerValue(kFocus), 0x20);

    // A context gone before the chip answers gets no call.
    bool called = false;
    {
        QObject gone;
        FixAutoFocusControllerMacOs::singleton()->setOnceAutoFocusModeAsync(
            &gone, [&](int) { called = true; });
    }
    // The first half left 0x20 in the register, so 0x10 proves that the second operation reached
    // the chip although its context was already destroyed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_chip->registerValue(kFocus) == 0x10; }, 20000));
    // Processes events a little longer, so that a callback queued just after the write would show
    // up before the check.
    QTest::qWait(50);
    EXPECT_FALSE(called);
}

} // namespace
