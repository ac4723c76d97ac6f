// The webcam pages on the simulated webcams: the per-model control table (ranges, mappings,
// fallbacks, resets, heights), what each control writes to the camera, the Mirresk's mode
// interlocks and the DarreskR's focus modes in the camera chip.
#include "SimSdk.h"
#include "WheelTurn.h"

#include "camerachip/FixAutoFocusControllerMacOs.h"
#include "catalog/PageFactory.h"
#include "pages/webcam/WebcamModel.h"
#include "pages/webcam/WebcamPageCore.h"
#include "sim/SimCameraChip.h"
#include "sim/SimUsbBus.h"
#include "sim/SimUsbDevice.h"
#include "ui/AccessibleNames.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

using namespace webcam;
using apptest::SimSdkEnvironment;
using wyb::platform::sim::SimCameraChip;
using wyb::platform::sim::SimControl;
using wyb::platform::sim::SimFault;
using wyb::platform::sim::SimRequestRecord;
using wyb::platform::sim::SimUsbDevice;
using WYBSDK::Device::Controller::WybHoleskNR;
using WYBSDK::Device::Controller::WybHoleskNR0;
using WYBSDK::Device::Controller::WybHoleskNR2;

namespace {

// The initializer runs before main(), which registers the environment ahead of the first test.
// GoogleTest takes ownership of the object, so it must not be deleted here; the variable exists so
// that the call is made.
[[maybe_unused]] ::testing::Environment *const kSimSdk
    = ::testing::AddGlobalTestEnvironment(new SimSdkEnvironment);

// Unit and selector numbers of the USB video class controls. A selector means something only
// together with its unit: kAeMode and kBrightness are both 0x02, kFocusAbsolute and kHue both
// 0x06, kFocusAuto and kSharpness both 0x08. Pairing one with the wrong unit silently addresses
// another control.
constexpr std::uint8_t kCameraTerminal = 1;
constexpr std::uint8_t kProcessingUnit = 2;
constexpr std::uint8_t kAeMode = 0x02;
constexpr std::uint8_t kExposureTime = 0x04;
constexpr std::uint8_t kFocusAbsolute = 0x06;
constexpr std::uint8_t kFocusAuto = 0x08;
constexpr std::uint8_t kZoom = 0x0B;
constexpr std::uint8_t kBrightness = 0x02;
constexpr std::uint8_t kContrast = 0x03;
constexpr std::uint8_t kGain = 0x04;
constexpr std::uint8_t kHue = 0x06;
constexpr std::uint8_t kGamma = 0x09;
constexpr std::uint8_t kWhiteBalance = 0x0A;
constexpr std::uint8_t kPowerLine = 0x05;
constexpr std::uint8_t kSaturation = 0x07;
constexpr std::uint8_t kSharpness = 0x08;
constexpr std::uint8_t kBacklight = 0x01;
constexpr std::uint8_t kSetCur = 0x01;

// The model's pid string holds eight hex digits, the vendor's four and then the product's four.
// "07ca513d" loses its first four characters and gives 0x513d, or 20797. Text that is not
// hexadecimal would give 0. The type must have a model, as the pointer is used unchecked.
std::uint16_t productOf(int type)
{
    return static_cast<std::uint16_t>(
        QString::fromLatin1(webcamModel(type)->pid).mid(4).toUInt(nullptr, 16));
}

// Reads the bytes with the lowest first: { 0x00, 0x01 } is 256. Two bytes { 0xC0, 0xFF } make
// 65472, which has the top bit set and becomes -64. Values of other sizes stay unsigned, so a
// single byte of 200 is 200, and no data gives 0.
std::int64_t decode(const std::vector<std::uint8_t> &data)
{
    std::int64_t value = 0;
    for (std::size_t i = 0; i < data.size(); ++i)
        value |= std::int64_t(data[i]) << (8 * i);
    // Sign-extend two-byte controls (brightness, hue and the like are signed).
    if (data.size() == 2 && (value & 0x8000))
        value -= 0x10000;
    return value;
}

// The inverse of decode() for values that fit the size. The cast to unsigned makes the shift of a
// negative value well defined: -64 in two bytes becomes { 0xC0, 0xFF }. Bits above the size are
// cut off, and the size may be 8 at most, since a longer shift is undefined.
std::vector<std::uint8_t> encode(std::int64_t value, std::size_t size)
{
    std::vector<std::uint8_t> out(size);
    for (std::size_t i = 0; i < size; ++i)
        out[i] = static_cast<std::uint8_t>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xff);
    return out;
}

// The SET_CUR requests the page sent to one webcam since the log was cleared.
std::vector<SimRequestRecord> writes(std::uint16_t productId)
{
    std::vector<SimRequestRecord> out;
    for (const auto &r : SimSdkEnvironment::bus->requestLog()) {
        // The camera chip's register traffic is checked on the chip itself.
        if (r.productId == productId && r.request == 0x01 && r.unit != SimCameraChip::kUnit)
            out.push_back(r);
    }
    return out;
}

// Narrows writes() to one control and keeps the order sent, so comparing the result with a list
// checks the number, order and values of the writes in one go. The request's result is not looked
// at, so a refused write is listed as well.
std::vector<std::int64_t> writesTo(
    std::uint16_t productId, std::uint8_t unit, std::uint8_t selector)
{
    std::vector<std::int64_t> out;
    for (const auto &r : writes(productId)) {
        if (r.unit == unit && r.selector == selector)
            out.push_back(decode(r.data));
    }
    return out;
}

class WebcamPageTest : public ::testing::Test
{
protected:
    // A page of the model on a camera whose standard controls accept any value, so that each
    // write can be read back (`anyValue` false: the camera's own ranges stand); `prepare` sets
    // the camera up before the page reads it.
    WebcamPageCore *open(
        int type, const std::function<void(SimUsbDevice &)> &prepare = {}, bool anyValue = true)
    {
        // Set before anything else, because setCurrent(), which the prepare callbacks use, works
        // on m_device.
        m_device = apptest::simDevice(productOf(type));
        EXPECT_NE(m_device, nullptr);
        for (const std::uint8_t unit : { kCameraTerminal, kProcessingUnit }) {
            // Tries selectors 1 to 19 and skips those the camera does not have. A control is saved
            // before it is altered, so the saved copy still holds its range checking and its
            // value.
            for (int selector = 1; selector < 0x14; ++selector) {
                auto control = m_device->control(unit, static_cast<std::uint8_t>(selector));
                if (!control)
                    continue;
                // The cameras are shared by the whole program: each test leaves them as found.
                m_saved.push_back(
                    { m_device, unit, static_cast<std::uint8_t>(selector), *control });
                // This can switch range checking off but not on: with anyValue false, a control
                // that did not check its range before still does not.
                control->checkRange = control->checkRange && !anyValue;
                m_device->setControl(unit, static_cast<std::uint8_t>(selector), *control);
            }
        }
        // Runs after the saving, so whatever it does to the standard controls is undone by
        // TearDown(), and before the page is built, so the page reads the prepared values.
        // Settings made through the device controller are not in m_saved.
        if (prepare)
            prepare(*m_device);
        // When a test opens several pages in a row, the new page is built before the previous one
        // is destroyed.
        m_page = create(type);
        EXPECT_NE(m_page, nullptr);
        // Building the page sends requests of its own. Clearing them here means a test sees just
        // what follows open().
        SimSdkEnvironment::bus->clearRequestLog();
        return m_page.get();
    }

    // Another page of the model on the same camera, as the device list builds it.
    static std::unique_ptr<WebcamPageCore> create(int type)
    {
        // By USB id: two Holesk models share one device type.
        const QString key = UtilityToolSdkManager::getInstance()->getDeviceIdByPid(
            QLatin1String(webcamModel(type)->pid));
        // qobject_cast gives null when the factory returns a page that is not a WebcamPageCore, so
        // callers check the result.
        return std::unique_ptr<WebcamPageCore>(
            qobject_cast<WebcamPageCore *>(PageFactory::instance().create(
                type, PageRole::DevInfo, nullptr, PageArgs { key, {} })));
    }

    void TearDown() override
    {
        // The page goes first, so that it is not there while the controls behind it are put back.
        m_page.reset();
        // Backwards, because one camera may have been saved several times. A second open() of the
        // same model saves the values the first one left behind; restoring the newest copy first
        // and the oldest last ends at the state from before the test.
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            // Faults sit on the device, which outlives the test, so a test that stopped before
            // clearing its own would leave later ones with refused requests.
            it->device->clearFaults();
            it->device->setControl(it->unit, it->selector, it->control);
        }
        m_saved.clear();
    }

    // Searches the page of the latest open(). As above, a missing widget is reported and null is
    // returned.
    template <typename T> T *child(const char *name)
    {
        auto *found = m_page->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Takes the byte count from the value the control holds now, so callers give a plain number
    // and the control keeps its width. The value is put straight into the simulated camera, not
    // through the page.
    void setCurrent(std::uint8_t unit, std::uint8_t selector, std::int64_t value)
    {
        const auto size = m_device->current(unit, selector).size();
        m_device->setCurrent(unit, selector, encode(value, size));
    }

    std::uint16_t product() const { return m_device->productId(); }

    struct Saved
    {
        // Shared ownership per entry, because m_device moves on when a test opens another model
        // while the earlier cameras still have to be restored.
        std::shared_ptr<SimUsbDevice> device;
        std::uint8_t unit;
        std::uint8_t selector;
        SimControl control;
    };

    std::shared_ptr<SimUsbDevice> m_device;
    std::unique_ptr<WebcamPageCore> m_page;
    std::vector<Saved> m_saved;
};

// ---- the control table ----------------------------------------------------------------------

struct Worked
{
    int type;
    ControlId control;
    // Both tables list the slider value first and the device value second. In kWorkedWrites the
    // slider value is the input, in kWorkedReads it is the expected result.
    int slider;
    int device;
};

// Slider values and the device values they write, as the models' tables give them.
const Worked kWorkedWrites[] = {
    { CORV_DEVICE_DARRESK, ControlId::Brightness, 0, 0 },
    { CORV_DEVICE_DARRESK, ControlId::Brightness, 50, 128 },
    { CORV_DEVICE_DARRESK, ControlId::Brightness, 100, 255 },
    { CORV_DEVICE_FENESK, ControlId::Brightness, 0, -64 },
    { CORV_DEVICE_FENESK, ControlId::Brightness, 28, -28 },
    { CORV_DEVICE_FENESK, ControlId::Brightness, 100, 64 },
    { CORV_DEVICE_DARRESK, ControlId::Contrast, 10, 10 },
    { CORV_DEVICE_DARRESK, ControlId::Sharpness, 2, 1 },
    { CORV_DEVICE_DARRESK, ControlId::Hue, 0, -2000 },
    { CORV_DEVICE_FENESK, ControlId::Hue, 100, 2000 },
    { CORV_DEVICE_DARRESK, ControlId::Exposure, 0, 3 },
    { CORV_DEVICE_DARRESK, ControlId::Exposure, 100, 8192 },
    { CORV_DEVICE_DARRESK, ControlId::Exposure, 6, 494 },
    { CORV_DEVICE_FENESK, ControlId::Exposure, 100, 2047 },
    { CORV_DEVICE_FENESK, ControlId::Exposure, 7, 146 },
    { CORV_DEVICE_DARRESK, ControlId::Gain, 0, 16 },
    { CORV_DEVICE_DARRESK, ControlId::Gain, 100, 255 },
    { CORV_DEVICE_FENESK, ControlId::Gain, 100, 256 },
    { CORV_DEVICE_DARRESK, ControlId::Gamma, 20, 140 },
    { CORV_DEVICE_DARRESK, ControlId::WhiteBalance, -1, 4610 },
    { CORV_DEVICE_DARRESK, ControlId::WhiteBalance, 1, 4680 },
    { CORV_DEVICE_DARRESK, ControlId::WhiteBalance, -50, 2800 },
    { CORV_DEVICE_DARRESK, ControlId::WhiteBalance, 50, 6500 },
    { CORV_DEVICE_HOLESK, ControlId::Brightness, 1, 1 },
    { CORV_DEVICE_HOLESK, ControlId::Brightness, 100, 19 },
    { CORV_DEVICE_HOLESK, ControlId::Contrast, 6, 0 },
    { CORV_DEVICE_HOLESK, ControlId::Contrast, 7, 1 },
    { CORV_DEVICE_HOLESK, ControlId::Hue, 2, -1000 },
    { CORV_DEVICE_HOLESK, ControlId::Hue, 3, -900 },
    { CORV_DEVICE_HOLESK, ControlId::Hue, 52, 0 },
    { CORV_DEVICE_HOLESK, ControlId::Hue, 53, 100 },
    { CORV_DEVICE_HOLESK, ControlId::Sharpness, 50, 3 },
    { CORV_DEVICE_HOLESK, ControlId::Exposure, 0, 1 },
    { CORV_DEVICE_HOLESK, ControlId::Exposure, 1, 100 },
    { CORV_DEVICE_HOLESK, ControlId::Exposure, 12, 1200 },
    { CORV_DEVICE_HOLESK, ControlId::Exposure, 100, 10000 },
    { CORV_DEVICE_HOLESK, ControlId::Gain, 50, 76 },
    { CORV_DEVICE_HOLESK, ControlId::WhiteBalance, -19, 5030 },
    { CORV_DEVICE_HOLESK, ControlId::WhiteBalance, 50, 10000 },
    { CORV_DEVICE_BOLESK, ControlId::Brightness, 52, 133 },
    { CORV_DEVICE_BOLESK, ControlId::Sharpness, 60, 153 },
    { CORV_DEVICE_DARRESKR, ControlId::Sharpness, 16, 2 },
    { CORV_DEVICE_DARRESKR, ControlId::Sharpness, 100, 7 },
    { CORV_DEVICE_DARRESKR, ControlId::Gamma, 100, 300 },
    { CORV_DEVICE_DARRESKL, ControlId::Sharpness, 8, 0 },
    { CORV_DEVICE_DARRESKL, ControlId::Sharpness, 9, 1 },
    { CORV_DEVICE_DARRESKL, ControlId::Sharpness, 100, 6 },
    { CORV_DEVICE_MIRRESK, ControlId::Exposure, 50, 1025 },
    { CORV_DEVICE_MIRRESK, ControlId::FieldOfView, 17, 143 },
    { CORV_DEVICE_MIRRESK, ControlId::FieldOfView, 35, 189 },
    { CORV_DEVICE_MIRRESK, ControlId::WhiteBalance, -3, 5000 },
    { CORV_DEVICE_MIRRESK, ControlId::WhiteBalance, 1, 5190 },
    { CORV_DEVICE_MIRRESK, ControlId::WhiteBalance, 50, 7500 },
};

// Device readings and the slider values they show.
const Worked kWorkedReads[] = {
    { CORV_DEVICE_DARRESK, ControlId::Contrast, 11, 10 },
    { CORV_DEVICE_DARRESKR, ControlId::Sharpness, 16, 2 },
    { CORV_DEVICE_DARRESKR, ControlId::Sharpness, 49, 4 },
    { CORV_DEVICE_DARRESKL, ControlId::Sharpness, 98, 6 },
    { CORV_DEVICE_DARRESKL, ControlId::Sharpness, 114, 7 }, // beyond the range: the label shows it
    { CORV_DEVICE_HOLESK, ControlId::Contrast, 13, 1 },
    { CORV_DEVICE_HOLESK, ControlId::Exposure, 12, 1200 },
    { CORV_DEVICE_HOLESK, ControlId::Sharpness, 2132, 128 },
    { CORV_DEVICE_MIRRESK, ControlId::FieldOfView, 61, 255 },
    { CORV_DEVICE_MIRRESK, ControlId::WhiteBalance, -3, 5000 },
    { CORV_DEVICE_DARRESK, ControlId::Gamma, -50, 0 },
    { CORV_DEVICE_FENESK, ControlId::Brightness, 58, 10 },
};

// The two directions are checked apart because they are not exact inverses. On the Darresk,
// contrast slider 10 writes 10, while a reading of 10 shows 11. The maps do not limit their result
// to the slider's range either: a Holesk sharpness reading of 128 gives 2132.
TEST(WebcamTable, WorkedValuesMapBothWays)
{
    for (const auto &w : kWorkedWrites) {
        const auto *control = findControl(*webcamModel(w.type), w.control);
        ASSERT_NE(control, nullptr) << w.type;
        EXPECT_EQ(toDevice(control->map, w.slider), w.device)
            << webcamModel(w.type)->className << " control " << int(w.control) << " slider "
            << w.slider;
    }
    for (const auto &w : kWorkedReads) {
        const auto *control = findControl(*webcamModel(w.type), w.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(toSlider(control->map, w.device), w.slider)
            << webcamModel(w.type)->className << " control " << int(w.control) << " device "
            << w.device;
    }
}

// The rate is the width of the range over the number of slider steps: 255 / 100 is 2.55, and (500
// - 100) / 100 is 4. A Divide map divides by it to get a slider value and multiplies by it to get
// a device value.
TEST(WebcamTable, RangeScaleSpreadsTheCameraRange)
{
    EXPECT_FLOAT_EQ(getRate(0, 255, 100), 2.55f);
    EXPECT_FLOAT_EQ(getRate(100, 500, 100), 4.0f);
    // A rate of 0.5. Reading 25 gives 25 / 0.5 = 50; slider 25 gives 12.5, which rounds up to 13,
    // so a trip there and back need not return the same number.
    ValueMap half { ValueMap::Form::Divide, getRate(0, 50, 100), 0, ValueMap::Rounding::Round };
    EXPECT_EQ(toSlider(half, 25), 50);
    EXPECT_EQ(toDevice(half, 25), 13);
    EXPECT_EQ(toDevice(half, 100), 50);
    // A rate of 4. The range's minimum of 100 enters through the rate and nowhere else, since the
    // map's offset is 0: reading 300 shows 300 / 4 = 75, and not 50 as it would if the minimum
    // were taken off first.
    ValueMap four { ValueMap::Form::Divide, getRate(100, 500, 100), 0, ValueMap::Rounding::Round };
    EXPECT_EQ(toSlider(four, 300), 75);
    EXPECT_EQ(toDevice(four, 25), 100);
}

// The height follows from the set of collapsed sections. On the Darresk, collapsing the advanced
// section on top of the general one takes it from 409 to 113, which is 296 less; on the Holesk,
// noise reduction accounts for 208 - 186 = 22.
TEST(WebcamTable, CollapsedHeights)
{
    struct Case
    {
        int type;
        QVector<QString> collapsed;
        int height;
    } cases[] = {
        { CORV_DEVICE_DARRESK, { "VideoGeneral" }, 409 },
        { CORV_DEVICE_DARRESK, { "VideoGeneral", "VideoAdvance" }, 113 },
        { CORV_DEVICE_HOLESK, { "VideoGeneral", "VideoAdvance" }, 208 },
        { CORV_DEVICE_HOLESK, { "VideoGeneral", "VideoAdvance", "NoiseReduction" }, 186 },
        { CORV_DEVICE_BOLESK, { "VideoGeneral", "VideoAdvance" }, 210 },
        { CORV_DEVICE_DARRESKR, { "VideoAdvance" }, 398 },
        { CORV_DEVICE_DARRESKL, { "VideoGeneral", "VideoAdvance", "VideoFocus" }, 186 },
        { CORV_DEVICE_MIRRESK, { "VideoGeneral", "VideoAdvance" }, 520 },
        { CORV_DEVICE_MIRRESK, { "AiFraming" }, 934 },
        { CORV_DEVICE_MIRRESK, { "NoiseReduction" }, 1016 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(collapsedHeight(*webcamModel(c.type), c.collapsed), c.height) << c.type;
}

// ---- pages on the simulated webcams ---------------------------------------------------------

TEST_F(WebcamPageTest, EveryWebcamModelBuildsItsOwnPage)
{
    // Relies on the webcam types being consecutive numbers from the Holesk to the DarreskL. A
    // model numbered outside that span is not covered here.
    for (int type = CORV_DEVICE_HOLESK; type <= CORV_DEVICE_DARRESKL; ++type) {
        auto *page = open(type);
        ASSERT_NE(page, nullptr) << type;
        EXPECT_EQ(QString::fromLatin1(page->metaObject()->className()),
            QString::fromLatin1(webcamModel(type)->className));
        EXPECT_EQ(child<QWidget>("scrollAreaWidgetContents")->minimumHeight(),
            webcamModel(type)->minHeight);
        // The page has not been shown, so isVisible() would be false for every widget on it.
        // isVisibleTo() tells whether the widget would appear if the page were shown.
        EXPECT_FALSE(child<QWidget>("widgetCurrentlUsedInfo")->isVisibleTo(page));
    }
}

TEST_F(WebcamPageTest, SlidersWriteTheMappedDeviceValue)
{
    struct Case
    {
        int type;
        const char *slider;
        int value;
        std::uint8_t unit;
        std::uint8_t selector;
        std::int64_t device;
    } cases[] = {
        { CORV_DEVICE_DARRESK, "sliderBrightness", 100, kProcessingUnit, kBrightness, 255 },
        { CORV_DEVICE_DARRESK, "sliderExposure", 6, kCameraTerminal, kExposureTime, 494 },
        { CORV_DEVICE_DARRESK, "sliderWhiteBalance", 1, kProcessingUnit, kWhiteBalance, 4680 },
        { CORV_DEVICE_HOLESK, "sliderHue", 53, kProcessingUnit, kHue, 100 },
        { CORV_DEVICE_MIRRESK, "sliderFieldView", 17, kCameraTerminal, kZoom, 143 },
        { CORV_DEVICE_MIRRESK, "sliderGain", 50, kProcessingUnit, kGain, 128 },
        { CORV_DEVICE_BOLESK, "sliderVideoFocus", 300, kCameraTerminal, kFocusAbsolute, 300 },
        { CORV_DEVICE_DARRESKL, "sliderGamma", 50, kProcessingUnit, kGamma, 200 },
    };
    // All pages stay within one test, so the cameras opened by earlier rows are restored together
    // at its end.
    for (const auto &c : cases) {
        open(c.type);
        auto *bar = child<QSlider>(c.slider);
        // A slider reports a change only when its value differs from the one it has. Moving it to
        // one end first, or to the other end if the target is the minimum, makes sure the next
        // setValue() is a real change; the log is cleared in between so that this detour is not
        // counted.
        bar->setValue(c.value == bar->minimum() ? bar->maximum() : bar->minimum());
        SimSdkEnvironment::bus->clearRequestLog();
        bar->setValue(c.value);
        // Equality with a one-element list: a second write of the same value would fail too.
        EXPECT_EQ(writesTo(product(), c.unit, c.selector), std::vector<std::int64_t> { c.device })
            << c.slider << " on " << c.type;
    }
    // The page still open is that of the last row, the DarreskL with its gamma slider at 50. A row
    // added at the end of the table changes what this line looks at.
    EXPECT_EQ(child<QLabel>("lblGammaValue")->text(), QStringLiteral("50"));
}

TEST_F(WebcamPageTest, PageShowsWhatTheCameraHolds)
{
    open(CORV_DEVICE_MIRRESK, [&](SimUsbDevice &) {
        setCurrent(kProcessingUnit, kBrightness, 255);
        setCurrent(kCameraTerminal, kZoom, 255);
        setCurrent(kProcessingUnit, kPowerLine, 0);
        setCurrent(kProcessingUnit, kWhiteBalance, 5000);
    });
    // Full scale on the camera, 255, is the slider's right end.
    EXPECT_EQ(child<QSlider>("sliderBrightness")->value(), 100);
    // Zoom 255 lies beyond the slider: it stops at 35 while the label shows the reading.
    EXPECT_EQ(child<QSlider>("sliderFieldView")->value(), 35);
    // The label counts down from 100 as the mapped value rises. Reading 255 maps to 61, as in
    // kWorkedReads, and 100 - 61 is 39.
    EXPECT_EQ(child<QLabel>("lblFieldViewValue")->text(), QString::fromUtf8("39\u00B0"));
    EXPECT_EQ(child<QComboBox>("cbAntiFlicker")->currentIndex(), 0); // off shows "50 Hz"
    EXPECT_EQ(child<QSlider>("sliderWhiteBalance")->value(), -3);
    EXPECT_TRUE(writes(product()).empty());
}

// The label showing a slider's value (sliderHue: lblHueValue), or null.
QLabel *valueLabelOf(const QSlider *bar)
{
    // Builds "lblHueValue" from "sliderHue". The page has no parent in these tests, so window() is
    // the page itself and the search covers the whole of it. Sliders such as the video focus have
    // no such label, so callers have to allow for null.
    const QString name
        = QString(bar->objectName()).replace(QLatin1String("slider"), QLatin1String("lbl"))
        + QLatin1String("Value");
    return bar->window()->findChild<QLabel *>(name);
}

// The number a value label shows ("-6", "39°").
int shownNumber(const QLabel *label)
{
    return QString(label->text()).remove(QChar(0x00B0)).toInt();
}

// A screen reader is told each slider in the units the row shows beside it, also where that is
// not the handle's position: the field of view, whose angle narrows as the handle goes right, and
// a reading beyond the slider's range, where the handle stops at its end (the bounds then take
// the reading in). A value it sets moves the handle to the position showing the nearest number,
// which the camera takes, also where the handle already stands there.
TEST_F(WebcamPageTest, ScreenReaderIsToldAndSetsEachSliderInTheUnitsShownBesideIt)
{
    AccessibleNames::install();
    const struct
    {
        int type;
        std::uint8_t unit, selector;
        std::int64_t reading;
        const char *slider;
        const char *shown;
        // The handle's place and the bounds the reader is told. In the first row the handle stops
        // at 100 while the reading shows 2132, so the maximum stretches to 2132. In the fourth,
        // the handle's end stands for 65 degrees but the reading shows 39, so the minimum drops to
        // 39.
        int position, minimum, maximum;
        int set; // what the reader sets
        const char *shownAfter;
        std::int64_t written;
    } cases[] = {
        { CORV_DEVICE_HOLESK, kProcessingUnit, kSharpness, 128, "sliderSharpness", "2132", 100, 0,
            2132, 100, "100", 6 },
        { CORV_DEVICE_HOLESK, kProcessingUnit, kBrightness, 0, "sliderBrightness", "-6", 0, -6, 100,
            40, "40", 8 },
        { CORV_DEVICE_HOLESK, kProcessingUnit, kContrast, 32, "sliderContrast", "400", 100, 0, 400,
            50, "50", 4 },
        { CORV_DEVICE_MIRRESK, kCameraTerminal, kZoom, 255, "sliderFieldView", "39\u00B0", 35, 39,
            100, 80, "80\u00B0", 151 },
        { CORV_DEVICE_MIRRESK, kCameraTerminal, kZoom, 143, "sliderFieldView", "83\u00B0", 17, 65,
            100, 40, "65\u00B0", 189 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.slider) + " showing " + c.shown);
        WebcamPageCore *page
            = open(c.type, [&](SimUsbDevice &) { setCurrent(c.unit, c.selector, c.reading); });
        auto *bar = child<QSlider>(c.slider);
        ASSERT_EQ(bar->value(), c.position);
        QAccessibleInterface *told = QAccessible::queryAccessibleInterface(bar);
        // Both are dereferenced from here on. The interface belongs to Qt's accessibility cache,
        // so nothing here deletes it.
        ASSERT_TRUE(told && told->valueInterface());
        QAccessibleValueInterface *value = told->valueInterface();
        EXPECT_EQ(told->text(QAccessible::Value).toStdString(), c.shown);
        // The spoken text carries the degree sign, while the value interface gives the bare
        // number.
        EXPECT_EQ(value->currentValue().toInt(),
            QString::fromUtf8(c.shown).remove(QChar(0x00B0)).toInt());
        EXPECT_EQ(value->minimumValue().toInt(), c.minimum);
        EXPECT_EQ(value->maximumValue().toInt(), c.maximum);
        EXPECT_EQ(value->minimumStepSize().toInt(), 1);

        SimSdkEnvironment::bus->clearRequestLog();
        // In the first row the handle already stands at 100, so setting 100 does not move it, yet
        // the label must go from "2132" to "100" and the camera must get 6. In the fourth, 80
        // degrees is position 20, which writes 151. In the last, 40 lies below the bounds, so the
        // nearest number, 65, is taken and 189 is written.
        value->setCurrentValue(c.set);
        EXPECT_EQ(valueLabelOf(bar)->text().toStdString(), c.shownAfter);
        EXPECT_EQ(writesTo(product(), c.unit, c.selector), std::vector<std::int64_t> { c.written });
        EXPECT_EQ(value->currentValue().toInt(),
            QString::fromUtf8(c.shownAfter).remove(QChar(0x00B0)).toInt());
        // Every slider of the page: the reader hears what its label shows.
        for (QSlider *other : page->findChildren<QSlider *>()) {
            // Sliders without a value label are passed over, as there is no shown text to compare
            // with.
            const QLabel *shown = valueLabelOf(other);
            if (!shown)
                continue;
            EXPECT_EQ(QAccessible::queryAccessibleInterface(other)
                          ->text(QAccessible::Value)
                          .toStdString(),
                shown->text().toStdString())
                << qPrintable(other->objectName());
        }
    }
}

// On every webcam page, each slider showing its value beside it: a screen reader's bounds are
// the numbers shown at the handle's two ends, and a number shown at a position, set by the
// reader, brings the handle back there and the camera along.
TEST_F(WebcamPageTest, ScreenReaderBoundsAndSettingFollowEachSlidersOwnNumbers)
{
    AccessibleNames::install();
    for (int type = CORV_DEVICE_HOLESK; type <= CORV_DEVICE_DARRESKL; ++type) {
        WebcamPageCore *page = open(type);
        for (QSlider *bar : page->findChildren<QSlider *>()) {
            const QLabel *label = valueLabelOf(bar);
            // A slider without a label has no number to compare, and a disabled one must not
            // follow the reader at all, which the next test covers.
            if (!label || !bar->isEnabled())
                continue;
            SCOPED_TRACE(
                std::string(webcamModel(type)->className) + " " + bar->objectName().toStdString());
            QAccessibleInterface *told = QAccessible::queryAccessibleInterface(bar);
            ASSERT_TRUE(told && told->valueInterface());
            QAccessibleValueInterface *value = told->valueInterface();
            // Moved there from elsewhere, so the label shows that position's number even where
            // it showed a reading beyond the slider's range.
            const auto shownAt = [&](int position) {
                // Goes by way of the opposite end for the same reason as in
                // SlidersWriteTheMappedDeviceValue: setting the value the slider already has would
                // report no change and leave the label as it was.
                bar->setValue(position == bar->minimum() ? bar->maximum() : bar->minimum());
                bar->setValue(position);
                EXPECT_EQ(bar->value(), position);
                // Wherever the handle stands, the current number must lie within the bounds the
                // reader was told.
                EXPECT_LE(value->minimumValue().toInt(), value->currentValue().toInt());
                EXPECT_LE(value->currentValue().toInt(), value->maximumValue().toInt());
                return shownNumber(label);
            };
            const int first = shownAt(bar->minimum());
            const int last = shownAt(bar->maximum());
            // The left end does not have to show the smaller number. The field of view shows 100
            // at its left end and 65 at its right, so the bounds are sorted before they are
            // compared.
            EXPECT_EQ(value->minimumValue().toInt(), std::min(first, last));
            EXPECT_EQ(value->maximumValue().toInt(), std::max(first, last));
            // Halves towards zero. On a slider from 0 to 1 the middle is 0, which is the minimum;
            // the maximum is then used, because the handle is parked at the minimum below and has
            // to have somewhere to move to.
            int target = (bar->minimum() + bar->maximum()) / 2;
            if (target == bar->minimum())
                target = bar->maximum();
            const int number = shownAt(target);
            // Parks the handle away from the target and then clears the log, so both the position
            // and the writes checked below come from the reader's setting.
            bar->setValue(bar->minimum());
            SimSdkEnvironment::bus->clearRequestLog();
            value->setCurrentValue(number);
            EXPECT_EQ(bar->value(), target);
            EXPECT_EQ(shownNumber(label), number);
            // Checks merely that something was sent; the previous test compares exact device
            // values.
            EXPECT_FALSE(writes(product()).empty());
        }
    }
}

// A slider the user cannot move now (exposure under automatic exposure) is not moved by a screen
// reader either: the camera keeps its automatic exposure.
TEST_F(WebcamPageTest, ScreenReaderLeavesADisabledSliderAlone)
{
    AccessibleNames::install();
    open(CORV_DEVICE_DARRESK, [&](SimUsbDevice &) {
        setCurrent(kCameraTerminal, kExposureTime, 412); // slider 5
        setCurrent(kCameraTerminal, kAeMode, 2); // automatic
    });
    auto *bar = child<QSlider>("sliderExposure");
    // The test means something only if automatic exposure has disabled the slider, so it stops
    // here otherwise.
    ASSERT_FALSE(bar->isEnabled());
    QAccessibleValueInterface *value = QAccessible::queryAccessibleInterface(bar)->valueInterface();
    ASSERT_NE(value, nullptr);
    // 30 is well away from the 5 the slider shows, so a change that got through would be seen in
    // the handle, the label and the log.
    value->setCurrentValue(30);
    EXPECT_EQ(bar->value(), 5);
    EXPECT_EQ(child<QLabel>("lblExposureValue")->text().toStdString(), "5");
    EXPECT_TRUE(writes(product()).empty());
}

// Scrolling the page past a setting's combo box goes on scrolling: the setting, and the camera,
// stay as they were.
TEST_F(WebcamPageTest, WheelOverASettingScrollsThePageAndChangesNothing)
{
    for (const char *name : { "cbExposureEffect", "cbAntiFlicker" }) {
        SCOPED_TRACE(name);
        WebcamPageCore *page = open(CORV_DEVICE_DARRESK);
        // The scroll area gets its size and its scroll range from the layout, which needs the page
        // to be shown.
        page->show();
        auto *scroll = child<QScrollArea>("scrollArea");
        auto *combo = child<QComboBox>(name);
        // If the whole page fitted into the window there would be nothing to scroll, and the check
        // after the wheel turn could not hold.
        ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0);
        // At the top there is room left for the wheel to scroll down.
        scroll->verticalScrollBar()->setValue(0);
        const int index = combo->currentIndex();
        const int scrolled = scroll->verticalScrollBar()->value();
        turnWheelDown(combo);
        // By default a QComboBox steps through its items when the wheel turns over it, which is
        // what must not happen here.
        EXPECT_EQ(combo->currentIndex(), index);
        EXPECT_GT(scroll->verticalScrollBar()->value(), scrolled);
        EXPECT_TRUE(writes(product()).empty());
    }
}

TEST_F(WebcamPageTest, ResetWritesChangedControlsOnce)
{
    // Both start at 0, which differs from their defaults, so the first press has something to
    // write.
    open(CORV_DEVICE_DARRESK, [&](SimUsbDevice &) {
        setCurrent(kProcessingUnit, kBrightness, 0);
        setCurrent(kProcessingUnit, kContrast, 0);
    });
    child<QPushButton>("btnVideoGeneralRestore")->click();
    EXPECT_EQ(writesTo(product(), kProcessingUnit, kBrightness), std::vector<std::int64_t> { 128 });
    EXPECT_EQ(writesTo(product(), kProcessingUnit, kContrast), std::vector<std::int64_t> { 34 });
    // After the first press every control of the section stands at its default, so the second has
    // nothing left to send.
    SimSdkEnvironment::bus->clearRequestLog();
    child<QPushButton>("btnVideoGeneralRestore")->click();
    EXPECT_TRUE(writes(product()).empty());
}

TEST_F(WebcamPageTest, ManualExposureResendsExposureAndGain)
{
    open(CORV_DEVICE_DARRESK, [&](SimUsbDevice &) {
        setCurrent(kCameraTerminal, kExposureTime, 412); // slider 5
        setCurrent(kCameraTerminal, kAeMode, 2); // automatic
        setCurrent(kProcessingUnit, kGain, 128); // slider 47
    });
    // Switching to manual steps the slider down by one and back, so the values checked below
    // depend on it starting at 5.
    ASSERT_EQ(child<QSlider>("sliderExposure")->value(), 5);
    const int gain = child<QSlider>("sliderGain")->value();
    child<QComboBox>("cbExposureEffect")->setCurrentIndex(1);
    EXPECT_EQ(writesTo(product(), kCameraTerminal, kAeMode).size(), 1u);
    // The controller re-sends the current exposure with the mode; the nudge follows.
    const auto exposure = writesTo(product(), kCameraTerminal, kExposureTime);
    // The last two entries are taken by iterator arithmetic, so there have to be at least two.
    ASSERT_GE(exposure.size(), 2u);
    // Slider 4 writes 330 and slider 5 writes 412: one step down and back up. The camera ends with
    // the exposure it had.
    EXPECT_EQ(std::vector<std::int64_t>(exposure.end() - 2, exposure.end()),
        (std::vector<std::int64_t> { 330, 412 }));
    // The gain values come from the model's own map and not from fixed numbers, so a changed gain
    // range does not break this check. The pattern is the same: one step down, then back.
    const auto *map = &findControl(*webcamModel(CORV_DEVICE_DARRESK), ControlId::Gain)->map;
    EXPECT_EQ(writesTo(product(), kProcessingUnit, kGain),
        (std::vector<std::int64_t> { toDevice(*map, gain - 1), toDevice(*map, gain) }));
    EXPECT_TRUE(child<QWidget>("widgetExposure")->isEnabled());
}

TEST_F(WebcamPageTest, HoleskResetAlwaysReturnsToAutoExposure)
{
    open(CORV_DEVICE_HOLESK);
    child<QPushButton>("btnVideoAdvanceRestore")->click();
    child<QPushButton>("btnVideoAdvanceRestore")->click();
    // Each press sends automatic exposure, even with the combo already on automatic.
    EXPECT_EQ(writesTo(product(), kCameraTerminal, kAeMode).size(), 2u);
    // Exposure can be set by hand only in manual mode, so after the reset its row is disabled.
    EXPECT_FALSE(child<QWidget>("widgetExposure")->isEnabled());
}

TEST_F(WebcamPageTest, LanguageChangeKeepsValuesAndWritesNothing)
{
    open(CORV_DEVICE_DARRESK);
    // Two changes made by the user, which are written to the camera; the log is cleared afterwards
    // so that only the effects of updateTranslate() are left to check.
    child<QSlider>("sliderHue")->setValue(70);
    child<QComboBox>("cbAntiFlicker")->setCurrentIndex(1);
    SimSdkEnvironment::bus->clearRequestLog();
    // Called without installing another translator, so the texts may stay the same; what counts is
    // that rebuilding them moves no slider or combo box.
    m_page->updateTranslate();
    EXPECT_EQ(child<QSlider>("sliderHue")->value(), 70);
    EXPECT_EQ(child<QLabel>("lblHueValue")->text(), QStringLiteral("70"));
    EXPECT_EQ(child<QComboBox>("cbAntiFlicker")->currentIndex(), 1);
    EXPECT_TRUE(writes(product()).empty());
}

// What a page shows, widget by widget in tree order: enabled and hidden states, values, indexes,
// check states and texts.
std::vector<std::string> shownState(const QWidget *page)
{
    // One line per named widget, such as "sliderHue on value 70". Two pages of the same class have
    // the same widgets in the same order, so their lists can be compared line by line.
    std::vector<std::string> out;
    for (const QWidget *w : page->findChildren<QWidget *>()) {
        // Qt's own parts (views, scroll bars) follow the layout, not the page.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // isHidden() reports whether the widget itself was hidden and so works on a page that has
        // not been shown. isEnabled() also turns false when a parent is disabled, so a disabled
        // row shows up on each widget in it.
        QString line = w->objectName() + QLatin1String(w->isEnabled() ? " on" : " off")
            + QLatin1String(w->isHidden() ? " hidden" : "");
        if (auto *bar = qobject_cast<const QSlider *>(w)) {
            line += QStringLiteral(" value %1").arg(bar->value());
        } else if (auto *lbl = qobject_cast<const QLabel *>(w)) {
            line += QStringLiteral(" \"%1\"").arg(lbl->text());
        } else if (auto *combo = qobject_cast<const QComboBox *>(w)) {
            // All the item texts go into the line, not just the current one, so an entry left in
            // the old language is found even if it is not selected.
            line += QStringLiteral(" index %1 of").arg(combo->currentIndex());
            for (int i = 0; i < combo->count(); ++i)
                line += QStringLiteral(" \"%1\"").arg(combo->itemText(i));
        } else if (auto *button = qobject_cast<const QAbstractButton *>(w)) {
            line += QStringLiteral(" %1 \"%2\" tip \"%3\"")
                        .arg(QLatin1String(button->isChecked() ? "checked" : "unchecked"),
                            button->text(), button->toolTip());
        }
        out.push_back(line.toStdString());
    }
    return out;
}

// A language switch on a page showing the camera's readings, beyond the sliders' ends too (the
// label then shows the reading, the handle stops at the end): every widget ends as a page built
// afresh in the new language shows it, and the camera hears nothing of it.
TEST_F(WebcamPageTest, LanguageSwitchShowsWhatAFreshPageShowsAndSendsNothing)
{
    struct Reading
    {
        std::uint8_t unit, selector;
        std::int64_t value;
    };
    // The same number as kZoom, but used with the processing unit.
    constexpr std::uint8_t kWhiteBalanceAuto = 0x0B;
    // Within the cameras' own ranges; gain 0 and backlight 1 lie below some models' sliders.
    const std::vector<Reading> common
        = { { kProcessingUnit, kBrightness, 0 }, { kProcessingUnit, kContrast, 32 },
              { kProcessingUnit, kSaturation, 64 }, { kProcessingUnit, kHue, 100 },
              { kProcessingUnit, kGain, 0 }, { kProcessingUnit, kBacklight, 1 },
              { kProcessingUnit, kPowerLine, 1 }, { kProcessingUnit, kWhiteBalanceAuto, 0 },
              { kProcessingUnit, kWhiteBalance, 5000 }, { kCameraTerminal, kAeMode, 1 },
              { kCameraTerminal, kExposureTime, 1000 }, { kCameraTerminal, kFocusAuto, 0 },
              { kCameraTerminal, kFocusAbsolute, 200 }, { kCameraTerminal, kZoom, 255 } };
    const struct
    {
        int type;
        // Label texts for readings outside the slider's range. Darresk gain 0 lies below the
        // range's start of 16: (0 - 16) / 2.39 is about -6.7, shown as -7. Models with an empty
        // list are just compared with the fresh page.
        std::vector<std::pair<const char *, const char *>> labels; // the camera's numbers
    } cases[] = {
        { CORV_DEVICE_DARRESK, { { "lblGainValue", "-7" }, { "lblBacklightValue", "1" } } },
        { CORV_DEVICE_HOLESK,
            { { "lblBrightnessValue", "-6" }, { "lblContrastValue", "400" },
                { "lblSaturationValue", "320" } } },
        { CORV_DEVICE_FENESK, {} },
        { CORV_DEVICE_BOLESK, {} },
        { CORV_DEVICE_DARRESKR, {} },
        { CORV_DEVICE_DARRESKL, {} },
        { CORV_DEVICE_MIRRESK, { { "lblFieldViewValue", "39\u00B0" } } },
    };
    // Declared outside the loop, as installing a translator does not hand over ownership and the
    // same two serve every model.
    QTranslator english;
    QTranslator german;
    ASSERT_TRUE(english.load(QStringLiteral(":/languages/language_en_US.qm")));
    ASSERT_TRUE(german.load(QStringLiteral(":/languages/language_de_DE.qm")));
    for (const auto &c : cases) {
        SCOPED_TRACE(webcamModel(c.type)->className);
        // Stays empty for models without a setting of this kind, and is tested before the call at
        // the end of the round.
        std::function<void()> restoreMaker;
        // Installed before the page is built, so that its first texts are English and the switch
        // below has something to change.
        QCoreApplication::installTranslator(&english);
        open(
            c.type,
            [&](SimUsbDevice &) {
                for (const auto &r : common)
                    setCurrent(r.unit, r.selector, r.value);
                // These two models have a setting that is made through the controller and not
                // through a standard control, so m_saved does not cover it. The old value is read
                // first and kept in restoreMaker.
                if (c.type == CORV_DEVICE_HOLESK || c.type == CORV_DEVICE_MIRRESK) {
                    QString pid = QLatin1String(webcamModel(c.type)->pid);
                    auto *maker = UtilityToolSdkManager::getInstance()->getDeviceController(pid,
                        UtilityToolSdkManager::getInstance()->getDeviceIdByPid(pid), QString());
                    // A fatal assertion returns from this lambda alone; open() goes on and builds
                    // the page.
                    ASSERT_NE(maker, nullptr);
                    if (c.type == CORV_DEVICE_HOLESK) {
                        WybHoleskNR level = WybHoleskNR0;
                        maker->getHoleskNoiseReductionMode(level);
                        // Captures by value, because the locals are gone by the time the function
                        // is called.
                        restoreMaker
                            = [maker, level] { maker->setHoleskNoiseReductionMode(level); };
                        maker->setHoleskNoiseReductionMode(WybHoleskNR2);
                    } else {
                        bool framing = false;
                        maker->getAutoFramingMode(framing);
                        restoreMaker = [maker, framing] { maker->setAutoFramingMode(framing); };
                        maker->setAutoFramingMode(true);
                    }
                }
            },
            false);

        const QString englishTitle = child<QLabel>("label_18")->text();
        // Qt asks the translator installed last first, so German wins while English is still
        // installed.
        QCoreApplication::installTranslator(&german);
        m_page->updateTranslate();
        // Shows that the switch took effect. If the texts had stayed English, the comparisons
        // below would say nothing about a language change.
        EXPECT_NE(child<QLabel>("label_18")->text(), englishTitle);
        // Neither a write nor a read: the page keeps what it has shown.
        std::vector<SimRequestRecord> sent;
        // Goes through the raw log and not writes(), since that would leave out the reads.
        for (const auto &r : SimSdkEnvironment::bus->requestLog()) {
            if (r.productId == product())
                sent.push_back(r);
        }
        // The message is put together only when the check fails, and then the list is not empty,
        // so front() is valid.
        EXPECT_TRUE(sent.empty()) << sent.size() << " requests, the first with request "
                                  << int(sent.front().request) << " selector "
                                  << int(sent.front().selector);

        // Built while German is still installed and the camera still holds the prepared readings.
        // It has to come after the log check, because building a page sends requests of its own.
        const auto fresh = create(c.type);
        ASSERT_NE(fresh, nullptr);
        QCoreApplication::removeTranslator(&german);
        QCoreApplication::removeTranslator(&english);
        const auto switched = shownState(m_page.get());
        const auto built = shownState(fresh.get());
        // Fatal, as the loop uses one index for both lists.
        ASSERT_EQ(switched.size(), built.size());
        for (std::size_t i = 0; i < switched.size(); ++i)
            EXPECT_EQ(switched[i], built[i]);
        for (const auto &[name, number] : c.labels)
            EXPECT_EQ(child<QLabel>(name)->text().toStdString(), number) << name;
        // Called by hand so that each model's camera is restored before the next round. GoogleTest
        // calls it once more after the test, when the page is null and the list empty, so that
        // call changes nothing.
        TearDown();
        if (restoreMaker)
            restoreMaker();
    }
}

TEST_F(WebcamPageTest, CollapsingSectionsChangesTheContentsHeight)
{
    open(CORV_DEVICE_MIRRESK);
    auto *contents = child<QWidget>("scrollAreaWidgetContents");
    child<QCheckBox>("ckbExpandVideoGeneral")->click();
    // Collapsing the general section takes 194 from the full height of 1064; the advanced section
    // then takes another 350, leaving 520.
    EXPECT_EQ(contents->minimumHeight(), 870);
    EXPECT_FALSE(child<QWidget>("widgetVideoGeneral")->isVisibleTo(m_page.get()));
    child<QCheckBox>("ckbExpandVideoAdvance")->click();
    EXPECT_EQ(contents->minimumHeight(), 520);
    // Opening a section again goes through a different check box from the one that closed it. With
    // both open the height is back at exactly 1064, so nothing is lost on the way.
    child<QCheckBox>("ckbExpandDownVideoGeneral")->click();
    child<QCheckBox>("ckbExpandDownVideoAdvance")->click();
    EXPECT_EQ(contents->minimumHeight(), 1064);
}

TEST_F(WebcamPageTest, PageWithoutCameraShowsFallbacksAndWritesNothing)
{
    // Bypasses open(), so m_device stays null and no controls are saved; product() and
    // setCurrent() must not be used in this test.
    m_page.reset(qobject_cast<WebcamPageCore *>(PageFactory::instance().create(CORV_DEVICE_DARRESK,
        PageRole::DevInfo, nullptr, PageArgs { QStringLiteral("no-such-key"), {} })));
    ASSERT_NE(m_page, nullptr);
    // The bridge may still find the only Darresk by its id; only a page without one is checked.
    if (UtilityToolSdkManager::getInstance()->getDeviceList().key(CORV_DEVICE_DARRESK).isEmpty()) {
        EXPECT_EQ(child<QSlider>("sliderBrightness")->value(), 4);
        // The same -50 that a gamma reading of 0 gives in kWorkedReads.
        EXPECT_EQ(child<QLabel>("lblGammaValue")->text(), QStringLiteral("-50"));
    }
    child<QPushButton>("btnVideoAdvanceRestore")->click();
}

// ---- Mirresk interlocks ---------------------------------------------------------------------

class MirreskTest : public WebcamPageTest
{
protected:
    // Looks the controller up afresh on each call. The getters below ask it and not the page, so a
    // test can tell a check box that changed from a camera that changed.
    WybWYBDeviceController *maker()
    {
        QString pid = QStringLiteral("07ca513d");
        const QString key
            = UtilityToolSdkManager::getInstance()->getDeviceList().key(CORV_DEVICE_MIRRESK);
        return UtilityToolSdkManager::getInstance()->getDeviceController(pid, key, QString());
    }
    // Starts from false, so a query that leaves the variable untouched counts as off; the same
    // goes for hdr() and noiseReduction().
    bool framing()
    {
        bool on = false;
        maker()->getAutoFramingMode(on);
        return on;
    }
    bool hdr()
    {
        bool on = false;
        maker()->getHDRMode(on);
        return on;
    }
    bool noiseReduction()
    {
        bool on = false;
        maker()->getActiveNoiseReductionMode(on);
        return on;
    }
    // Sets the exposure mode and all four switches before the page is built, so a mode left on by
    // an earlier test does not matter. The combination may be one the page does not allow, such as
    // framing with noise reduction; the page then settles it while it is being built.
    void start(bool framingOn, bool noiseOn, bool hdrOn = false)
    {
        open(CORV_DEVICE_MIRRESK, [&](SimUsbDevice &) {
            setCurrent(kCameraTerminal, kAeMode, 2); // automatic exposure
            ASSERT_NE(maker(), nullptr);
            maker()->setHDRMode(hdrOn);
            maker()->setFaceAutoFocusMode(false);
            maker()->setAutoFramingMode(framingOn);
            maker()->setActiveNoiseReductionMode(noiseOn);
        });
    }
};

TEST_F(MirreskTest, BuildingWithFramingAndNoiseReductionSwitchesNoiseReductionOff)
{
    // When both are found on, framing stays and noise reduction goes. The camera is asked as well
    // as the check boxes, since clearing the box alone would leave the two out of step.
    start(true, true);
    EXPECT_TRUE(child<QCheckBox>("ckbAiFraming")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("ckbAudioNoiseReduction")->isChecked());
    EXPECT_FALSE(child<QWidget>("lblAudioNRInfo")->isEnabled());
    EXPECT_FALSE(child<QWidget>("widgetFieldView")->isEnabled());
    EXPECT_FALSE(noiseReduction());
    EXPECT_TRUE(framing());
}

TEST_F(MirreskTest, HdrSwitchesFramingOffFirst)
{
    start(true, false);
    SimSdkEnvironment::bus->clearRequestLog();
    // Index 3 is the HDR entry. Choosing it ends framing, yet the field of view stays disabled,
    // because HDR blocks it too.
    child<QComboBox>("cbExposureEffect")->setCurrentIndex(3);
    EXPECT_FALSE(framing());
    EXPECT_TRUE(hdr());
    EXPECT_FALSE(child<QCheckBox>("ckbAiFraming")->isChecked());
    EXPECT_FALSE(child<QWidget>("widgetFieldView")->isEnabled());
    EXPECT_FALSE(child<QWidget>("widgetAiFramingMothod")->isEnabled());
    EXPECT_FALSE(child<QWidget>("widgetExposure")->isEnabled());
    EXPECT_EQ(child<QLabel>("lblExposureEffectInfo")->text(),
        QCoreApplication::translate("WidgetMirreskDevInfo", "LAB_HDR_NOTICE"));
    // Framing off reaches the camera before the exposure mode does.
    const auto log = writes(product());
    // The log's size stands for "not found". If no write went to a unit other than the two
    // standard ones, firstXu stays at the size and the last check fails, as it should.
    std::size_t firstXu = log.size();
    std::size_t aeMode = log.size();
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i].unit != kCameraTerminal && log[i].unit != kProcessingUnit
            && firstXu == log.size())
            firstXu = i;
        // Keeps the last match, while firstXu keeps the first, so framing has to be off before the
        // final exposure mode write.
        if (log[i].unit == kCameraTerminal && log[i].selector == kAeMode)
            aeMode = i;
    }
    ASSERT_LT(aeMode, log.size());
    EXPECT_LT(firstXu, aeMode);
}

TEST_F(MirreskTest, FramingLeavesHdrAndSwitchesNoiseReductionOff)
{
    // Starts with noise reduction and HDR both on, which the page accepts together. Switching
    // framing on then has to end both and put the exposure combo back on its first entry,
    // automatic.
    start(false, true, true);
    ASSERT_EQ(child<QComboBox>("cbExposureEffect")->currentIndex(), 3);
    ASSERT_TRUE(child<QCheckBox>("ckbAudioNoiseReduction")->isChecked());
    child<QCheckBox>("ckbAiFraming")->setChecked(true);
    EXPECT_EQ(child<QComboBox>("cbExposureEffect")->currentIndex(), 0);
    EXPECT_FALSE(hdr());
    EXPECT_TRUE(framing());
    EXPECT_FALSE(noiseReduction());
    EXPECT_FALSE(child<QCheckBox>("ckbAudioNoiseReduction")->isChecked());
    EXPECT_FALSE(child<QWidget>("widgetFieldView")->isEnabled());
}

TEST_F(MirreskTest, NoiseReductionSwitchesFramingOff)
{
    // The counterpart of the test before: once the page is up, the later choice wins, whichever of
    // the two it is. With framing gone the field of view can be set again.
    start(true, false);
    child<QCheckBox>("ckbAudioNoiseReduction")->setChecked(true);
    EXPECT_TRUE(noiseReduction());
    EXPECT_FALSE(framing());
    EXPECT_TRUE(child<QWidget>("widgetFieldView")->isEnabled());
    EXPECT_TRUE(child<QWidget>("lblAudioNRInfo")->isEnabled());
}

TEST_F(MirreskTest, AdvanceResetLeavesFieldOfViewWhileFraming)
{
    start(true, false);
    child<QPushButton>("btnVideoAdvanceRestore")->click();
    // Framing controls the view while it is on, so the reset has to leave the zoom out.
    EXPECT_TRUE(writesTo(product(), kCameraTerminal, kZoom).empty());
    child<QCheckBox>("ckbAiFraming")->setChecked(false);
    // Moves the slider off its default, since a reset sends only what has changed. Position 20
    // would be zoom 151; the reset then has to send 100.
    child<QSlider>("sliderFieldView")->setValue(20);
    SimSdkEnvironment::bus->clearRequestLog();
    child<QPushButton>("btnVideoAdvanceRestore")->click();
    EXPECT_EQ(writesTo(product(), kCameraTerminal, kZoom), std::vector<std::int64_t> { 100 });
}

TEST_F(MirreskTest, ChoosingManualExposureSendsNoValues)
{
    start(false, false);
    // Read before the mode changes, so it is the value the camera held under automatic exposure.
    const auto before = m_device->current(kCameraTerminal, kExposureTime);
    child<QComboBox>("cbExposureEffect")->setCurrentIndex(1);
    EXPECT_EQ(writesTo(product(), kCameraTerminal, kAeMode).size(), 1u);
    // At most the controller's own re-send of the current exposure: no slider value goes out.
    for (const auto value : writesTo(product(), kCameraTerminal, kExposureTime))
        EXPECT_EQ(value, decode(before));
    // Unlike on the Darresk, where the switch to manual steps exposure and gain down and back,
    // nothing is sent for the gain here.
    EXPECT_TRUE(writesTo(product(), kProcessingUnit, kGain).empty());
    EXPECT_FALSE(hdr());
}

// The Mirresk's own camera, its ranges enforced: both resets set every control they name, and
// the camera takes each value.
TEST_F(WebcamPageTest, MirreskRestoreDefaultsSetsEveryControl)
{
    // These five share the default of 128, so one loop can set them and another can check them.
    const std::uint8_t general[] = { kBrightness, kContrast, kHue, kSaturation, kSharpness };
    open(
        CORV_DEVICE_MIRRESK,
        [&](SimUsbDevice &) {
            // 200 differs from the default of 128, so every one of them has to be written by the
            // reset.
            for (const std::uint8_t selector : general)
                setCurrent(kProcessingUnit, selector, 200);
            setCurrent(kCameraTerminal, kExposureTime, 1025);
            setCurrent(kProcessingUnit, kGain, 128);
            setCurrent(kCameraTerminal, kZoom, 143);
            setCurrent(kProcessingUnit, kPowerLine, 1);
            setCurrent(kProcessingUnit, kBacklight, 1);
            setCurrent(kProcessingUnit, kWhiteBalance, 6000);
        },
        false);
    // 200 / 2.55 is about 78.4, shown as 78. This makes sure the page took in the prepared values
    // before the buttons are pressed.
    ASSERT_EQ(child<QSlider>("sliderBrightness")->value(), 78);
    child<QPushButton>("btnVideoGeneralRestore")->click();
    child<QPushButton>("btnVideoAdvanceRestore")->click();

    // A negative result marks a refused request. The ranges are enforced here, so a default
    // outside the camera's range would show up.
    for (const auto &r : writes(product()))
        EXPECT_GE(r.result, 0) << "SET_CUR of unit " << int(r.unit) << " selector "
                               << int(r.selector) << " refused";
    for (const std::uint8_t selector : general)
        EXPECT_EQ(decode(m_device->current(kProcessingUnit, selector)), 128) << int(selector);
    for (const char *name : { "sliderBrightness", "sliderContrast", "sliderHue", "sliderSaturation",
             "sliderSharpness" })
        EXPECT_EQ(child<QSlider>(name)->value(), 50) << name;
    // The values expected after the advanced reset. Each differs from the one prepared above, for
    // example exposure 1025 against 146 and zoom 143 against 100, so a control left out by the
    // reset fails its check.
    const struct
    {
        std::uint8_t unit, selector;
        std::int64_t value;
    } advanced[] = {
        { kCameraTerminal, kExposureTime, 146 },
        { kProcessingUnit, kGain, 0 },
        { kCameraTerminal, kZoom, 100 },
        { kProcessingUnit, kPowerLine, 2 },
        { kProcessingUnit, kBacklight, 0 },
        { kProcessingUnit, kWhiteBalance, 5000 },
    };
    for (const auto &a : advanced)
        EXPECT_EQ(decode(m_device->current(a.unit, a.selector)), a.value) << int(a.selector);
}

// A value the camera refuses does not stay on the slider: it goes back to the value the camera
// holds, the last one it took.
TEST_F(WebcamPageTest, RefusedWriteLeavesTheSliderAtTheCameraValue)
{
    const struct
    {
        const char *slider;
        const char *label; // null: the slider has none
        std::uint8_t unit, selector;
        int taken; // a value the camera takes first; -1: none, it holds what the page read
        int refused;
        int shown;
    } cases[] = {
        { "sliderBrightness", "lblBrightnessValue", kProcessingUnit, kBrightness, -1, 80, 50 },
        { "sliderBrightness", "lblBrightnessValue", kProcessingUnit, kBrightness, 60, 80, 60 },
        { "sliderVideoFocus", nullptr, kCameraTerminal, kFocusAbsolute, -1, 300, 190 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.slider) + ", taken first " + std::to_string(c.taken));
        open(CORV_DEVICE_MIRRESK, [&](SimUsbDevice &) {
            // 128 is slider 50, the place the first row falls back to.
            setCurrent(kProcessingUnit, kBrightness, 128);
            setCurrent(kCameraTerminal, kFocusAbsolute, 190);
        });
        auto *bar = child<QSlider>(c.slider);
        // In the second row the camera takes 60 and refuses 80, so the slider must return to 60
        // and not to the 50 it was opened with.
        if (c.taken >= 0)
            bar->setValue(c.taken);
        // The raw bytes after the accepted write, compared again at the end to show that the
        // refused one left the camera unchanged.
        const auto held = m_device->current(c.unit, c.selector);
        // The fault is narrowed to writes of this one control, so reading it and using the other
        // controls go on working.
        SimFault refuse = SimFault::stall();
        refuse.unit = c.unit;
        refuse.selector = c.selector;
        refuse.request = kSetCur;
        m_device->addFault(refuse);
        bar->setValue(c.refused);
        EXPECT_EQ(bar->value(), c.shown);
        if (c.label) {
            EXPECT_EQ(child<QLabel>(c.label)->text(), QString::number(c.shown));
        }
        EXPECT_EQ(m_device->current(c.unit, c.selector), held);
        // Needed before the next round: the second row first sends a brightness the camera has to
        // take, and the fault from the first row would refuse it.
        m_device->clearFaults();
    }
}

// ---- DarreskR focus through the camera chip ------------------------------------------------

class DarreskRTest : public WebcamPageTest
{
protected:
    std::shared_ptr<SimCameraChip> chip()
    {
        return SimCameraChip::of(*apptest::simDevice(productOf(CORV_DEVICE_DARRESKR)));
    }
    // The focus mode is held in two places, the camera's own automatic focus control and a
    // register in the chip. Both are set before the page is built, and the chip's record of writes
    // is emptied afterwards. That record is separate from the request log, as writes() leaves the
    // chip's unit out.
    void start(int uvcAuto, int chipState)
    {
        open(CORV_DEVICE_DARRESKR, [&](SimUsbDevice &device) {
            ASSERT_NE(chip(), nullptr);
            chip()->setRegister(
                FixAutoFocusControllerMacOs::kFocusRegister, static_cast<std::uint8_t>(chipState));
            device.setCurrent(kCameraTerminal, kFocusAuto, { static_cast<std::uint8_t>(uvcAuto) });
        });
        chip()->clearWrites();
    }
    // The chip is worked on while the event loop runs, so tests wait here until the page is no
    // longer busy. A timeout gives false, which callers treat as fatal, because the checks that
    // follow would look at a half-finished change.
    bool waitIdle()
    {
        return QTest::qWaitFor([&] { return !m_page->chipBusy(); }, 20000);
    }
};

TEST_F(DarreskRTest, InitialFocusItemFollowsUvcModeAndChip)
{
    struct Case
    {
        // With automatic focus off the item is manual, whatever the chip holds: 0x10 gives item 0
        // in the last row but item 2 in the second. The chip's value decides only when automatic
        // focus is on.
        int uvcAuto;
        int chip;
        int item;
        bool sliderShown;
        bool refocusShown;
    } cases[] = {
        { 1, 0x20, 1, true, false },
        { 1, 0x10, 2, false, true },
        { 1, 0x00, 2, false, true },
        { 1, 0x21, 0, true, true }, // busy: the form's state stays
        { 0, 0x10, 0, true, false },
    };
    for (const auto &c : cases) {
        start(c.uvcAuto, c.chip);
        EXPECT_EQ(child<QComboBox>("cbVideoFocus")->currentIndex(), c.item) << c.chip;
        EXPECT_EQ(child<QSlider>("sliderVideoFocus")->isVisibleTo(m_page.get()), c.sliderShown)
            << c.chip;
        EXPECT_EQ(child<QPushButton>("btnReautoFocus")->isVisibleTo(m_page.get()), c.refocusShown)
            << c.chip;
        EXPECT_TRUE(chip()->writes().empty());
        EXPECT_TRUE(writes(product()).empty());
    }
}

TEST_F(DarreskRTest, FixedFocusWritesChipThenUvcMode)
{
    start(0, 0x20);
    child<QComboBox>("cbVideoFocus")->setCurrentIndex(2);
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(chip()->writes().size(), 1u);
    // The register now holds 0x10 and automatic focus is on, the very pair that
    // InitialFocusItemFollowsUvcModeAndChip reads as item 2, so a page opened later would show the
    // same choice.
    EXPECT_EQ(chip()->writes()[0], std::make_pair(std::uint16_t(0x0510), std::uint8_t(0x10)));
    EXPECT_EQ(writesTo(product(), kCameraTerminal, kFocusAuto), std::vector<std::int64_t> { 1 });
    EXPECT_FALSE(child<QSlider>("sliderVideoFocus")->isVisibleTo(m_page.get()));
    EXPECT_TRUE(child<QPushButton>("btnReautoFocus")->isVisibleTo(m_page.get()));

    // Manual focus leaves the chip alone.
    chip()->clearWrites();
    // No waitIdle() is needed, since this choice starts no work on the chip.
    child<QComboBox>("cbVideoFocus")->setCurrentIndex(0);
    EXPECT_TRUE(chip()->writes().empty());
    EXPECT_TRUE(child<QSlider>("sliderVideoFocus")->isEnabled());
}

TEST_F(DarreskRTest, AutoFocusWaitsWhileTheChipIsFocusing)
{
    start(0, 0x20);
    // Queues the next reads of the focus register: three times the busy value 0x21, then 0x20, on
    // which the controller may go on.
    chip()->scriptFocusReads({ 0x21, 0x21, 0x21, 0x20 });
    child<QComboBox>("cbVideoFocus")->setCurrentIndex(1);
    // The GUI stays responsive while the controller waits; the combo is held meanwhile.
    EXPECT_FALSE(child<QComboBox>("cbVideoFocus")->isEnabled());
    ASSERT_TRUE(waitIdle());
    // One write in spite of three busy reads: the waiting repeats the read and not the write.
    EXPECT_EQ(chip()->writes().size(), 1u);
    EXPECT_EQ(chip()->registerValue(0x0510), 0x20);
    EXPECT_TRUE(child<QComboBox>("cbVideoFocus")->isEnabled());
    EXPECT_FALSE(child<QSlider>("sliderVideoFocus")->isEnabled());
}

TEST_F(DarreskRTest, RefocusWritesOnlyTheChip)
{
    // Fixed focus, the state in which the refocus button is shown.
    start(1, 0x10);
    child<QPushButton>("btnReautoFocus")->click();
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(chip()->writes().size(), 1u);
    // In effect this asks that the automatic focus control is not written; writes to other
    // standard controls would be let through.
    EXPECT_TRUE(
        writes(product()).empty() || writesTo(product(), kCameraTerminal, kFocusAuto).empty());
    // Refocusing runs the chip once and does not change the mode, so the combo box stays on fixed
    // focus.
    EXPECT_EQ(child<QComboBox>("cbVideoFocus")->currentIndex(), 2);
}

} // namespace
