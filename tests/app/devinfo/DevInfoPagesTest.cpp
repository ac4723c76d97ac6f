// The capture cards' information pages on the simulated all-models bus: the signal lines, the
// HDCP write and its analytics, the volume channels and their task threads, the multi-channel
// gates, the USB speed box, the old-firmware exit and the collapsible sections.
#include "SimSdk.h"

#include "FakeProcessList.h"
#include "LoopbackHttpServer.h"
#include "QueuedClicks.h"

#include "catalog/PageFactory.h"
#include "dialogs/DlgDebugMessageBox.h"
#include "dialogs/DlgTipMessageBox.h"
#include "dialogs/DlgTipOldVersionMessageBox.h"
#include "pages/devinfo/DevInfoCore.h"
#include "pages/devinfo/LamornTaskThread.h"
#include "services/analytics/DelegateGoogleAnalyticsV4.h"
#include "services/settings/CommonSettingManager.h"

#include "sim/SimScalerChip.h"
#include "ui/AccessibleNames.h"
#include "wybplatform/Delays.h"
#include "wybplatform/ScalerChipCommands.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

using apptest::SimSdkEnvironment;
using wyb::platform::Delays;
using wyb::platform::sim::SimScalerChip;
using wyb::platform::sim::SimScalerFeatures;
namespace sc = wyb::platform::scaler;

namespace {

[[maybe_unused]] auto *const gEnvironment
    = ::testing::AddGlobalTestEnvironment(new SimSdkEnvironment);

constexpr std::uint16_t kNevornG2 = 0x2553;
constexpr std::uint16_t kLamorn = 0x0535;
constexpr std::uint16_t kKelornV2 = 0x1531;
constexpr std::uint16_t kNevornPro = 0x1553;

bool waitFor(const std::function<bool()> &done, int timeoutMs = 8000)
{
    return QTest::qWaitFor(done, timeoutMs);
}

std::shared_ptr<SimScalerChip> chipOf(std::uint16_t productId)
{
    auto device = apptest::simDevice(productId);
    return device
        ? std::dynamic_pointer_cast<SimScalerChip>(device->unitHandler(SimScalerChip::kUnit))
        : nullptr;
}

void change(std::uint16_t productId, const std::function<void(SimScalerFeatures &)> &f)
{
    auto chip = chipOf(productId);
    ASSERT_NE(chip, nullptr) << productId;
    auto state = chip->state();
    f(state.features);
    chip->setState(state);
}

SimScalerFeatures features(std::uint16_t productId)
{
    return chipOf(productId)->state().features;
}

// 1920x1080 progressive at 60 Hz, 8 bit, SDR, 48 kHz, no jacks plugged.
void giveSignal(SimScalerFeatures &f, int width = 1920)
{
    std::vector<std::uint8_t> record(40, 0);
    record[6] = 1080 & 0xff;
    record[7] = 1080 >> 8;
    record[8] = static_cast<std::uint8_t>(width & 0xff);
    record[9] = static_cast<std::uint8_t>(width >> 8);
    record[14] = 6000 & 0xff;
    record[15] = 6000 >> 8;
    f.setNumber(sc::kGetVideoStable, 1);
    f.setValue(sc::kGetRawTimingInfo, record);
    f.setNumber(sc::kGetAudioSamplingRate, 7);
}

void setApVersion(SimScalerFeatures &f, const std::string &version)
{
    std::vector<std::uint8_t> record(128, 0);
    std::copy(version.begin(), version.end(), record.begin());
    f.setValue(sc::kGetCustomerVersion, record);
}

// A controller reads the card's versions when it opens: closing the bridge's controllers makes
// the next lookup open the card afresh, as after a replug.
void reopenCards()
{
    UtilityToolSdkManager::getInstance()->removeDeviceController();
}

QString keyOf(CORV_DEVICE_TYPE type)
{
    return UtilityToolSdkManager::getInstance()->getDeviceList().key(type);
}

// The card's HDMI level as its controller reads it back.
int hdmiLevel()
{
    QString id = QStringLiteral("07ca2553");
    auto *controller = UtilityToolSdkManager::getInstance()->getDeviceController(
        id, keyOf(CORV_DEVICE_NEVORNG2), {});
    int level = 1;
    if (!controller || controller->getHDMIVolume(level) != 0)
        return 1;
    return level;
}

// A loopback analytics service that takes every post; the sender is pointed at it while this
// lives, and built afresh afterwards.
class AnalyticsService
{
public:
    AnalyticsService()
    {
        LoopbackHttpServer::Route accepted;
        accepted.status = 204;
        m_server.setRoute("/mp/collect", accepted);
        qputenv("TAVRIN_ANALYTICS_URL", m_server.baseUrl().toUtf8());
        qputenv("TAVRIN_ANALYTICS_MEASUREMENT_ID", "G-ABCDEFGHIJ");
        qputenv("TAVRIN_ANALYTICS_API_SECRET", "abcdefghijklmnopqrstuv");
    }
    ~AnalyticsService()
    {
        DelegateGoogleAnalyticsV4::deleteInstance();
        qunsetenv("TAVRIN_ANALYTICS_URL");
        qunsetenv("TAVRIN_ANALYTICS_MEASUREMENT_ID");
        qunsetenv("TAVRIN_ANALYTICS_API_SECRET");
    }
    AnalyticsService(const AnalyticsService &) = delete;
    AnalyticsService &operator=(const AnalyticsService &) = delete;

    const LoopbackHttpServer &server() const { return m_server; }

private:
    LoopbackHttpServer m_server;
};

// The application's English under every page from the start, German over it on a switch; both
// go with this.
class Languages
{
public:
    Languages()
    {
        m_loaded = m_english.load(QStringLiteral(":/languages/language_en_US.qm"))
            && m_german.load(QStringLiteral(":/languages/language_de_DE.qm"));
        QCoreApplication::installTranslator(&m_english);
    }
    ~Languages()
    {
        QCoreApplication::removeTranslator(&m_german);
        QCoreApplication::removeTranslator(&m_english);
    }
    Languages(const Languages &) = delete;
    Languages &operator=(const Languages &) = delete;

    bool loaded() const { return m_loaded; }
    void switchToGerman() { QCoreApplication::installTranslator(&m_german); }

private:
    QTranslator m_english;
    QTranslator m_german;
    bool m_loaded = false;
};

std::unique_ptr<DevInfoCore> makePage(CORV_DEVICE_TYPE type)
{
    PageArgs args;
    args.deviceKey = keyOf(type);
    QWidget *page = PageFactory::instance().create(type, PageRole::DevInfo, nullptr, args);
    return std::unique_ptr<DevInfoCore>(qobject_cast<DevInfoCore *>(page));
}

template <class T> T *child(QWidget *page, const char *name)
{
    return page->findChild<T *>(QLatin1String(name));
}

class DevInfoPagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_scale = Delays::scale();
        Delays::setScale(0.01);
        for (std::uint16_t pid : { kNevornG2, kLamorn, kKelornV2, kNevornPro }) {
            change(pid, [](SimScalerFeatures &f) {
                giveSignal(f);
                setApVersion(f, "1.0.9.0");
                f.setNumber(sc::kGetDefaultEdidTable, 2);
                f.setNumber(sc::kGetForceSpeed, 1);
            });
        }
        reopenCards();
    }
    void TearDown() override { Delays::setScale(m_scale); }

    double m_scale = 1.0;
};

} // namespace

TEST(DevInfoText, FollowsTheSignalRecord)
{
    struct Case
    {
        int width, height;
        bool progressive;
        int frameRate, colorDepth, dynamicRange;
        const char *text;
    } cases[] = {
        { 1920, 1080, true, 5994, 2, 1, "1920x1080p / 59.94 Hz(FPS) / 8 bit / SDR" },
        { 3840, 2160, true, 6000, 3, 2, "3840x2160p / 60 Hz(FPS) / 10 bit / HDR" },
        { 1920, 1080, false, 5000, 0, 1, "1920x1080i / 50 Hz(FPS) / SDR" },
        { 1280, 720, true, 12000, 4, 0, "1280x720p / 120 Hz(FPS) / 12 bit / SDR" },
        { 1920, 1080, true, 6000, 7, 1, "1920x1080p / 60 Hz(FPS) / SDR" },
        { 1920, 1080, true, 11988, 5, 1, "1920x1080p / 119.88 Hz(FPS) / 16 bit / SDR" },
        { 0, 1080, true, 6000, 2, 1, "N/A" },
        { 1920, 0, true, 6000, 2, 1, "N/A" },
    };
    for (const Case &c : cases) {
        DevInfoCore::StateInfo state;
        state.width = c.width;
        state.height = c.height;
        state.progressive = c.progressive;
        state.frameRate = c.frameRate;
        state.colorDepth = c.colorDepth;
        state.dynamicRange = c.dynamicRange;
        EXPECT_EQ(DevInfoCore::videoText(state).toStdString(), c.text);
    }
    const std::pair<int, const char *> rates[]
        = { { 3, "48 kHz" }, { 2, "44.1 kHz" }, { 1, "32 kHz" }, { 0, "N/A" }, { 4, "N/A" } };
    for (const auto &[code, text] : rates) {
        DevInfoCore::StateInfo state;
        state.sampleRate = code;
        EXPECT_EQ(DevInfoCore::audioText(state).toStdString(), text);
    }
}

TEST_F(DevInfoPagesTest, EachModelShowsItsPageAndTheSimulatedInput)
{
    const struct
    {
        CORV_DEVICE_TYPE type;
        const char *className;
        const char *videoLabel;
        const char *audioLabel;
        bool scaler;
    } models[] = {
        { CORV_DEVICE_KELORN, "WidgetKelornDevInfo", "labelKelornVideoFormat",
            "labelKelornAudioFormat", false },
        { CORV_DEVICE_NEVORN, "WidgetNevornDevInfo", "labelNevornVideoFormat",
            "labelNevornAudioFormat", false },
        { CORV_DEVICE_KELORNV2, "WidgetKelornV2DevInfo", "lblKelornV2VideoFormat",
            "labelKelornV2AudioFormat", true },
        { CORV_DEVICE_NEVORNPRO, "WidgetNevornProDevInfo", "lblNevornProVideoFormat",
            "labelNevornProAudioFormat", true },
        { CORV_DEVICE_LAMORN, "WidgetLamornDevInfo", "labelLamornVideoFormat",
            "labelLamornAudioFormat", true },
        { CORV_DEVICE_NEVORNG2, "WidgetNevornG2DevInfo", "labelNevornG2VideoFormat",
            "labelNevornG2AudioFormat", true },
    };
    for (const auto &m : models) {
        SCOPED_TRACE(m.className);
        auto page = makePage(m.type);
        ASSERT_NE(page, nullptr);
        EXPECT_STREQ(page->metaObject()->className(), m.className);
        auto *video = child<QLabel>(page.get(), m.videoLabel);
        auto *audio = child<QLabel>(page.get(), m.audioLabel);
        ASSERT_TRUE(video && audio);
        const QString scalerInput = QStringLiteral("1920x1080p / 60 Hz(FPS) / 8 bit / SDR");
        if (m.scaler) {
            // The scaler cards' pages start their state worker as they are built and show what
            // it holds then: nothing yet, or the input when the worker was quicker.
            EXPECT_TRUE(video->text() == QLatin1String("N/A") || video->text() == scalerInput)
                << video->text().toStdString();
            ASSERT_TRUE(waitFor([&] { return video->text() == scalerInput; }))
                << video->text().toStdString();
            EXPECT_EQ(audio->text(), "48 kHz");
        } else {
            EXPECT_EQ(video->text(), "N/A"); // nothing is read before the first tick
            // The plain cards' input comes from their state block; the page shows what the
            // controller reads, in the same form.
            QString id = QString::fromLatin1(page->row().modelId);
            auto *controller
                = UtilityToolSdkManager::getInstance()->getDeviceController(id, keyOf(m.type), {});
            ASSERT_NE(controller, nullptr);
            DevInfoCore::StateInfo state;
            ASSERT_EQ(controller->getDeviceState(state), 0);
            ASSERT_TRUE(waitFor([&] {
                return video->text() == DevInfoCore::videoText(state)
                    && audio->text() == DevInfoCore::audioText(state);
            }));
        }
    }
}

TEST_F(DevInfoPagesTest, WorkerPagesShowThePreviousPoll)
{
    auto page = makePage(CORV_DEVICE_KELORNV2);
    auto *video = child<QLabel>(page.get(), "lblKelornV2VideoFormat");
    ASSERT_TRUE(waitFor([&] { return video->text().startsWith("1920x"); }));
    page->stopMonitorDeviceState();
    change(kKelornV2, [](SimScalerFeatures &f) { giveSignal(f, 1280); });
    // The first tick after the restart starts a poll and still shows the old record.
    page->updateDeviceState(DEVICE_CDC_OFF);
    QTest::qWait(Delays::scaledMs(3500) + 200);
    EXPECT_TRUE(waitFor([&] { return video->text().startsWith("1280x"); }));
    page->updateDeviceState(DEVICE_CDC_SWITCH_OFF_STARTED);
    change(kKelornV2, [](SimScalerFeatures &f) { giveSignal(f); });
    QTest::qWait(Delays::scaledMs(3500) * 4);
    EXPECT_TRUE(video->text().startsWith("1280x")) << "a paused page keeps its texts";
}

// A page that polls on the GUI thread never waits for its card while another call holds it (an
// EDID read holds it for seconds): the poll comes back at once, the page keeps the state it
// showed, and a later tick reads the card as usual once it is free.
TEST_F(DevInfoPagesTest, DirectPollOfABusyCardKeepsTheStateShownAndDoesNotWait)
{
    const struct
    {
        CORV_DEVICE_TYPE type;
        std::uint16_t productId;
    } models[] = { { CORV_DEVICE_KELORN, 0x0531 }, { CORV_DEVICE_NEVORN, 0x0553 } };
    for (const auto &m : models) {
        auto page = makePage(m.type);
        ASSERT_NE(page, nullptr);
        SCOPED_TRACE(page->metaObject()->className());
        auto *video = child<QLabel>(page.get(), page->row().videoLabel);
        ASSERT_NE(video, nullptr);
        page->onNotifyDeviceState();
        const QString shown = video->text();
        QString id = QString::fromLatin1(page->row().modelId);
        auto *controller
            = UtilityToolSdkManager::getInstance()->getDeviceController(id, keyOf(m.type), {});
        ASSERT_NE(controller, nullptr);
        auto device = apptest::simDevice(m.productId);
        ASSERT_TRUE(device);
        // The simulator's latency follows the time scale: this is 300 ms per request.
        device->setLatency(std::chrono::milliseconds(static_cast<int>(300 / Delays::scale())));
        std::atomic<bool> released { false };
        std::thread holder([&] {
            DevInfoCore::StateInfo state;
            controller->getDeviceState(state);
            released = true;
        });
        // Until the holder has the card (a try that comes first reads it as usual).
        DevInfoCore::StateInfo probe;
        while (!released && controller->tryGetDeviceState(probe) != -14) { }
        ASSERT_FALSE(released) << "the card was free before the poll";
        QElapsedTimer clock;
        clock.start();
        page->onNotifyDeviceState();
        const qint64 took = clock.elapsed();
        const bool waited = released;
        const QString duringHold = video->text();
        holder.join();
        device->setLatency(std::chrono::milliseconds(0));
        EXPECT_FALSE(waited) << "the poll waited for the card";
        EXPECT_LT(took, 150);
        EXPECT_EQ(duringHold.toStdString(), shown.toStdString());
        page->onNotifyDeviceState();
        DevInfoCore::StateInfo state;
        ASSERT_EQ(controller->getDeviceState(state), 0);
        EXPECT_EQ(video->text(), DevInfoCore::videoText(state));
    }
}

TEST_F(DevInfoPagesTest, HdcpOffWritesTheCardAndReportsOnlyWithConsent)
{
    const AnalyticsService analytics;
    const LoopbackHttpServer &server = analytics.server();
    const auto hdcpOffPosts = [&] {
        int n = 0;
        for (const auto &r : server.requests()) {
            if (r.body.contains("HdcpDetection") && r.body.contains("Off"))
                ++n;
        }
        return n;
    };

    for (const bool agree : { false, true }) {
        SCOPED_TRACE(agree ? "consent" : "no consent");
        CommonSettingManager::getInstance()->updateFirstExecuteProgram(false);
        CommonSettingManager::getInstance()->updateAgreeUecImprovement(agree);
        DelegateGoogleAnalyticsV4::deleteInstance();
        change(kNevornG2, [](SimScalerFeatures &f) { f.setNumber(sc::kGetHdcp, 1); });
        auto page = makePage(CORV_DEVICE_NEVORNG2);
        auto *on = child<QRadioButton>(page.get(), "rbHDCPOn");
        auto *off = child<QRadioButton>(page.get(), "rbHDCPOff");
        EXPECT_TRUE(on->isChecked()) << "the card's mode is shown";
        const int before = hdcpOffPosts();
        off->click();
        EXPECT_EQ(features(kNevornG2).number(sc::kGetHdcp), 0);
        EXPECT_TRUE(off->isChecked());
        if (agree)
            EXPECT_TRUE(waitFor([&] { return hdcpOffPosts() == before + 1; }));
        else
            QTest::qWait(Delays::scaledMs(1500) * 10);
        EXPECT_EQ(hdcpOffPosts(), before + (agree ? 1 : 0));

        // The source choice changes the advice, not the card.
        auto *combo = child<QComboBox>(page.get(), "cbSourceDevice");
        combo->setCurrentIndex(1);
        EXPECT_EQ(off->text(), "LAB_OFF_SUGGESTION"); // no translator loaded: the key shows
        EXPECT_EQ(features(kNevornG2).number(sc::kGetHdcp), 0);
    }
}

// The audio ports' tool tips and the source row's caption follow the last poll: a change of
// language says them again at once, in the new language and for the state already read, as a
// page built in that language shows them.
TEST_F(DevInfoPagesTest, LanguageChangeSaysThePolledAudioStateInTheNewLanguageAtOnce)
{
    Languages languages;
    ASSERT_TRUE(languages.loaded());
    auto page = makePage(CORV_DEVICE_NEVORNG2);
    auto *video = child<QLabel>(page.get(), "labelNevornG2VideoFormat");
    auto *caption = child<QLabel>(page.get(), "lblHdmiLinein");
    auto *hdmi = child<QLabel>(page.get(), "imgHdmiStatus");
    auto *headset = child<QLabel>(page.get(), "imgHeadphoneOutStatus");
    ASSERT_TRUE(waitFor([&] { return video->text().startsWith("1920x"); }));
    const auto inGerman = [](const char *key) {
        return QCoreApplication::translate("WidgetNevornG2DevInfo", key).toStdString();
    };
    const std::string englishTip = hdmi->toolTip().toStdString();

    languages.switchToGerman();
    ASSERT_NE(inGerman("LAB_HDMI_EXIST"), englishTip) << "no German to tell by";
    // No event runs in between: what shows now is the switch's own doing, not a later poll's.
    page->updateTranslate();
    EXPECT_EQ(caption->text().toStdString(), inGerman("LAB_HDMI_IN"))
        << "a signal without a controller";
    EXPECT_EQ(hdmi->toolTip().toStdString(), inGerman("LAB_HDMI_EXIST"));
    EXPECT_EQ(headset->toolTip().toStdString(), inGerman("LAB_HEADSET_NOT_EXIST"));
}

// The HDCP advice follows the chosen source: a change of language says it in the new language
// and keeps the choice, and, with the user's consent to usage data, reports nothing, since nobody
// chose anything.
TEST_F(DevInfoPagesTest, LanguageChangeKeepsTheChosenSourceAndReportsNoUsage)
{
    const AnalyticsService analytics;
    const LoopbackHttpServer &server = analytics.server();
    CommonSettingManager::getInstance()->updateFirstExecuteProgram(false);
    CommonSettingManager::getInstance()->updateAgreeUecImprovement(true);
    DelegateGoogleAnalyticsV4::deleteInstance();
    Languages languages;
    ASSERT_TRUE(languages.loaded());
    auto page = makePage(CORV_DEVICE_NEVORNG2);
    auto *combo = child<QComboBox>(page.get(), "cbSourceDevice");
    auto *on = child<QRadioButton>(page.get(), "rbHDCPOn");
    auto *off = child<QRadioButton>(page.get(), "rbHDCPOff");
    const auto posted = [&](const char *event, const char *value) {
        for (const auto &r : server.requests()) {
            if (r.body.contains(event) && r.body.contains(value))
                return true;
        }
        return false;
    };
    combo->setCurrentIndex(2);
    // A screen reader is told the captions the choice shows, as a refresh of the page would
    // name them.
    for (QRadioButton *button : { on, off }) {
        const QString told = button->accessibleName();
        AccessibleNames::refresh(page.get());
        EXPECT_FALSE(told.isEmpty()) << button->objectName().toStdString();
        EXPECT_EQ(told.toStdString(), button->accessibleName().toStdString());
    }
    // The choice's last event: those offered before it have gone too.
    ASSERT_TRUE(waitFor([&] { return posted("HdcpXSource", "Switch/Xbox Series X | S X "); }))
        << "the user's choice is reported";
    const qsizetype before = server.requests().size();

    languages.switchToGerman();
    page->updateTranslate();
    const auto inGerman = [](const char *key) {
        return QCoreApplication::translate("WidgetNevornG2DevInfo", key).toStdString();
    };
    ASSERT_NE(inGerman("LAB_ON_SUGGESTION"), "LAB_ON_SUGGESTION") << "no German to tell by";
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(combo->currentText().toStdString(), inGerman("LAB_XBOX_SWITCH"));
    EXPECT_EQ(on->text().toStdString(), inGerman("LAB_ON_SUGGESTION"));
    EXPECT_EQ(off->text().toStdString(), inGerman("LAB_OFF"));

    // A choice made after the switch reports itself. Events are posted one at a time in the
    // order they were offered, so any event of the switch would have come before this one.
    QRadioButton *const choice = on->isChecked() ? off : on;
    const QByteArray result = choice == on ? "\"On\"" : "\"Off\"";
    const auto reported = [&] {
        QStringList bodies;
        for (const auto &r : server.requests().mid(before))
            bodies << QString::fromUtf8(r.body);
        return bodies;
    };
    const auto isTheChoice = [&](const QString &body) {
        return body.contains(QLatin1String("HdcpDetection"))
            && body.contains(QLatin1String(result));
    };
    choice->click();
    ASSERT_TRUE(waitFor([&] {
        const QStringList bodies = reported();
        return !bodies.isEmpty() && isTheChoice(bodies.last());
    })) << "the choice after the switch is reported";
    const QStringList since = reported();
    EXPECT_EQ(since.size(), 1) << since.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DevInfoPagesTest, HeldSliderWritesTheTableLevelAndPausesThePoll)
{
    auto page = makePage(CORV_DEVICE_NEVORNG2);
    auto *video = child<QLabel>(page.get(), "labelNevornG2VideoFormat");
    auto *slider = child<QSlider>(page.get(), "sliderHdmi");
    auto *mute = child<QCheckBox>(page.get(), "ckbHdmiMute");
    ASSERT_TRUE(waitFor([&] { return video->text().startsWith("1920x"); }));
    ASSERT_TRUE(slider->isEnabled());

    slider->setSliderDown(true);
    slider->setValue(5);
    ASSERT_TRUE(waitFor([&] { return hdmiLevel() == DevInfoCore::hdmiVolumeTable[5]; }));
    // While the handle is held the page does not move under the user's hand.
    change(kNevornG2, [](SimScalerFeatures &f) { giveSignal(f, 1280); });
    QTest::qWait(Delays::scaledMs(3500) * 4);
    EXPECT_TRUE(video->text().startsWith("1920x"));
    EXPECT_EQ(slider->value(), 5);

    slider->setValue(0);
    EXPECT_TRUE(mute->isChecked()) << "the bottom of the slider mutes";
    slider->setSliderDown(false);
    ASSERT_TRUE(waitFor([&] { return video->text().startsWith("1280x"); }));

    // A groove click or a key changes the value without a press: polling goes on.
    slider->setValue(12);
    EXPECT_FALSE(mute->isChecked());
    change(kNevornG2, [](SimScalerFeatures &f) { giveSignal(f); });
    EXPECT_TRUE(waitFor([&] { return video->text().startsWith("1920x"); }));
    EXPECT_TRUE(waitFor([&] { return hdmiLevel() == DevInfoCore::hdmiVolumeTable[12]; }));

    // The wheel never changes a level.
    QWheelEvent wheel(QPointF(5, 5), slider->mapToGlobal(QPointF(5, 5)), {}, { 0, 120 },
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(slider, &wheel);
    EXPECT_EQ(slider->value(), 12);
}

TEST_F(DevInfoPagesTest, TaskThreadConfirmsThreeTimesAndKeepsTheNewestRequest)
{
    QString id = QStringLiteral("07ca2553");
    auto *controller = UtilityToolSdkManager::getInstance()->getDeviceController(
        id, keyOf(CORV_DEVICE_NEVORNG2), {});
    ASSERT_NE(controller, nullptr);

    LamornTaskThread idle;
    idle.setupController(controller);
    idle.startRequest();
    ASSERT_TRUE(idle.wait(2000));
    EXPECT_EQ(idle.passCount(), 0) << "no request: the run returns at once";

    LamornTaskThread thread;
    thread.setupController(controller);
    thread.updateHeadphoneMute(false);
    thread.updateHeadphoneVolume(-25);
    thread.startRequest();
    ASSERT_TRUE(waitFor([&] { return thread.isFinished(); }));
    EXPECT_EQ(thread.passCount(), 3) << "a value the card takes at once ends after three passes";
    int level = 0;
    ASSERT_EQ(controller->getHeadphoneVolume(level), 0);
    EXPECT_EQ(level, -25);

    // Requests arriving while runs start and end: the last one always reaches the card.
    for (int round = 0; round < 30; ++round) {
        thread.updateHeadphoneVolume(DevInfoCore::headphoneVolumeTable[round % 21]);
        thread.startRequest();
        QTest::qWait(round % 7);
    }
    const int last = DevInfoCore::headphoneVolumeTable[29 % 21];
    ASSERT_TRUE(waitFor([&] { return thread.isFinished(); }, 20000));
    ASSERT_EQ(controller->getHeadphoneVolume(level), 0);
    EXPECT_EQ(level, last);
}

TEST_F(DevInfoPagesTest, TaskThreadStopsPromptlyAgainstAClosedController)
{
    QString id = QStringLiteral("07ca2553");
    auto *controller = UtilityToolSdkManager::getInstance()->getDeviceController(
        id, keyOf(CORV_DEVICE_NEVORNG2), {});
    ASSERT_NE(controller, nullptr);
    UtilityToolSdkManager::getInstance()->removeDeviceController(); // now answers -12
    Delays::setScale(1.0);
    auto thread = std::make_unique<LamornTaskThread>();
    thread->setupController(controller);
    thread->updateMicVolume(7);
    thread->startRequest();
    QTest::qWait(300);
    EXPECT_TRUE(thread->isRunning()) << "a card that never confirms keeps the run going";
    QElapsedTimer clock;
    clock.start();
    thread.reset();
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST_F(DevInfoPagesTest, MultiChannelGatesFollowFirmwareAndHdmiVersion)
{
    const QImage ok = QPixmap(":/images/component_link_success_icon.png").toImage();
    const QImage bad = QPixmap(":/images/component_input_error.svg").toImage();
    const struct
    {
        const char *ap;
        int edidTable; // 2: HDMI 2.0, 3: HDMI 1.4 on this HDMI 2.1 card
        bool enabled, firmwareOk, hdmiOk;
    } cases[] = {
        { "1.0.8.0", 2, true, true, true },
        { "1.0.7.99", 2, false, false, true },
        { "1.0.10.0", 2, true, true, true },
        { "1.8.0", 2, false, false, true },
        { "1.0.8.0", 3, false, true, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ap);
        change(kNevornG2, [&](SimScalerFeatures &f) {
            setApVersion(f, c.ap);
            f.setNumber(sc::kGetDefaultEdidTable, c.edidTable);
        });
        reopenCards();
        auto page = makePage(CORV_DEVICE_NEVORNG2);
        auto *method = child<QWidget>(page.get(), "widgetMultiAudioMethod");
        auto *fw = child<QLabel>(page.get(), "imgFwVersion");
        auto *hdmi = child<QLabel>(page.get(), "imgHdmiVersion");
        // The worker reads the versions at its first poll; a tick later the page shows them.
        ASSERT_TRUE(waitFor([&] {
            return method->isEnabled() == c.enabled
                && fw->pixmap().toImage() == (c.firmwareOk ? ok : bad)
                && hdmi->pixmap().toImage() == (c.hdmiOk ? ok : bad);
        }));
    }
}

TEST_F(DevInfoPagesTest, MultiChannelSwitchRefusedWhileTheRecordingProgramRuns)
{
    FakeProcessList running;
    running.start({ "Telvaro Express" });
    auto page = makePage(CORV_DEVICE_NEVORNG2);
    QSignalSpy changed(page.get(), SIGNAL(notifyMultiChannelChanged()));
    auto *multi = child<QCheckBox>(page.get(), "ckbMultiAudio");
    ASSERT_TRUE(waitFor([&] { return multi->isEnabled(); }));
    const bool before = multi->isChecked();
    bool tipped = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<DlgTipMessageBox *>(QApplication::activeModalWidget())) {
            tipped = true;
            box->reject();
        }
    });
    answer.start(5);
    multi->click();
    EXPECT_TRUE(waitFor([&] { return tipped && multi->isChecked() == before; }))
        << "the user is asked to close the program";
    EXPECT_EQ(multi->isChecked(), before) << "the switch goes back";
    EXPECT_EQ(changed.count(), 0) << "the card is not switched";
}

namespace {

// The multi-channel writes (firmware command 8) the card has received so far.
int dolbyWrites(std::uint16_t productId)
{
    int writes = 0;
    for (const std::vector<std::uint8_t> &frame : chipOf(productId)->state().frames) {
        const std::size_t header = (frame[1] & 0x80) ? 3 : 2;
        const std::size_t at = header + (header == 2 ? 2 : 1);
        if (frame.size() > at && frame[at] == sc::kSetDolbyDevice && frame[at + 1] == 0
            && frame[at + 2] == 0 && frame[at + 3] == 0)
            ++writes;
    }
    return writes;
}

// The card's multi-channel flag as its controller reads it back.
bool cardHasMultiChannel(CORV_DEVICE_TYPE type, std::uint16_t productId, bool &on)
{
    QString id = QStringLiteral("07ca%1").arg(productId, 4, 16, QLatin1Char('0'));
    auto *controller
        = UtilityToolSdkManager::getInstance()->getDeviceController(id, keyOf(type), {});
    return controller && controller->getDolbyDevice(on) == 0;
}

// Scrolls the shown page until `widget` lies where clicks on the window reach it.
void scrollToView(QWidget *page, QWidget *widget)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
    for (QScrollArea *area : page->findChildren<QScrollArea *>()) {
        if (area->widget() && area->widget()->isAncestorOf(widget))
            area->ensureWidgetVisible(widget);
    }
}

} // namespace

// Both halves of a double click reach the switch before its slot runs, while the recording
// program runs: one reminder, whatever its answer, and the switch still shows what the card has.
TEST_F(DevInfoPagesTest, DoubleClickedMultiChannelSwitchRemindsOnceAndShowsTheCard)
{
    FakeProcessList running;
    running.start({ "Telvaro Express" });
    for (const int answer : { int(QDialog::Accepted), int(QDialog::Rejected) }) {
        SCOPED_TRACE(answer);
        auto page = makePage(CORV_DEVICE_NEVORNG2);
        page->show();
        QSignalSpy changed(page.get(), SIGNAL(notifyMultiChannelChanged()));
        auto *multi = child<QCheckBox>(page.get(), "ckbMultiAudio");
        ASSERT_TRUE(waitFor([&] { return multi->isEnabled(); }));
        bool before = false;
        ASSERT_TRUE(cardHasMultiChannel(CORV_DEVICE_NEVORNG2, kNevornG2, before));
        ASSERT_TRUE(waitFor([&] { return multi->isChecked() == before; }));
        int reminders = 0;
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<DlgTipMessageBox *>(QApplication::activeModalWidget());
            if (box && box->isVisible()) {
                ++reminders;
                box->done(answer);
            }
        });
        answerer.start(5);
        ASSERT_NO_FATAL_FAILURE(scrollToView(page.get(), multi));
        ASSERT_TRUE(testsupport::queueClicks(multi, 2));
        ASSERT_TRUE(waitFor([&] { return reminders > 0; }));
        QTest::qWait(200);
        EXPECT_EQ(reminders, 1);
        EXPECT_EQ(multi->isChecked(), before) << "the switch shows what the card has";
        bool after = !before;
        ASSERT_TRUE(cardHasMultiChannel(CORV_DEVICE_NEVORNG2, kNevornG2, after));
        EXPECT_EQ(after, before) << "the card is not switched";
        EXPECT_EQ(changed.count(), 0);
    }
}

// Both halves of a double click reach the switch while its wait box, which is not modal, is up:
// the card restarts after a write, so the second half changes nothing, and once the card is back
// the switch shows what the card has.
TEST_F(DevInfoPagesTest, DoubleClickedMultiChannelSwitchChangesTheCardOnce)
{
    const struct
    {
        CORV_DEVICE_TYPE type;
        std::uint16_t productId;
        const char *firmware; // one that both gates (and both regions) accept
    } cases[] = {
        { CORV_DEVICE_NEVORNG2, kNevornG2, "1.0.9.0" },
        { CORV_DEVICE_NEVORNPRO, kNevornPro, "1.161.2.0" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.productId);
        change(c.productId, [&](SimScalerFeatures &f) { setApVersion(f, c.firmware); });
        reopenCards();
        auto page = makePage(c.type);
        page->show();
        QSignalSpy changed(page.get(), SIGNAL(notifyMultiChannelChanged()));
        auto *multi = child<QCheckBox>(page.get(), "ckbMultiAudio");
        ASSERT_TRUE(waitFor([&] { return multi->isEnabled(); }));
        bool before = false;
        ASSERT_TRUE(cardHasMultiChannel(c.type, c.productId, before));
        ASSERT_TRUE(waitFor([&] { return multi->isChecked() == before; }));
        ASSERT_NO_FATAL_FAILURE(scrollToView(page.get(), multi));
        const int writesBefore = dolbyWrites(c.productId);
        ASSERT_TRUE(testsupport::queueClicks(multi, 2));
        ASSERT_TRUE(waitFor([&] { return changed.count() > 0; }));
        EXPECT_EQ(multi->isChecked(), !before) << "the switch shows the change under way";
        // The reattach closes the wait box, and in the same step shows the card's answer; a
        // second change would have put up a box of its own, so once none is up, every change
        // the clicks made has ended.
        ASSERT_TRUE(waitFor([&] {
            const auto boxes = page->findChildren<DlgDebugMessageBox *>();
            return std::none_of(boxes.cbegin(), boxes.cend(),
                [](const DlgDebugMessageBox *box) { return box->isVisible(); });
        })) << "the wait is not over";
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(dolbyWrites(c.productId) - writesBefore, 1);
        bool after = before;
        ASSERT_TRUE(cardHasMultiChannel(c.type, c.productId, after));
        EXPECT_EQ(after, !before) << "the card is switched";
        EXPECT_EQ(multi->isChecked(), after) << "the switch shows what the card has";
    }
}

TEST_F(DevInfoPagesTest, UsbSpeedShowsTheWaitAndFetchesTheControllerAgain)
{
    auto page = makePage(CORV_DEVICE_NEVORNG2);
    QSignalSpy changed(page.get(), SIGNAL(notifyChangedUsbSpeed()));
    auto *fast = child<QRadioButton>(page.get(), "rbUsb10G");
    EXPECT_TRUE(child<QRadioButton>(page.get(), "rbUsb5G")->isChecked());
    bool sawBox = false;
    QTimer::singleShot(0, page.get(), [&] {
        sawBox = qobject_cast<DlgDebugMessageBox *>(QApplication::activeModalWidget()) != nullptr;
    });
    Delays::setScale(0.05);
    fast->click(); // returns when the box has closed
    EXPECT_TRUE(sawBox);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(features(kNevornG2).number(sc::kGetForceSpeed), 3);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(fast->isChecked());
}

TEST_F(DevInfoPagesTest, OldFirmwareShowsTheReminderThenAsksToExit)
{
    for (const char *version : { "1.0.4.3", "1.0.4.30", "1.0.4.4" }) {
        SCOPED_TRACE(version);
        change(kNevornG2, [&](SimScalerFeatures &f) { setApVersion(f, version); });
        reopenCards();
        auto page = makePage(CORV_DEVICE_NEVORNG2);
        QSignalSpy exit(page.get(), SIGNAL(notifyExitApp()));
        const bool old = QLatin1String(version) == QLatin1String("1.0.4.3");
        bool reminded = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto *box
                = qobject_cast<DlgTipOldVersionMessageBox *>(QApplication::activeModalWidget())) {
                reminded = true;
                box->reject();
            }
        });
        poll.start(5);
        // The reminder follows on a timer: wait for it, however late a busy machine runs it.
        // A newer firmware gets none in eight times that delay.
        if (old)
            EXPECT_TRUE(waitFor([&] { return reminded && exit.count() == 1; }, 30000));
        else
            QTest::qWait(Delays::scaledMs(1000) * 8);
        EXPECT_EQ(reminded, old);
        EXPECT_EQ(exit.count(), old ? 1 : 0);
    }
}

TEST_F(DevInfoPagesTest, PageGoneWhileItsBoxRunsDoesNotCrash)
{
    change(kNevornG2, [](SimScalerFeatures &f) { setApVersion(f, "1.0.4.3"); });
    reopenCards();
    {
        // The device list drops the page while the reminder is up: no exit request follows.
        auto page = makePage(CORV_DEVICE_NEVORNG2).release();
        QSignalSpy exit(page, SIGNAL(notifyExitApp()));
        bool deleted = false;
        QObject::connect(page, &QObject::destroyed, [&] { deleted = true; });
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (qobject_cast<DlgTipOldVersionMessageBox *>(QApplication::activeModalWidget())) {
                page->stopMonitorDeviceState();
                delete page; // its box goes with it
                poll.stop();
            }
        });
        poll.start(5);
        ASSERT_TRUE(waitFor([&] { return deleted; }));
        QTest::qWait(50);
        EXPECT_EQ(exit.count(), 0);
    }
    change(kNevornG2, [](SimScalerFeatures &f) { setApVersion(f, "1.0.9.0"); });
    reopenCards();
    {
        // The card is unplugged while the speed box waits; the page goes with it.
        auto device = apptest::simDevice(kNevornG2);
        auto *page = makePage(CORV_DEVICE_NEVORNG2).release();
        QTimer::singleShot(Delays::scaledMs(500), [&] {
            SimSdkEnvironment::bus->remove(device);
            page->stopMonitorDeviceState();
            page->deleteLater();
        });
        Delays::setScale(0.1);
        child<QRadioButton>(page, "rbUsb5G")->click();
        QTest::qWait(Delays::scaledMs(7000) + 200);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        SimSdkEnvironment::bus->add(device);
        Delays::setScale(0.01);
    }
    // The replugged card is back for the cases that follow once it opens again.
    ASSERT_TRUE(waitFor([] {
        reopenCards();
        QString id = QStringLiteral("07ca2553");
        auto *controller = UtilityToolSdkManager::getInstance()->getDeviceController(
            id, keyOf(CORV_DEVICE_NEVORNG2), {});
        DevInfoCore::StateInfo state;
        return controller && controller->getDeviceState(state) == 0;
    }));
}

TEST_F(DevInfoPagesTest, CollapsedSectionsGiveTheirMinimumHeights)
{
    const struct
    {
        CORV_DEVICE_TYPE type;
        int open, collapsed;
        const char *one;
        int oneCollapsed;
    } cases[] = {
        { CORV_DEVICE_NEVORNG2, 1172, 415, "MultiAudio", 1106 },
        { CORV_DEVICE_LAMORN, 1054, 363, "AudioSetting", 659 },
        { CORV_DEVICE_KELORNV2, 450, 182, "Hdcp", 313 },
        { CORV_DEVICE_NEVORNPRO, 614, 280, "MultiAudio", 548 },
    };
    for (const auto &c : cases) {
        auto page = makePage(c.type);
        SCOPED_TRACE(page->metaObject()->className());
        auto *contents = child<QWidget>(page.get(), "scrollAreaWidgetContents");
        EXPECT_EQ(contents->minimumHeight(), c.open);
        const auto boxes
            = contents->findChildren<QCheckBox *>(QRegularExpression("^ckbExpand(?!Down)"));
        ASSERT_FALSE(boxes.isEmpty());
        auto *single = child<QCheckBox>(page.get(), qPrintable(QString("ckbExpand") + c.one));
        single->click();
        EXPECT_EQ(contents->minimumHeight(), c.oneCollapsed);
        child<QCheckBox>(page.get(), qPrintable(QString("ckbExpandDown") + c.one))->click();
        EXPECT_EQ(contents->minimumHeight(), c.open);
        for (QCheckBox *box : boxes)
            box->click();
        EXPECT_EQ(contents->minimumHeight(), c.collapsed);
        for (QCheckBox *bar :
            contents->findChildren<QCheckBox *>(QRegularExpression("^ckbExpandDown")))
            bar->click();
        EXPECT_EQ(contents->minimumHeight(), c.open);
    }
}

// For a look at the page under a real display server: TAVRIN_DEVINFO_SCREENSHOT names the PNG
// to write (xvfb-run with QT_QPA_PLATFORM=xcb).
TEST_F(DevInfoPagesTest, ScreenshotOfTheNevornG2PageWhenAsked)
{
    const QString path = qEnvironmentVariable("TAVRIN_DEVINFO_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "TAVRIN_DEVINFO_SCREENSHOT not set";
    change(kNevornG2, [](SimScalerFeatures &f) {
        f.setNumber(sc::kGetGpio, 1, 0x0100); // headset plugged (group 1, pin 0)
    });
    auto page = makePage(CORV_DEVICE_NEVORNG2);
    page->setStyleSheet(page->styleSheet() + "DevInfoCore{background-color:#1b1d1d;}");
    page->setAttribute(Qt::WA_StyledBackground);
    page->show();
    auto *video = child<QLabel>(page.get(), "labelNevornG2VideoFormat");
    EXPECT_TRUE(waitFor([&] { return video->text().startsWith("1920x"); }));
    QTest::qWait(200);
    ASSERT_TRUE(page->grab().save(path));
    auto *area = child<QScrollArea>(page.get(), "scrollArea");
    for (int step = 1; step <= 3; ++step) {
        area->verticalScrollBar()->setValue(step * 400);
        QTest::qWait(50);
        ASSERT_TRUE(page->grab().save(QString(path).replace(".png", QString("_%1.png").arg(step))));
    }
}
