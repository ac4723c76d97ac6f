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
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

struct TextCase
{
    const char *what;
    std::function<std::unique_ptr<QDialog>()> build;
    const char *label;
    QString english;
    QString german;
};

template <typename Box>
std::function<std::unique_ptr<QDialog>()> built(std::function<void(Box &)> fill = {})
{
    return [fill] {
        auto box = std::make_unique<Box>();
        if (fill) {
            fill(*box);
        }
        return std::unique_ptr<QDialog>(std::move(box));
    };
}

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

TEST(DlgBoxes, TextsFollowTheInstalledLanguage)
{
    for (const char *locale : { "en_US", "de_DE" }) {
        TranslationScope language(QString::fromLatin1(locale));
        ASSERT_TRUE(language.loaded()) << locale;
        const bool german = QLatin1String(locale) == QLatin1String("de_DE");
        for (const TextCase &c : textCases()) {
            SCOPED_TRACE(std::string(c.what) + " " + locale);
            auto box = c.build();
            EXPECT_EQ(labelText(*box, c.label), german ? c.german : c.english);
        }
    }
}

TEST(DlgBoxes, EveryLanguageHasTheButtonsOfTheNoDeviceBox)
{
    const char *locales[] = { "en_US", "zh_TW", "ja_JP", "zh_CN", "de_DE", "es_ES", "ru_RU",
        "fr_FR", "ko_KR", "th_TH" };
    for (const char *locale : locales) {
        TranslationScope language(QString::fromLatin1(locale));
        ASSERT_TRUE(language.loaded()) << locale;
        DlgNoDeviceMessageBox box;
        for (const char *name : { "btnCloseApp", "btnDeviceDetect" }) {
            const QString caption = box.findChild<QPushButton *>(name)->text();
            EXPECT_FALSE(caption.isEmpty()) << locale << name;
            EXPECT_FALSE(caption.startsWith("LAB_")) << locale << name;
        }
    }
}

TEST(DlgBoxes, TipBoxKeepsItsIconAndReplacesItsTexts)
{
    DlgTipMessageBox box;
    EXPECT_EQ(labelText(box, "lblTitle"), "");
    EXPECT_EQ(labelText(box, "lblMessage"), "");
    EXPECT_EQ(imageOf(box, "imgTitleIcon"), ":/images/component_pic_warning.png");
    box.showCloseTelvaroMessage("");
    EXPECT_EQ(labelText(box, "lblMessage"), "Please close  and try again.");
    box.showCloseTelvaroMessage("%1");
    EXPECT_EQ(labelText(box, "lblMessage"), "Please close %1 and try again.");
    box.showCloseApplicationsMessage("Close everything first.");
    EXPECT_EQ(labelText(box, "lblTitle"), "Reminder");
    EXPECT_EQ(labelText(box, "lblMessage"), "Close everything first.");
}

TEST(DlgBoxes, NetworkShowMethodsHideButtonsForGood)
{
    DlgNetworkMessageBox box;
    box.show();
    EXPECT_EQ(imageOf(box, "labelTitleIcon"), "");
    box.showNoNetworkMessage();
    EXPECT_EQ(imageOf(box, "labelTitleIcon"), ":/images/component_ic_warning.png");
    EXPECT_FALSE(box.findChild<QPushButton *>("btnCancle")->isVisible());
    EXPECT_EQ(box.findChild<QPushButton *>("btnOk")->pos(), QPoint(120, 96));

    box.showWaitingMessage();
    EXPECT_EQ(labelText(box, "labelMessage"), "Waiting...");
    box.showLastestVersionMessage();
    for (const char *name : { "btnOk", "btnCancle", "btnClose" }) {
        EXPECT_FALSE(box.findChild<QPushButton *>(name)->isVisible()) << name;
    }
    box.showNewVersionMessage("");
    EXPECT_EQ(labelText(box, "labelMessage"),
        "A new version is available. Would you like to update?\n\nVersion:");
    box.showNewVersionMessage("2.1.0");
    EXPECT_TRUE(labelText(box, "labelMessage").endsWith("Version:2.1.0"));
}

TEST(DlgBoxes, ReturnPressesNoButtonAndEscapeRejects)
{
    // The buttons take no focus and none is the default, with one button shown or two.
    const std::function<void(DlgNetworkMessageBox &)> fills[] = {
        [](DlgNetworkMessageBox &box) { box.showNoNetworkMessage(); },
        [](DlgNetworkMessageBox &box) { box.showNewVersionMessage("2.1.0"); },
    };
    for (const auto &fill : fills) {
        DlgNetworkMessageBox box;
        fill(box);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        QSignalSpy finished(&box, &QDialog::finished);
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_EQ(finished.count(), 0);
        EXPECT_TRUE(box.isVisible());
        for (auto *button : box.findChildren<QPushButton *>()) {
            EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
            EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->objectName().toStdString();
        }
        QTest::keyClick(&box, Qt::Key_Escape);
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(finished.first().first().toInt(), QDialog::Rejected);
    }
}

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
        if (c.okText) {
            EXPECT_EQ(ok->text(), c.okText);
            EXPECT_EQ(ok->pos(), QPoint(c.type == MESSAGE_CLOSE_CONFIRM ? 103 : 193, 140));
        }
        EXPECT_EQ(box.findChild<QPushButton *>("btnCancle")->isVisible(), c.cancel);
        EXPECT_EQ(box.findChild<QPushButton *>("btnClose")->isVisible(), c.close);
    }
}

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
    EXPECT_FALSE(box.findChild<QPushButton *>("btnCancle")->isVisible());
    EXPECT_TRUE(box.findChild<QPushButton *>("btnOk")->isVisible());

    EXPECT_EQ(changeLanguageFile(0), ":/languages/language_en_US.qm");
    EXPECT_EQ(changeLanguageFile(1), ":/languages/language_zh_TW.qm");
    EXPECT_EQ(changeLanguageFile(2), ":/languages/language_ja_JP.qm");
    EXPECT_EQ(changeLanguageFile(3), ":/languages/language_en_US.qm");
    EXPECT_EQ(changeLanguageFile(-1), ":/languages/language_en_US.qm");
}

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
    stop->click();
    EXPECT_FALSE(stop->isEnabled());
    stop->click();
    EXPECT_EQ(stops.count(), 1);
    box.showEDIDStopping();
    EXPECT_EQ(stop->text(), "Please wait");
    EXPECT_FALSE(stop->isEnabled());

    box.showEDIDState_1("O");
    box.showEDIDLockedWarning();
    EXPECT_FALSE(labelText(box, "lblWarning").isEmpty());
    box.hideEDIDLockedWarning();
    EXPECT_TRUE(state->isVisible());
    EXPECT_EQ(labelText(box, "lblEDIDState_1"), "O");
    EXPECT_EQ(labelText(box, "lblWarning"), "");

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
    DlgPCIeDetails details;
    const struct
    {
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
    EXPECT_EQ(int(hdmi.windowFlags()), 0x803);
    const char *table[][4] = { { "lblInfo_4", "HDMI 2.1(144Hz)", "lblInfo_8", "4K144Hz" },
        { "lblInfo_5", "HDMI 2.1(120Hz)", "lblInfo_9", "4K120Hz" },
        { "lblInfo_6", "HDMI 2.0", "lblInfo_11", "4K60Hz" },
        { "lblInfo_7", "HDMI 1.4", "lblInfo_10", "4K30Hz" } };
    int lastY = 0;
    for (const auto &row : table) {
        EXPECT_EQ(labelText(hdmi, row[0]), row[1]);
        EXPECT_EQ(labelText(hdmi, row[2]), row[3]);
        const int y = hdmi.findChild<QLabel *>(row[0])->y();
        EXPECT_GT(y, lastY);
        lastY = y;
    }

    DlgHdcpInfo hdcp;
    EXPECT_EQ(hdcp.windowTitle(), "Information");
    hdcp.show();
    EXPECT_LT(hdcp.height(), 260);
    EXPECT_EQ(hdcp.width(), 495);
    const QLabel *detail = hdcp.findChild<QLabel *>("lblInfo_2");
    EXPECT_GE(hdcp.height(), detail->geometry().bottom());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&hdcp, &leave);
    EXPECT_FALSE(hdcp.isVisible());
}

TEST(DlgBoxes, NoDeviceBoxClosedByDetectionAnswersZeroAndTheAppRuns)
{
    QWidget window;
    auto *box = new DlgNoDeviceMessageBox(&window);
    box->setContentMessage("first");
    box->setContentMessage("Please connect the Yadorn USB-C1 to the computer and re-detect.");
    EXPECT_EQ(labelText(*box, "lblMsg"),
        "Please connect the Yadorn USB-C1 to the computer and re-detect.");
    bool closedByDetection = false;
    // What the main window does when a device turns up while the box runs.
    const auto deviceDetected = [&closedByDetection] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && QLatin1String(modal->metaObject()->className()) == "DlgNoDeviceMessageBox") {
            closedByDetection = true;
            modal->close();
        }
    };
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
    DlgMultiDeviceMessageBox box;
    EXPECT_EQ(imageOf(box, "labelTitleIcon"), ":/images/component_ic_info.png");
    TranslationScope german(QStringLiteral("de_DE"));
    box.updateTranslate();
    EXPECT_EQ(labelText(box, "labelTitle"), "Information");
    EXPECT_TRUE(labelText(box, "labelMessage").startsWith("Der Yadorn"));
    EXPECT_EQ(box.windowTitle(), "Dialog");
}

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

TEST(DlgBoxes, ABoxOpenedUnderAnotherWaitsUntilThatOneCloses)
{
    // The first box holds the application modal (as the consent box does at start-up); a
    // second one asked to show meanwhile would open beneath it.
    DlgNetworkMessageBox first;
    first.showNoNetworkMessage();
    DlgNetworkMessageBox second;
    second.showLastestVersionMessage();
    bool hiddenWhileFirstUp = false;
    QTimer::singleShot(0, &first, [&] {
        second.show();
        hiddenWhileFirstUp = !second.isVisible();
        first.done(0);
    });
    first.exec();
    EXPECT_TRUE(hiddenWhileFirstUp);
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.isVisible(); }, 5000));
    // It takes the keyboard as it shows, with no window manager to hand it over: Escape,
    // typed at whatever window has the keyboard, closes it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &second; }, 5000));
    ASSERT_NE(QGuiApplication::focusWindow(), nullptr);
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    EXPECT_FALSE(second.isVisible());

    // A box closed before its turn stays closed.
    DlgNetworkMessageBox third;
    third.showNoNetworkMessage();
    DlgNetworkMessageBox fourth;
    fourth.showNoNetworkMessage();
    QTimer::singleShot(0, &third, [&] {
        fourth.show();
        fourth.close();
        third.done(0);
    });
    third.exec();
    QTest::qWait(50);
    EXPECT_FALSE(fourth.isVisible());

    // A box run modally while it waits, and ended before its turn, returns to its caller.
    DlgNetworkMessageBox fifth;
    fifth.showNoNetworkMessage();
    DlgNetworkMessageBox sixth;
    sixth.showNoNetworkMessage();
    int sixthResult = kNotAnswered;
    QTimer::singleShot(0, &fifth, [&] {
        QTimer::singleShot(0, &sixth, [&] { sixth.done(7); });
        sixthResult = sixth.exec();
        fifth.done(0);
    });
    QTimer::singleShot(5000, &fifth, [&] { fifth.done(0); }); // bounds a run that never ends
    fifth.exec();
    EXPECT_EQ(sixthResult, 7);
    QTest::qWait(50);
    EXPECT_FALSE(sixth.isVisible());
}

TEST(DlgBoxes, ABoxAskedForByTheModalWindowShowsAtOnceAboveIt)
{
    // Who asks is the box's parent: the modal window, anything inside it, or a window of its
    // own, across window edges. Anything else waits for the modal window to close.
    enum class Asker { Host, Inside, HostsWindow, WindowUnder, Nobody };
    const struct
    {
        const char *what;
        Asker asker;
        bool atOnce;
    } cases[] = {
        { "the modal dialog", Asker::Host, true },
        { "a widget inside it", Asker::Inside, true },
        { "a window it opened", Asker::HostsWindow, true },
        { "a window beneath it", Asker::WindowUnder, false },
        { "nobody", Asker::Nobody, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget under;
        under.show();
        QDialog host(&under);
        auto *inside = new QWidget(&host);
        auto *hostsWindow = new QDialog(&host);
        QWidget *asker = nullptr;
        switch (c.asker) {
        case Asker::Host:
            asker = &host;
            break;
        case Asker::Inside:
            asker = inside;
            break;
        case Asker::HostsWindow:
            asker = hostsWindow;
            break;
        case Asker::WindowUnder:
            asker = &under;
            break;
        case Asker::Nobody:
            break;
        }
        DlgTipMessageBox *box = nullptr;
        bool shownAtOnce = false;
        bool focused = false;
        bool hostOpen = false;
        QTimer::singleShot(0, &host, [&] {
            if (c.asker == Asker::HostsWindow)
                hostsWindow->show();
            box = new DlgTipMessageBox(asker);
            box->setAttribute(Qt::WA_DeleteOnClose, c.asker == Asker::Nobody);
            box->showUpdateFWMessage();
            box->show();
            shownAtOnce = box->isVisible();
            focused = QTest::qWaitFor([&] { return QApplication::activeWindow() == box; }, 200);
            hostOpen = host.isVisible();
            host.done(0);
        });
        host.exec();
        EXPECT_EQ(shownAtOnce, c.atOnce);
        EXPECT_EQ(focused, c.atOnce);
        EXPECT_TRUE(hostOpen);
        if (!c.atOnce) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return box->isVisible(); }, 5000));
            box->close();
        }
    }
}

TEST(DlgBoxes, ABoxShownBeforeItsDialogComesBackOverItWhenTheDialogShows)
{
    // The Jasorn's dialog asks for its wait box while it is built, before it is on the screen:
    // once the dialog shows, the box lies over its middle again and has the keyboard.
    QDialog dialog;
    dialog.setGeometry(300, 200, 658, 450);
    auto *box = new DlgDebugMessageBox(&dialog);
    box->show();
    ASSERT_TRUE(box->isVisible());
    dialog.show();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return box->geometry().center() == dialog.geometry().center(); }, 5000))
        << box->geometry().center().x() << "," << box->geometry().center().y();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == box; }, 5000));
}
