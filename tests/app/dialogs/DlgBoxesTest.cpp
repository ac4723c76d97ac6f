// What the boxes show: their texts in English and another language, the show methods' effects on
// icons and buttons, and the no-device box closed by a detection while it runs.
#include "DialogTestSupport.h"
#include "TranslationScope.h"

#include "dialogs/DlgCustomEDIDMessageBox.h"
#include "dialogs/DlgDebugMessageBox.h"
#include "dialogs/DlgEDIDMessageBox.h"
#include "dialogs/DlgFeedbackMessageBox.h"
#include "dialogs/DlgHdcpInfo.h"
#include "dialogs/DlgHdmiInfo.h"
#include "dialogs/DlgMultiDeviceMessageBox.h"
#include "dialogs/DlgNetworkMessageBox.h"
#include "dialogs/DlgNoDeviceMessageBox.h"
#include "dialogs/DlgPCIeDetails.h"
#include "dialogs/DlgSoftwareServiceNotice.h"
#include "dialogs/DlgTipMessageBox.h"
#include "dialogs/DlgWaitingMessageBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <string>

namespace {

// One row of the language test. The row keeps a way to build the box rather than a built box,
// because the box must be made after the test has installed the language whose texts it should
// show.
struct TextCase
{
    const char *what;
    std::function<std::unique_ptr<QDialog>()> build;
    const char *label;
    // The expected text in each language. QString reads these literals as UTF-8, so the umlauts in
    // the German column compare correctly.
    QString english;
    QString german;
};

// Makes a factory for boxes of type Box, with an optional step that puts the box into the state
// under test. Callers must name Box explicitly, since it cannot be deduced from a generic lambda
// such as [](auto &b).
template <typename Box>
std::function<std::unique_ptr<QDialog>()> built(std::function<void(Box &)> fill = {})
{
    // The fill step is captured by copy because the factory is called long after built() has
    // returned.
    return [fill] {
        auto box = std::make_unique<Box>();
        // Calling an empty std::function throws, so boxes that need no show method, such as the
        // "please wait" one, skip this step.
        if (fill) {
            fill(*box);
        }
        // The box is later deleted through a QDialog pointer, which is sound because QObject's
        // destructor is virtual.
        return std::unique_ptr<QDialog>(std::move(box));
    };
}

// The table is built anew for each language. It holds factories and expected strings but no boxes,
// so nothing in it depends on the language installed at the time.
std::vector<TextCase> textCases()
{
    return {
        { "tip firmware", built<DlgTipMessageBox>([](auto &b) { b.showUpdateFWMessage(); }),
            "lblMessage", "Please update the firmware to the latest version.",
            "Bitte aktualisieren Sie die Firmware auf die neueste Version." },
        { "tip title", built<DlgTipMessageBox>([](auto &b) { b.showUpdateFWMessage(); }),
            "lblTitle", "Reminder", "Hinweis" },
        { "tip close app",
            built<DlgTipMessageBox>([](auto &b) { b.showCloseTelvaroMessage("Telvaro Express"); }),
            "lblMessage", "Please close Telvaro Express and try again.",
            "Bitte schließen Sie Telvaro Express und versuchen Sie es erneut." },
        { "please wait", built<DlgDebugMessageBox>(), "labelMessage", "Please wait",
            "Bitte warten" },
        { "apply notice", built<DlgWaitingMessageBox>(), "labelMessage",
            "Applying this setting requires restarting the device or Corvane Tavrin.",
            "Um diese Einstellung anzuwenden, muss das Gerät oder Corvane Tavrin neu gestartet "
            "werden." },
        { "no network", built<DlgNetworkMessageBox>([](auto &b) { b.showNoNetworkMessage(); }),
            "labelTitle", "Network connection error", "Netzwerkverbindungsfehler" },
        { "feedback failed",
            built<DlgFeedbackMessageBox>([](auto &b) { b.setType(MESSAGE_SEND_FAILED); }),
            "labelMessage", "The data submission failed due to an unknown error.",
            "Die Daten konnten wegen eines unbekannten Fehlers nicht gesendet werden." },
        { "EDID load failed",
            built<DlgEDIDMessageBox>([](auto &b) { b.showEDIDImportState(false); }), "labelMessage",
            "Sorry, failed to load due to an unknown error.",
            "Das Laden ist wegen eines unbekannten Fehlers leider fehlgeschlagen." },
        { "custom EDID tip", built<DlgCustomEDIDMessageBox>(), "lblTip",
            "Important:Please keep your mobile / tablet from entering sleep mode.",
            "Wichtig: Ruhemodus am Smartphone / Tablet verhindern." },
        { "no device title", built<DlgNoDeviceMessageBox>(), "labelTitle", "No Device Detected",
            "Kein Gerät erkannt" },
        { "multi device", built<DlgMultiDeviceMessageBox>(), "labelMessage",
            "The Yadorn can only connect to one device at a time. Please remove the device "
            "before proceeding.",
            "Der Yadorn kann jeweils nur mit einem Gerät verbunden sein. Bitte entfernen Sie das "
            "Gerät, bevor Sie fortfahren." },
        { "PCIe title", built<DlgPCIeDetails>(), "lblTitle", "About Capture Card",
            "Über die Capture-Karte" },
        { "HDMI help", built<DlgHdmiInfo>(), "lblInfo",
            "Compatibility Adjustment:", "Kompatibilität anpassen:" },
    };
}

// Builds each box under each of the two languages and compares one label with the matching column.
// In the "tip title" row, for example, lblTitle must read "Reminder" under en_US and "Hinweis"
// under de_DE. A label that does not exist yields "<missing ...>" from labelText(), so a wrong
// name fails with a readable message.
TEST(DlgBoxes, TextsFollowTheInstalledLanguage)
{
    for (const char *locale : { "en_US", "de_DE" }) {
        // Declared inside the loop so that it lives through all the boxes of one language and is
        // gone before the next language is installed.
        TranslationScope language(QString::fromLatin1(locale));
        ASSERT_TRUE(language.loaded()) << locale;
        // With two locales in the loop, one flag is enough to pick the column; a third language
        // would need a column of its own and a different choice here.
        const bool german = QLatin1String(locale) == QLatin1String("de_DE");
        for (const TextCase &c : textCases()) {
            SCOPED_TRACE(std::string(c.what) + " " + locale);
            auto box = c.build();
            EXPECT_EQ(labelText(*box, c.label), german ? c.german : c.english);
        }
    }
}

// Checks captions by their form rather than their wording, so it can cover ten languages without
// ten sets of expected texts: a caption has to be there, and it must not begin with LAB_, which is
// taken as the mark of a text that was not translated.
TEST(DlgBoxes, EveryLanguageHasTheButtonsOfTheNoDeviceBox)
{
    const char *locales[] = { "en_US", "zh_TW", "ja_JP", "zh_CN", "de_DE", "es_ES", "ru_RU",
        "fr_FR", "ko_KR", "th_TH" };
    for (const char *locale : locales) {
        TranslationScope language(QString::fromLatin1(locale));
        ASSERT_TRUE(language.loaded()) << locale;
        // Built after the language is installed, for each locale afresh, so no caption is carried
        // over from the language before.
        DlgNoDeviceMessageBox box;
        for (const char *name : { "btnCloseApp", "btnDeviceDetect" }) {
            const QString caption = box.findChild<QPushButton *>(name)->text();
            EXPECT_FALSE(caption.isEmpty()) << locale << name;
            EXPECT_FALSE(caption.startsWith("LAB_")) << locale << name;
        }
    }
}

// Calls the show methods one after another on a single box, so each check also shows that a new
// text replaces the former one. No TranslationScope is opened here: the English texts rely on the
// language already in place when the test starts.
TEST(DlgBoxes, TipBoxKeepsItsIconAndReplacesItsTexts)
{
    DlgTipMessageBox box;
    EXPECT_EQ(labelText(box, "lblTitle"), "");
    EXPECT_EQ(labelText(box, "lblMessage"), "");
    EXPECT_EQ(imageOf(box, "imgTitleIcon"), ":/images/component_pic_warning.png");
    // An empty name is put in as it is, which leaves the two spaces around its place next to each
    // other.
    box.showCloseTelvaroMessage("");
    EXPECT_EQ(labelText(box, "lblMessage"), "Please close  and try again.");
    // A name that itself looks like a placeholder must come out literally; it is not substituted a
    // second time.
    box.showCloseTelvaroMessage("%1");
    EXPECT_EQ(labelText(box, "lblMessage"), "Please close %1 and try again.");
    // Here the argument is the whole message, not a name to be put into one.
    box.showCloseApplicationsMessage("Close everything first.");
    EXPECT_EQ(labelText(box, "lblTitle"), "Reminder");
    EXPECT_EQ(labelText(box, "lblMessage"), "Close everything first.");
}

TEST(DlgBoxes, NetworkShowMethodsHideButtonsForGood)
{
    DlgNetworkMessageBox box;
    // The box has to be on the screen before any button is checked: isVisible() is false for every
    // child of a hidden window, and the checks for hidden buttons would then pass without proving
    // anything.
    box.show();
    EXPECT_EQ(imageOf(box, "labelTitleIcon"), "");
    box.showNoNetworkMessage();
    EXPECT_EQ(imageOf(box, "labelTitleIcon"), ":/images/component_ic_warning.png");
    EXPECT_FALSE(box.findChild<QPushButton *>("btnCancle")->isVisible());
    // With Cancel hidden, OK has a fixed place of its own in the box.
    EXPECT_EQ(box.findChild<QPushButton *>("btnOk")->pos(), QPoint(120, 96));

    box.showWaitingMessage();
    EXPECT_EQ(labelText(box, "labelMessage"), "Waiting...");
    // The same box has now been through three show methods, and none of its three buttons may be
    // left visible.
    box.showLastestVersionMessage();
    for (const char *name : { "btnOk", "btnCancle", "btnClose" }) {
        EXPECT_FALSE(box.findChild<QPushButton *>(name)->isVisible()) << name;
    }
    // An empty version still gives the full question, with nothing after the colon.
    box.showNewVersionMessage("");
    EXPECT_EQ(labelText(box, "labelMessage"),
        "A new version is available. Would you like to update?\n\nVersion:");
    // The version is appended directly after the colon, without a space.
    box.showNewVersionMessage("2.1.0");
    EXPECT_TRUE(labelText(box, "labelMessage").endsWith("Version:2.1.0"));
}

// QDialog answers Return by clicking its default button, and a focused button could take keys
// itself. The test therefore checks both the behaviour (no finished signal, box still up) and the
// two properties that bring it about.
TEST(DlgBoxes, ReturnPressesNoButtonAndEscapeRejects)
{
    // The buttons take no focus and none is the default, with one button shown or two.
    const std::function<void(DlgNetworkMessageBox &)> fills[] = {
        [](DlgNetworkMessageBox &box) { box.showNoNetworkMessage(); },
        [](DlgNetworkMessageBox &box) { box.showNewVersionMessage("2.1.0"); },
    };
    for (const auto &fill : fills) {
        // A new box for each fill, since the show methods change which buttons are visible and a
        // second fill would start from what the first one left.
        DlgNetworkMessageBox box;
        fill(box);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        // The finished signal carries the dialog's result, so one spy tells both whether the box
        // ended and with which answer.
        QSignalSpy finished(&box, &QDialog::finished);
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_EQ(finished.count(), 0);
        EXPECT_TRUE(box.isVisible());
        // Checked after show(), because QDialog may turn an auto-default button into the default
        // one as it is shown. findChildren() also returns the hidden buttons, so these are held to
        // the same rule.
        for (auto *button : box.findChildren<QPushButton *>()) {
            EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
            EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->objectName().toStdString();
        }
        QTest::keyClick(&box, Qt::Key_Escape);
        // An assertion rather than an expectation: the next line reads the first recorded signal,
        // which must exist.
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(finished.first().first().toInt(), QDialog::Rejected);
    }
}

// Runs each message type in a box of its own and compares icon, buttons, caption and position with
// a table row. The OK button doubles as the closing button of the success message, where its
// caption is "Close".
TEST(DlgBoxes, FeedbackTypesPlaceTheirButtons)
{
    struct Case
    {
        MESSAGE_TYPE type;
        const char *icon;
        const char *okText; // null: OK hidden
        bool cancel;
        bool close;
    };
    const Case cases[] = {
        { MESSAGE_CLOSE_CONFIRM, ":/images/component_ic_info.png", "OK", true, true },
        { MESSAGE_SENDING, ":/images/component_ic_info.png", nullptr, false, false },
        { MESSAGE_SEND_SUCCESS, ":/images/component_ic_done.png", "Close", false, true },
        { MESSAGE_SEND_FAILED, ":/images/ic_failed.svg", "OK", false, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.type));
        DlgFeedbackMessageBox box;
        box.setType(c.type);
        box.show();
        EXPECT_EQ(imageOf(box, "imgTitleIcon"), c.icon);
        auto *ok = box.findChild<QPushButton *>("btnOk");
        EXPECT_EQ(ok->isVisible(), c.okText != nullptr);
        // Caption and position matter only where OK is shown; the sending message has no OK
        // button, so they are left unchecked there.
        if (c.okText) {
            EXPECT_EQ(ok->text(), c.okText);
            // OK moves left when it shares the row with Cancel. Only the close question shows
            // Cancel, so OK is at x = 103 there and at x = 193 for the two results, at y = 140 in
            // both cases.
            EXPECT_EQ(ok->pos(), QPoint(c.type == MESSAGE_CLOSE_CONFIRM ? 103 : 193, 140));
        }
        EXPECT_EQ(box.findChild<QPushButton *>("btnCancle")->isVisible(), c.cancel);
        EXPECT_EQ(box.findChild<QPushButton *>("btnClose")->isVisible(), c.close);
    }
}

// Uses one box for both messages on purpose, to pin down what the second call leaves as the first
// one set it.
TEST(DlgBoxes, EdidShowMethodsAndTheLanguageFiles)
{
    DlgEDIDMessageBox box;
    box.show();
    box.showEDIDImportState(false);
    EXPECT_EQ(labelText(box, "labelTitle"), "Load");
    EXPECT_EQ(imageOf(box, "labelIcon"), ":/images/component_pic_warning.png");
    EXPECT_FALSE(box.findChild<QPushButton *>("btnCancle")->isVisible());
    box.showEDIDDefaultMessage();
    EXPECT_EQ(
        labelText(box, "labelMessage"), "Do you want to restore the device's default settings?");
    // Cancel was hidden by the import message, and the question does not bring it back in the same
    // box. A caller that wants both buttons must not reuse a box that has shown an import state.
    EXPECT_FALSE(box.findChild<QPushButton *>("btnCancle")->isVisible());
    EXPECT_TRUE(box.findChild<QPushButton *>("btnOk")->isVisible());

    EXPECT_EQ(changeLanguageFile(0), ":/languages/language_en_US.qm");
    EXPECT_EQ(changeLanguageFile(1), ":/languages/language_zh_TW.qm");
    EXPECT_EQ(changeLanguageFile(2), ":/languages/language_ja_JP.qm");
    // Indexes on either side of the range 0 to 2 fall back to the English file instead of giving
    // an empty path.
    EXPECT_EQ(changeLanguageFile(3), ":/languages/language_en_US.qm");
    EXPECT_EQ(changeLanguageFile(-1), ":/languages/language_en_US.qm");
}

// Takes one box through its steps in sequence, so the order of the calls matters: each check
// depends on what the earlier calls have shown, hidden or disabled. The stop button and the state
// area are fetched once and stay the same widgets throughout.
TEST(DlgBoxes, CustomEdidStepsAndStop)
{
    DlgCustomEDIDMessageBox box;
    QSignalSpy stops(&box, &DlgCustomEDIDMessageBox::notifyStop);
    box.show();
    auto *stop = box.findChild<QPushButton *>("btnStop");
    auto *state = box.findChild<QWidget *>("widgetEDIDState");

    box.showEDIDChanged();
    EXPECT_FALSE(state->isVisible());
    EXPECT_FALSE(stop->isVisible());

    box.showEDIDLocked();
    for (const char *name : { "btnOk", "btnCancle", "btnStop" }) {
        EXPECT_FALSE(box.findChild<QPushButton *>(name)->isVisible()) << name;
    }
    box.showEDIDStop();
    // The first click sends notifyStop and disables the button. QAbstractButton::click() does
    // nothing on a disabled button, so the second click adds no signal and the spy's count stays
    // at one.
    stop->click();
    EXPECT_FALSE(stop->isEnabled());
    stop->click();
    EXPECT_EQ(stops.count(), 1);
    // Only the caption changes at this step; the button stays disabled from the click before.
    box.showEDIDStopping();
    EXPECT_EQ(stop->text(), "Please wait");
    EXPECT_FALSE(stop->isEnabled());

    // Setting a state text also makes the state area visible. The warning is then shown and taken
    // away again, and neither the area nor the state text may suffer from that.
    box.showEDIDState_1("O");
    box.showEDIDLockedWarning();
    EXPECT_FALSE(labelText(box, "lblWarning").isEmpty());
    box.hideEDIDLockedWarning();
    EXPECT_TRUE(state->isVisible());
    EXPECT_EQ(labelText(box, "lblEDIDState_1"), "O");
    EXPECT_EQ(labelText(box, "lblWarning"), "");

    // Hides the state area; clearing the texts afterwards must not show it again, while the next
    // state text must.
    box.showEDIDRelpy();
    EXPECT_FALSE(state->isVisible());
    box.clearEDIDState();
    EXPECT_FALSE(state->isVisible());
    EXPECT_EQ(labelText(box, "lblEDIDState_1"), "");
    box.showEDIDState_2("X");
    EXPECT_TRUE(state->isVisible());
    EXPECT_EQ(labelText(box, "lblEDIDState_2"), "X");
    EXPECT_EQ(labelText(box, "lblEDID_3"), "2560x1440P@120");
}

TEST(DlgBoxes, InformationDialogs)
{
    // One dialog takes all the rows, so each call of setupData() has to replace the former values
    // completely.
    DlgPCIeDetails details;
    const struct
    {
        // The first two values form the generation text and the last two the lane text: 3, 4, 4, 8
        // becomes "3.0 / 4.0" and "x4 / x8". The numbers are shown as given, with no clamping, so
        // 0 gives "x0" and -1 gives "x-1".
        int values[4];
        const char *gen;
        const char *lanes;
    } rows[]
        = { { { 3, 4, 4, 8 }, "3.0 / 4.0", "x4 / x8" }, { { 0, 0, 0, 0 }, "0.0 / 0.0", "x0 / x0" },
              { { 4, 4, -1, 16 }, "4.0 / 4.0", "x-1 / x16" } };
    for (const auto &r : rows) {
        details.setupData(r.values[0], r.values[1], r.values[2], r.values[3]);
        EXPECT_EQ(labelText(details, "lblCurrentGen"), r.gen);
        EXPECT_EQ(labelText(details, "lblCurrentLane"), r.lanes);
    }

    DlgHdmiInfo hdmi;
    // The flags are compared as a whole, so a window hint that is added fails the test just as a
    // lost one does.
    EXPECT_EQ(int(hdmi.windowFlags()), 0x803);
    // Each row pairs two labels with their texts, listed in the order in which they stand on the
    // dialog. The label numbers do not follow that order in the second column, where 11 comes
    // before 10.
    const char *table[][4] = { { "lblInfo_4", "HDMI 2.1(144Hz)", "lblInfo_8", "4K144Hz" },
        { "lblInfo_5", "HDMI 2.1(120Hz)", "lblInfo_9", "4K120Hz" },
        { "lblInfo_6", "HDMI 2.0", "lblInfo_11", "4K60Hz" },
        { "lblInfo_7", "HDMI 1.4", "lblInfo_10", "4K30Hz" } };
    int lastY = 0;
    for (const auto &row : table) {
        EXPECT_EQ(labelText(hdmi, row[0]), row[1]);
        EXPECT_EQ(labelText(hdmi, row[2]), row[3]);
        const int y = hdmi.findChild<QLabel *>(row[0])->y();
        // Each label in the first column must lie strictly below the one before it. Starting from
        // 0, the first must also keep some distance from the top.
        EXPECT_GT(y, lastY);
        lastY = y;
    }

    DlgHdcpInfo hdcp;
    EXPECT_EQ(hdcp.windowTitle(), "Information");
    // The size is read once the dialog is shown. Its height has an upper limit, yet must still
    // reach the lower edge of the detail text, so that the text is not cut off.
    hdcp.show();
    EXPECT_LT(hdcp.height(), 260);
    EXPECT_EQ(hdcp.width(), 495);
    const QLabel *detail = hdcp.findChild<QLabel *>("lblInfo_2");
    EXPECT_GE(hdcp.height(), detail->geometry().bottom());
    QEvent leave(QEvent::Leave);
    // The dialog goes away when the mouse leaves it. sendEvent() delivers at once, so the result
    // can be checked without running the event loop.
    QApplication::sendEvent(&hdcp, &leave);
    EXPECT_FALSE(hdcp.isVisible());
}

TEST(DlgBoxes, NoDeviceBoxClosedByDetectionAnswersZeroAndTheAppRuns)
{
    QWidget window;
    // Created on the heap so that the test can delete it before the event loop runs on; its parent
    // then no longer knows it and does not delete it a second time.
    auto *box = new DlgNoDeviceMessageBox(&window);
    box->setContentMessage("first");
    box->setContentMessage("Please connect the Yadorn USB-C1 to the computer and re-detect.");
    EXPECT_EQ(labelText(*box, "lblMsg"),
        "Please connect the Yadorn USB-C1 to the computer and re-detect.");
    bool closedByDetection = false;
    // What the main window does when a device turns up while the box runs.
    const auto deviceDetected = [&closedByDetection] {
        QWidget *modal = QApplication::activeModalWidget();
        // The box is recognised by its class name alone, so renaming the class breaks this lookup,
        // and the run would then end only through the bound in execAnswered().
        if (modal && QLatin1String(modal->metaObject()->className()) == "DlgNoDeviceMessageBox") {
            closedByDetection = true;
            modal->close();
        }
    };
    // close() rejects the dialog, so exec() returns 0. A result of -99 would mean that the
    // detection did not end the run.
    EXPECT_EQ(execAnswered(*box, deviceDetected), 0);
    EXPECT_TRUE(closedByDetection);
    delete box;
    // The event loop carries on after the box is gone.
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    ASSERT_TRUE(QTest::qWaitFor([&ran] { return ran; }, 5000));
}

TEST(DlgBoxes, MultiDeviceNoticeRetranslates)
{
    // Built before German is installed, so its texts change only through updateTranslate().
    DlgMultiDeviceMessageBox box;
    EXPECT_EQ(imageOf(box, "labelTitleIcon"), ":/images/component_ic_info.png");
    TranslationScope german(QStringLiteral("de_DE"));
    box.updateTranslate();
    // "Information" reads the same in both languages, so it is the message below that proves the
    // new language has been taken up. The window title is not translated at all.
    EXPECT_EQ(labelText(box, "labelTitle"), "Information");
    EXPECT_TRUE(labelText(box, "labelMessage").startsWith("Der Yadorn"));
    EXPECT_EQ(box.windowTitle(), "Dialog");
}

// Checks pieces of the rich text rather than the whole, so the wording around them may change. The
// list pieces include their line breaks and must match exactly.
TEST(DlgBoxes, EndOfServiceNoticeText)
{
    DlgSoftwareServiceNotice box;
    const QString info = labelText(box, "lblEndServiceInfo");
    EXPECT_TRUE(info.startsWith("<div style=\"line-height: 150%;\">"));
    EXPECT_TRUE(info.contains("<br>● Oskuro\n<br>● Telvaro\n<br>● Yorrel"));
    const QString link = labelText(box, "lblZoskWebsite");
    EXPECT_TRUE(link.contains("a{color:#009de6;}"));
    EXPECT_TRUE(link.contains("/product-detail/Ostrelle>Ostrelle Website</a>"));
    // Where its link goes: DesktopOpenTest.
}
} // namespace

namespace {

// A bound on a modal run that does not return by itself, and on the keyboard reaching a box; not
// a measure of speed.
constexpr int kRunBoundMs = 20000;

// What a box's modal run gave back, and whether it returned by itself.
struct ModalRun
{
    // Both fields start as a failure, so a run that was never started cannot pass for one that
    // returned.
    int result = kNotAnswered;
    bool returned = false;
};

// Runs `box` modally. A run that has not returned by itself within the bound is ended from
// outside, past the box's own rules (shown, then hidden as QDialog hides, which leaves any
// dialog's loop), so a box that keeps its caller waiting fails the test instead of hanging it.
ModalRun runBounded(QDialog *box)
{
    bool forced = false;
    QTimer bound;
    bound.setSingleShot(true);
    // The box is the context object of the connection, so if the box is deleted during its run the
    // timer no longer calls into it.
    QObject::connect(&bound, &QTimer::timeout, box, [box, &forced] {
        forced = true;
        // The qualified calls pass over any override in the box's class. The box is shown first
        // because QDialog ignores a request to hide a dialog that is already explicitly hidden,
        // and its event loop would then go on.
        box->QWidget::setVisible(true);
        box->QDialog::setVisible(false);
    });
    bound.start(kRunBoundMs);
    ModalRun run;
    // The box may have been deleted by the time exec() returns, so from here on only local
    // variables are used.
    run.result = box->exec();
    run.returned = !forced;
    return run;
}

// The box is on the screen where the user can answer it: shown, on top of the modal windows (so
// nothing blocks its clicks and keys) and holding the keyboard.
::testing::AssertionResult answerable(const QWidget *box)
{
    // Null is accepted, so a QPointer whose box has already gone can be passed directly.
    if (!box || !box->isVisible())
        return ::testing::AssertionFailure() << "the box is not on the screen";
    QWidget *modal = QApplication::activeModalWidget();
    bool owned = false;
    // A box is usable if it is the active modal window or descends from it. A page's box over an
    // unrelated modal box has no such ancestor, so it passes only by being the active modal window
    // itself.
    for (const QWidget *w = box; w && !owned; w = w->parentWidget())
        owned = w == modal;
    if (modal && !owned)
        return ::testing::AssertionFailure()
            << "the modal " << modal->metaObject()->className() << " lies over the box";
    // The keyboard is handed over by the window system some time after the box is shown, hence the
    // wait instead of a single look.
    if (!QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }, kRunBoundMs))
        return ::testing::AssertionFailure() << "the box never got the keyboard";
    return ::testing::AssertionSuccess();
}

// Escape as the user types it: through the window system, which gives a blocked window nothing.
void typeEscape(QWidget *box)
{
    if (box->windowHandle()) // a box that never showed has no window to type at
        QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
}

} // namespace

// Every way a box can end, for a box asked for by a page while an unrelated box holds the
// application modal (a page's box during the consent box): it is answerable at once, its caller
// gets its answer, it never comes back, and the box beneath has the modal and the keyboard again.
TEST(DlgBoxes, EveryWayABoxEndsOverAnUnrelatedModalBox)
{
    enum class End { Done, Accept, Reject, Close, Escape, DeleteBox, DeleteAsker };
    const struct
    {
        const char *what;
        End end;
        int result; // what a modal run of the box returns
    } cases[] = {
        { "done(7)", End::Done, 7 },
        { "accept()", End::Accept, QDialog::Accepted },
        { "reject()", End::Reject, QDialog::Rejected },
        { "close()", End::Close, QDialog::Rejected },
        { "Escape", End::Escape, QDialog::Rejected },
        { "the box deleted", End::DeleteBox, QDialog::Rejected },
        { "its page deleted", End::DeleteAsker, QDialog::Rejected },
    };
    for (const auto &c : cases) {
        // Seven endings, each with exec() and with show(), make fourteen runs. A box that is
        // merely shown returns nothing to a caller, so its result is checked only for the modal
        // runs.
        for (const bool modalRun : { true, false }) {
            SCOPED_TRACE(std::string(c.what) + (modalRun ? ", run with exec()" : ", shown"));
            QWidget window;
            window.show();
            auto *page = new QWidget(&window);
            DlgNetworkMessageBox above(&window);
            above.showNoNetworkMessage();
            // Two of the endings delete the box, one of them through its parent page. The QPointer
            // turns null in both, which the later checks and the final delete rely on.
            QPointer<DlgTipMessageBox> box = new DlgTipMessageBox(page);
            box->showUpdateFWMessage();

            ModalRun boxRun;
            bool boxAnswerable = false;
            bool aboveBackOnTop = false;
            bool aboveHasKeyboard = false;
            // Looks at the box first, while it is still up, and then ends it in the way under
            // test.
            auto end = [&] {
                boxAnswerable = answerable(box);
                switch (c.end) {
                // 7 is neither Accepted nor Rejected, so it reaches the caller only if the result
                // is passed on unchanged.
                case End::Done:
                    box->done(7);
                    break;
                case End::Accept:
                    box->accept();
                    break;
                case End::Reject:
                    box->reject();
                    break;
                case End::Close:
                    box->close();
                    break;
                case End::Escape:
                    typeEscape(box);
                    break;
                case End::DeleteBox:
                    // Deletes the box inside its own modal run; QDialog::exec() notices this and
                    // returns Rejected.
                    delete box.data();
                    break;
                case End::DeleteAsker:
                    delete page;
                    break;
                }
            };
            // All of this runs inside the modal run of the box beneath, which is what makes that
            // box the active modal window when the page's box comes up.
            QTimer::singleShot(0, &above, [&] {
                if (modalRun) {
                    // Queued before the run starts, because runBounded() blocks: the ending is
                    // carried out by the nested event loop.
                    QTimer::singleShot(0, box, end);
                    boxRun = runBounded(box);
                } else {
                    box->show();
                    end();
                }
                QTest::qWait(50); // nothing queued brings it back
                EXPECT_TRUE(!box || !box->isVisible()) << "the box came back after it ended";
                // Recorded here and checked after the run, since both answers are lost once the
                // box beneath has ended.
                aboveBackOnTop = QApplication::activeModalWidget() == &above;
                aboveHasKeyboard = QTest::qWaitFor(
                    [&] { return QApplication::activeWindow() == &above; }, kRunBoundMs);
                above.done(0);
            });
            const ModalRun aboveRun = runBounded(&above);
            EXPECT_TRUE(boxAnswerable);
            if (modalRun) {
                EXPECT_TRUE(boxRun.returned) << "the box's caller was kept waiting";
                EXPECT_EQ(boxRun.result, c.result);
            }
            EXPECT_TRUE(aboveBackOnTop);
            EXPECT_TRUE(aboveHasKeyboard) << "Escape would not reach the box beneath";
            EXPECT_TRUE(aboveRun.returned);
            delete box.data();
        }
    }
}

// A box is application-modal only for a showing over an unrelated modal box. Reused after such a
// showing, it is again what each later showing asks for: nothing modal when shown, modal over its
// own window only when opened with open().
TEST(DlgBoxes, ABoxReusedAfterAShowingOverAnUnrelatedModalBoxIsModalOnlyAsAsked)
{
    for (const bool opened : { false, true }) {
        SCOPED_TRACE(opened ? "first opened with open()" : "first shown");
        QWidget window;
        window.show();
        DlgTipMessageBox box(&window);
        box.showUpdateFWMessage();
        // Has no parent, so it is unrelated to the window whose box is shown over it.
        DlgNetworkMessageBox above;
        above.showNoNetworkMessage();
        bool boxAnswerable = false;
        QTimer::singleShot(0, &above, [&] {
            if (opened)
                box.open();
            else
                box.show();
            boxAnswerable = answerable(&box);
            // The upper box ends first, so the checks below start with no modal window left from
            // this first showing.
            box.done(0);
            above.done(0);
        });
        runBounded(&above);
        EXPECT_TRUE(boxAnswerable);

        // Nothing modal is open any more. The first showing, whether by show() or open(), must
        // have left no modality behind on the box.
        box.show();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "shown, the box holds up windows";
        EXPECT_EQ(box.windowModality(), Qt::NonModal);
        box.done(0);

        box.open();
        EXPECT_EQ(QApplication::activeModalWidget(), &box);
        EXPECT_EQ(box.windowModality(), Qt::WindowModal);
        box.done(0);
        // The modality given by open() lasts for that showing and is taken back when the box ends.
        EXPECT_EQ(box.windowModality(), Qt::NonModal);
    }
}

// The sequences in which a box used to be lost, to come back after it had ended, or to keep
// its caller waiting for good.
TEST(DlgBoxes, BoxesOverBoxesAreNeverLostNorKeepTheirCallerWaiting)
{
    const struct
    {
        const char *what;
        // Each sequence builds its own windows and ends them before it returns, so the cases do
        // not affect one another.
        std::function<void()> run;
    } cases[] = {
        { "a page's box while a dialog's question is up, and a box of that box",
            [] {
                // The window asks for a box while the dialog's own question is open; that box
                // asks for one of its own. Each is answerable in turn, from the top down.
                QWidget window;
                window.show();
                auto *page = new QWidget(&window);
                QDialog dialog(&window);
                DlgTipMessageBox question(&dialog);
                auto *pageBox = new DlgNetworkMessageBox(page);
                pageBox->showNoNetworkMessage();
                auto *boxOfBox = new DlgTipMessageBox(pageBox);
                // The four runs are nested: dialog, question, page's box, box of that box. They
                // are ended from the innermost outwards with 3, 4, 5 and 6, so a result that
                // reached the wrong caller would show up.
                ModalRun pageRun, innerRun, questionRun;
                bool pageBoxUp = false, innerUp = false, pageBoxBack = false, questionBack = false;
                QTimer::singleShot(0, &dialog, [&] {
                    QTimer::singleShot(0, &question, [&] {
                        // At each level the timer is set before the run that it answers, because
                        // the run blocks until the answer comes.
                        QTimer::singleShot(0, pageBox, [&] {
                            pageBoxUp = answerable(pageBox);
                            QTimer::singleShot(0, boxOfBox, [&] {
                                innerUp = answerable(boxOfBox);
                                boxOfBox->done(3);
                            });
                            innerRun = runBounded(boxOfBox);
                            // Once the inner box has ended, the page's box must be usable again
                            // before it is ended itself; the question is checked in the same way
                            // one level further out.
                            pageBoxBack = answerable(pageBox);
                            pageBox->done(4);
                        });
                        pageRun = runBounded(pageBox);
                        questionBack = answerable(&question);
                        question.done(5);
                    });
                    questionRun = runBounded(&question);
                    dialog.done(6);
                });
                const ModalRun dialogRun = runBounded(&dialog);
                EXPECT_TRUE(pageBoxUp) << "the page's box did not show over the question";
                EXPECT_TRUE(innerUp) << "the box of the box did not show over it";
                EXPECT_TRUE(pageBoxBack);
                EXPECT_TRUE(questionBack);
                EXPECT_TRUE(innerRun.returned && innerRun.result == 3);
                EXPECT_TRUE(pageRun.returned && pageRun.result == 4);
                EXPECT_TRUE(questionRun.returned && questionRun.result == 5);
                EXPECT_TRUE(dialogRun.returned && dialogRun.result == 6);
            } },
        { "a box run modally under an unrelated box, ended by close()",
            [] {
                DlgNetworkMessageBox above;
                above.showNoNetworkMessage();
                DlgNoDeviceMessageBox box;
                ModalRun boxRun;
                QTimer::singleShot(0, &above, [&] {
                    QTimer::singleShot(0, &box, [&] { box.close(); });
                    boxRun = runBounded(&box);
                    above.done(0);
                });
                runBounded(&above);
                EXPECT_TRUE(boxRun.returned) << "close() left the box's caller waiting";
                EXPECT_EQ(boxRun.result, QDialog::Rejected);
                EXPECT_FALSE(box.isVisible());
            } },
        { "a box shown and hidden before, run modally under an unrelated box, ended by done()",
            [] {
                DlgNetworkMessageBox above;
                above.showNoNetworkMessage();
                DlgCustomEDIDMessageBox box; // built once and reused
                box.show();
                // Leaves the box explicitly hidden, a state that a box never shown before is not
                // in. QDialog skips hiding such a dialog, so done() has to end the run even if the
                // box was not put on the screen first.
                box.hide();
                ModalRun boxRun;
                QTimer::singleShot(0, &above, [&] {
                    QTimer::singleShot(0, &box, [&] { box.done(5); });
                    boxRun = runBounded(&box);
                    above.done(0);
                });
                runBounded(&above);
                EXPECT_TRUE(boxRun.returned) << "done() left the box's caller waiting";
                EXPECT_EQ(boxRun.result, 5);
                EXPECT_FALSE(box.isVisible());
            } },
        { "a box asked for just before the box above closes, ended at once",
            [] {
                for (const bool byDone : { false, true }) {
                    DlgNetworkMessageBox above;
                    above.showNoNetworkMessage();
                    DlgTipMessageBox box;
                    QTimer::singleShot(0, &above, [&] {
                        // The box is shown, the one above is ended and the box is ended too, all
                        // within one handler. Anything queued by the first two steps runs only
                        // afterwards, when the box has already ended and must stay hidden.
                        box.show();
                        above.done(0);
                        if (byDone)
                            box.done(0);
                        else
                            box.close();
                    });
                    runBounded(&above);
                    QTest::qWait(50);
                    EXPECT_FALSE(box.isVisible())
                        << (byDone ? "done()" : "close()") << ": the box came back after it ended";
                }
            } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.run();
        // A modal window left over from one sequence would block the windows of the next, so this
        // is checked after each.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a modal window was left open";
    }
}

TEST(DlgBoxes, ABoxShownBeforeItsDialogComesBackOverItWhenTheDialogShows)
{
    // The Jasorn's dialog asks for its wait box while it is built, before it is on the screen:
    // once the dialog shows, the box lies over its middle again and has the keyboard.
    QDialog dialog;
    // With this geometry the middle is at (628, 424) in QRect's integer arithmetic, as 300 to 957
    // and 200 to 649 are its edges. The check below reads the dialog's position anew, so it still
    // holds if the window manager moves the dialog.
    dialog.setGeometry(300, 200, 658, 450);
    auto *box = new DlgDebugMessageBox(&dialog);
    box->show();
    // The box must really be up before its dialog is; otherwise the rest would test an ordinary
    // first showing.
    ASSERT_TRUE(box->isVisible());
    dialog.show();
    // Waits because the positions settle only after the window system has handled the new window.
    // The two centres must match exactly.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return box->geometry().center() == dialog.geometry().center(); }, 5000))
        << box->geometry().center().x() << "," << box->geometry().center().y();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == box; }, kRunBoundMs));
}
