// The information pages of the later capture-card families on the simulated all-models bus: the
// factory's classes, the text forms of their rows, the Jasorn card's headphone and encoder
// settings, the multi-port card's function rows, source mode and multi-device notice, the
// Vilorn card's VRR follow mode, the serial-class card's delayed lookup and the sections.
#include "SimSdk.h"

#include "catalog/PageFactory.h"
#include "dialogs/DlgMultiDeviceMessageBox.h"
#include "pages/devinfo/DevInfoCore.h"
#include "pages/devinfo/JasornTaskThread.h"
#include "pages/devinfo/WidgetVilornDevInfo.h"

#include "sim/SimScenario.h"
#include "wybplatform/Delays.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryFile>
#include <QTest>
#include <QTranslator>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using apptest::SimSdkEnvironment;
using wyb::platform::Delays;
using namespace WYBSDK::Device::Controller;

namespace {

// Registered while globals are initialised, so the simulated SDK and its bus are set up before the
// first test, whether it uses the fixture or a plain TEST. The test framework takes over the
// pointer and deletes it; do not delete it here.
[[maybe_unused]] auto *const gEnvironment
    = ::testing::AddGlobalTestEnvironment(new SimSdkEnvironment);

// Runs the Qt event loop while it waits, so the page's timers and queued signals go on working; a
// plain sleep would stall the very thing being waited for. A timeout gives false, which callers
// turn into a failure.
bool waitFor(const std::function<bool()> &done, int timeoutMs = 8000)
{
    return QTest::qWaitFor(done, timeoutMs);
}

// Looks the list up backwards, from type to key. A type that is not in the list gives an empty
// string, which is what a page for such a card is then built with.
QString keyOf(CORV_DEVICE_TYPE type)
{
    return UtilityToolSdkManager::getInstance()->getDeviceList().key(type);
}

// A controller of the card, looked up as a page does; the bridge hands out the same object.
WybWYBDeviceController *controllerOf(const char *filter, CORV_DEVICE_TYPE type)
{
    QString id = QLatin1String(filter);
    return UtilityToolSdkManager::getInstance()->getDeviceController(id, keyOf(type), {});
}

// The page gets no parent, so the returned pointer is its sole owner. A page of some other class,
// or none, comes back as null, which is why tests check the result before using it.
std::unique_ptr<DevInfoCore> makePage(CORV_DEVICE_TYPE type, const QString &secondKey = {})
{
    PageArgs args { keyOf(type), secondKey };
    QWidget *page = PageFactory::instance().create(type, PageRole::DevInfo, nullptr, args);
    return std::unique_ptr<DevInfoCore>(qobject_cast<DevInfoCore *>(page));
}

// Searches the whole tree below the page by object name and class together. A renamed widget, or
// one of another class, gives null, so the names in these tests are tied to the forms.
template <class T> T *child(QWidget *page, const char *name)
{
    return page->findChild<T *>(QLatin1String(name));
}

// The English texts, for the cases that read a link out of a translated sentence.
class English
{
public:
    // Make this before the page: captions are then looked up in English from the start. Being
    // declared first, it also outlives the page at the end of the test.
    English()
    {
        EXPECT_TRUE(m_texts.load(QStringLiteral(":/languages/language_en_US.qm")));
        QCoreApplication::installTranslator(&m_texts);
    }
    // Taking the texts out again matters to the other tests: one of them expects the bare key
    // LAB_OFF_SUGGESTION, which shows only while no translation is installed.
    ~English() { QCoreApplication::removeTranslator(&m_texts); }

private:
    QTranslator m_texts;
};

// Whether the widget swallows a wheel turn (the page's filter) or lets it through.
bool wheelKept(QWidget *widget)
{
    // A widget that is neither a combo nor a slider reads 0 before and after, and so counts as
    // having kept the wheel out.
    QComboBox *combo = qobject_cast<QComboBox *>(widget);
    QSlider *slider = qobject_cast<QSlider *>(widget);
    const int before = combo ? combo->currentIndex() : slider ? slider->value() : 0;
    // One notch downwards (-120), which moves a combo to its next entry and a slider to a lower
    // value. The widget needs room in that direction: a combo on its last entry stays put with or
    // without a filter.
    QWheelEvent wheel(QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent directly, not posted, so event filters and the widget have handled the turn by the time
    // the value is read again.
    QApplication::sendEvent(widget, &wheel);
    const int after = combo ? combo->currentIndex() : slider ? slider->value() : 0;
    // Putting the old value back raises the widget's change signals a second time. Callers block
    // those signals, or the page would treat both moves as the user's choice.
    if (combo)
        combo->setCurrentIndex(before);
    if (slider)
        slider->setValue(before);
    return after == before;
}

// Shortens the pages' delays to a hundredth for the length of one test. The scale is shared by the
// whole process, so the earlier value is kept and put back; otherwise tests run later would depend
// on the order.
class DevInfoFamiliesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_scale = Delays::scale();
        Delays::setScale(0.01);
    }
    void TearDown() override { Delays::setScale(m_scale); }

    double m_scale = 1.0;
};

} // namespace

// Needs neither a card nor a page: the text is built by a static function from the state and two
// flags, so each rule can be shown with one made-up state.
TEST(DevInfoFamilyText, RowsWithoutHdrOrWithOneDecimal)
{
    struct Case
    {
        int width, height;
        // Decides the letter after the height: true gives 1080p, false gives 1080i.
        bool progressive;
        // The frame rate is in hundredths of a hertz: 2997 reads 29.97, or 30.0 when rounded to
        // one decimal, while 5994 becomes 59.9. Colour depth 2 reads 8 bit, 3 reads 10 bit and 0
        // leaves that part out. Dynamic range 1 is SDR and 2 is HDR.
        int frameRate, colorDepth, dynamicRange;
        // The first flag lets the SDR or HDR part appear at all: the second row has range 2 and
        // still prints none. The other flag affects just the frame rate, turning 60 into 60.0. A
        // width of 0 overrides everything and gives N/A.
        bool hdr, oneDecimal;
        const char *text;
    } cases[] = {
        { 1920, 1080, true, 6000, 2, 1, false, false, "1920x1080p / 60 Hz(FPS) / 8 bit" },
        { 1920, 1080, true, 6000, 0, 2, false, false, "1920x1080p / 60 Hz(FPS)" },
        { 1920, 1080, true, 6000, 2, 1, false, true, "1920x1080p / 60.0 Hz(FPS) / 8 bit" },
        { 1920, 1080, true, 2997, 2, 1, false, false, "1920x1080p / 29.97 Hz(FPS) / 8 bit" },
        { 1920, 1080, true, 2997, 2, 1, false, true, "1920x1080p / 30.0 Hz(FPS) / 8 bit" },
        { 1920, 1080, true, 5994, 2, 1, false, true, "1920x1080p / 59.9 Hz(FPS) / 8 bit" },
        { 1920, 1080, true, 6000, 2, 1, true, true, "1920x1080p / 60.0 Hz(FPS) / 8 bit / SDR" },
        { 1920, 1080, true, 6000, 0, 1, true, true, "1920x1080p / 60.0 Hz(FPS) / SDR" },
        { 1920, 1080, true, 6000, 3, 2, true, true, "1920x1080p / 60.0 Hz(FPS) / 10 bit / HDR" },
        { 1920, 1080, false, 5994, 0, 1, true, false, "1920x1080i / 59.94 Hz(FPS) / SDR" },
        { 0, 1080, true, 6000, 2, 1, false, true, "N/A" },
    };
    for (const Case &c : cases) {
        DevInfoCore::StateInfo state;
        state.width = c.width;
        state.height = c.height;
        state.progressive = c.progressive;
        state.frameRate = c.frameRate;
        state.colorDepth = c.colorDepth;
        state.dynamicRange = c.dynamicRange;
        // Compared as standard strings so that a failure prints both texts readably.
        EXPECT_EQ(DevInfoCore::videoText(state, c.hdr, c.oneDecimal).toStdString(), c.text);
    }
}

// Each page is compared with what its own card reports, not with fixed texts, so the simulated
// input may change without touching this table. The table fixes the class and the label names,
// which do not follow one pattern (lbl for some, label for others).
TEST_F(DevInfoFamiliesTest, FactoryBuildsEachFamilyPageAndShowsTheCardsInput)
{
    const struct
    {
        CORV_DEVICE_TYPE type;
        const char *className;
        const char *videoLabel;
        const char *audioLabel;
        bool opens; // the card opens on the simulated bus (the PCIe cards refuse here)
    } models[] = {
        { CORV_DEVICE_BELORNG2, "WidgetBelornG2DevInfo", "lblBelornG2VideoFormat",
            "labelBelornG2AudioFormat", true },
        { CORV_DEVICE_JASORN, "WidgetJasornDevInfo", "labelJasornVideoFormat",
            "labelJasornAudioFormat", true },
        { CORV_DEVICE_BELORN, "WidgetBelornDevInfo", "labelBelornVideoFormat",
            "labelBelornAudioFormat", true },
        { CORV_DEVICE_MEDORNG2, "WidgetMedornG2DevInfo", "lblMedornG2VideoFormat",
            "lblMedornG2AudioFormat", true },
        { CORV_DEVICE_LODASK, "WidgetLodaskDevInfo", "labelLodaskVideoFormat",
            "labelLodaskAudioFormat", true },
        { CORV_DEVICE_LODASKG2, "WidgetLodaskG2DevInfo", "lblLodaskG2VideoFormat",
            "labelLodaskG2AudioFormat", true },
        { CORV_DEVICE_SITORN, "WidgetSitornDevInfo", "labelSitornVideoFormat",
            "labelSitornAudioFormat", true },
        { CORV_DEVICE_VILORN, "WidgetVilornDevInfo", "labelVilornVideoFormat",
            "labelVilornAudioFormat", true },
        { CORV_DEVICE_TEVORN, "WidgetTevornDevInfo", "labelTevornVideoFormat",
            "labelTevornAudioFormat", false },
        { CORV_DEVICE_RALORNDUO1, "WidgetRalornDUO1DevInfo", "labelRalornDUO1VideoFormat",
            "labelRalornDUO1AudioFormat", false },
        { CORV_DEVICE_RALORNDUO2, "WidgetRalornDUO2DevInfo", "labelRalornDUO2VideoFormat",
            "labelRalornDUO2AudioFormat", false },
        { CORV_DEVICE_HILORN, "WidgetHilornDevInfo", "labelHilornVideoFormat",
            "labelHilornAudioFormat", false },
    };
    for (const auto &m : models) {
        SCOPED_TRACE(m.className);
        auto page = makePage(m.type);
        // A fatal check leaves the whole test, not just this round, so the models after a failing
        // one are not looked at.
        ASSERT_NE(page, nullptr);
        EXPECT_STREQ(page->metaObject()->className(), m.className);
        EXPECT_EQ(page->objectName(), m.className);
        auto *video = child<QLabel>(page.get(), m.videoLabel);
        auto *audio = child<QLabel>(page.get(), m.audioLabel);
        ASSERT_TRUE(video && audio);
        const DevInfoRow &row = page->row();
        if (!m.opens) {
            // Lets three of the scaled 3500 ms periods go by, so the N/A checked next has
            // outlasted that time and is not merely the text the page started with.
            QTest::qWait(Delays::scaledMs(3500) * 3);
            EXPECT_EQ(video->text(), "N/A");
            EXPECT_EQ(audio->text(), "N/A");
            continue;
        }
        // The lookup uses the model id and name filter from the page's own row, so the test asks
        // for the controller by the same data the page was given.
        QString id = QLatin1String(row.modelId);
        auto *controller = UtilityToolSdkManager::getInstance()->getDeviceController(
            id, keyOf(m.type), QLatin1String(row.nameFilter));
        ASSERT_NE(controller, nullptr);
        DevInfoCore::StateInfo state;
        // The state is read once and the page is then awaited against it, which relies on the
        // simulated input staying the same meanwhile.
        ASSERT_EQ(controller->getDeviceState(state), 0);
        // The two flags come from the row as well: a card without the HDR field expects no range
        // part, and one with the single decimal expects 60.0 rather than 60.
        const QString expected = DevInfoCore::videoText(state, row.hdrField, row.fpsOneDecimal);
        ASSERT_TRUE(waitFor([&] {
            return video->text() == expected && audio->text() == DevInfoCore::audioText(state);
        })) << video->text().toStdString()
            << " / " << expected.toStdString();
        // Without a signal the text is a bare N/A that ends in neither SDR nor HDR, so the check
        // of the ending would fail for a row with the HDR field.
        if (expected != "N/A") {
            // The form of the row: "/ SDR|HDR" only where the row has the HDR field.
            const bool endsWithRange = expected.endsWith("SDR") || expected.endsWith("HDR");
            EXPECT_EQ(endsWithRange, row.hdrField) << expected.toStdString();
        }
    }
}

TEST_F(DevInfoFamiliesTest, DavornProLooksItsCardUpOnceAfterTheDelay)
{
    English english;
    auto page = makePage(CORV_DEVICE_DAVORNPRO);
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(page->metaObject()->className(), "WidgetDavornPRODevInfo");
    auto *on = child<QRadioButton>(page.get(), "rbHDCPOn");
    auto *info = child<QLabel>(page.get(), "lblHdcpInfo");
    // No event has run since the page was built, so the delayed lookup cannot have ended yet and
    // the captions must still be empty.
    EXPECT_TRUE(on->text().isEmpty()) << "the captions come with the controller";
    ASSERT_TRUE(waitFor([&] { return on->text() == "Enable"; }));
    // A piece of the link inside the translated sentence; finding it shows that the sentence was
    // filled in along with the captions.
    EXPECT_TRUE(info->text().contains("BVqe80"));
    EXPECT_EQ(child<QLabel>(page.get(), "lblDavornPROVideoFormat"), nullptr);
    // No input section, no poll: the page has nothing to stop.
    page->stopMonitorDeviceState();
    page->updateDeviceState(DEVICE_CDC_ON);

    // A page gone within the delay does nothing when the delay ends.
    page.reset();
    auto early = makePage(CORV_DEVICE_DAVORNPRO);
    // Deleted before the event loop gets a turn, so the delay is certain to be still running.
    early.reset();
    // Keeps events going for four times the scaled 500 ms, about 20 ms. A delayed call still bound
    // to the deleted page would fire in this time and reach a dead object.
    QTest::qWait(Delays::scaledMs(500) * 4);
}

// Works the page's widgets and reads the result from the card itself, with the page's background
// thread in between. Since the writes happen on that thread, each step waits for the card and does
// not read it at once.
TEST_F(DevInfoFamiliesTest, JasornHeadphoneVolumeAndMuteReachTheCard)
{
    auto *card = controllerOf("07ca1515", CORV_DEVICE_JASORN);
    ASSERT_NE(card, nullptr);
    auto page = makePage(CORV_DEVICE_JASORN);
    auto *slider = child<QSlider>(page.get(), "sliderHeadphone");
    auto *mute = child<QCheckBox>(page.get(), "ckbHeadphoneMute");
    ASSERT_TRUE(slider && mute);
    // Starting values no real range would have, so a call that reports success without filling
    // them in is noticed.
    int minimum = -1, maximum = -1, step = -1;
    ASSERT_EQ(card->getHeadphoneVolumeRange(minimum, maximum, step), 0);
    EXPECT_EQ(slider->minimum(), minimum);
    EXPECT_EQ(slider->maximum(), maximum);

    // Waits until the thread has finished and the card holds both values. A finished thread is not
    // enough, as that may still be the state after the previous run. The thread is asked first, so
    // the card is not read here while a run is going on.
    const auto cardReads = [&](int volume, bool muted) {
        return waitFor([&] {
            int v = -1;
            // Starts as the opposite of the expected state, so a getter that leaves it alone
            // cannot pass by chance.
            bool m = !muted;
            return page->headphoneThread()->isFinished() && card->getHeadphoneVolume(v) == 0
                && card->getHeadphoneVolumeMute(m) == 0 && v == volume && m == muted;
        });
    };
    // Setting the value raises the same signal as dragging the slider, so the page starts a run.
    // It must leave the card unmuted as well.
    slider->setValue(12);
    ASSERT_TRUE(cardReads(12, false));
    EXPECT_TRUE(page->headphoneThread()->lastRunConfirmed());

    // Muting leaves the level where it is.
    mute->setChecked(true);
    ASSERT_TRUE(cardReads(12, true));
    EXPECT_EQ(slider->value(), 12);

    // Leaving the minimum unmutes; reaching it mutes at the minimum level.
    slider->setValue(5);
    // Read before any event runs: the page has to clear the box within the slider's own signal,
    // not after the thread has written.
    EXPECT_FALSE(mute->isChecked());
    ASSERT_TRUE(cardReads(5, false));
    slider->setValue(slider->minimum());
    EXPECT_TRUE(mute->isChecked());
    ASSERT_TRUE(cardReads(slider->minimum(), true));

    // Changes made while a run is going are all written; the run ends on the newest.
    for (int level : { 3, 7, 9, 14 })
        slider->setValue(level);
    // The slider was at its minimum, and so muted, before these moves; expecting no mute here also
    // covers the unmuting on the way up.
    ASSERT_TRUE(cardReads(14, false));
}

// Drives the thread on its own, without a page, because the slider's range would keep such a value
// from being asked for.
TEST_F(DevInfoFamiliesTest, JasornHeadphoneRunEndsWhenTheCardNeverTakesTheValue)
{
    auto *card = controllerOf("07ca1515", CORV_DEVICE_JASORN);
    ASSERT_NE(card, nullptr);
    JasornTaskThread thread;
    thread.setupController(card);
    thread.updateHeadphoneVolume(1000); // beyond what the card stores: it never reports it
    thread.updateHeadphoneVolumeMute(false);
    thread.startRequest();
    // The pass count tells a run that has ended from one that has not yet begun. The long limit
    // leaves time for every pass the thread makes before it gives up.
    ASSERT_TRUE(waitFor([&] { return thread.passCount() > 0 && thread.isFinished(); }, 60000));
    EXPECT_FALSE(thread.lastRunConfirmed());
    // An unconfirmed value is tried exactly up to the limit. Without that bound the thread would
    // repeat for ever against a card that cannot hold the value.
    EXPECT_EQ(thread.passCount(), JasornTaskThread::kMaxPasses);

    // The next change starts a new run, which confirms a value the card takes.
    thread.updateHeadphoneVolume(8);
    thread.startRequest();
    // The first run left the thread finished but unconfirmed, so the two conditions together can
    // hold only once the new run has ended.
    ASSERT_TRUE(waitFor([&] { return thread.isFinished() && thread.lastRunConfirmed(); }));
    int level = -1;
    ASSERT_EQ(card->getHeadphoneVolume(level), 0);
    EXPECT_EQ(level, 8);
}

TEST_F(DevInfoFamiliesTest, JasornCodecAndQualityWriteTheCardsSettings)
{
    auto *card = controllerOf("07ca1515", CORV_DEVICE_JASORN);
    ASSERT_NE(card, nullptr);
    // The card keeps its settings from test to test, so they are set before the page is built and
    // reads them. The two codecs get different qualities, Best and Normal, so that showing the
    // wrong codec's quality is noticed.
    ASSERT_EQ(card->setRecordCodec(WYBSDK::WybMediaCodec::H264), 0);
    ASSERT_EQ(card->setH264EncodingQuality(WybEncodeQualityBest), 0);
    ASSERT_EQ(card->setH265EncodingQuality(WybEncodeQualityNormal), 0);

    auto page = makePage(CORV_DEVICE_JASORN);
    auto *codec = child<QComboBox>(page.get(), "cbCompressionFormat");
    auto *quality = child<QComboBox>(page.get(), "cbPcFreeQuality");
    ASSERT_TRUE(codec && quality);
    // Entry 0 is H.264 and entry 1 is H.265. The quality list runs Best, Good, Normal as 0, 1, 2.
    EXPECT_EQ(codec->currentIndex(), 0);
    EXPECT_EQ(quality->currentIndex(), 0) << "Best";

    // H.265 shows its own quality without writing one.
    codec->setCurrentIndex(1);
    // Starts as the codec that is not expected, so the check depends on the card's answer.
    auto readCodec = WYBSDK::WybMediaCodec::H264;
    ASSERT_EQ(card->getRecordCodec(readCodec), 0);
    EXPECT_EQ(readCodec, WYBSDK::WybMediaCodec::H265);
    EXPECT_EQ(quality->currentIndex(), 2) << "Normal";
    WybEncodeQuality read = WybEncodeQualityBest;
    // The page has just moved the quality combo from 0 to 2 to show the other codec. If that move
    // were taken for a user's choice, a quality would be written; H.264 must still be at Best.
    ASSERT_EQ(card->getH264EncodingQuality(read), 0);
    EXPECT_EQ(read, WybEncodeQualityBest);

    // Good with H.265 writes 2 to the H.265 encoder only.
    quality->setCurrentIndex(1);
    ASSERT_EQ(card->getH265EncodingQuality(read), 0);
    EXPECT_EQ(read, WybEncodeQualityGood);
    ASSERT_EQ(card->getH264EncodingQuality(read), 0);
    EXPECT_EQ(read, WybEncodeQualityBest);

    // A language change keeps both choices and writes nothing.
    quality->setCurrentIndex(2);
    // Makes page and card disagree on purpose: the combo shows Normal, the card holds Good. A
    // language change that read the card again would move the combo to 1, and one that wrote the
    // combo back would turn the card to Normal; the checks below catch either.
    ASSERT_EQ(card->setH265EncodingQuality(WybEncodeQualityGood), 0); // the card differs now
    page->updateTranslate();
    EXPECT_EQ(codec->currentIndex(), 1);
    EXPECT_EQ(quality->currentIndex(), 2);
    ASSERT_EQ(card->getH265EncodingQuality(read), 0);
    EXPECT_EQ(read, WybEncodeQualityGood);
    EXPECT_TRUE(child<QLabel>(page.get(), "lblHelp")->text().contains("McmV2I"));

    // A wheel over the quality combo is kept from it; over the codec combo it is not filtered.
    const QSignalBlocker quiet(quality);
    const QSignalBlocker quietCodec(codec);
    EXPECT_TRUE(wheelKept(quality));
    codec->setCurrentIndex(0); // room to move, unheard by the page
    EXPECT_FALSE(wheelKept(codec));
}

TEST_F(DevInfoFamiliesTest, BelornQualityOffersGoodAndNormal)
{
    QString id = QStringLiteral("311");
    auto *card = UtilityToolSdkManager::getInstance()->getDeviceController(
        id, keyOf(CORV_DEVICE_BELORN), {});
    ASSERT_NE(card, nullptr);
    // Set to a quality this page has no entry for, to see how it is shown.
    ASSERT_EQ(card->setH264EncodingQuality(WybEncodeQualityBest), 0);
    auto page = makePage(CORV_DEVICE_BELORN);
    auto *quality = child<QComboBox>(page.get(), "cbPcFreeQuality");
    ASSERT_EQ(quality->count(), 2);
    // This list is shorter than the Jasorn page's, so the same index means something else: here 0
    // is Good and 1 is Normal.
    EXPECT_EQ(quality->currentIndex(), 0) << "Best is shown as Good";
    quality->setCurrentIndex(1);
    WybEncodeQuality read = WybEncodeQualityBest;
    ASSERT_EQ(card->getH264EncodingQuality(read), 0);
    EXPECT_EQ(read, WybEncodeQualityNormal);
    // Going back to the first entry writes Good, not the Best the card had at the start; once the
    // user has chosen, that earlier setting is gone.
    quality->setCurrentIndex(0);
    ASSERT_EQ(card->getH264EncodingQuality(read), 0);
    EXPECT_EQ(read, WybEncodeQualityGood);
    // The language change must leave the choice at the first entry and the card at Good.
    page->updateTranslate();
    EXPECT_EQ(quality->currentIndex(), 0);
    ASSERT_EQ(card->getH264EncodingQuality(read), 0);
    EXPECT_EQ(read, WybEncodeQualityGood);
}

// Folds the sections one after another, then opens them in the same order, checking the height of
// the scrolled contents. That height is set as a minimum, so a wrong sum would cut rows off or
// leave an empty stretch.
TEST_F(DevInfoFamiliesTest, CollapsedSectionsGiveTheirHeights)
{
    const struct
    {
        CORV_DEVICE_TYPE type;
        int open;
        // The heights add up over the folds, so the order of entries matters. For the Jasorn page
        // 680 drops by 54 to 626, by 60 to 566, by 137 to 429 and by 161 to 268. The HDCP section
        // takes 137 on all four pages.
        std::vector<std::pair<const char *, int>> folds; // collapse box, height after it
    } pages[] = {
        { CORV_DEVICE_JASORN, 680,
            { { "ckbExpandCurrentlUsedInfo", 626 }, { "ckbExpandAudioSetting", 566 },
                { "ckbExpandHdcp", 429 }, { "ckbExpandQuality", 268 } } },
        { CORV_DEVICE_BELORN, 470, { { "ckbExpandQuality", 394 }, { "ckbExpandHdcp", 257 } } },
        { CORV_DEVICE_VILORN, 450,
            { { "ckbExpandHdcp", 313 }, { "ckbExpandVRR", 236 },
                { "ckbExpandCurrentlUsedInfo", 182 } } },
        { CORV_DEVICE_YADORN, 450,
            { { "ckbExpandCurrentlUsedInfo", 348 }, { "ckbExpandSource", 304 },
                { "ckbExpandHdcp", 167 } } },
    };
    for (const auto &p : pages) {
        SCOPED_TRACE(CorvModels::modelName(p.type).toStdString());
        // The multi-port page is given the id of a further function of the card as its second key;
        // the other pages get an empty one.
        auto page = makePage(p.type,
            p.type == CORV_DEVICE_YADORN
                ? UtilityToolSdkManager::getInstance()->getDeviceIdByPid("07ca7501")
                : QString());
        auto *contents = child<QWidget>(page.get(), "scrollAreaWidgetContents");
        EXPECT_EQ(contents->minimumHeight(), p.open);
        for (const auto &[box, height] : p.folds) {
            // A click, unlike setting the state, also raises the clicked signal, so it works
            // whichever of the two the page listens to.
            child<QCheckBox>(page.get(), box)->click();
            EXPECT_EQ(contents->minimumHeight(), height) << box;
        }
        for (const auto &[box, height] : p.folds) {
            // Each section has a second box, shown while it is folded, whose name has Down put in:
            // ckbExpandHdcp becomes ckbExpandDownHdcp.
            const QByteArray down = QByteArray(box).replace("ckbExpand", "ckbExpandDown");
            auto *bar = child<QCheckBox>(page.get(), down.constData());
            // The page itself is not shown in this test, so isVisible would be false for every
            // widget; isHidden tells whether the page has hidden this one.
            EXPECT_FALSE(bar->isHidden()) << down.constData();
            bar->click();
            EXPECT_TRUE(bar->isHidden());
        }
        // Opening everything again must come back to exactly the first height; a section that adds
        // more or less than it took away would show here.
        EXPECT_EQ(contents->minimumHeight(), p.open);
    }
}

TEST_F(DevInfoFamiliesTest, VilornVrrFollowModeReadsAndWritesTheCard)
{
    auto *card = controllerOf("vid_07ca&pid_0575", CORV_DEVICE_VILORN);
    ASSERT_NE(card, nullptr);
    // Set on the card before the page exists, so the button found checked below must come from
    // reading the card.
    ASSERT_EQ(card->setVRRFollowMode(false), 0);
    English english;
    // Built directly, not through the factory, and declared after the translator so that it is
    // destroyed before the translator goes.
    WidgetVilornDevInfo page(nullptr, keyOf(CORV_DEVICE_VILORN));
    auto *on = child<QRadioButton>(&page, "rbVRROn");
    auto *off = child<QRadioButton>(&page, "rbVRROff");
    EXPECT_TRUE(off->isChecked()) << "the card's mode is shown";
    EXPECT_TRUE(child<QLabel>(&page, "lblVRRInfo")->text().contains("1jBZ4P27"));
    bool mode = false;
    on->click();
    // Read straight after the click without waiting: this page writes within the click itself,
    // unlike the Jasorn headphone settings, which go through a thread.
    ASSERT_EQ(card->getVRRFollowMode(mode), 0);
    EXPECT_TRUE(mode);
    off->click();
    ASSERT_EQ(card->getVRRFollowMode(mode), 0);
    EXPECT_FALSE(mode);
    // The occupied-program row stays, only its help button goes.
    EXPECT_FALSE(child<QWidget>(&page, "widgetOccupy")->isHidden());
    EXPECT_TRUE(child<QWidget>(&page, "btnHelp")->isHidden());
    // Setting the captions anew must neither lose the chosen mode nor drop the link from the
    // sentence.
    page.updateTranslate();
    EXPECT_TRUE(off->isChecked());
    EXPECT_TRUE(child<QLabel>(&page, "lblVRRInfo")->text().contains("1jBZ4P27"));
}

TEST_F(DevInfoFamiliesTest, LodaskShowsTheReadAtItsTickAndLetsTheWheelChooseTheSource)
{
    auto page = makePage(CORV_DEVICE_LODASK);
    auto *combo = child<QComboBox>(page.get(), "cbSourceDevice");
    auto *off = child<QRadioButton>(page.get(), "rbHDCPOff");
    // No wheel filter on this page: the wheel picks the source as a click would.
    {
        // Blocked just for this inner scope: the trial turn of the wheel must go unheard, while
        // the change of source after it has to reach the page.
        const QSignalBlocker quiet(combo);
        EXPECT_FALSE(wheelKept(combo));
    }
    combo->setCurrentIndex(1);
    // No translator is installed in this test, so the caption shows its key instead of a sentence.
    EXPECT_EQ(off->text(), "LAB_OFF_SUGGESTION");
    // Its debug-channel states never pause it.
    page->updateDeviceState(DEVICE_CDC_SWITCH_ON_STARTED);
    auto *video = child<QLabel>(page.get(), "labelLodaskVideoFormat");
    auto *card = controllerOf("07ca1113", CORV_DEVICE_LODASK);
    DevInfoCore::StateInfo state;
    ASSERT_EQ(card->getDeviceState(state), 0);
    ASSERT_TRUE(waitFor([&] { return video->text() == DevInfoCore::videoText(state); }));
}

// ---------------------------------------------------------------------------------------------
// The multi-port card

namespace {

// Builds the page with two keys, the card's entry in the device list and the id of its function
// 7501.
std::unique_ptr<DevInfoCore> makeYadornPage()
{
    return makePage(CORV_DEVICE_YADORN,
        UtilityToolSdkManager::getInstance()->getDeviceIdByPid(QStringLiteral("07ca7501")));
}

QString rowText(QWidget *page, const char *kind, char letter)
{
    // Puts the label's name together from its parts, for instance labelYadornHdmiA from Hdmi and
    // A.
    return child<QLabel>(page, QByteArray("labelYadorn") + kind + letter)->text();
}

// Every port's input, video and audio, as the rows show them.
std::string rows(QWidget *page)
{
    // Twelve texts, three kinds for each of four ports, joined into one string so that two moments
    // can be compared at once and a difference shows which row moved.
    QStringList texts;
    for (const char *kind : { "Hdmi", "VideoFormat", "AudioFormat" }) {
        for (char c : { 'A', 'B', 'C', 'D' })
            texts << rowText(page, kind, c);
    }
    return texts.join(QStringLiteral(" | ")).toStdString();
}

void setSourceMode(WybYadornSourceMode mode)
{
    QString idA = QStringLiteral("31de6946");
    auto *card = UtilityToolSdkManager::getInstance()->getYadornDeviceController(
        idA, keyOf(CORV_DEVICE_YADORN));
    // A fatal check inside a helper returns from the helper alone; the calling test goes on, and
    // would then run with whatever mode the card had.
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->setYadornSourceMode(mode), 0);
}

} // namespace

TEST_F(DevInfoFamiliesTest, MultiPortRowsFollowTheSourceModeAndTheAttachedFunctions)
{
    QString idA = QStringLiteral("31de6946");
    auto *card = UtilityToolSdkManager::getInstance()->getYadornDeviceController(
        idA, keyOf(CORV_DEVICE_YADORN));
    ASSERT_NE(card, nullptr);
    // A known starting mode, set before the page reads it; an earlier test may have left another
    // one.
    ASSERT_EQ(card->setYadornSourceMode(WybYadornSourceModeSplit), 0);

    auto page = makeYadornPage();
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(page->metaObject()->className(), "WidgetYadornDevInfo");
    auto *aa = child<QRadioButton>(page.get(), "rbSourceAA");
    auto *bb = child<QRadioButton>(page.get(), "rbSourceBB");
    auto *ab = child<QRadioButton>(page.get(), "rbSourceAB");
    EXPECT_TRUE(ab->isChecked()) << "the card's mode at construction";
    EXPECT_TRUE(child<QWidget>(page.get(), "widgetOccupyInfo")->isHidden());
    EXPECT_TRUE(child<QRadioButton>(page.get(), "rbHDCPOn")->isChecked()
        || child<QRadioButton>(page.get(), "rbHDCPOff")->isChecked());

    // The four input names on one line, so that a whole mapping is awaited as a unit and a
    // half-updated set of rows does not count.
    const auto inputs = [&] {
        QString s;
        for (char c : { 'A', 'B', 'C', 'D' })
            s += rowText(page.get(), "Hdmi", c) + QLatin1Char(' ');
        return s.trimmed();
    };
    // In split mode ports A and C carry the first input, B and D the second.
    ASSERT_TRUE(waitFor([&] { return inputs() == "HDMI-A HDMI-B HDMI-A HDMI-B"; }))
        << inputs().toStdString();
    // Ports fed by the same input must also agree on their formats: C with A, and D with B.
    EXPECT_EQ(rowText(page.get(), "VideoFormat", 'C'), rowText(page.get(), "VideoFormat", 'A'));
    EXPECT_EQ(rowText(page.get(), "AudioFormat", 'D'), rowText(page.get(), "AudioFormat", 'B'));

    // Each mode is written at the click and read back by the following polls.
    const struct
    {
        QRadioButton *button;
        WybYadornSourceMode mode;
        const char *rows;
    } modes[] = {
        { bb, WybYadornSourceModeAllB, "HDMI-B HDMI-B HDMI-B HDMI-B" },
        { aa, WybYadornSourceModeAllA, "HDMI-A HDMI-A HDMI-A HDMI-A" },
        { ab, WybYadornSourceModeSplit, "HDMI-A HDMI-B HDMI-A HDMI-B" },
    };
    for (const auto &m : modes) {
        SCOPED_TRACE(m.rows);
        m.button->click();
        // A value outside the three modes, so a call that leaves it untouched fails the
        // comparison.
        WybYadornSourceMode read = WybYadornSourceMode(-1);
        ASSERT_EQ(card->getYadornSourceMode(read), 0);
        EXPECT_EQ(read, m.mode);
        // The card is already right at this point; the rows follow when a later poll has read it,
        // hence the wait. The button is checked afterwards to see that those polls did not move it
        // back.
        ASSERT_TRUE(waitFor([&] { return inputs() == m.rows; })) << inputs().toStdString();
        EXPECT_TRUE(m.button->isChecked());
    }

    // Function C unplugged: its row reads N/A whatever the mode; back, it follows again.
    auto functionC = apptest::simDevice(0x7502);
    ASSERT_NE(functionC, nullptr);
    ASSERT_TRUE(SimSdkEnvironment::bus->remove(functionC));
    ASSERT_TRUE(waitFor([&] {
        return rowText(page.get(), "Hdmi", 'C') == "N/A"
            && rowText(page.get(), "VideoFormat", 'C') == "N/A"
            && rowText(page.get(), "AudioFormat", 'C') == "N/A";
    }));
    // Losing one function must blank its own row alone: D keeps showing the second input.
    EXPECT_EQ(rowText(page.get(), "Hdmi", 'D'), "HDMI-B");
    ASSERT_EQ(SimSdkEnvironment::bus->add(functionC), 0);
    ASSERT_TRUE(waitFor([&] { return rowText(page.get(), "Hdmi", 'C') == "HDMI-A"; }));

    // A language change says every row again at once, as the polls read them: no event runs in
    // between, so what shows is the switch's own doing, not a later poll's.
    const std::string polled = rows(page.get());
    page->updateTranslate();
    EXPECT_EQ(rows(page.get()), polled);
}

TEST_F(DevInfoFamiliesTest, SecondMultiPortCardShowsOneNoticeUntilItGoes)
{
    setSourceMode(WybYadornSourceModeSplit);
    auto page = makeYadornPage();
    // The notices are counted by visibility, and a child of a page that is not shown may not count
    // as visible.
    page->show();
    // The rows as a poll reads them, before the second card comes.
    ASSERT_TRUE(waitFor([&] { return rowText(page.get(), "Hdmi", 'D') == "HDMI-B"; }));
    // Remembers what was on the bus, so that the scenario's own devices can be picked out and
    // removed again at the end.
    const auto before = SimSdkEnvironment::bus->devices();
    // The two-card scenario on a bus of its own, beside the all-models devices.
    QFile source(QString::fromLocal8Bit(qgetenv("TAVRIN_SOURCE_DIR"))
        + QStringLiteral("/tools/scenarios/two-multiport.json"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QJsonObject root = QJsonDocument::fromJson(source.readAll()).object();
    QJsonArray devices = root.value("devices").toArray();
    for (auto it = devices.begin(); it != devices.end(); ++it) {
        QJsonObject device = it->toObject();
        // The JSON objects are copies: the changed device has to be stored back in its array, and
        // the array back in the root, or the file written below would hold the old bus numbers.
        device.insert("bus", 7);
        *it = device;
    }
    root.insert("devices", devices);
    QTemporaryFile scenario;
    ASSERT_TRUE(scenario.open());
    scenario.write(QJsonDocument(root).toJson());
    // Closing flushes the text, so the loader can read it by name; the file stays on disk until
    // the object itself is destroyed.
    scenario.close();
    QString error;
    ASSERT_GT(wyb::platform::sim::SimScenario::loadFile(
                  scenario.fileName(), *SimSdkEnvironment::bus, &error),
        0)
        << error.toStdString();
    std::vector<std::shared_ptr<wyb::platform::sim::SimUsbDevice>> added;
    for (const auto &device : SimSdkEnvironment::bus->devices()) {
        // Compared by pointer, so a new device counts as new even if its ids equal those of one
        // already there.
        if (std::find(before.begin(), before.end(), device) == before.end())
            added.push_back(device);
    }
    // Counts the boxes that are visible, as one that was closed may still exist as a hidden child
    // of the page.
    const auto notices = [&] {
        int shown = 0;
        for (auto *box : page->findChildren<DlgMultiDeviceMessageBox *>())
            shown += box->isVisible() ? 1 : 0;
        return shown;
    };
    ASSERT_TRUE(waitFor([&] { return notices() == 1; }));
    auto *notice = page->findChild<DlgMultiDeviceMessageBox *>();
    EXPECT_EQ(notice->windowModality(), Qt::ApplicationModal);
    // Taken while the notice is up, to check that the row stands still for as long as two cards
    // are present.
    const QString frozen = rowText(page.get(), "Hdmi", 'A');
    // Closed while the cards stay: back within a tick, still only one.
    notice->close();
    ASSERT_TRUE(waitFor([&] { return notices() == 1; }));
    // Time for three more ticks, each of which could open another notice if the page did not look
    // for the one it has.
    QTest::qWait(Delays::scaledMs(3500) * 3);
    EXPECT_EQ(notices(), 1);
    // Hidden boxes count here too: closing and coming back must not leave old ones piling up under
    // the page.
    EXPECT_EQ(page->findChildren<DlgMultiDeviceMessageBox *>().size(), 1);
    EXPECT_EQ(rowText(page.get(), "Hdmi", 'A'), frozen);
    // A language change meanwhile keeps the rows read before: no poll would put them right.
    const std::string read = rows(page.get());
    page->updateTranslate();
    QTest::qWait(Delays::scaledMs(3500) * 3);
    EXPECT_EQ(rows(page.get()), read);

    // Takes away the devices this test added, which leaves the bus as the later tests expect it
    // and must also make the notice go without the user closing it.
    for (const auto &device : added)
        SimSdkEnvironment::bus->remove(device);
    ASSERT_TRUE(waitFor([&] { return notices() == 0; }));
}

TEST(DevInfoPerformanceTest, TheBandwidthPageIsItsFormAndDoesNothing)
{
    std::unique_ptr<QWidget> page(
        PageFactory::instance().create(CORV_DEVICE_YADORN, PageRole::Performance, nullptr, {}));
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(page->metaObject()->className(), "WidgetYadornPerformanceTest");
    EXPECT_EQ(page->size(), QSize(614, 530));
    // Every label's name with its text, so any result written anywhere on the page would make the
    // two lists differ.
    const auto snapshot = [&] {
        QStringList texts;
        for (auto *l : page->findChildren<QLabel *>())
            texts << l->objectName() + QLatin1Char('=') + l->text();
        return texts;
    };
    EXPECT_EQ(child<QLabel>(page.get(), "lblSpeedResult")->text(), "RUN");
    EXPECT_TRUE(child<QLabel>(page.get(), "lblOccupied_1")->text().isEmpty());
    EXPECT_EQ(child<QComboBox>(page.get(), "cbUsb")->count(), 0);
    EXPECT_EQ(child<QComboBox>(page.get(), "cbEncorderType")->currentText(), "NV12");
    int cells = 0;
    // Matches the result cells by name, a frame rate followed by a width and height. Counting them
    // guards against a pattern that matches nothing and so checks nothing.
    for (auto *l : page->findChildren<QLabel *>(QRegularExpression("^lbl\\d+fps\\d+x\\d+$"))) {
        EXPECT_TRUE(l->text().isEmpty()) << l->objectName().toStdString();
        ++cells;
    }
    EXPECT_EQ(cells, 35);
    const QStringList before = snapshot();
    // Called by name because the page is held as a plain widget here.
    QMetaObject::invokeMethod(page.get(), "startPerformanceTest");
    EXPECT_EQ(snapshot(), before);
}

namespace {

// Where the first shown item of the column overlaps the one above it (rows inside a body count
// with their body); empty when every item starts at or below the end of the one before it.
std::string firstOverlap(QLayout *column)
{
    // Lays the column out now, so positions are current even directly after a fold and no event
    // has to run first.
    column->activate();
    int bottom = 0;
    QString above;
    for (int i = 0; i < column->count(); ++i) {
        // Spacers have no widget and hidden sections take no room; both are skipped and leave the
        // running end as it was.
        QWidget *w = column->itemAt(i)->widget();
        if (!w || w->isHidden())
            continue;
        if (w->y() < bottom) {
            return QStringLiteral("%1 at y %2 over %3 ending at %4")
                .arg(w->objectName())
                .arg(w->y())
                .arg(above)
                .arg(bottom)
                .toStdString();
        }
        // Qt's bottom() is the last row inside the rectangle, so one is added to get the first
        // free one: an item at y 0 with height 40 has bottom 39 and ends at 40, and a neighbour at
        // y 40 does not overlap.
        int end = w->geometry().bottom() + 1;
        above = w->objectName();
        // A body can be shorter than the rows inside it, which then run into the next section. The
        // rows' positions are relative to the body, so its own y is added before comparing.
        for (auto *inner : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!inner->isHidden() && w->y() + inner->geometry().bottom() + 1 > end) {
                end = w->y() + inner->geometry().bottom() + 1;
                above = w->objectName() + "/" + inner->objectName();
            }
        }
        bottom = end;
    }
    return {};
}

} // namespace

TEST_F(DevInfoFamiliesTest, OpenSectionsLieOneBelowTheOther)
{
    // Every page built from the section column, at the content heights its row gives: with all
    // sections open, and again after each section is folded in turn.
    for (int t = 0; t < CORV_DEVICE_COUNT; ++t) {
        const auto type = static_cast<CORV_DEVICE_TYPE>(t);
        if (!PageFactory::instance().has(type, PageRole::DevInfo))
            continue;
        SCOPED_TRACE(CorvModels::modelName(type).toStdString());
        // The device list leaves the Hilorn out; its page finds the card by its product id.
        auto *sdk = UtilityToolSdkManager::getInstance();
        PageArgs args { type == CORV_DEVICE_HILORN ? sdk->getDeviceIdByPid("07ca3513")
                                                   : keyOf(type),
            type == CORV_DEVICE_YADORN ? sdk->getDeviceIdByPid("07ca7501") : QString() };
        std::unique_ptr<QWidget> page(
            PageFactory::instance().create(type, PageRole::DevInfo, nullptr, args));
        ASSERT_NE(page, nullptr);
        auto *contents = child<QWidget>(page.get(), "scrollAreaWidgetContents");
        if (!contents || !contents->layout())
            continue; // fixed blocks, not the column
        page->show();
        EXPECT_EQ(firstOverlap(contents->layout()), "") << "all open";
        // Finds the boxes in the section headings; the second part of the pattern leaves out the
        // Down boxes, which would open the sections again.
        const auto boxes
            = contents->findChildren<QCheckBox *>(QRegularExpression("^ckbExpand(?!Down)"));
        for (QCheckBox *box : boxes) {
            // A box that is hidden on this card's page belongs to nothing the user could fold, so
            // it is passed over.
            if (!box->isVisibleTo(contents))
                continue;
            // Sections stay folded from one round to the next, so every check sees one more fold
            // than the last.
            box->click();
            EXPECT_EQ(firstOverlap(contents->layout()), "")
                << "after " << box->objectName().toStdString();
        }
    }
}

TEST_F(DevInfoFamiliesTest, TheHelpIconIsDrawnOnceInItsLargerButton)
{
    // The 20 x 20 help picture in its 24 x 24 button (on the Hilorn's occupied-program row,
    // shown while the page has no card): centred once, the button's two outer rows and columns
    // show only the page behind it; a repeated picture draws pieces of its copies along the
    // right and bottom edges.
    std::unique_ptr<QWidget> page(PageFactory::instance().create(
        CORV_DEVICE_HILORN, PageRole::DevInfo, nullptr, { QStringLiteral("no-such-device"), {} }));
    ASSERT_TRUE(page);
    page->show();
    auto *help = child<QWidget>(page.get(), "btnHelp");
    ASSERT_TRUE(help && help->isVisible());
    const QImage drawn = help->grab().toImage();
    // The corner pixel stands for the background. A picture of 20 centred in 24 leaves (24 - 20) /
    // 2 = 2 pixels on each side, covering columns 2 to 21, so the corner is clear of it.
    const QRgb behind = drawn.pixel(0, 0);
    QStringList drawnOn;
    for (int i = 0; i < drawn.width() * drawn.height(); ++i) {
        // One running index covers the picture row by row: with a width of 24, index 25 is column
        // 1 of row 1.
        const int x = i % drawn.width(), y = i / drawn.width();
        const bool outer = x < 2 || y < 2 || x >= drawn.width() - 2 || y >= drawn.height() - 2;
        // Collects every stray position instead of stopping at the first, so a failure shows the
        // shape of what was drawn.
        if (outer && drawn.pixel(x, y) != behind)
            drawnOn << QStringLiteral("%1, %2").arg(x).arg(y);
    }
    EXPECT_TRUE(drawnOn.isEmpty()) << qPrintable(drawnOn.join(QStringLiteral("; ")));
}

TEST_F(DevInfoFamiliesTest, AnOccupiedProgramRowIsShownOnlyWhereItFits)
{
    // The dual-input and Tevorn cards' input block is too short for the row; the other block
    // pages show it.
    const struct
    {
        CORV_DEVICE_TYPE type;
        bool shown;
    } pages[] = {
        { CORV_DEVICE_TEVORN, false },
        { CORV_DEVICE_RALORNDUO1, false },
        { CORV_DEVICE_RALORNDUO2, false },
        { CORV_DEVICE_SITORN, true },
    };
    for (const auto &p : pages) {
        SCOPED_TRACE(CorvModels::modelName(p.type).toStdString());
        // Tried with the card's own key and with one that matches nothing: whether the row is
        // shown depends on the page's layout, not on finding a card.
        for (const QString &key : { keyOf(p.type), QStringLiteral("no-such-device") }) {
            std::unique_ptr<QWidget> page(
                PageFactory::instance().create(p.type, PageRole::DevInfo, nullptr, { key, {} }));
            ASSERT_TRUE(page);
            page->show();
            auto *input = child<QWidget>(page.get(), "widgetCurrentlUsedInfo");
            for (const char *name : { "label_14", "widgetOccupy" }) {
                auto *row = child<QWidget>(page.get(), name);
                ASSERT_NE(row, nullptr) << name;
                EXPECT_EQ(row->isVisible(), p.shown) << name;
                if (row->isVisible()) {
                    // The row's geometry is in the coordinates of its parent, so this comparison
                    // takes the row to lie directly in the input block. A row reaching past the
                    // block's last line would be cut off.
                    EXPECT_LE(row->geometry().bottom(), input->rect().bottom()) << name;
                }
            }
        }
    }
}
