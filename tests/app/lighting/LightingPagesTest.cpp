// The lighting pages on the simulated bus: what reaches the card's LED companion, the
// controller probe of the threaded page, the synchronous sends of the second generation and
// the palette picker.
#include "ScopedTimeScale.h"
#include "SimSdk.h"
#include "VirtualTime.h"

#include "catalog/CommonDefine.h"
#include "catalog/PageFactory.h"
#include "pages/lighting/LightingCore.h"
#include "pages/lighting/NevornG2RgbThread.h"
#include "pages/lighting/WidgetRalornDUO1Rgb.h"
#include "pages/lighting/WidgetRalornDUO2Rgb.h"
#include "pages/lighting/WidgetTevornRgb.h"
#include "services/settings/CommonSettingManager.h"
#include "ui/AccessibleNames.h"

#include "sim/SimHidLedCompanion.h"

#include <wybplatform/Delays.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QButtonGroup>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

using apptest::SimSdkEnvironment;
using wyb::platform::Delays;
using wyb::platform::sim::SimHidFunction;
using wyb::platform::sim::SimHidLedCompanion;
using wyb::platform::sim::SimHidRecord;
using wyb::platform::sim::SimHidTransfer;

namespace {

// GoogleTest takes ownership of the environment and sets it up before the first test. Registering
// from a namespace-scope initialiser puts this ahead of RUN_ALL_TESTS; the pointer itself is never
// read.
[[maybe_unused]] auto *const gEnvironment
    = ::testing::AddGlobalTestEnvironment(new SimSdkEnvironment);

constexpr std::uint16_t kNevornG2 = 0x2553;

// Runs the event loop while it waits, so the page's timers and queued signals go on being handled.
// Returns true as soon as the condition holds and false after the timeout, which is real
// milliseconds and not scaled.
bool waitFor(const std::function<bool()> &done, int timeoutMs = 10000)
{
    return QTest::qWaitFor(done, timeoutMs);
}

// Reverse lookup by value in the manager's device list, so the simulated card must already be
// listed when a test asks for its key.
QString keyOf(CORV_DEVICE_TYPE type)
{
    return UtilityToolSdkManager::getInstance()->getDeviceList().key(type);
}

// Looked up afresh on each call, and null when the card or its companion is not there. The
// fixture's SetUp() asserts it once; reports() and the test bodies rely on that and dereference it
// unchecked.
std::shared_ptr<SimHidLedCompanion> companion()
{
    auto device = apptest::simDevice(kNevornG2);
    return device ? SimHidFunction::find<SimHidLedCompanion>(*device) : nullptr;
}

// Searches the whole widget tree by object name. A wrong name and a wrong type both give null,
// which one test uses to show that a page lacks a button.
template <class T> T *child(QWidget *page, const char *name)
{
    return page->findChild<T *>(QLatin1String(name));
}

// Builds the page through the factory, as a parentless widget that the returned pointer owns. Null
// when the factory gives nothing or something that is no LightingCore, so callers assert the
// result first.
std::unique_ptr<LightingCore> makePage(CORV_DEVICE_TYPE type, const QString &key)
{
    PageArgs args;
    args.deviceKey = key;
    QWidget *page = PageFactory::instance().create(type, PageRole::Lighting, nullptr, args);
    return std::unique_ptr<LightingCore>(qobject_cast<LightingCore *>(page));
}

// Text that does not parse gives an empty object, and toInt() on a missing member gives 0.
QJsonObject storedRecord(const QString &name)
{
    return QJsonDocument::fromJson(
        CommonSettingManager::getInstance()->getLedLightEffect(name).toUtf8())
        .object();
}

// Companion reports of one kind that satisfy `match`.
std::vector<SimHidRecord> reports(
    SimHidTransfer kind, const std::function<bool(const std::vector<std::uint8_t> &)> &match = {})
{
    std::vector<SimHidRecord> out;
    for (const SimHidRecord &r : companion()->log(kind)) {
        // An empty std::function is false here, so leaving out `match` keeps each report of the
        // kind; calling it would throw.
        if (!match || match(r.data))
            out.push_back(r);
    }
    return out;
}

// Waits until the page's command threads have sent everything they were handed: each runs
// only while it has values to send, and nothing hands it more until the page changes again.
// However late a busy machine runs them, no send of theirs comes after this.
bool settle(QWidget *page)
{
    // A page without these threads must not count as settled: none_of over an empty list is true,
    // so the empty case is turned into a failure below.
    const auto threads = page->findChildren<NevornG2RgbThread *>();
    return !threads.isEmpty()
        && waitFor(
            [&] {
                return std::none_of(threads.begin(), threads.end(),
                    [](const NevornG2RgbThread *t) { return t->isRunning(); });
            },
            30000);
}

// The companion and the stored settings outlive a single test, so each test starts by dropping
// leftover injected failures and the card's lighting record. livePage() then gives a page that
// starts from the generation's defaults, unless the test stores a record first.
class NevornG2LightingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() keeps the test body from running, so the bodies may use
        // companion() without a check.
        ASSERT_NE(companion(), nullptr);
        companion()->failNext(SimHidTransfer::SetFeature, 0);
        CommonSettingManager::getInstance()->updateLedLightEffect(keyOf(CORV_DEVICE_NEVORNG2), {});
    }
    // Runs after a failed ASSERT too, so a test that left with endless failures (-1) does not pass
    // them on.
    void TearDown() override { companion()->failNext(SimHidTransfer::SetFeature, 0); }

    // A live NevornG2 page whose lighting was switched to this application.
    std::unique_ptr<LightingCore> livePage()
    {
        // ASSERT macros need a void function, so each failure here becomes a null page for the
        // caller to assert.
        auto page = makePage(CORV_DEVICE_NEVORNG2, keyOf(CORV_DEVICE_NEVORNG2));
        if (!page)
            return nullptr;
        page->show();
        if (!waitFor([&] { return page->isLive(); }))
            return nullptr;
        // This click starts the first sends. They are still running when livePage() returns, so a
        // test that counts reports has to let them finish first.
        child<QRadioButton>(page.get(), "rbRgbAuto")->click();
        return page;
    }
};

} // namespace

// Lets the start-up sends end, then makes one change at a time against an empty log. Each change
// must give exactly two matching reports, at least the scaled 200 ms apart, and the last values
// must be in the stored record.
TEST_F(NevornG2LightingTest, EachChangeReachesTheCompanionTwiceWithTheGap)
{
    auto page = livePage();
    ASSERT_TRUE(page);
    EXPECT_TRUE(child<QRadioButton>(page.get(), "rbRgbAuto")->isChecked());
    // A thread that has not started yet also looks settled. Seeing a colour report first proves
    // the sends have begun, so settle() cannot return too early.
    ASSERT_TRUE(waitFor([] { return !reports(SimHidTransfer::Output).empty(); }));
    ASSERT_TRUE(settle(page.get()));
    // No stored record: effect 18 (Rainbow), preset 5, speed 0, brightness 3.
    EXPECT_EQ(page->effectId(), 18);
    EXPECT_TRUE(child<QPushButton>(page.get(), "btnRainbow")->isChecked());
    EXPECT_TRUE(child<QPushButton>(page.get(), "btnColor_06")->isChecked());
    EXPECT_FALSE(child<QWidget>(page.get(), "widgetColor")->isEnabled());
    // Bytes 2 to 4 carry red, green and blue. 0, 152, 255 is preset 5, whose button is btnColor_06
    // because the names count from 01 and the ids from 0.
    const SimHidRecord firstColour = reports(SimHidTransfer::Output).back();
    EXPECT_EQ(firstColour.data[2], 0);
    EXPECT_EQ(firstColour.data[3], 152);
    EXPECT_EQ(firstColour.data[4], 255);
    // The record is written by the start-up alone, before the user has changed anything.
    EXPECT_EQ(storedRecord(keyOf(CORV_DEVICE_NEVORNG2)).value("effectId").toInt(), 18);

    // One row per control: how to change it, which transfer carries the result and how to
    // recognise it. The rows run in order on the same page, and Breath comes first because Rainbow
    // leaves the colour area disabled.
    struct Case
    {
        const char *what;
        std::function<void()> change;
        SimHidTransfer kind;
        // The bytes are derived from the page's values: d[3] is the effect id minus 13 (Breath,
        // 15, gives 2), d[4] is 2 minus the speed (1 gives 1) and d[6] is 8 minus the brightness
        // (slider position 4 means 8 and gives 0).
        std::function<bool(const std::vector<std::uint8_t> &)> match;
        int featureReports; // effect reports each change causes (the colour also resends it)
    } cases[] = {
        { "effect", [&] { child<QPushButton>(page.get(), "btnBreath")->click(); },
            SimHidTransfer::SetFeature,
            [](const std::vector<std::uint8_t> &d) { return d[1] == 0x20 && d[3] == 15 - 13; }, 2 },
        { "colour", [&] { child<QPushButton>(page.get(), "btnColor_01")->click(); },
            SimHidTransfer::Output,
            [](const std::vector<std::uint8_t> &d) {
                return d[1] == 0x30 && d[2] == 255 && d[3] == 0 && d[4] == 0;
            },
            2 },
        { "speed", [&] { child<QSlider>(page.get(), "sliderSpeed")->setValue(1); },
            SimHidTransfer::SetFeature,
            [](const std::vector<std::uint8_t> &d) { return d[1] == 0x20 && d[4] == 2 - 1; }, 2 },
        { "brightness", [&] { child<QSlider>(page.get(), "sliderBrightness")->setValue(4); },
            SimHidTransfer::SetFeature,
            [](const std::vector<std::uint8_t> &d) { return d[1] == 0x20 && d[6] == 8 - 8; }, 2 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The previous round has settled, so from here the log holds the reports of this change
        // alone.
        companion()->clearLog();
        c.change();
        ASSERT_TRUE(waitFor([&] { return reports(c.kind, c.match).size() >= 2; }));
        // Two reports have been seen, but a third could still be on its way; only after settling
        // does the exact count below mean anything.
        ASSERT_TRUE(settle(page.get()));
        const auto sent = reports(c.kind, c.match);
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_GE(sent[1].at - sent[0].at, std::chrono::milliseconds(Delays::scaledMs(200)));
        // Counts feature reports of whatever content. In the colour row the matched reports are
        // outputs, so this is where the resent effect shows up.
        EXPECT_EQ(reports(SimHidTransfer::SetFeature).size(), std::size_t(c.featureReports));
    }
    // Brightness is stored as 8, the value behind slider position 4, not as the position.
    const QJsonObject stored = storedRecord(keyOf(CORV_DEVICE_NEVORNG2));
    EXPECT_EQ(stored.value("effectId").toInt(), 15);
    EXPECT_EQ(stored.value("colorId").toInt(), 0);
    EXPECT_EQ(stored.value("speed").toInt(), 1);
    EXPECT_EQ(stored.value("brightness").toInt(), 8);
}

// Values that arrive while the thread is inside its gap may be skipped, so the test does not count
// reports. It only requires that the last one sent, the companion's state and the page all end on
// the newest value.
TEST_F(NevornG2LightingTest, NewestValueWinsWhileItsThreadIsBusy)
{
    auto page = livePage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitFor([] { return !reports(SimHidTransfer::Output).empty(); }));
    ASSERT_TRUE(settle(page.get()));
    companion()->clearLog();
    auto *slider = child<QSlider>(page.get(), "sliderSpeed");
    for (int v : { -2, -1, 0, 1, 2 })
        slider->setValue(v); // all inside one send's 200 ms gap
    // The speed byte is 2 minus the speed, so the five moves would give 4, 3, 2, 1 and 0. Only the
    // final value, 2, gives the 0 waited for here.
    ASSERT_TRUE(waitFor([] {
        const auto sent = reports(SimHidTransfer::SetFeature);
        return !sent.empty() && sent.back().data[4] == 2 - 2;
    }));
    ASSERT_TRUE(settle(page.get()));
    EXPECT_EQ(companion()->effect().speedByte, 0); // speed 2
    EXPECT_EQ(page->speed(), 2);
}

// A stored effect id without a button (damaged or newer record) starts from the default effect.
TEST_F(NevornG2LightingTest, EffectWithoutAButtonFallsBackToTheDefault)
{
    // Only the effect id is unusable in this record; the colour and brightness are valid and
    // differ from the defaults, so the checks below can tell a kept member from a replaced one.
    CommonSettingManager::getInstance()->updateLedLightEffect(keyOf(CORV_DEVICE_NEVORNG2),
        QStringLiteral(R"({"effectId":27,"colorId":2,"speed":1,"brightness":6})"));
    auto page = livePage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitFor([] { return !reports(SimHidTransfer::Output).empty(); }));
    ASSERT_TRUE(settle(page.get()));
    EXPECT_EQ(page->effectId(), 18);
    EXPECT_TRUE(child<QPushButton>(page.get(), "btnRainbow")->isChecked());
    // The default reached the card as well as the page: 18 minus 13 is 5.
    EXPECT_EQ(companion()->effect().code, 18 - 13);
    // The stored brightness 6 was kept: it sits at position 3, while the default brightness 3
    // would sit at position 2.
    EXPECT_EQ(child<QSlider>(page.get(), "sliderBrightness")->value(), 3);
    // Colour id 2 from the record, not the default preset 5.
    EXPECT_EQ(page->colour(), (std::array<int, 3> { 0, 255, 0 }));
}

// Covers a channel that answers after three failures and one that never does. In both, every
// reopen that starts must also be reported as ended, and the manager's reopen flag tells
// afterwards whether the refresh succeeded.
TEST_F(NevornG2LightingTest, FailedProbeReopensFromTimersUntilTheChannelAnswers)
{
    // An attempt also fails while the reopened card is not listed again yet, which on a busy
    // machine can take a few attempts: the card's own answers are what the counts rest on.
    struct Case
    {
        // Number of feature reports to fail; -1 fails them until failNext() is called with 0.
        int failures;
        bool reopenCleared;
    } cases[] = { { 3, true }, { -1, false } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.failures);
        auto page = makePage(CORV_DEVICE_NEVORNG2, keyOf(CORV_DEVICE_NEVORNG2));
        ASSERT_TRUE(page);
        // `down` counts the reopens started and `up` the other state changes, so equal numbers
        // mean that no attempt was left half announced.
        int down = 0, up = 0;
        QObject::connect(page.get(), &LightingCore::notifyCdcState, page.get(),
            [&](CORV_DEVICE_TYPE type, DEVICE_CDC_STATE state) {
                EXPECT_EQ(type, CORV_DEVICE_NEVORNG2);
                (state == DEVICE_CDC_SWITCH_OFF_STARTED ? down : up)++;
            });
        ASSERT_TRUE(waitFor([&] { return page->isLive(); }));
        // The start-up sends must be out first, or they take the injected failures: they are
        // the same report as the probe, so only their order keeps them apart.
        ASSERT_TRUE(settle(page.get()));
        // Cleared before the failures are injected, so index 0 of the log is the first probe and
        // the indexes below line up with the injected failures.
        companion()->clearLog();
        companion()->failNext(SimHidTransfer::SetFeature, c.failures);
        // This flag is what makes the next change probe the channel. Without it the click would
        // only send, as AFailedFirstRefreshLeavesLaterChangesAlone shows.
        UtilityToolSdkManager::getInstance()->setDeviceReopen(true);
        // The pauses between attempts at real length give the reopened card time to be listed.
        const ScopedTimeScale realTime(1.0);
        child<QRadioButton>(page.get(), "rbRgbAuto")->click();
        // The attempts run from timers: the click returned while they are still pending.
        EXPECT_TRUE(page->isRefreshing());
        // Ten attempts with unscaled pauses can outlast the usual ten seconds, hence the longer
        // limit.
        ASSERT_TRUE(waitFor([&] { return !page->isRefreshing(); }, 30000));
        // Every probe that reached the card and failed was followed by a reopen attempt; the
        // first that answered ended the refresh, and the threads' sends come after it.
        const auto sent = reports(SimHidTransfer::SetFeature);
        EXPECT_EQ(down, up);
        if (c.reopenCleared) {
            // With three failures the log needs at least four reports: indexes 0 to 2 failed and
            // index 3 is the probe that answered.
            ASSERT_GT(sent.size(), std::size_t(c.failures));
            for (int i = 0; i < c.failures; ++i)
                EXPECT_LT(sent[std::size_t(i)].result, 0) << i;
            EXPECT_GE(sent[std::size_t(c.failures)].result, 0);
            // A range and not an exact count: attempts made while the card was not listed add to
            // `down` but leave no report. Ten is the most the page makes.
            EXPECT_GE(down, c.failures);
            EXPECT_LE(down, 10);
        } else {
            // With no answer the page gives up after ten attempts. The number of reports is left
            // open, as some attempts may not have reached the card.
            EXPECT_EQ(down, 10);
            EXPECT_TRUE(std::all_of(
                sent.begin(), sent.end(), [](const SimHidRecord &r) { return r.result < 0; }));
        }
        // Success clears the flag; giving up leaves it set, so a later change would probe again.
        EXPECT_EQ(UtilityToolSdkManager::getInstance()->getDeviceReopen(), !c.reopenCleared);
        // Ends the endless failures of the second row before the threads are waited for.
        companion()->failNext(SimHidTransfer::SetFeature, 0);
        ASSERT_TRUE(settle(page.get()));
    }
    // The flag lives in the shared manager and the last row leaves it set, which would make the
    // next test's first click probe.
    UtilityToolSdkManager::getInstance()->setDeviceReopen(false);
}

// Qt's toggle action calls toggle(), which emits toggled() but not clicked(). Page logic tied to
// clicks alone would check the radio button and leave the lighting as it was.
TEST_F(NevornG2LightingTest, AScreenReadersToggleSwitchesTheLighting)
{
    auto page = livePage();
    ASSERT_TRUE(page);
    auto *effects = child<QWidget>(page.get(), "widgetLightEffect");
    // isVisible() also needs visible ancestors, so this rests on livePage() having shown the page.
    ASSERT_TRUE(effects->isVisible());
    // The page starts on rbRgbAuto, so the list starts with another button and never repeats one;
    // otherwise a toggle would not be a change.
    const struct
    {
        const char *radio;
        bool effectsShown;
    } steps[] = { { "rbRgbOff", false }, { "rbRgbAuto", true }, { "rbRgbThirdParty", false },
        { "rbRgbAuto", true } };
    for (const auto &s : steps) {
        auto *radio = child<QRadioButton>(page.get(), s.radio);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(radio);
        ASSERT_TRUE(a && a->actionInterface()) << s.radio;
        a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_TRUE(radio->isChecked()) << s.radio;
        EXPECT_EQ(effects->isVisible(), s.effectsShown) << s.radio;
    }
    // The last step turned the lighting on again. Waiting here keeps its sends out of the next
    // test's log.
    ASSERT_TRUE(settle(page.get()));
}

TEST_F(NevornG2LightingTest, AFailedFirstRefreshLeavesLaterChangesAlone)
{
    // The attempts close the bridge's controllers rather than the page's own one, so the
    // bridge never reports a reopen of a cached controller and later changes just send.
    UtilityToolSdkManager::getInstance()->setDeviceReopen(false);
    // Injected before the page exists, so that its very first refresh already fails, and goes on
    // failing until the end of the test.
    companion()->failNext(SimHidTransfer::SetFeature, -1);
    auto page = makePage(CORV_DEVICE_NEVORNG2, keyOf(CORV_DEVICE_NEVORNG2));
    ASSERT_TRUE(page);
    int down = 0;
    // Connected before the event loop runs again, so that reopens started from there are counted
    // from the first one.
    QObject::connect(page.get(), &LightingCore::notifyCdcState, page.get(),
        [&](CORV_DEVICE_TYPE, DEVICE_CDC_STATE state) {
            down += state == DEVICE_CDC_SWITCH_OFF_STARTED;
        });
    // isRefreshing() is false before the refresh begins as well as after it. Waiting for the first
    // reopen makes sure that the next wait sees the end and not the beginning.
    ASSERT_TRUE(waitFor([&] { return page->isLive() && down > 0; }));
    ASSERT_TRUE(waitFor([&] { return !page->isRefreshing(); }, 30000));
    EXPECT_EQ(down, 10);
    EXPECT_FALSE(UtilityToolSdkManager::getInstance()->getDeviceReopen());
    // The failures are still active, so a probe started by this click would fail and show as a
    // refresh or an eleventh reopen. Neither appears: the flag is unset and the click just sends.
    child<QRadioButton>(page.get(), "rbRgbAuto")->click();
    EXPECT_FALSE(page->isRefreshing());
    EXPECT_EQ(down, 10);
    // Lets the threads' remaining sends succeed before the page is destroyed.
    companion()->failNext(SimHidTransfer::SetFeature, 0);
    ASSERT_TRUE(settle(page.get()));
}

// Uses a key that no device has, on pages of both generations. The page must never go live, and
// using its controls must leave its values at the generation's defaults.
TEST(LightingPages, PageWithoutACardStaysInertAndSafe)
{
    for (CORV_DEVICE_TYPE type : { CORV_DEVICE_NEVORNG2, CORV_DEVICE_VILORN, CORV_DEVICE_TEVORN }) {
        auto page = makePage(type, QStringLiteral("no-such-device"));
        ASSERT_TRUE(page);
        // That something does not happen cannot be waited for with a condition, so the test lets a
        // fixed span pass, scaled like the application's own delays plus a small real margin.
        QTest::qWait(Delays::scaledMs(4500) + 100);
        EXPECT_FALSE(page->isLive());
        // Nothing is connected: clicks and slider moves only change their own look.
        child<QAbstractButton>(page.get(), "btnStatic")->click();
        child<QAbstractButton>(page.get(), "btnCustomColor_01")->click();
        child<QAbstractButton>(page.get(), "btnDeleteCustomColor")->click();
        child<QSlider>(page.get(), "sliderBrightness")->setValue(4);
        page->updateLedEffect(15);
        page->updateTranslate();
        // The slider was moved to 4 above, yet the page still reports its default: without a card
        // the move does not reach the page's value.
        EXPECT_EQ(page->brightness(), page->generation().defaultBrightness);
    }
}

// Changes the language on a page without a card. Labels, button texts and tooltips must come from
// the new translator, and the colour fields go back to 0.
TEST(LightingPages, LanguageChangeRenewsTextsAndResetsTheFields)
{
    WidgetTevornRgb page(nullptr, QStringLiteral("no-such-device"));
    // Any text other than 0 will do; it makes the reset visible.
    child<QLineEdit>(&page, "edR")->setText("12");
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/languages/language_de_DE.qm")));
    QCoreApplication::installTranslator(&german);
    page.updateTranslate();
    // Texts already set stay as they are, so the checks below still read German. Removing the
    // translator before them means that later tests do not inherit it, even if a check fails.
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(child<QLabel>(&page, "lblColor")->text(), "Farbe");
    EXPECT_EQ(child<QPushButton>(&page, "btnRainbowWave")->text(), "Sanfter\nTraum");
    EXPECT_EQ(child<QLineEdit>(&page, "edR")->text(), "0");
    EXPECT_EQ(child<QPushButton>(&page, "btnCustomColor_01")->toolTip(), "Farbe hinzufügen");
}

// The ten preset swatches look alike but for their colour: a screen reader tells them apart by
// their colours' names, in the page's language.
TEST(LightingPages, PresetSwatchesAreNamedByTheirColours)
{
    // Must come before the swatches are asked for their names, since these are taken from the
    // accessible interfaces queried below.
    AccessibleNames::install();
    WidgetTevornRgb page(nullptr, QStringLiteral("no-such-device"));
    const struct
    {
        // Part of the translation's resource name: de_DE loads language_de_DE.qm. The same page
        // goes through both languages, so the second row also proves that a name is renewed and
        // not kept from the first.
        const char *language;
        std::array<const char *, 10> names;
    } cases[] = {
        { "en_US",
            { "Red", "Orange", "Green", "Mint Green", "Cyan", "Sky Blue", "Blue", "Purple",
                "Magenta", "Pink" } },
        { "de_DE",
            { "Rot", "Orange", "Grün", "Mintgrün", "Cyan", "Himmelblau", "Blau", "Violett",
                "Magenta", "Rosa" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        QTranslator texts;
        ASSERT_TRUE(texts.load(QStringLiteral(":/languages/language_%1.qm").arg(c.language)));
        QCoreApplication::installTranslator(&texts);
        page.updateTranslate();
        QCoreApplication::removeTranslator(&texts);
        for (int n = 1; n <= 10; ++n) {
            // The number is padded to two digits, giving btnColor_01 to btnColor_10; names[n - 1]
            // is the matching entry.
            auto *swatch = page.findChild<QPushButton *>(
                QStringLiteral("btnColor_%1").arg(n, 2, 10, QLatin1Char('0')));
            ASSERT_NE(swatch, nullptr) << n;
            QAccessibleInterface *told = QAccessible::queryAccessibleInterface(swatch);
            ASSERT_NE(told, nullptr) << n;
            // toStdString() gives UTF-8, which is what the expected literals with umlauts are
            // compared as.
            EXPECT_EQ(told->text(QAccessible::Name).toStdString(), c.names[n - 1]) << n;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Second generation: synchronous sends, timed on a virtual clock.

namespace {

// One send as the page asked for it. A colour fills all three values; the other kinds use the
// first and leave the rest 0. `at` is the virtual time in milliseconds.
struct Sent
{
    LightingCore::Kind kind;
    std::array<int, 3> values;
    std::int64_t at;
};

// Puts a recorder in place of the real send under any page class, so the tests see the order,
// values and times of what would go to the card. The loading, saving and widget code of Page runs
// unchanged.
template <class Page> class Recording : public Page
{
public:
    // The clock is kept by reference, so a test must declare it before the page and let it outlive
    // the page.
    Recording(const QString &key, VirtualTime &clock)
        : Page(nullptr, key)
        , m_clock(clock)
    {
    }
    std::vector<Sent> sent;

protected:
    int sendLed(LightingCore::Kind kind, const std::array<int, 3> &values) override
    {
        sent.push_back({ kind, values, m_clock.now() });
        // Reported as a success, so the page carries on with its next send.
        return 0;
    }

private:
    VirtualTime &m_clock;
};

// Name of the record that the Tevorn, DUO1 and DUO2 pages all use. Clearing it before a test is
// what gives defaults; the NevornG2 page stores under its own device key instead.
const QString kShared = QStringLiteral("Trevallo DUO");

} // namespace

// Follows one page from loading through single changes. Loading sends all four kinds in a fixed
// order; after that each change sends only its own kind and saves it.
TEST(SecondGenerationLighting, LoadSendsInOrderWithPausesThenOnlyWhatChanged)
{
    CommonSettingManager::getInstance()->updateLedLightEffect(kShared, {});
    VirtualTime clock;
    Recording<WidgetTevornRgb> page(keyOf(CORV_DEVICE_TEVORN), clock);
    page.show();
    ASSERT_TRUE(waitFor([&] { return page.isLive(); }));
    ASSERT_EQ(page.sent.size(), 4u);
    // Taken from the page and not fixed here, because the effect may come from the card.
    const int effect = page.effectId();
    // With an empty record these are the generation's defaults: preset 5, speed 4 and brightness
    // 150.
    const std::vector<std::pair<LightingCore::Kind, std::array<int, 3>>> expected = {
        { LightingCore::Effect, { effect, 0, 0 } },
        { LightingCore::Colour, { 0, 152, 255 } },
        { LightingCore::Speed, { 4, 0, 0 } },
        { LightingCore::Brightness, { 150, 0, 0 } },
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(page.sent[i].kind, expected[i].first) << i;
        EXPECT_EQ(page.sent[i].values, expected[i].second) << i;
        if (i > 0) {
            // Exact equality is possible because the pauses pass on the virtual clock, where a
            // busy machine adds nothing.
            EXPECT_EQ(page.sent[i].at - page.sent[i - 1].at, 50) << i;
        }
    }
    EXPECT_TRUE(child<QPushButton>(&page, "btnColor_06")->isChecked());
    // With no custom colour stored, the first slot is the one that offers to add a colour.
    EXPECT_EQ(child<QPushButton>(&page, "btnCustomColor_01")->styleSheet(),
        QLatin1String(lighting::kAddColourStyle));
    QJsonObject stored = storedRecord(kShared);
    EXPECT_EQ(stored.value("speed").toInt(), 4);
    EXPECT_EQ(stored.value("brightness").toInt(), 150);
    EXPECT_EQ(stored.value("colorId").toInt(), 5);

    page.sent.clear();
    const std::int64_t before = clock.now();
    child<QSlider>(&page, "sliderBrightness")->setValue(3);
    ASSERT_EQ(page.sent.size(), 1u);
    EXPECT_EQ(page.sent[0].kind, LightingCore::Brightness);
    // Slider position 3 stands for brightness 200; the page sends and stores the value, not the
    // position.
    EXPECT_EQ(page.sent[0].values[0], 200);
    // The pause belongs to every send, so even a single one moves the clock by 50 ms.
    EXPECT_EQ(clock.now() - before, 50);
    EXPECT_EQ(storedRecord(kShared).value("brightness").toInt(), 200);

    // The Tevorn's own eighth effect switches every area off.
    page.sent.clear();
    auto *softDream = child<QPushButton>(&page, "btnRainbowWave");
    ASSERT_NE(softDream, nullptr);
    softDream->click();
    ASSERT_EQ(page.sent.size(), 1u);
    EXPECT_EQ(page.sent[0].kind, LightingCore::Effect);
    EXPECT_EQ(page.sent[0].values[0], 32);
    for (const char *area : { "widgetColor", "widgetCustomColor", "widgetColorEdit", "widgetSpeed",
             "widgetBrightness" })
        EXPECT_FALSE(child<QWidget>(&page, area)->isEnabled()) << area;
    // The tick marks are separate frames, and their style has to follow the disabled slider area.
    EXPECT_EQ(child<QFrame>(&page, "line_3")->styleSheet(), QLatin1String(lighting::kTickOff));
    child<QPushButton>(&page, "btnStatic")->click();
    // Static uses a colour and a brightness but no speed, so leaving the eighth effect enables the
    // areas one by one and not all together.
    EXPECT_TRUE(child<QWidget>(&page, "widgetColor")->isEnabled());
    EXPECT_FALSE(child<QWidget>(&page, "widgetSpeed")->isEnabled());
    EXPECT_TRUE(child<QWidget>(&page, "widgetBrightness")->isEnabled());

    // An id without a button is refused.
    page.sent.clear();
    // 18 is Rainbow on the NevornG2 page but has no button here. An unknown id passed in is
    // dropped, whereas one read from the card at start is kept, as the next test shows.
    page.updateLedEffect(18);
    EXPECT_TRUE(page.sent.empty());
}

// Replacing an unknown effect would change the card's lighting merely because the page was opened.
// The id is therefore sent back and stored unchanged, with no effect button checked, until the
// user chooses one.
TEST(SecondGenerationLighting, ACardEffectWithoutAButtonIsKeptAndSentBack)
{
    // Another program left the card on an effect this page has no button for.
    struct CardOnEffect27 : Recording<WidgetTevornRgb>
    {
        using Recording::Recording;
        // Stands in for asking the card: it delivers the id through the reference and returns 0
        // for success.
        int readLedEffect(int &effectId) override
        {
            effectId = 27;
            return 0;
        }
    };
    CommonSettingManager::getInstance()->updateLedLightEffect(kShared, {});
    VirtualTime clock;
    CardOnEffect27 page(keyOf(CORV_DEVICE_TEVORN), clock);
    ASSERT_TRUE(waitFor([&] { return page.isLive(); }));
    EXPECT_EQ(page.effectId(), 27);
    ASSERT_EQ(page.sent.size(), 4u);
    EXPECT_EQ(page.sent[0].kind, LightingCore::Effect);
    EXPECT_EQ(page.sent[0].values[0], 27);
    auto *staticButton = child<QAbstractButton>(&page, "btnStatic");
    // The effect group is found through a button known to belong to it. checkedId() is -1 when no
    // button of the group is checked.
    for (auto *group : page.findChildren<QButtonGroup *>()) {
        if (group->buttons().contains(staticButton)) {
            EXPECT_EQ(group->checkedId(), -1);
        }
    }
    // For an effect it does not know, the page leaves the speed control usable.
    EXPECT_TRUE(child<QWidget>(&page, "widgetSpeed")->isEnabled());
    EXPECT_EQ(storedRecord(kShared).value("effectId").toInt(), 27);
    // The user's choice then replaces it as usual.
    page.sent.clear();
    child<QAbstractButton>(&page, "btnBreath")->click();
    ASSERT_EQ(page.sent.size(), 1u);
    EXPECT_EQ(page.sent[0].values[0], 15);
}

// The first page is destroyed before the second is built, so the record is the only way for the
// speed and the custom colour to get from one to the other.
TEST(SecondGenerationLighting, DualInputPagesShareOneRecord)
{
    CommonSettingManager::getInstance()->updateLedLightEffect(kShared, {});
    VirtualTime clock;
    {
        Recording<WidgetRalornDUO1Rgb> first(keyOf(CORV_DEVICE_RALORNDUO1), clock);
        ASSERT_TRUE(waitFor([&] { return first.isLive(); }));
        EXPECT_EQ(child<QPushButton>(&first, "btnRainbowWave"), nullptr); // Tevorn only
        child<QPushButton>(&first, "btnBreath")->click(); // an effect with colour and speed
        child<QSlider>(&first, "sliderSpeed")->setValue(4);
        child<QLineEdit>(&first, "edR")->setText("10");
        child<QLineEdit>(&first, "edG")->setText("20");
        child<QLineEdit>(&first, "edB")->setText("30");
        first.sent.clear();
        // Clicking the empty slot fills it with the colour in the three fields, selects it and
        // sends it, all in one send.
        child<QPushButton>(&first, "btnCustomColor_01")->click();
        ASSERT_EQ(first.sent.size(), 1u);
        EXPECT_EQ(first.sent[0].values, (std::array<int, 3> { 10, 20, 30 }));
        // The add offer moves on to the next slot once the first is filled.
        EXPECT_EQ(child<QPushButton>(&first, "btnCustomColor_02")->styleSheet(),
            QLatin1String(lighting::kAddColourStyle));
        EXPECT_TRUE(child<QPushButton>(&first, "btnDeleteCustomColor")->isEnabled());
    }
    const QJsonObject stored = storedRecord(kShared);
    // Slider position 4 is speed 9. Colour ids 0 to 9 are the presets, so the first custom slot is
    // 10, and #0a141e is 10, 20, 30 in hexadecimal.
    EXPECT_EQ(stored.value("speed").toInt(), 9);
    EXPECT_EQ(stored.value("colorId").toInt(), 10);
    EXPECT_EQ(stored.value("customColor10").toString(), "#0a141e");

    Recording<WidgetRalornDUO2Rgb> second(keyOf(CORV_DEVICE_RALORNDUO2), clock);
    ASSERT_TRUE(waitFor([&] { return second.isLive(); }));
    ASSERT_EQ(second.sent.size(), 4u);
    // Selects Breath, an effect with colour and speed. Its send is appended, so indexes 1 and 2
    // below still mean the colour and speed sent while loading.
    second.updateLedEffect(15);
    EXPECT_EQ(second.sent[1].values, (std::array<int, 3> { 10, 20, 30 }));
    EXPECT_EQ(second.sent[2].values[0], 9);
    EXPECT_EQ(child<QSlider>(&second, "sliderSpeed")->value(), 4);
    EXPECT_TRUE(child<QPushButton>(&second, "btnCustomColor_01")->isChecked());

    // Deleting the only custom colour falls back to preset 5 and sends it.
    second.sent.clear();
    child<QPushButton>(&second, "btnDeleteCustomColor")->click();
    ASSERT_EQ(second.sent.size(), 1u);
    EXPECT_EQ(second.sent[0].values, (std::array<int, 3> { 0, 152, 255 }));
    EXPECT_TRUE(child<QPushButton>(&second, "btnColor_06")->isChecked());
    EXPECT_EQ(child<QPushButton>(&second, "btnCustomColor_01")->styleSheet(),
        QLatin1String(lighting::kAddColourStyle));
    // A deleted slot is not removed from the record; it is written with the colour that marks an
    // empty slot.
    EXPECT_EQ(storedRecord(kShared).value("customColor10").toString(), "#333333");
}

// ---------------------------------------------------------------------------------------------
// Palette: the wheel shows hue by angle (clockwise from the top) and saturation by radius, and
// the page reads back exactly what is shown.

TEST(LightingPalette, ClickGivesTheHueAndSaturationOfItsPlace)
{
    // No card is needed: the palette, the fields and the preview work on a page that is not live.
    WidgetTevornRgb page(nullptr, QStringLiteral("no-such-device"));
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    auto *palette = child<QLabel>(&page, "imgColorEditPalette");
    auto *marker = child<QLabel>(&page, "imgColorDroper");
    // Points are in the label's own coordinates, with the centre at (90, 90) and a radius of 90.
    // For (120, 60) the offset is 30 right and 30 up: 45 degrees clockwise from the top and a
    // distance of 42.4, so the saturation is 42.4 / 90 = 0.47.
    struct Case
    {
        QPoint at;
        int hue;
        double saturation;
    } cases[] = {
        { { 135, 90 }, 90, 0.5 }, // right: 90 degrees
        { { 90, 30 }, 0, 60 / 90.0 }, // top: red
        { { 90, 165 }, 180, 75 / 90.0 },
        { { 30, 90 }, 270, 60 / 90.0 },
        { { 120, 60 }, 45, std::hypot(30, 30) / 90.0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hue);
        QTest::mouseClick(palette, Qt::LeftButton, {}, c.at);
        EXPECT_EQ(marker->geometry(), QRect(c.at.x() - 9, c.at.y() - 9, 17, 17));
        const QColor picked(child<QLineEdit>(&page, "edR")->text().toInt(),
            child<QLineEdit>(&page, "edG")->text().toInt(),
            child<QLineEdit>(&page, "edB")->text().toInt());
        // Takes the difference the short way round the circle. A hue of 359 against 0 gives (359 +
        // 540) % 360 - 180 = -1 and passes, where a plain difference would be 359. The tolerance
        // covers rounding to whole colour values.
        EXPECT_NEAR((picked.hsvHue() - c.hue + 540) % 360 - 180, 0, 2);
        EXPECT_NEAR(picked.hsvSaturationF(), c.saturation, 0.02);
        EXPECT_EQ(picked.value(), 255);
        // The preview must show exactly the colour in the fields, so it is compared with the
        // numbers read back and not with the expected hue.
        EXPECT_TRUE(child<QLabel>(&page, "imgCustomDroperColor")
                        ->styleSheet()
                        .endsWith(QStringLiteral("background-color:rgb(%1,%2,%3);")
                                      .arg(picked.red())
                                      .arg(picked.green())
                                      .arg(picked.blue())));
    }
    // Beyond the disc the marker stays on the rim; the centre itself picks nothing.
    QTest::mouseClick(palette, Qt::LeftButton, {}, QPoint(200, 90));
    // 171 + 9 is 180, the rightmost point of the disc: the marker is held at the radius although
    // the click was at 200.
    EXPECT_EQ(marker->geometry(), QRect(171, 81, 17, 17));
    // A value the wheel did not put there, so that a pick at the centre would be noticed. The
    // centre has no angle and therefore no hue, and the click must change neither the field nor
    // the marker.
    child<QLineEdit>(&page, "edR")->setText("7");
    QTest::mouseClick(palette, Qt::LeftButton, {}, QPoint(90, 90));
    EXPECT_EQ(marker->geometry(), QRect(171, 81, 17, 17));
    EXPECT_EQ(child<QLineEdit>(&page, "edR")->text(), "7");

    // The wheel never moves the sliders.
    auto *slider = child<QSlider>(&page, "sliderSpeed");
    const int before = slider->value();
    // One notch of a usual mouse wheel is 120. A plain QSlider would move on it, so the page has
    // to hold the event back.
    QWheelEvent wheel(QPointF(5, 5), slider->mapToGlobal(QPointF(5, 5)), {}, { 0, 120 },
        Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(slider, &wheel);
    EXPECT_EQ(slider->value(), before);
}

// Not a check: under a display, shows the NevornG2 page in this application's control and saves
// what it draws (and a scrolled view), so the form can be looked at.
TEST_F(NevornG2LightingTest, ScreenshotOfTheNevornG2PageWhenAsked)
{
    const QString path = qEnvironmentVariable("TAVRIN_LIGHTING_SCREENSHOT");
    // Skipped, not passed, in ordinary runs, so the result list does not suggest that something
    // was checked.
    if (path.isEmpty())
        GTEST_SKIP() << "TAVRIN_LIGHTING_SCREENSHOT not set";
    QTranslator texts;
    ASSERT_TRUE(texts.load(
        QStringLiteral(":/languages/language_%1.qm")
            .arg(qEnvironmentVariable("TAVRIN_LIGHTING_LOCALE", QStringLiteral("en_US")))));
    QCoreApplication::installTranslator(&texts);
    auto page = livePage();
    ASSERT_TRUE(page);
    page->setStyleSheet("LightingCore{background-color:#1b1d1d;}");
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    page->setAttribute(Qt::WA_StyledBackground);
    // The clicks up to the palette one put the form into a state worth looking at: an effect
    // selected, one custom slot filled and the marker away from its starting place.
    child<QPushButton>(page.get(), "btnComet")->click();
    child<QLineEdit>(page.get(), "edR")->setText("200");
    child<QPushButton>(page.get(), "btnCustomColor_01")->click();
    QTest::mouseClick(
        child<QLabel>(page.get(), "imgColorEditPalette"), Qt::LeftButton, {}, QPoint(130, 70));
    page->move(0, 0);
    ASSERT_TRUE(settle(page.get()));
    // grab() renders the widget into a pixmap, and save() takes the format from the file name's
    // ending.
    ASSERT_TRUE(page->grab().save(path));
    auto *area = child<QScrollArea>(page.get(), "scrollArea");
    area->verticalScrollBar()->setValue(400);
    QTest::qWait(100);
    // The scrolled view goes beside the first picture: page.png is followed by page_2.png.
    ASSERT_TRUE(page->grab().save(QString(path).replace(".png", "_2.png")));
    // Keeps the page on screen for that many milliseconds; an unset variable reads as 0.
    QTest::qWait(qEnvironmentVariableIntValue("TAVRIN_LIGHTING_HOLD_MS"));
    QCoreApplication::removeTranslator(&texts);
}
