// The standard camera controller end to end against simulated cameras.
#include "UvcTestBus.h"

#include <wybsdk/WybDeviceController.h>

using namespace uvctest;
using namespace WYBSDK::Device::Controller;

namespace {

// Auto-exposure firmware of a camera that offers only some modes: SET_CUR of a
// mode it lacks stalls with "out of range".
class AeModes : public SimUnitHandler
{
public:
    explicit AeModes(std::uint8_t offered)
        : m_offered(offered)
    {}
    int handleRequest(SimUsbDevice &, const SimControlRequest &r) override
    {
        // Only writes to the AE mode control are judged; reads and other controls keep the
        // simulator's behaviour.
        if (r.selector != 0x02 || r.request != kUvcSetCur)
            return kNotHandled;
        // An offered mode is handed on with kNotHandled, so the simulator carries out the write as
        // usual. With m_offered 0x09, mode 2 gives 2 & 9 = 0 and is refused, while mode 8 passes.
        return (r.data[0] & m_offered) ? kNotHandled : -ERANGE;
    }

private:
    // Bit mask of the modes accepted, in the control's own encoding: 1 manual, 2 auto, 4 shutter
    // priority, 8 aperture priority.
    std::uint8_t m_offered;
};

class WybDeviceControllerTest : public UvcTestBus
{
protected:
    // Lists the SET_CUR requests that succeeded, in order, as selector and data. Refused writes
    // have a negative result and are left out. The unit is not recorded, so selector 0x02 may be
    // AE mode on the camera terminal or brightness on the processing unit.
    std::vector<std::pair<std::uint8_t, std::vector<std::uint8_t>>> writes() const
    {
        std::vector<std::pair<std::uint8_t, std::vector<std::uint8_t>>> out;
        for (const auto &r : bus->requestLog()) {
            if (r.request == kUvcSetCur && r.result >= 0)
                out.emplace_back(r.selector, r.data);
        }
        return out;
    }
};

TEST_F(WybDeviceControllerTest, LowLightRangeNeedsNoDevice)
{
    // A default record points at no camera and open() is never called, so this range has to come
    // from the controller itself.
    WYBSDK::Device::WybVideoSourceDevice none;
    WybDeviceController controller(none);
    WybDeviceControlRange range;
    // Preset to the opposite of the expected flag, to show that getRange fills it in.
    range.flags = Auto;
    ASSERT_EQ(controller.getRange(LowLightCompensation, range), 0);
    EXPECT_EQ(range.min, 0);
    EXPECT_EQ(range.max, 1);
    EXPECT_EQ(range.step, 1);
    EXPECT_EQ(range.defaultValue, 0);
    EXPECT_EQ(range.flags, Manual);
}

TEST_F(WybDeviceControllerTest, SettingsWithoutAutoModeAreManualOnly)
{
    const auto device = attach(webcam());
    WybDeviceController controller(record(*device));
    ASSERT_EQ(controller.open(), 0);
    bus->clearRequestLog();
    EXPECT_EQ(controller.setControlMode(Brightness, Auto), -1);
    EXPECT_TRUE(logged("Manual only."));
    EXPECT_TRUE(logged("Failed to set control mode [Brightness]."));
    // Counted after the refused call, so the comparison below concerns the manual request alone.
    const std::size_t before = writes().size();
    EXPECT_EQ(controller.setControlMode(Brightness, Manual), 0);
    EXPECT_EQ(writes().size(), before) << "no write for manual on a manual-only setting";
}

TEST_F(WybDeviceControllerTest, AutoExposureFallsBackToAperturePriority)
{
    struct Case
    {
        const char *what;
        std::uint8_t offered;
        std::vector<std::uint8_t> expectedWrites;
        int expected;
    };
    // Auto is tried as mode 2 first and then as mode 8. 0x03 accepts 2 at once; 0x09 refuses 2 and
    // accepts 8, so only the 8 shows among the successful writes; 0x01 refuses both and the call
    // fails with -13.
    const Case cases[] = {
        {"full auto offered", 0x03, {2}, 0},
        {"only aperture priority", 0x09, {8}, 0},
        {"neither", 0x01, {}, -13},
    };
    for (const Case &c : cases) {
        // Every round attaches a camera at the same bus and port, so the previous one has to go
        // first.
        bus->clear();
        const auto device = attach(webcam());
        // Unit 1 is the camera terminal, which owns the AE mode control.
        device->setUnitHandler(1, std::make_shared<AeModes>(c.offered));
        WybDeviceController controller(record(*device));
        ASSERT_EQ(controller.open(), 0);
        bus->clearRequestLog();
        EXPECT_EQ(controller.setControlMode(Exposure, Auto), c.expected) << c.what;
        std::vector<std::uint8_t> aeWrites;
        for (const auto &[selector, data] : writes()) {
            if (selector == 0x02)
                aeWrites.push_back(data.at(0));
        }
        EXPECT_EQ(aeWrites, c.expectedWrites) << c.what;
    }
}

TEST_F(WybDeviceControllerTest, ManualHueReappliesTheCurrentValue)
{
    const auto device = attach(webcam());
    // Starts with auto hue on (selector 0x10) and a hue of 300, stored low byte first as 2c 01.
    ASSERT_TRUE(device->setCurrent(2, 0x10, {1}));
    ASSERT_TRUE(device->setCurrent(2, 0x06, {0x2c, 0x01}));
    WybDeviceController controller(record(*device));
    ASSERT_EQ(controller.open(), 0);
    bus->clearRequestLog();
    ASSERT_EQ(controller.setControlMode(Hue, Manual), 0);
    const auto w = writes();
    // The order matters: auto hue is switched off first and the hue of 300 is written back second,
    // since a camera may reject a manual hue while auto is still on.
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0], std::make_pair(std::uint8_t{0x10}, std::vector<std::uint8_t>{0}));
    EXPECT_EQ(w[1], std::make_pair(std::uint8_t{0x06}, std::vector<std::uint8_t>{0x2c, 0x01}));
}

TEST_F(WybDeviceControllerTest, ExposureModesMapToAutoAndManual)
{
    const auto device = attach(webcam());
    WybDeviceController controller(record(*device));
    ASSERT_EQ(controller.open(), 0);
    // The flag tells who controls the exposure time. In mode 4, shutter priority, the user does,
    // so it counts as manual; in mode 8, aperture priority, the camera does, so it counts as auto.
    const std::pair<std::uint8_t, ControlFlag> cases[] = {{1, Manual}, {2, Auto}, {4, Manual}, {8, Auto}};
    for (const auto &[ae, expected] : cases) {
        ASSERT_TRUE(device->setCurrent(1, 0x02, {ae}));
        ControlFlag mode = Auto;
        ASSERT_EQ(controller.getControlMode(Exposure, mode), 0);
        EXPECT_EQ(mode, expected) << int(ae);
    }
    WybDeviceControlRange range;
    ASSERT_EQ(controller.getRange(Exposure, range), 0);
    EXPECT_EQ(range.flags, Auto | Manual);
    ASSERT_EQ(controller.getRange(Brightness, range), 0);
    EXPECT_EQ(range.min, -64);
    EXPECT_EQ(range.max, 64);
    // The range object still held Auto | Manual from the exposure query, so this also shows that
    // flags are replaced and not added to.
    EXPECT_EQ(range.flags, Manual);
}

TEST_F(WybDeviceControllerTest, SettingsOutsideTheTable)
{
    const auto device = attach(webcam());
    WybDeviceController controller(record(*device));
    ASSERT_EQ(controller.open(), 0);
    // 16 is outside the settings the controller knows, so its text is UNKNOWN.
    const auto unknown = static_cast<WybDeviceSetting>(16);
    int value = 0;
    EXPECT_EQ(controller.getValue(unknown, value), -2);
    EXPECT_EQ(controller.setControlMode(unknown, Manual), -2);
    EXPECT_TRUE(logged("Device Setting [UNKNOWN] is not supported."));
    WybDeviceControlRange range;
    // Unlike getValue and setControlMode, getRange succeeds for an unknown setting, so its return
    // code does not tell whether a setting exists.
    ASSERT_EQ(controller.getRange(unknown, range), 0);
    EXPECT_EQ(range.min, -64) << "the range of brightness";
}

TEST_F(WybDeviceControllerTest, OpenWithoutLocationAndReopen)
{
    const auto device = attach(webcam());
    auto r = record(*device);
    r.path.setString("nolocation");
    WybDeviceController controller(r);
    EXPECT_EQ(controller.open(), -6);
    EXPECT_TRUE(logged("Failed to open device"));
    // The failed first open leaves its control object behind, and a second open finds it and
    // returns 0. No camera is behind it, so getValue still answers -12, just as it does after
    // close().
    EXPECT_EQ(controller.open(), 0) << "the control object stays until close";
    int value = 0;
    EXPECT_EQ(controller.getValue(Brightness, value), -12);
    controller.close();
    EXPECT_EQ(controller.getValue(Brightness, value), -12);
    EXPECT_TRUE(logged("Device is not opened."));

    // A controller built from text that holds no location fails in the same way as a record
    // without one.
    WybDeviceController byText("anything");
    EXPECT_EQ(byText.open(), -6);
}

TEST_F(WybDeviceControllerTest, UnpluggedCameraAnswersMinusOneAndMinus13)
{
    const auto device = attach(webcam());
    WybDeviceController controller(record(*device));
    ASSERT_EQ(controller.open(), 0);
    int value = 0;
    ASSERT_EQ(controller.getValue(Brightness, value), 0);
    EXPECT_EQ(value, 0);
    // The camera goes away while the controller is still open.
    bus->remove(device);
    // A failed read shows in the value and not in the return code: getValue returns 0 and hands
    // out -1. A failed write is reported by the return code, -13.
    ASSERT_EQ(controller.getValue(Brightness, value), 0);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(controller.setValue(Brightness, 3), -13);
    EXPECT_TRUE(logged("Failed to set setting value [Brightness]."));
}

TEST_F(WybDeviceControllerTest, ModelRulesTakeSettingsAway)
{
    // A Belorn capture card (07CA:1311).
    const auto device = attach(webcam(0x07CA, 0x1311));
    WybDeviceController controller(record(*device));
    ASSERT_EQ(controller.open(), 0);
    bool supported = true;
    // The simulated camera's bitmap does offer focus, so the false comes from the rule for this
    // model; brightness is not affected by it.
    ASSERT_EQ(controller.isSupported(Focus, supported), 0);
    EXPECT_FALSE(supported);
    ASSERT_EQ(controller.isSupported(Brightness, supported), 0);
    EXPECT_TRUE(supported);

    // Switches auto focus on in the camera. The mode starts as Manual below, so Auto can only come
    // from the query.
    ASSERT_TRUE(device->setCurrent(1, 0x08, {1}));
    bus->clearRequestLog();
    ControlFlag mode = Manual;
    ASSERT_EQ(controller.getControlMode(Focus, mode), 0);
    EXPECT_EQ(mode, Auto) << "the model's false is not consulted for the mode";
    // Looks for a read of the auto focus control, to show that the mode was fetched from the
    // camera and not assumed.
    bool readAutoFocus = false;
    for (const auto &r : bus->requestLog())
        readAutoFocus = readAutoFocus || (r.request == kUvcGetCur && r.selector == 0x08);
    EXPECT_TRUE(readAutoFocus);
}

TEST_F(WybDeviceControllerTest, SettingTextsAreFixed)
{
    // Capitalisation differs between the texts ("White Balance", but "Power line frequency"), and
    // they also appear in log lines such as the ones checked above, so making them uniform would
    // change output. Values outside the enum, here -1, give UNKNOWN.
    EXPECT_EQ(WYBSDK::Utility::toString(WhiteBalance), "White Balance");
    EXPECT_EQ(WYBSDK::Utility::toString(PowerLineFrequency), "Power line frequency");
    EXPECT_EQ(WYBSDK::Utility::toString(LowLightCompensation), "Low light compensation");
    EXPECT_EQ(WYBSDK::Utility::toString(static_cast<WybDeviceSetting>(-1)), "UNKNOWN");
}

} // namespace
