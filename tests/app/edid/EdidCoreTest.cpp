// The dialog core on a stand-in card: the PCIe rows (whose controller does not open here), the
// faults mended in the core, and the NevornPro detection run.
#include "EdidTestSupport.h"
#include "FakeEdidCard.h"
#include "QueuedClicks.h"
#include "ScopedTimeScale.h"

#include "dialogs/DlgCustomEDIDMessageBox.h"
#include "dialogs/DlgDebugMessageBox.h"
#include "pages/edid/EdidDialogCore.h"
#include "pages/edid/EdidGatedDialogs.h"
#include "pages/edid/EdidModels.h"
#include "pages/edid/EdidTimings.h"
#include "services/settings/CommonSettingManager.h"
#include "ui/AccessibleNames.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

using namespace edidtest;
using edid::makeTiming;
using wyb::platform::Delays;

namespace {

const Timing k1080p60 = makeTiming(1920, 1080, 60);
const Timing k720p60 = makeTiming(1280, 720, 60);
const Timing k2160p30 = makeTiming(3840, 2160, 30);
const Timing k1080p120 = makeTiming(1920, 1080, 120);
const Timing k1440p60 = makeTiming(2560, 1440, 60);

struct Opened
{
    FakeEdidCard *card = nullptr;
    std::unique_ptr<EdidDialogCore> dialog;
};

Opened open(const char *className, std::function<void(FakeEdidCard &)> setUp = {})
{
    auto card = std::make_unique<FakeEdidCard>();
    card->active = { k1080p60, k720p60, k2160p30, k1440p60 };
    card->supported = { k1080p60, k1080p120, makeTiming(1600, 900, 60) };
    if (setUp)
        setUp(*card);
    Opened opened;
    opened.card = card.get();
    opened.dialog = std::make_unique<EdidDialogCore>(
        nullptr, QStringLiteral("key"), *edid::modelRow(QLatin1String(className)), std::move(card));
    opened.dialog->show();
    return opened;
}

QStringList slotTexts(EdidDialogCore &dialog)
{
    QStringList texts;
    for (QPushButton *button : dialog.form()->btnExtEDID)
        texts << (button->isEnabled() ? button->text() : QStringLiteral("-"));
    return texts;
}

bool waitEnded(const Ending &ending)
{
    return QTest::qWaitFor([&] { return ending.result != -1; }, 10000);
}

} // namespace

TEST(EdidPcieRowsTest, SecondDuoInputHoldsBack1080p60FromTheLaterSlots)
{
    auto opened = open("DlgRalornDUO2Hdmi", [](FakeEdidCard &card) {
        card.active = { k1080p60, k720p60, k1080p60, k2160p30, k1080p60 };
    });
    EdidDialogCore &dialog = *opened.dialog;
    EXPECT_EQ(slotTexts(dialog),
        QStringList({ "1920x1080P@60HZ (FPS)", "1280x720P@60HZ (FPS)", "-", "3840x2160P@30HZ (FPS)",
            "-" }));
    EXPECT_EQ(dialog.form()->cbPerferResolution, nullptr);
    // Held back is not dropped: Apply sends all five in their order.
    Ending ending(&dialog);
    dialog.form()->cbMonitorSize->setCurrentIndex(0);
    dialog.form()->btnEDIDApply->click();
    ASSERT_TRUE(waitEnded(ending));
    EXPECT_EQ(ending.result, QDialog::Accepted);
    const TimingsWrite set = opened.card->lastSet;
    ASSERT_EQ(set.active.size(), 5u);
    EXPECT_TRUE(edid::sameTiming(set.active.at(2), k1080p60));
    EXPECT_EQ(set.preferred.size(), 0u);
}

TEST(EdidPcieRowsTest, ShortReadsAreRepeatedOnceWithoutDuplicates)
{
    struct Case
    {
        const char *className;
        QList<QList<Timing>> firstReads;
        int activeReads;
    };
    const Case cases[] = {
        { "DlgRalornDUO1Hdmi", { { k1080p60, k720p60, k2160p30 } }, 2 },
        { "DlgTevornHdmi", {}, 1 },
        { "DlgRalornDUO2Hdmi", { { k1080p60 } }, 2 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.className);
        auto opened
            = open(c.className, [&](FakeEdidCard &card) { card.firstActiveReads = c.firstReads; });
        EXPECT_EQ(opened.card->calls.count(QStringLiteral("getTimings")), c.activeReads);
        // Active first, then supported.
        EXPECT_EQ(opened.card->calls.value(0), QStringLiteral("getTimings"));
        // The re-read starts from an empty list: four slots, not the first read plus four.
        EXPECT_EQ(slotTexts(*opened.dialog).count(QStringLiteral("-")), 1);
    }
}

TEST(EdidPcieRowsTest, SitornOffersTwoVersionsAndBurnsNoDescriptor)
{
    auto opened = open("DlgSitornHdmi", [](FakeEdidCard &card) { card.hdmi = 3; });
    EdidDialogCore &dialog = *opened.dialog;
    QComboBox *versions = dialog.form()->cbHdmiVersion;
    ASSERT_EQ(versions->count(), 2);
    EXPECT_EQ(versions->currentText(), QStringLiteral("2.0"));
    QSignalSpy announced(&dialog, &EdidDialogCore::notifyDebugState);
    Ending ending(&dialog);
    versions->setCurrentIndex(1);
    ASSERT_TRUE(waitEnded(ending));
    EXPECT_EQ(ending.result, QDialog::Accepted);
    EXPECT_EQ(announced.count(), 1);
    EXPECT_TRUE(opened.card->calls.contains(QStringLiteral("setHdmi 0")));
    EXPECT_TRUE(opened.card->burns.value().isEmpty());
}

TEST(EdidPcieRowsTest, VilornPicksAnExtraTimingAsPreferred)
{
    const Timing extra = makeTiming(2560, 1440, 144);
    auto opened = open("DlgVilornHdmi", [&](FakeEdidCard &card) { card.extra = { extra }; });
    EdidDialogCore &dialog = *opened.dialog;
    QComboBox *prefer = dialog.form()->cbPerferResolution;
    ASSERT_EQ(prefer->count(), 5);
    prefer->setCurrentIndex(4);
    EXPECT_EQ(prefer->currentIndex(), 4);
    Ending ending(&dialog);
    dialog.form()->btnEDIDApply->click();
    ASSERT_TRUE(waitEnded(ending));
    const TimingsWrite set = opened.card->lastSet;
    ASSERT_EQ(set.preferred.size(), 1u);
    EXPECT_TRUE(edid::sameTiming(set.preferred.at(0), extra));
    // The active timings keep their order.
    ASSERT_GT(set.active.size(), 0u);
    EXPECT_TRUE(edid::sameTiming(set.active.at(0), k1080p60));
}

// What an imported file must be before the card is touched: the card's size exactly, the EDID
// header, and a checksum per block. The size is the card's answer, so a tiny one must not make
// the header check read past the file.
TEST(EdidCoreTest, ImportedFileIsCheckedAgainstTheCardsSize)
{
    QByteArray good(128, '\0');
    const char header[] = { 0x00, char(0xff), char(0xff), char(0xff), char(0xff), char(0xff),
        char(0xff), 0x00 };
    good.replace(0, 8, QByteArray(header, 8));
    int sum = 0;
    for (char c : good)
        sum += static_cast<unsigned char>(c);
    good[127] = char((256 - sum % 256) % 256);
    QByteArray badHeader = good;
    badHeader[1] = 0x00;
    QByteArray badSum = good;
    badSum[20] = char(badSum[20] + 1);
    const struct
    {
        const char *name;
        QByteArray bytes;
        qint64 size;
        const char *problem;
    } cases[] = {
        { "valid", good, 128, "" },
        { "longer than the card", good + QByteArray(1, 'x'), 128, "LAB_EDID_FILE_SIZE" },
        { "shorter than the card", good.left(100), 128, "LAB_EDID_FILE_SIZE" },
        { "card answers no size", QByteArray(), 0, "LAB_EDID_FILE_SIZE" },
        { "card smaller than a header", good.left(4), 4, "LAB_EDID_FILE_SIZE" },
        { "no header", badHeader, 128, "LAB_EDID_FILE_HEADER" },
        { "bad checksum", badSum, 128, "LAB_EDID_FILE_CHECKSUM" },
    };
    for (const auto &c : cases)
        EXPECT_STREQ(edid::edidFileProblem(c.bytes, c.size), c.problem) << c.name;
}

TEST(EdidCoreTest, ScreenSizeIsKeptWithinOneByteAndNeedsBothFields)
{
    auto opened = open("DlgTevornHdmi", [](FakeEdidCard &card) {
        card.width = 50;
        card.height = 28;
    });
    edid::EdidForm &ui = *opened.dialog->form();
    EXPECT_EQ(ui.cbMonitorSize->currentIndex(), 15); // Custom
    EXPECT_FALSE(ui.btnEDIDApply->isEnabled());
    struct Step
    {
        QLineEdit *field;
        const char *typed;
        int value; // what the field then holds
        bool apply;
    };
    const Step steps[] = {
        { ui.edScreenW, "256", 255, true },
        { ui.edScreenW, "300", 255, true },
        { ui.edScreenW, "0", 0, false },
        { ui.edScreenW, "", 0, false },
        { ui.edScreenH, "40", 40, false }, // the width is still empty
        { ui.edScreenW, "90", 90, true },
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.typed);
        step.field->selectAll();
        step.field->del();
        QTest::keyClicks(step.field, QLatin1String(step.typed));
        EXPECT_EQ(edid::parserStr2Int(step.field->text()), step.value);
        EXPECT_EQ(ui.btnEDIDApply->isEnabled(), step.apply);
    }
}

TEST(EdidCoreTest, RestoreAnnouncesOnlyWhenConfirmed)
{
    for (int answer : { 0, 1 }) {
        SCOPED_TRACE(answer);
        auto opened = open("DlgTevornHdmi");
        EdidDialogCore &dialog = *opened.dialog;
        QSignalSpy announced(&dialog, &EdidDialogCore::notifyDebugState);
        Ending ending(&dialog);
        BoxAnswerer answerer(answer, &dialog);
        dialog.form()->btnEDIDDefault->click();
        EXPECT_EQ(announced.count(), answer);
        if (answer == 1) {
            ASSERT_TRUE(waitEnded(ending));
            EXPECT_TRUE(opened.card->calls.contains(QStringLiteral("restore")));
        } else {
            QTest::qWait(50);
            EXPECT_FALSE(opened.card->calls.contains(QStringLiteral("restore")));
            EXPECT_EQ(ending.result, -1);
        }
    }
}

TEST(EdidCoreTest, FailedApplyShowsTheFailureBoxAndKeepsTheResult)
{
    auto opened = open("DlgTevornHdmi", [](FakeEdidCard &card) { card.setStatus = -13; });
    EdidDialogCore &dialog = *opened.dialog;
    Ending ending(&dialog);
    BoxAnswerer answerer(0, &dialog);
    dialog.form()->cbMonitorSize->setCurrentIndex(0);
    dialog.form()->btnEDIDApply->click();
    ASSERT_TRUE(waitEnded(ending));
    EXPECT_EQ(ending.result, QDialog::Accepted);
    EXPECT_EQ(answerer.seen, QStringList({ "DlgTipMessageBox" }));
}

TEST(EdidCoreTest, SwapIsIgnoredWithoutEntriesOnBothSides)
{
    // An empty active list leaves slot 0 selected with nothing in it.
    auto opened = open("DlgTevornHdmi", [](FakeEdidCard &card) { card.active = QList<Timing>(); });
    edid::EdidForm &ui = *opened.dialog->form();
    ASSERT_GT(ui.listWidgetAllExtEDID->count(), 0);
    QTest::mouseClick(ui.listWidgetAllExtEDID->viewport(), Qt::LeftButton, {},
        ui.listWidgetAllExtEDID->visualItemRect(ui.listWidgetAllExtEDID->item(0)).center());
    ui.btnEDIDSwitch->setEnabled(true);
    ui.btnEDIDSwitch->click();
    EXPECT_EQ(ui.listWidgetAllExtEDID->count(), 3);
    EXPECT_EQ(slotTexts(*opened.dialog).count(QStringLiteral("-")), 5);
}

TEST(EdidCoreTest, SwapTwiceRestoresBothLists)
{
    auto opened = open("DlgTevornHdmi");
    edid::EdidForm &ui = *opened.dialog->form();
    const QStringList before = slotTexts(*opened.dialog);
    ASSERT_EQ(ui.listWidgetAllExtEDID->count(), 2); // 1080p60 is active already
    ui.btnExtEDID[2]->click();
    QListWidget *list = ui.listWidgetAllExtEDID;
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    ASSERT_TRUE(ui.btnEDIDSwitch->isEnabled());
    ui.btnEDIDSwitch->click();
    EXPECT_EQ(ui.btnExtEDID[2]->text(), QStringLiteral("1600x900P@60HZ (FPS)"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("3840x2160P@30HZ (FPS)"));
    ui.btnEDIDSwitch->click();
    EXPECT_EQ(slotTexts(*opened.dialog), before);
}

class NevornProCustomEdidTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_data.isValid());
        QDir().mkpath(m_data.path() + QStringLiteral("/usb"));
        const QString source
            = qEnvironmentVariable("TAVRIN_SOURCE_DIR") + QStringLiteral("/app/resources/usb/");
        for (const char *name :
            { "nevornpro_custom_2.0_edid.bin", "nevornpro_default_2.0_edid.bin" })
            QFile::copy(source + QLatin1String(name),
                m_data.path() + QStringLiteral("/usb/") + QLatin1String(name));
        qputenv("TAVRIN_DATA_DIR", m_data.path().toLocal8Bit());
        CommonSettingManager::getInstance()->updateCustomEDID({});
        CommonSettingManager::getInstance()->updateCustomEDIDAuto(false);
    }
    void TearDown() override { qunsetenv("TAVRIN_DATA_DIR"); }
    QTemporaryDir m_data;
};

TEST_F(NevornProCustomEdidTest, AutoRunStoresTheTimingTheSourceLocksAt)
{
    const Timing fhd144 = makeTiming(1920, 1080, 144);
    auto opened = open("DlgNevornProHdmi", [&](FakeEdidCard &card) {
        card.mode = 2; // Internal at HDMI 2.0: no consent step
        card.hdmi = 1;
        card.supported = { k1080p120, fhd144, makeTiming(1920, 1080, 240),
            makeTiming(2560, 1440, 120), makeTiming(2560, 1440, 144) };
        card.locksAt = { fhd144 };
        card.activeAfterImport = { k1080p120, k1080p120 };
    });
    EdidDialogCore &dialog = *opened.dialog;
    edid::EdidForm &ui = *dialog.form();
    BoxAnswerer answerer(1, &dialog);
    ui.ckbMobileMode->click(); // Manual: the custom EDID goes in
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.card->calls.contains("import"); }, 10000));
    ui.rbAuto->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !CommonSettingManager::getInstance()->getCustomEDID().isEmpty(); }, 20000))
        << qPrintable(opened.card->calls.join(','))
        << " boxes: " << qPrintable(answerer.seen.join(','));
    EXPECT_EQ(
        CommonSettingManager::getInstance()->getCustomEDID(), QStringList({ "1920.1080.144" }));
    EXPECT_TRUE(edid::sameTiming(opened.card->forced, fhd144));
    EXPECT_EQ(ui.btnExtEDID[0]->text(), QStringLiteral("1920x1080P@144HZ (FPS)"));
    EXPECT_TRUE(CommonSettingManager::getInstance()->isCustomEDIDAuto());
}

// An auto run stopped before the source locked at anything: once its box is answered, the switch
// goes off the way the user's click turns it off, so the card gets its default EDID back.
TEST_F(NevornProCustomEdidTest, AutoRunStoppedWithNothingLockedTurnsTheSwitchOff)
{
    auto opened = open("DlgNevornProHdmi", [](FakeEdidCard &card) {
        card.mode = 2;
        card.hdmi = 1;
        card.supported = { k1080p120, makeTiming(1920, 1080, 144) };
    });
    EdidDialogCore &dialog = *opened.dialog;
    edid::EdidForm &ui = *dialog.form();
    BoxAnswerer answerer(1, &dialog);
    ui.ckbMobileMode->click(); // Manual: the custom EDID goes in
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.card->calls.contains("import"); }, 10000));
    ui.rbAuto->click();
    auto *box = dialog.findChild<DlgCustomEDIDMessageBox *>();
    ASSERT_NE(box, nullptr);
    emit box->notifyStop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ui.ckbMobileMode->isChecked(); }, 10000))
        << " boxes: " << qPrintable(answerer.seen.join(','));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return opened.card->calls.count(QStringLiteral("import")) == 2; }, 10000))
        << qPrintable(opened.card->calls.join(','));
    QFile defaults(m_data.path() + QStringLiteral("/usb/nevornpro_default_2.0_edid.bin"));
    ASSERT_TRUE(defaults.open(QIODevice::ReadOnly));
    EXPECT_TRUE(opened.card->lastImport.value().startsWith(defaults.readAll()));
    EXPECT_FALSE(CommonSettingManager::getInstance()->isCustomEDIDAuto());
}

TEST_F(NevornProCustomEdidTest, QuickTogglesImportOnceAndAMissingFileRevertsTheSwitch)
{
    auto opened = open("DlgNevornProHdmi", [](FakeEdidCard &card) {
        card.mode = 2;
        card.hdmi = 1;
    });
    edid::EdidForm &ui = *opened.dialog->form();
    BoxAnswerer answerer(1, opened.dialog.get());
    ui.ckbMobileMode->click();
    ui.ckbMobileMode->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.card->calls.contains("import"); }, 10000));
    QTest::qWait(50);
    EXPECT_EQ(opened.card->calls.count(QStringLiteral("import")), 1);
    // The switch is off, so the default EDID is the one the card got.
    QFile defaults(m_data.path() + QStringLiteral("/usb/nevornpro_default_2.0_edid.bin"));
    ASSERT_TRUE(defaults.open(QIODevice::ReadOnly));
    EXPECT_EQ(opened.card->lastImport.value(), defaults.readAll());

    QFile::remove(m_data.path() + QStringLiteral("/usb/nevornpro_custom_2.0_edid.bin"));
    ui.ckbMobileMode->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ui.ckbMobileMode->isChecked(); }, 10000));
    EXPECT_TRUE(answerer.seen.contains(QStringLiteral("DlgTipMessageBox")));
    EXPECT_EQ(opened.card->calls.count(QStringLiteral("import")), 1);
    EXPECT_TRUE(ui.btnEDIDDefault->isEnabled());
}

// The card refuses the EDID the switch sends: the failure is told, and the switch and its
// controls show what the card still has, with no detection run on an EDID the card lacks.
TEST_F(NevornProCustomEdidTest, RefusedImportShowsWhatTheCardHasAndRunsNoDetection)
{
    const Timing fhd144 = makeTiming(1920, 1080, 144);
    const struct
    {
        const char *what;
        bool cardOn; // the card has the custom EDID (its one forced timing) at the start
        bool automatic;
    } cases[] = {
        { "turning on, Manual", false, false },
        { "turning on, Auto", false, true },
        { "turning off", true, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CommonSettingManager::getInstance()->updateCustomEDIDAuto(c.automatic);
        auto opened = open("DlgNevornProHdmi", [&](FakeEdidCard &card) {
            card.mode = 2; // Internal at HDMI 2.0: no consent step
            card.hdmi = 1;
            if (c.cardOn)
                card.active = { k1080p120, k1080p120 };
            card.supported = { k1080p120, fhd144, makeTiming(2560, 1440, 120) };
            // A detection run would force the next candidate once the source locks.
            card.locksAt = { k1080p120, fhd144 };
            card.forced = k1080p120;
            card.activeAfterImport = { k1080p120, k1080p120 };
            card.importStatus = -13;
        });
        EdidDialogCore &dialog = *opened.dialog;
        edid::EdidForm &ui = *dialog.form();
        ASSERT_EQ(ui.ckbMobileMode->isChecked(), c.cardOn);
        Ending ending(&dialog);
        BoxAnswerer answerer(1, &dialog);
        ui.ckbMobileMode->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !answerer.seen.isEmpty(); }, 10000));
        // Past the run's every tick: a run would have forced a timing and ended at its box.
        QTest::qWait(Delays::scaledMs(3500) * 20 + 200);

        EXPECT_EQ(opened.card->calls.count(QStringLiteral("import")), 1);
        EXPECT_EQ(answerer.seen, QStringList({ "DlgTipMessageBox" }));
        EXPECT_EQ(ui.ckbMobileMode->isChecked(), c.cardOn);
        EXPECT_EQ(ui.rbAuto->isEnabled(), c.cardOn);
        EXPECT_EQ(ui.rbManual->isEnabled(), c.cardOn);
        EXPECT_EQ(ui.btnEDIDDefault->isEnabled(), !c.cardOn);
        EXPECT_EQ(ui.cbHdmiVersion->isEnabled(), !c.cardOn);
        EXPECT_FALSE(dialog.findChild<DlgCustomEDIDMessageBox *>()->isVisible());
        EXPECT_FALSE(opened.card->calls.join(',').contains(QStringLiteral("force")))
            << qPrintable(opened.card->calls.join(','));
        EXPECT_EQ(ending.result, -1) << "the dialog stays";
    }
}

// Both halves of a double click reach the switch before its slot runs. The card is in Merge mode,
// so turning the switch on asks first: one question, and the answer decides what both the card
// and the switch end with, whatever arrived while the question was up.
TEST_F(NevornProCustomEdidTest, DoubleClickedSwitchAsksOnceAndEndsAsTheCard)
{
    QFile custom(m_data.path() + QStringLiteral("/usb/nevornpro_custom_2.0_edid.bin"));
    ASSERT_TRUE(custom.open(QIODevice::ReadOnly));
    const QByteArray customEdid = custom.readAll();
    const struct
    {
        const char *what;
        int answer;
        bool on;
    } cases[] = { { "answered OK", 1, true }, { "answered Cancel", 0, false } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto opened = open("DlgNevornProHdmi", [](FakeEdidCard &card) {
            card.mode = 0; // Merge at HDMI 2.1: the custom EDID needs Internal at HDMI 2.0
            card.hdmi = 0;
        });
        edid::EdidForm &ui = *opened.dialog->form();
        ASSERT_FALSE(ui.ckbMobileMode->isChecked());
        BoxAnswerer answerer(c.answer, opened.dialog.get());
        ASSERT_TRUE(testsupport::queueClicks(ui.ckbMobileMode, 2));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !answerer.seen.isEmpty(); }, 10000));
        if (c.on) {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return opened.card->calls.contains(QStringLiteral("import")); }, 10000));
        }
        // Past the longest wait before an import (the card's restart into Internal mode), so that
        // a second import, or one after Cancel, would have come.
        QTest::qWait(Delays::scaledMs(13000) + 500);

        EXPECT_EQ(answerer.seen.count(QStringLiteral("DlgCustomEDIDMessageBox")), 1)
            << qPrintable(answerer.seen.join(','));
        EXPECT_EQ(ui.ckbMobileMode->isChecked(), c.on) << qPrintable(opened.card->calls.join(','));
        const FakeEdidCard &card = *opened.card;
        if (c.on) {
            EXPECT_EQ(card.mode, 2);
            EXPECT_EQ(card.hdmi, 1);
            EXPECT_EQ(card.calls.count(QStringLiteral("import")), 1);
            EXPECT_TRUE(card.lastImport.value().startsWith(customEdid));
        } else {
            EXPECT_EQ(card.mode, 0);
            EXPECT_EQ(card.hdmi, 0);
            EXPECT_FALSE(card.calls.contains(QStringLiteral("import")))
                << qPrintable(card.calls.join(','));
        }
    }
}

TEST(EdidCoreTest, FailedExportLeavesTheOldFileAndSaysSo)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("old.bin"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("previous contents");
    }
    EdidDialogCore::setFileChooser([path](QWidget *, bool, const QString &, const QString &,
                                       const QString &) { return path; });
    auto opened = open("DlgTevornHdmi", [](FakeEdidCard &card) { card.exportStatus = -13; });
    BoxAnswerer answerer(0, opened.dialog.get());
    opened.dialog->form()->btnEDIDExport->click();
    EdidDialogCore::setFileChooser({});
    EXPECT_EQ(answerer.seen, QStringList({ "DlgTipMessageBox" }));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("previous contents"));
    EXPECT_TRUE(opened.dialog->isVisible());
}

// Both choosers of every dialog with the file buttons name the EDID files in the dialog's
// language, in each language the same in every dialog, and keep the pattern the chooser filters
// by at the filter's end.
TEST(EdidCoreTest, FileFilterIsTranslatedAndKeepsItsPattern)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/languages/language_en_US.qm")));
    QCoreApplication::installTranslator(&english);
    const auto removeEnglish = qScopeGuard([&] { QCoreApplication::removeTranslator(&english); });
    QStringList filters;
    EdidDialogCore::setFileChooser(
        [&filters](QWidget *, bool, const QString &, const QString &, const QString &filter) {
            filters << filter;
            return QString();
        });
    const auto noChooser = qScopeGuard([] { EdidDialogCore::setFileChooser({}); });
    const QRegularExpression namedPattern(QStringLiteral("^(\\S.*\\S) \\(\\*\\.bin\\)$"));
    for (const char *locale : { "en_US", "zh_TW", "ja_JP", "zh_CN", "de_DE", "es_ES", "ru_RU",
             "fr_FR", "ko_KR", "th_TH" }) {
        SCOPED_TRACE(locale);
        QTranslator language;
        ASSERT_TRUE(language.load(QStringLiteral(":/languages/language_%1.qm").arg(locale)));
        QCoreApplication::installTranslator(&language);
        QSet<QString> names;
        for (const char *className : { "DlgKelornHdmi", "DlgNevornHdmi", "DlgRalornDUO1Hdmi",
                 "DlgRalornDUO2Hdmi", "DlgTevornHdmi" }) {
            SCOPED_TRACE(className);
            filters.clear();
            auto opened = open(className);
            opened.dialog->form()->btnEDIDImport->click();
            opened.dialog->form()->btnEDIDExport->click();
            ASSERT_EQ(filters.size(), 2);
            EXPECT_EQ(filters.at(0), filters.at(1));
            const QRegularExpressionMatch match = namedPattern.match(filters.at(0));
            ASSERT_TRUE(match.hasMatch()) << filters.at(0).toStdString();
            names.insert(match.captured(1));
        }
        QCoreApplication::removeTranslator(&language);
        ASSERT_EQ(names.size(), 1) << QStringList(names.values()).join(" | ").toStdString();
        const QString name = *names.cbegin();
        EXPECT_FALSE(name.startsWith(QLatin1String("LAB_"))) << name.toStdString();
        EXPECT_EQ(name == QLatin1String("BIN Files"), QLatin1String(locale) == "en_US")
            << name.toStdString();
    }
}

TEST(EdidGatedDialogsTest, FirmwareGateOpensTheModeRow)
{
    struct Case
    {
        const char *version;
        bool medornOpen;
        bool jasornOpen;
    };
    const Case cases[] = {
        { "1.2.6.0", false, true },
        { "1.2.6.1", true, true },
        { "1.0.1.15", false, false },
        { "1.0.2", false, false },
        { "2.0", false, false },
        { "", false, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        auto medornCard = std::make_unique<FakeEdidCard>();
        medornCard->apVersion = QLatin1String(c.version);
        medornCard->mode = 1; // copy mode shows as merge on this card
        FakeEdidCard *medornFake = medornCard.get();
        DlgMedornG2Hdmi medorn(nullptr, QStringLiteral("key"), std::move(medornCard));
        EXPECT_EQ(medorn.widgetMergeCopy->isEnabled(), c.medornOpen);
        EXPECT_EQ(medorn.labMedornG2InternalInfo->isHidden(), c.medornOpen);
        EXPECT_TRUE(medorn.rbMerge->isChecked());
        medorn.show();
        medorn.rbLocal->click();
        EXPECT_EQ(medornFake->calls.contains(QStringLiteral("setMode 2")), c.medornOpen);

        auto jasornCard = std::make_unique<FakeEdidCard>();
        jasornCard->apVersion = QLatin1String(c.version);
        jasornCard->mode = 1;
        DlgJasornHdmi jasorn(nullptr, QStringLiteral("key"), std::move(jasornCard));
        // The version, the mode and the timings are read off the GUI thread, the form held
        // meanwhile.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return jasorn.widgeHdmiResolution->isEnabled(); }, 10000));
        EXPECT_EQ(jasorn.widgetMergeCopy->isEnabled(), c.jasornOpen);
        EXPECT_EQ(jasorn.rbCopy->isChecked(), c.jasornOpen);
        EXPECT_EQ(jasorn.widgeHdmiResolution->y(), c.jasornOpen ? 140 : 180);
    }
}

TEST(EdidGatedDialogsTest, JasornAppliesThePickedTimingWithTheSize)
{
    const QList<Timing> four
        = { k1080p120, makeTiming(3840, 2160, 60), k1440p60, makeTiming(1280, 800, 60) };
    auto card = std::make_unique<FakeEdidCard>();
    card->supported = four;
    card->active = { k1440p60 };
    card->width = 49;
    card->height = 27;
    FakeEdidCard *fake = card.get();
    DlgJasornHdmi dialog(nullptr, QStringLiteral("key"), std::move(card));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.cbResolution->count() == 4; }, 10000));
    EXPECT_EQ(dialog.cbResolution->currentText(), QStringLiteral("2560x1440@60 fps"));
    EXPECT_EQ(dialog.cbMonitorSize->currentIndex(), 0);
    EXPECT_FALSE(dialog.btnEDIDApply->isEnabled());
    dialog.cbResolution->setCurrentIndex(1);
    ASSERT_TRUE(dialog.btnEDIDApply->isEnabled());
    dialog.btnEDIDApply->click();
    const TimingsWrite set = fake->lastSet;
    ASSERT_EQ(set.active.size(), 1u);
    EXPECT_TRUE(edid::sameTiming(set.active.at(0), four.at(1)));
    EXPECT_EQ(set.width, 49);
    EXPECT_EQ(set.height, 27);
    EXPECT_TRUE(dialog.isVisible());
    Ending ending(&dialog);
    dialog.btnClose->click();
    EXPECT_EQ(ending.result, QDialog::Rejected);
}

namespace {

// Lets a test act while the Jasorn's card is being read: each read of its timings waits at the
// gate until the test lets it through.
struct ReadGate
{
    QSemaphore go;
    std::atomic<int> started { 0 };
    std::atomic<int> ended { 0 };
    std::atomic<int> givenUp { 0 };
};

class GatedReadCard : public FakeEdidCard
{
public:
    explicit GatedReadCard(std::shared_ptr<ReadGate> gate)
        : m_gate(std::move(gate))
    {
        apVersion = QStringLiteral("1.0.1.16");
        supported = { k1080p60, k1440p60 };
        active = { k1440p60 };
    }
    int getSupportedTimings(TimingList &s, TimingList &e) override
    {
        ++m_gate->started;
        m_gate->go.acquire();
        return FakeEdidCard::getSupportedTimings(s, e);
    }
    int getTimings(TimingList &a, int &w, int &h, bool &v, TimingList &p) override
    {
        const int status = FakeEdidCard::getTimings(a, w, h, v, p);
        ++m_gate->ended;
        return status;
    }
    void cancelWaits() override { ++m_gate->givenUp; }

private:
    std::shared_ptr<ReadGate> m_gate;
};

// What a screen reader does with a button: its press action, which clicks it a moment later.
void readerPress(QWidget *button)
{
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(button);
    ASSERT_TRUE(reader && reader->actionInterface());
    reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Runs `step` from the event loop once read number `n` waits at the gate. The event loop may be
// one that the read itself turns, so the test acts there rather than after a wait of its own.
void whenReading(QObject *context, ReadGate &gate, int n, std::function<void()> step)
{
    auto *poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context, [poll, &gate, n, step] {
        if (gate.started < n)
            return;
        poll->deleteLater();
        poll->stop();
        step();
    });
    poll->start(5);
}

QStringList writes(const QStringList &calls)
{
    QStringList out;
    for (const QString &call : calls) {
        if (!call.startsWith(QLatin1String("get")))
            out << call;
    }
    return out;
}

} // namespace

// While the card is read, nothing writes to it: a screen reader's press on a mode or on Restore
// does nothing and leaves the mode shown; once the read has ended the inputs answer again. Two
// mode presses before the read that follows the first write one mode and read the card once.
TEST(EdidGatedDialogsTest, JasornHoldsItsInputsWhileTheCardIsRead)
{
    AccessibleNames::install(); // as the application tells its controls
    const ScopedTimeScale fast(0.05);
    auto gate = std::make_shared<ReadGate>();
    auto card = std::make_unique<GatedReadCard>(gate);
    FakeEdidCard *fake = card.get();
    DlgJasornHdmi dialog(nullptr, QStringLiteral("key"), std::move(card));
    auto letGo = qScopeGuard([&] { gate->go.release(100); });
    // Lets reads that hold the test's own steps end, so the test goes on to fail, not hang.
    QTimer::singleShot(3000, [gate] { gate->go.release(100); });
    dialog.show();
    QStringList writtenDuringRead;
    bool localMarked = false;
    QStringList openedDuringRead;
    whenReading(&dialog, *gate, 1, [&] {
        readerPress(dialog.rbLocal);
        readerPress(dialog.btnPreferDefault);
        dialog.btnPreferDefault->click();
        // A held combo box opens no list to choose from either.
        for (QComboBox *combo : { dialog.cbMonitorSize, dialog.cbResolution }) {
            readerPress(combo);
            if (combo->view()->isVisible())
                openedDuringRead << combo->objectName();
        }
        // A press is shown for a moment before it clicks.
        QTimer::singleShot(300, &dialog, [&] {
            writtenDuringRead = writes(fake->calls);
            localMarked = dialog.rbLocal->isChecked();
            gate->go.release();
        });
    });
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return gate->ended >= 1 && dialog.cbResolution->count() == 2; }, 10000));
    EXPECT_EQ(writtenDuringRead, QStringList());
    EXPECT_EQ(openedDuringRead.join(QLatin1Char(' ')).toStdString(), "");
    EXPECT_FALSE(localMarked);
    EXPECT_TRUE(dialog.rbMerge->isChecked());
    EXPECT_TRUE(dialog.widgetMergeCopy->isEnabled());
    EXPECT_TRUE(dialog.btnPreferDefault->isEnabled());

    gate->go.release(10);
    readerPress(dialog.rbLocal);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !writes(fake->calls).isEmpty(); }, 10000));
    readerPress(dialog.rbMerge);
    EXPECT_TRUE(dialog.rbLocal->isChecked());
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->ended >= 2; }, 10000));
    // Past every delay of a mode change (the wait box's close is the last), and past the
    // moment the second press would have clicked.
    auto *waitBox = dialog.findChild<DlgDebugMessageBox *>();
    ASSERT_NE(waitBox, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !waitBox->isVisible(); }, 10000));
    EXPECT_EQ(gate->started.load(), 2);
    EXPECT_EQ(writes(fake->calls), QStringList { QStringLiteral("setMode 2") });
    EXPECT_TRUE(dialog.widgetMergeCopy->isEnabled());
}

// The please-wait box says why the form is held: it stays until the read it announces has
// ended, however much longer than the box's own time the card takes, on the first load and on
// the loads after Restore and after a mode change, and goes as the timings arrive.
TEST(EdidGatedDialogsTest, JasornWaitBoxStaysUntilTheReadItAnnouncesHasEnded)
{
    const ScopedTimeScale fast(0.05); // the box's own time: 200 ms
    auto gate = std::make_shared<ReadGate>();
    DlgJasornHdmi dialog(nullptr, QStringLiteral("key"), std::make_unique<GatedReadCard>(gate));
    auto letGo = qScopeGuard([&] { gate->go.release(100); });
    dialog.show();
    auto *box = dialog.findChild<DlgDebugMessageBox *>();
    ASSERT_NE(box, nullptr);
    const struct
    {
        const char *name;
        std::function<void()> start;
    } reads[] = {
        { "first load", [] {} },
        { "after Restore", [&] { dialog.btnPreferDefault->click(); } },
        { "after a mode change", [&] { dialog.rbLocal->click(); } },
    };
    int n = 0;
    for (const auto &read : reads) {
        SCOPED_TRACE(read.name);
        ++n;
        read.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return gate->started == n; }, 10000));
        QTest::qWait(400);
        EXPECT_TRUE(box->isVisible()) << "the box went while the card was read";
        EXPECT_EQ(dialog.cbResolution->isEnabled(), false);
        gate->go.release();
        ASSERT_TRUE(QTest::qWaitFor([&] { return gate->ended == n; }, 10000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !box->isVisible(); }, 1000));
        EXPECT_EQ(dialog.cbResolution->count(), 2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.btnPreferDefault->isEnabled(); }, 1000));
    }
}

// A close while the card is read ends the dialog at once, as it ends when the card is idle, and
// gives the card's call in flight up; the read asks the card nothing more, and its end finds the
// dialog gone.
TEST(EdidGatedDialogsTest, JasornClosesAtOnceWhileTheCardIsRead)
{
    const ScopedTimeScale fast(0.05);
    auto gate = std::make_shared<ReadGate>();
    QPointer<DlgJasornHdmi> dialog
        = new DlgJasornHdmi(nullptr, QStringLiteral("key"), std::make_unique<GatedReadCard>(gate));
    auto letGo = qScopeGuard([&] { gate->go.release(100); });
    // Lets a read that holds the dialog end, so the test goes on to fail, not hang.
    QTimer::singleShot(2000, [gate] { gate->go.release(100); });
    QElapsedTimer sinceClose;
    whenReading(dialog, *gate, 1, [&] {
        dialog->btnCloseDialog->click();
        sinceClose.start();
    });
    EXPECT_EQ(dialog->exec(), QDialog::Rejected);
    ASSERT_TRUE(sinceClose.isValid());
    EXPECT_LT(sinceClose.elapsed(), 1000);
    EXPECT_EQ(gate->ended.load(), 0) << "the dialog waited for the read";
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(gate->givenUp.load(), 1);
    delete dialog.data(); // as the settings page does once exec() has returned
    gate->go.release();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(gate->ended.load(), 0) << "the card was asked for its timings after the close";
    // The read's end is handed to the event loop, which finds the dialog gone.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

namespace {

// A Jasorn on firmware that runs the EDID modes, with two selectable timings, the second its
// own.
std::unique_ptr<FakeEdidCard> currentJasornCard()
{
    auto card = std::make_unique<FakeEdidCard>();
    card->apVersion = QStringLiteral("1.0.1.16");
    card->supported = { k1080p60, k1440p60 };
    card->active = { k1440p60 };
    return card;
}

// What the Jasorn's form shows of the card: its timings, the one picked, the screen size and
// whether the size fields take input.
std::string jasornFormShows(DlgJasornHdmi &dialog)
{
    QStringList shown;
    for (int i = 0; i < dialog.cbResolution->count(); ++i)
        shown << dialog.cbResolution->itemText(i);
    shown << QStringLiteral("picked %1").arg(dialog.cbResolution->currentIndex())
          << dialog.cbMonitorSize->currentText() << dialog.edScreenW->text()
          << dialog.edScreenH->text()
          << QStringLiteral("fields %1").arg(dialog.edScreenW->isEnabled() ? "live" : "held");
    return shown.join(QStringLiteral(" | ")).toStdString();
}

// Which load of the Jasorn dialog is the first whose read fails: the first load, or the load
// that Restore or a mode change (to Local) starts once a first load went well.
enum class FailingLoad { First, AfterRestore, AfterModeChange };

// A Jasorn dialog whose card's timing reads answer the given statuses from the `load` on. With
// a good first load, `userDoes` is what the user does on the form before asking again.
struct FailingJasornReads
{
    FailingJasornReads(int mode, int supportedStatus, int timingsStatus, FailingLoad load,
        const std::function<void(DlgJasornHdmi &)> &userDoes = {})
    {
        auto card = currentJasornCard();
        card->mode = mode;
        fake = card.get();
        const auto failReads = [this, supportedStatus, timingsStatus] {
            fake->supportedStatus = supportedStatus;
            fake->timingsStatus = timingsStatus;
        };
        const bool firstLoadGood = load != FailingLoad::First;
        if (!firstLoadGood)
            failReads();
        dialog = std::make_unique<DlgJasornHdmi>(nullptr, QStringLiteral("key"), std::move(card));
        dialog->show();
        box = dialog->findChild<DlgDebugMessageBox *>();
        if (firstLoadGood) {
            EXPECT_TRUE(readsEnded(1, true));
            if (userDoes)
                userDoes(*dialog);
        }
        shownBefore = jasornFormShows(*dialog);
        if (firstLoadGood)
            failReads(); // no read runs now
        if (load == FailingLoad::AfterRestore)
            dialog->btnPreferDefault->click();
        else if (load == FailingLoad::AfterModeChange)
            dialog->rbLocal->click();
        expectedReads = firstLoadGood ? 2 : 1;
    }
    // Whether `reads` reads of the card have ended, their wait box gone (and, with
    // `formGivenBack`, Restore live again), within the bound.
    bool readsEnded(int reads, bool formGivenBack)
    {
        return box
            && QTest::qWaitFor(
                [&] {
                    return fake->calls.count(QStringLiteral("getSupported")) == reads
                        && !box->isVisible()
                        && (!formGivenBack || dialog->btnPreferDefault->isEnabled());
                },
                10000);
    }

    FakeEdidCard *fake = nullptr;
    std::unique_ptr<DlgJasornHdmi> dialog;
    DlgDebugMessageBox *box = nullptr;
    std::string shownBefore; // what the form showed before the failing read
    int expectedReads = 1; // the reads up to and with the failing one
};

} // namespace

// A read of the card's timings that ends because its card went or is going (given up, closed,
// not found) brings no data and shows none: the form stays as it was, held, with no "Custom"
// screen of 0 cm and no field to type in, for a dialog that is going.
TEST(EdidGatedDialogsTest, JasornReadThatBringsNoDataChangesNothingOnTheForm)
{
    const ScopedTimeScale fast(0.05);
    const struct
    {
        const char *name;
        FailingLoad load;
        int supportedStatus;
        int timingsStatus;
    } cases[] = {
        { "first load, its timings given up", FailingLoad::First, 0, -17 },
        { "first load, the card closed under it", FailingLoad::First, -12, 0 },
        { "first load, the card not found", FailingLoad::First, 0, -11 },
        { "load after Restore, its timings given up", FailingLoad::AfterRestore, 0, -17 },
        { "load after Restore, the card closed under it", FailingLoad::AfterRestore, -12, 0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FailingJasornReads failing(0, c.supportedStatus, c.timingsStatus, c.load);
        ASSERT_TRUE(failing.readsEnded(failing.expectedReads, false));
        DlgJasornHdmi &dialog = *failing.dialog;
        QTest::qWait(50);
        EXPECT_EQ(jasornFormShows(dialog), failing.shownBefore);
        EXPECT_FALSE(dialog.widgeHdmiResolution->isEnabled()) << "the form was freed";
        EXPECT_FALSE(dialog.widgetMergeCopy->isEnabled());
        EXPECT_FALSE(dialog.btnEDIDApply->isEnabled());
        EXPECT_NE(dialog.focusWidget(), dialog.edScreenW);
    }
}

// A read that fails while the card is still there (a failed transfer, an EDID whose timing
// cannot be found) gives the form back so that the user can ask again: the mode row and
// Restore Defaults are live, and the form shows only what that read gave: the selectable
// timings with none picked, and no screen size, also when an earlier read had shown the card's.
TEST(EdidGatedDialogsTest, JasornFailedReadGivesTheFormBack)
{
    AccessibleNames::install(); // as the application tells its controls
    const ScopedTimeScale fast(0.05);
    const struct
    {
        const char *name;
        FailingLoad load;
        int mode;
        int supportedStatus;
        int timingsStatus;
        const char *shows; // jasornFormShows once the failed read has ended
    } cases[] = {
        { "first load, its timings failed", FailingLoad::First, 0, 0, -13,
            "1920x1080@60 fps | 2560x1440@60 fps | picked -1 |  |  cm |  cm | fields held" },
        { "first load, its EDID without a timing", FailingLoad::First, 0, 0, -10,
            "1920x1080@60 fps | 2560x1440@60 fps | picked -1 |  |  cm |  cm | fields held" },
        { "first load, the selectable timings failed", FailingLoad::First, 0, -13, 0,
            "picked -1 |  |  cm |  cm | fields held" },
        { "first load in copy mode, its timings failed", FailingLoad::First, 1, 0, -13,
            "1920x1080@60 fps | 2560x1440@60 fps | picked -1 |  |  cm |  cm | fields held" },
        { "load after Restore, its timings failed", FailingLoad::AfterRestore, 0, 0, -13,
            "1920x1080@60 fps | 2560x1440@60 fps | picked -1 |  |  cm |  cm | fields held" },
        { "load after a mode change, its timings failed", FailingLoad::AfterModeChange, 0, 0, -13,
            "1920x1080@60 fps | 2560x1440@60 fps | picked -1 |  |  cm |  cm | fields held" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FailingJasornReads failing(c.mode, c.supportedStatus, c.timingsStatus, c.load);
        DlgJasornHdmi &dialog = *failing.dialog;
        FakeEdidCard *fake = failing.fake;
        const auto readsEnded = [&](int n) { return failing.readsEnded(n, true); };
        int reads = failing.expectedReads;
        ASSERT_TRUE(readsEnded(reads)) << "the form stayed held";
        EXPECT_EQ(jasornFormShows(dialog), c.shows);
        EXPECT_TRUE(dialog.widgetMergeCopy->isEnabled());
        EXPECT_EQ(dialog.rbCopy->isChecked(), c.mode == 1);
        EXPECT_FALSE(dialog.btnEDIDApply->isEnabled());
        EXPECT_NE(dialog.focusWidget(), dialog.edScreenW);
        // A list that shows no entry is still named for a screen reader, by its row's caption.
        for (QComboBox *combo : { dialog.cbMonitorSize, dialog.cbResolution }) {
            QAccessibleInterface *told = QAccessible::queryAccessibleInterface(combo);
            ASSERT_NE(told, nullptr);
            EXPECT_FALSE(told->text(QAccessible::Name).isEmpty()) << combo->objectName().toStdString();
        }

        // Either way of asking again reads the card again, and fails again.
        dialog.btnPreferDefault->click();
        ASSERT_TRUE(readsEnded(++reads));
        EXPECT_EQ(fake->calls.count(QStringLiteral("restore")),
            c.load == FailingLoad::AfterRestore ? 2 : 1);
        dialog.rbLocal->click();
        ASSERT_TRUE(readsEnded(++reads));
        EXPECT_EQ(writes(fake->calls).last(), QStringLiteral("setMode 2"));
        EXPECT_EQ(jasornFormShows(dialog), c.shows) << "a second failure changed the form";

        // A read that succeeds fills and frees the form as a first load does.
        fake->supportedStatus = 0;
        fake->timingsStatus = 0;
        dialog.rbMerge->click();
        ASSERT_TRUE(readsEnded(++reads));
        EXPECT_EQ(jasornFormShows(dialog),
            "1920x1080@60 fps | 2560x1440@60 fps | picked 1 | LAB_27_INCH | 60 cm | 34 cm | "
            "fields held");
        EXPECT_TRUE(dialog.widgeHdmiResolution->isVisible());
    }
}

// After a failed read Apply writes only what somebody gave: a timing picked alone keeps the
// card's screen size (no 0 cm), a screen size without any timing cannot be written (the card
// takes a size only with a timing), and Custom offers empty fields rather than the 0 cm that
// no read brought.
TEST(EdidGatedDialogsTest, JasornAppliesNothingThatNobodyGaveAfterAFailedRead)
{
    const ScopedTimeScale fast(0.05);
    auto failing = std::make_unique<FailingJasornReads>(0, 0, -13, FailingLoad::First);
    ASSERT_TRUE(failing->readsEnded(1, true));
    DlgJasornHdmi *dialog = failing->dialog.get();
    FakeEdidCard *fake = failing->fake;
    dialog->cbResolution->setCurrentIndex(1);
    ASSERT_TRUE(dialog->btnEDIDApply->isEnabled());
    dialog->btnEDIDApply->click();
    const TimingsWrite set = fake->lastSet;
    ASSERT_EQ(set.active.size(), 1u);
    EXPECT_TRUE(edid::sameTiming(set.active.at(0), k1440p60));
    EXPECT_EQ(set.width, -1) << "a width nobody gave was written";
    EXPECT_EQ(set.height, -1);

    // Custom before any size is known: empty fields to fill, Apply held until both are.
    dialog->cbMonitorSize->setCurrentIndex(dialog->cbMonitorSize->count() - 1);
    EXPECT_EQ(dialog->edScreenW->text(), QStringLiteral(" cm"));
    EXPECT_EQ(dialog->edScreenH->text(), QStringLiteral(" cm"));
    EXPECT_TRUE(dialog->edScreenW->isEnabled());
    EXPECT_FALSE(dialog->btnEDIDApply->isEnabled());
    dialog->edScreenW->setFocus();
    QTest::keyClicks(dialog->edScreenW, QStringLiteral("50"));
    EXPECT_FALSE(dialog->btnEDIDApply->isEnabled()) << "Apply without a height";
    dialog->edScreenH->setFocus();
    QTest::keyClick(dialog->edScreenH, Qt::Key_Home);
    QTest::keyClicks(dialog->edScreenH, QStringLiteral("30"));
    ASSERT_TRUE(dialog->btnEDIDApply->isEnabled());
    dialog->btnEDIDApply->click();
    const TimingsWrite sized = fake->lastSet;
    EXPECT_EQ(sized.width, 50);
    EXPECT_EQ(sized.height, 30);

    // No selectable timings either: a screen size alone leaves Apply held.
    failing = std::make_unique<FailingJasornReads>(0, -13, -13, FailingLoad::First);
    ASSERT_TRUE(failing->readsEnded(1, true));
    dialog = failing->dialog.get();
    fake = failing->fake;
    dialog->cbMonitorSize->setCurrentIndex(2);
    EXPECT_EQ(dialog->edScreenW->text(), QStringLiteral("53 cm"));
    EXPECT_FALSE(dialog->btnEDIDApply->isEnabled());
    EXPECT_EQ(writes(fake->calls), QStringList());
}

// After a good read, a read that fails after Restore or a mode change keeps nothing of it, nor
// the pick that the user made and never applied: no timing is picked and no size shown, so
// Apply writes only what the user gives next. A timing alone leaves the card its own size; a
// size alone, with no timing to go with it, cannot be written.
TEST(EdidGatedDialogsTest, JasornFailedReadAfterAGoodOneKeepsNothingOfIt)
{
    const ScopedTimeScale fast(0.05);
    const auto pickWithoutApplying = [](DlgJasornHdmi &dialog) {
        dialog.cbResolution->setCurrentIndex(0);
        dialog.cbMonitorSize->setCurrentIndex(2);
    };
    for (const FailingLoad load : { FailingLoad::AfterRestore, FailingLoad::AfterModeChange }) {
        for (const bool timingGiven : { true, false }) {
            SCOPED_TRACE(
                load == FailingLoad::AfterRestore ? "after Restore" : "after a mode change");
            SCOPED_TRACE(timingGiven ? "a timing given" : "a size given");
            FailingJasornReads failing(0, 0, -13, load, pickWithoutApplying);
            ASSERT_TRUE(failing.readsEnded(failing.expectedReads, true));
            DlgJasornHdmi &dialog = *failing.dialog;
            FakeEdidCard *fake = failing.fake;
            EXPECT_EQ(jasornFormShows(dialog),
                "1920x1080@60 fps | 2560x1440@60 fps | picked -1 |  |  cm |  cm | fields held");
            EXPECT_FALSE(dialog.btnEDIDApply->isEnabled());
            if (timingGiven) {
                dialog.cbResolution->setCurrentIndex(1);
                ASSERT_TRUE(dialog.btnEDIDApply->isEnabled());
                dialog.btnEDIDApply->click();
                const TimingsWrite set = fake->lastSet;
                ASSERT_EQ(set.active.size(), 1u);
                EXPECT_TRUE(edid::sameTiming(set.active.at(0), k1440p60));
                EXPECT_EQ(set.width, -1) << "a width from before the read was written";
                EXPECT_EQ(set.height, -1);
            } else {
                dialog.cbMonitorSize->setCurrentIndex(3);
                EXPECT_FALSE(dialog.btnEDIDApply->isEnabled()) << "a size without a timing";
                dialog.btnEDIDApply->click();
                EXPECT_EQ(fake->calls.count(QStringLiteral("setTimings")), 0);
            }
        }
    }
}

// A good read after a failed one shows the card's screen size, also when Restore starts it,
// which otherwise leaves the size row as it stands: the failed read left no size to keep.
TEST(EdidGatedDialogsTest, JasornGoodRestoreReadAfterAFailedOneShowsTheCardsSize)
{
    const ScopedTimeScale fast(0.05);
    const struct
    {
        const char *name;
        FailingLoad load;
    } cases[] = {
        { "failed first load", FailingLoad::First },
        { "failed load after Restore", FailingLoad::AfterRestore },
        { "failed load after a mode change", FailingLoad::AfterModeChange },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FailingJasornReads failing(0, 0, -13, c.load);
        ASSERT_TRUE(failing.readsEnded(failing.expectedReads, true));
        DlgJasornHdmi &dialog = *failing.dialog;
        // The card answers again, with the size it went back to.
        failing.fake->timingsStatus = 0;
        failing.fake->width = 53;
        failing.fake->height = 30;
        dialog.btnPreferDefault->click();
        ASSERT_TRUE(failing.readsEnded(failing.expectedReads + 1, true));
        EXPECT_EQ(jasornFormShows(dialog),
            "1920x1080@60 fps | 2560x1440@60 fps | picked 1 | LAB_24_INCH | 53 cm | 30 cm | "
            "fields held");
    }
}

// A card whose timing is not among the selectable ones: the list shows its first row, which
// nobody has picked. Choosing that row from the open list makes it the pick, as choosing any
// other row does, and Apply writes it with the card's size.
TEST(EdidGatedDialogsTest, JasornChoosingTheRowShownMakesItThePick)
{
    const ScopedTimeScale fast(0.05);
    auto card = currentJasornCard();
    card->active = { k720p60 };
    FakeEdidCard *fake = card.get();
    DlgJasornHdmi dialog(nullptr, QStringLiteral("key"), std::move(card));
    dialog.show();
    auto *box = dialog.findChild<DlgDebugMessageBox *>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return dialog.btnPreferDefault->isEnabled() && !box->isVisible(); }, 10000));
    ASSERT_EQ(dialog.cbResolution->currentIndex(), 0);
    ASSERT_FALSE(dialog.btnEDIDApply->isEnabled());
    dialog.cbResolution->showPopup();
    QAbstractItemView *list = dialog.cbResolution->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 10000));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    ASSERT_TRUE(dialog.btnEDIDApply->isEnabled()) << "the row chosen was not taken";
    dialog.btnEDIDApply->click();
    const TimingsWrite set = fake->lastSet;
    ASSERT_EQ(set.active.size(), 1u);
    EXPECT_TRUE(edid::sameTiming(set.active.at(0), k1080p60));
    EXPECT_EQ(set.width, 60);
    EXPECT_EQ(set.height, 34);
}

namespace {

// A card whose firmware version comes only when the test lets it.
class SlowVersionCard : public FakeEdidCard
{
public:
    explicit SlowVersionCard(std::shared_ptr<QSemaphore> go)
        : m_go(std::move(go))
    {
    }
    int getApVersion(QString &version) override
    {
        m_go->acquire();
        return FakeEdidCard::getApVersion(version);
    }

private:
    std::shared_ptr<QSemaphore> m_go;
};

} // namespace

// The red firmware notice says what the version read found, so it waits for it: while the
// version is read the form stands as for a current firmware, without the notice; the notice
// comes only when the card's version is below the gate, and a card that does not answer shows
// none (and no EDID modes).
TEST(EdidGatedDialogsTest, JasornFirmwareNoticeWaitsForTheVersion)
{
    const ScopedTimeScale fast(0.05);
    const struct
    {
        const char *version;
        int status;
        bool notice;
        bool modes;
    } cases[] = {
        { "1.0.1.16", 0, false, true },
        { "1.0.1.15", 0, true, false },
        { "1.0.1.16", -12, false, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, status %2").arg(c.version).arg(c.status).toStdString());
        auto go = std::make_shared<QSemaphore>();
        auto card = std::make_unique<SlowVersionCard>(go);
        card->apVersion = QLatin1String(c.version);
        card->versionStatus = c.status;
        card->supported = { k1080p60, k1440p60 };
        card->active = { k1440p60 };
        auto letGo = qScopeGuard([&] { go->release(10); });
        DlgJasornHdmi dialog(nullptr, QStringLiteral("key"), std::move(card));
        dialog.show();
        QTest::qWait(100);
        EXPECT_FALSE(dialog.labJasornInternalInfo->isVisible()) << "shown before the version";
        EXPECT_EQ(dialog.widgeHdmiResolution->y(), 140);
        EXPECT_FALSE(dialog.widgetMergeCopy->isEnabled());
        go->release();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return dialog.widgeHdmiResolution->isEnabled(); }, 10000));
        EXPECT_EQ(dialog.labJasornInternalInfo->isVisible(), c.notice);
        EXPECT_EQ(dialog.line_6->y(), c.notice ? 138 : 98);
        EXPECT_EQ(dialog.widgeHdmiResolution->y(), c.notice ? 180 : 140);
        EXPECT_EQ(dialog.widgetMergeCopy->isEnabled(), c.modes);
    }
}
