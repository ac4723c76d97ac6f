// The EDID dialog classes on the simulated bus: identity and form of every class, the NevornG2
// editing, apply and HDMI version roads, the Kelorn's EDID files, and the dialogs' name and
// first focus as a screen reader meets them.
#include "EdidTestSupport.h"
#include "JasornRefresh.h"
#include "ScopedTimeScale.h"
#include "SimSdk.h"

#include "catalog/PageFactory.h"
#include "dialogs/DlgCustomEDIDMessageBox.h"
#include "dialogs/MessageBoxFrame.h"
#include "pages/edid/EdidDialogClasses.h"
#include "pages/edid/EdidDialogs.h"
#include "services/sdk/UtilityToolSdkManager.h"
#include "services/settings/CommonSettingManager.h"
#include "sim/SimHidEdidBridge.h"
#include "sim/SimHidFunction.h"
#include "sim/SimMakerFirmware.h"
#include "sim/SimScalerChip.h"
#include "sim/SimScenario.h"
#include "sim/SimUsbBus.h"
#include "ui/AccessibleNames.h"
#include "ui/ScreenFit.h"
#include "wybplatform/ScalerChipCommands.h"
#include "wybsdk/WybWYBDeviceController.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace edidtest;
using apptest::SimSdkEnvironment;
using wyb::platform::sim::SimHidEdidBridge;
using wyb::platform::sim::SimHidFunction;
using wyb::platform::sim::SimScalerChip;
using wyb::platform::sim::SimUsbBus;
namespace sc = wyb::platform::scaler;
using WYBSDK::Device::Controller::WybEDIDSplitterMode;
using WYBSDK::Device::Controller::WybHDMIVersion;

[[maybe_unused]] auto *const gEnvironment
    = ::testing::AddGlobalTestEnvironment(new SimSdkEnvironment);

namespace {

QString keyOf(CORV_DEVICE_TYPE type)
{
    return UtilityToolSdkManager::getInstance()->getDeviceList().key(type);
}

WybWYBDeviceController *controllerOf(const char *productKey, CORV_DEVICE_TYPE type)
{
    QString id = QLatin1String(productKey);
    return UtilityToolSdkManager::getInstance()->getDeviceController(id, keyOf(type), {});
}

struct CardEdid
{
    QStringList active;
    int width = 0, height = 0;
};

CardEdid readCard(WybWYBDeviceController *controller)
{
    CardEdid out;
    edid::TimingList active, preferred;
    bool vrr = false;
    EXPECT_EQ(controller->getEDIDDetailedTimings(active, out.width, out.height, vrr, preferred), 0);
    for (unsigned long i = 0; i < active.size(); ++i)
        out.active << edid::timingText(active.at(i));
    return out;
}

std::unique_ptr<EdidDialogCore> openDialog(CORV_DEVICE_TYPE type, const QString &key)
{
    auto *dialog = qobject_cast<EdidDialogCore *>(createEdidDialog(type, nullptr, key));
    if (dialog)
        dialog->show();
    return std::unique_ptr<EdidDialogCore>(dialog);
}

// The data folder with the shipped USB files, so the dialogs find them through Paths.
class DataFolder
{
public:
    DataFolder()
    {
        QDir().mkpath(dir.path() + QStringLiteral("/usb"));
        const QDir source(
            qEnvironmentVariable("TAVRIN_SOURCE_DIR") + QStringLiteral("/app/resources/usb"));
        for (const QString &name : source.entryList(QDir::Files))
            QFile::copy(source.filePath(name), usb(name));
        qputenv("TAVRIN_DATA_DIR", dir.path().toLocal8Bit());
    }
    ~DataFolder() { qunsetenv("TAVRIN_DATA_DIR"); }
    QString usb(const QString &name) const { return dir.path() + QStringLiteral("/usb/") + name; }
    QTemporaryDir dir;
};

} // namespace

TEST(EdidDialogClassesTest, EveryModelHasItsDialogWithItsForm)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/languages/language_en_US.qm")));
    QCoreApplication::installTranslator(&english);
    struct Case
    {
        CORV_DEVICE_TYPE type;
        const char *className;
        QSize size;
        bool modes;
        int versions; // 0: no HDMI version row
        bool files;
        bool simulated; // a controller opens for the simulated card
    };
    const Case cases[] = {
        { CORV_DEVICE_NEVORNG2, "DlgNevornG2Hdmi", { 658, 946 }, true, 4, false, true },
        { CORV_DEVICE_LAMORN, "DlgLamornHdmi", { 658, 863 }, false, 4, false, true },
        { CORV_DEVICE_KELORNV2, "DlgKelornV2Hdmi", { 658, 863 }, false, 2, false, true },
        { CORV_DEVICE_LODASKG2, "DlgLodaskG2Hdmi", { 658, 863 }, false, 2, false, true },
        { CORV_DEVICE_BELORNG2, "DlgBelornG2Hdmi", { 658, 964 }, true, 2, false, true },
        { CORV_DEVICE_NEVORNPRO, "DlgNevornProHdmi", { 658, 825 }, true, 2, false, true },
        { CORV_DEVICE_KELORN, "DlgKelornHdmi", { 658, 803 }, false, 0, true, true },
        { CORV_DEVICE_NEVORN, "DlgNevornHdmi", { 658, 803 }, false, 0, true, true },
        { CORV_DEVICE_YADORN, "DlgYadornHdmi", { 658, 946 }, true, 2, false, false },
        { CORV_DEVICE_VILORN, "DlgVilornHdmi", { 658, 946 }, true, 4, false, false },
        { CORV_DEVICE_SITORN, "DlgSitornHdmi", { 658, 946 }, true, 2, false, false },
        { CORV_DEVICE_RALORNDUO1, "DlgRalornDUO1Hdmi", { 658, 833 }, true, 0, true, false },
        { CORV_DEVICE_RALORNDUO2, "DlgRalornDUO2Hdmi", { 658, 833 }, true, 0, true, false },
        { CORV_DEVICE_TEVORN, "DlgTevornHdmi", { 658, 833 }, true, 0, true, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.className);
        auto dialog = openDialog(c.type, keyOf(c.type));
        ASSERT_TRUE(dialog);
        EXPECT_STREQ(dialog->metaObject()->className(), c.className);
        EXPECT_EQ(dialog->objectName(), QLatin1String(c.className));
        // Every one of these forms is taller than the offscreen screen (800 x 600): its form
        // scrolls there, at its own size, or with its own scroll area where it has one, with
        // one scroll bar that reaches Apply and Close.
        edid::EdidForm &ui = *dialog->form();
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        QScrollArea *area = ScreenFit::scrollArea(dialog.get());
        ASSERT_TRUE(area && area->widget());
        if (ui.scrollArea) {
            EXPECT_EQ(area, ui.scrollArea);
            EXPECT_EQ(dialog->width(), c.size.width());
        } else {
            EXPECT_EQ(area->widget()->size(), c.size);
        }
        EXPECT_EQ(dialog->height(), room.height());
        QStringList bars;
        for (QScrollBar *bar : dialog->findChildren<QScrollBar *>()) {
            if (bar->orientation() == Qt::Vertical && bar->isVisible())
                bars << bar->parentWidget()->parentWidget()->objectName();
        }
        EXPECT_EQ(bars.size(), 1) << qPrintable(bars.join(','));
        for (QPushButton *button : { ui.btnEDIDApply, ui.btnClose }) {
            area->ensureWidgetVisible(button, 0, 0);
            const QRect onScreen(button->mapToGlobal(QPoint()), button->size());
            EXPECT_TRUE(room.contains(onScreen)) << qPrintable(button->objectName());
            EXPECT_TRUE(area->viewport()->rect().contains(
                QRect(button->mapTo(area->viewport(), QPoint()), button->size())))
                << qPrintable(button->objectName());
        }
        area->verticalScrollBar()->setValue(0);
        // Activated as a window manager does, it opens at the top of its form: its title and
        // close button show, whatever the first stop of its tab chain.
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        QCoreApplication::processEvents();
        auto *close = dialog->findChild<QPushButton *>(QStringLiteral("btnCloseDialog"));
        ASSERT_TRUE(close);
        EXPECT_TRUE(
            dialog->rect().contains(QRect(close->mapTo(dialog.get(), QPoint()), close->size())));
        if (area->widget()->isAncestorOf(close)) {
            EXPECT_TRUE(area->viewport()->rect().contains(
                QRect(close->mapTo(area->viewport(), QPoint()), close->size())));
        }
        // The keyboard reaches the end too (a laptop's 768 px are as short for these forms): Tab
        // comes to the panel that scrolls the form, Page Down scrolls on, End brings Apply and
        // Close into view, Home goes back to the title. Apply and Close take no focus, as their
        // forms have it.
        int chain = 0;
        for (QWidget *w = dialog->nextInFocusChain(); w != dialog.get(); w = w->nextInFocusChain())
            ++chain;
        for (int i = 0; i < chain && QApplication::focusWidget() != area; ++i) {
            QWidget *focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : dialog.get(), Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), area) << "Tab never comes to the scrolled panel";
        area->verticalScrollBar()->setValue(0);
        QTest::keyClick(area, Qt::Key_PageDown);
        EXPECT_GT(area->verticalScrollBar()->value(), 0);
        QTest::keyClick(area, Qt::Key_End);
        for (QPushButton *button : { ui.btnEDIDApply, ui.btnClose }) {
            EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << qPrintable(button->objectName());
            EXPECT_TRUE(area->viewport()->rect().contains(
                QRect(button->mapTo(area->viewport(), QPoint()), button->size())))
                << qPrintable(button->objectName());
        }
        QTest::keyClick(area, Qt::Key_Home);
        EXPECT_EQ(area->verticalScrollBar()->value(), 0);
        EXPECT_EQ(ui.stackedWidget != nullptr, c.modes);
        EXPECT_EQ(ui.cbHdmiVersion ? ui.cbHdmiVersion->count() : 0, c.versions);
        EXPECT_EQ(ui.btnEDIDImport->height() > 0, c.files);
        // Restore Defaults keeps its place and its 80 px pictures whether or not the file
        // buttons stand beside it; only the Yadorn's is wider, its pictures stretched over it.
        const bool yadorn = c.type == CORV_DEVICE_YADORN;
        EXPECT_EQ(ui.btnEDIDDefault->geometry(),
            yadorn ? QRect(165, 290, 100, 24) : QRect(184, 290, 80, 24));
        EXPECT_TRUE(ui.btnEDIDDefault->styleSheet().startsWith(
            QStringLiteral("QPushButton{color:rgb(255,255,255);font-size:%1px;border:none;"
                           "%2:url(:/images/component_btn_black_small_n.png);}")
                .arg(yadorn ? 11 : 13)
                .arg(yadorn ? "border-image" : "background-image")))
            << ui.btnEDIDDefault->styleSheet().toStdString();
        // The bridge may hand out a controller that did not open for the cards the simulator
        // does not drive; the dialog then shows nothing from the card.
        if (c.simulated) {
            EXPECT_TRUE(dialog->hasCard());
            EXPECT_TRUE(ui.lblAddRes->text().contains(QLatin1String(dialog->row().modelName)));
            EXPECT_TRUE(ui.btnExtEDID[0]->isChecked());
        }
    }
    // The two dialogs of their own make: the mode behind a firmware gate.
    for (auto [type, name, size] :
        { std::tuple { CORV_DEVICE_MEDORNG2, "DlgMedornG2Hdmi", QSize(658, 260) },
            std::tuple { CORV_DEVICE_JASORN, "DlgJasornHdmi", QSize(658, 450) } }) {
        SCOPED_TRACE(name);
        std::unique_ptr<QDialog> dialog(createEdidDialog(type, nullptr, keyOf(type)));
        ASSERT_TRUE(dialog);
        EXPECT_STREQ(dialog->metaObject()->className(), name);
        EXPECT_EQ(dialog->size(), size);
        dialog->show();
        Ending ending(dialog.get());
        dialog->findChild<QPushButton *>(QStringLiteral("btnCloseDialog"))->click();
        EXPECT_EQ(ending.result, QDialog::Rejected);
    }
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(createEdidDialog(CORV_DEVICE_HOLESK, nullptr, QStringLiteral("x")), nullptr);
}

TEST(EdidDialogClassesTest, JasornResolutionAreaFollowsTheCommonForm)
{
    std::unique_ptr<QDialog> jasorn(
        createEdidDialog(CORV_DEVICE_JASORN, nullptr, keyOf(CORV_DEVICE_JASORN)));
    std::unique_ptr<QDialog> common(
        createEdidDialog(CORV_DEVICE_KELORN, nullptr, keyOf(CORV_DEVICE_KELORN)));
    ASSERT_TRUE(jasorn && common);
    // The heading row holds the heading's icon, text, help icon and rule.
    auto *heading = jasorn->findChild<QWidget *>(QStringLiteral("widgetResolution"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->geometry(), QRect(0, 0, 606, 25));
    EXPECT_EQ(heading->parentWidget()->objectName(), QStringLiteral("widgeHdmiResolution"));
    for (const char *name : { "label_8", "label_9", "label_10", "line_3" }) {
        auto *w = jasorn->findChild<QWidget *>(QLatin1String(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->parentWidget(), heading) << name;
    }
    // Both combo boxes look like the common form's screen-size box, drop-down and list too.
    const QString commonCombo
        = common->findChild<QComboBox *>(QStringLiteral("cbMonitorSize"))->styleSheet();
    for (const char *name : { "cbMonitorSize", "cbResolution" }) {
        EXPECT_EQ(jasorn->findChild<QComboBox *>(QLatin1String(name))->styleSheet(), commonCombo)
            << name;
    }
    // Restore Defaults shows its normal picture at rest and has its pressed and disabled ones.
    auto *restoreButton = jasorn->findChild<QPushButton *>(QStringLiteral("btnPreferDefault"));
    const QString restore = restoreButton->styleSheet();
    EXPECT_TRUE(restore.contains(
        QLatin1String("QPushButton{color:rgb(255,255,255);font-size:13px;border:none;"
                      "border-image:url(:/images/component_btn_black_small_n.png);}")));
    EXPECT_TRUE(restore.contains(QLatin1String(
        "QPushButton:pressed{border-image:url(:/images/component_btn_black_small_c.png);}")));
    EXPECT_TRUE(restore.contains(QLatin1String(
        "QPushButton:disabled{border-image:url(:/images/component_btn_black_small_d.png);"
        "color:rgb(153,153,153);}")));
}

// A button larger than its picture in either direction (the black 80 x 24 and red 100 x 26
// pictures) draws the picture once, stretched over it. A repeated picture draws its copies'
// edges across the button and through its caption.
TEST(EdidDialogClassesTest, PictureButtonsLargerThanTheirPictureDrawItOnce)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/languages/language_en_US.qm")));
    QCoreApplication::installTranslator(&english);
    const auto dialogOf = [](CORV_DEVICE_TYPE type) {
        return [type]() -> QWidget * { return createEdidDialog(type, nullptr, keyOf(type)); };
    };
    struct Case
    {
        const char *name;
        std::function<QWidget *()> make;
        const char *button;
    };
    const Case cases[] = {
        { "Jasorn Restore Defaults, 120 x 32", dialogOf(CORV_DEVICE_JASORN), "btnPreferDefault" },
        { "Yadorn Restore Defaults, 100 x 24", dialogOf(CORV_DEVICE_YADORN), "btnEDIDDefault" },
        { "Swap, 72 x 34", dialogOf(CORV_DEVICE_NEVORNG2), "btnEDIDSwitch" },
        { "custom EDID box's Cancel, 81 x 24", [] { return new DlgCustomEDIDMessageBox; },
            "btnCancle" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> window(c.make());
        ASSERT_TRUE(window);
        window->show();
        auto *button = window->findChild<QPushButton *>(QLatin1String(c.button));
        ASSERT_TRUE(button && button->isVisible());
        const QImage drawn = button->grab().toImage();
        const int w = drawn.width(), h = drawn.height();
        // Scaling blends a few levels into the pixels next to an edge; a picture's edge is
        // much brighter than its fill.
        const auto near = [](QRgb a, QRgb b) {
            return qAbs(qRed(a) - qRed(b)) <= 16 && qAbs(qGreen(a) - qGreen(b)) <= 16
                && qAbs(qBlue(a) - qBlue(b)) <= 16;
        };
        QStringList faults;
        const auto expectNear = [&](QPoint a, QPoint b) {
            if (!near(drawn.pixel(a), drawn.pixel(b)) && faults.size() < 4)
                faults << QStringLiteral("(%1, %2) against (%3, %4)")
                              .arg(a.x())
                              .arg(a.y())
                              .arg(b.x())
                              .arg(b.y());
        };
        // Inside the edges, rows above and below the caption are one colour from side to side
        // and columns beside it from top to bottom: a copy's edge would cross them (x 80, y 26).
        for (int x = 4; x < w - 4; ++x) {
            expectNear(QPoint(x, 4), QPoint(w / 2, 4));
            expectNear(QPoint(x, h - 5), QPoint(w / 2, h - 5));
        }
        for (int y = 4; y < h - 4; ++y) {
            expectNear(QPoint(4, y), QPoint(4, h / 2));
            expectNear(QPoint(w - 5, y), QPoint(w - 5, h / 2));
        }
        // The edges mirror each other: a copy begun a pixel before the end doubles one.
        for (int i = 0; i < 3; ++i) {
            for (int y = 4; y < h - 4; ++y)
                expectNear(QPoint(i, y), QPoint(w - 1 - i, y));
            for (int x = 4; x < w - 4; ++x)
                expectNear(QPoint(x, i), QPoint(x, h - 1 - i));
        }
        EXPECT_TRUE(faults.isEmpty())
            << "picture edges inside the " << w << " x " << h
            << " button: " << qPrintable(faults.join(QStringLiteral(", ")));
    }
    QCoreApplication::removeTranslator(&english);
}

TEST(EdidDialogClassesTest, FileAndRestoreCaptionsFitTheirButtonsInEveryLanguage)
{
    // "Restore Defaults" and several translations are wider than 80 px at the form's 13 px, in
    // the dialogs with the file buttons and in those without.
    for (const char *locale : { "en_US", "de_DE", "ru_RU", "fr_FR", "es_ES", "th_TH" }) {
        for (CORV_DEVICE_TYPE type : { CORV_DEVICE_KELORN, CORV_DEVICE_NEVORNG2 }) {
            SCOPED_TRACE(locale);
            SCOPED_TRACE(type);
            QTranslator language;
            ASSERT_TRUE(language.load(QStringLiteral(":/languages/language_%1.qm").arg(locale)));
            QCoreApplication::installTranslator(&language);
            auto dialog = openDialog(type, QStringLiteral("no-such-device"));
            dialog->show();
            for (const char *name : { "btnEDIDImport", "btnEDIDExport", "btnEDIDDefault" }) {
                auto *button = dialog->findChild<QPushButton *>(QLatin1String(name));
                ASSERT_TRUE(button) << name;
                if (button->height() == 0)
                    continue;
                button->ensurePolished();
                EXPECT_FALSE(button->text().isEmpty()) << name;
                EXPECT_LE(
                    QFontMetrics(button->font()).horizontalAdvance(button->text()), button->width())
                    << name << " " << button->text().toStdString();
            }
            QCoreApplication::removeTranslator(&language);
        }
    }
}

// The Jasorn's please-wait box shows while the card rebuilds its EDID copy, which takes it
// longer than the box stays. Meanwhile the application goes on answering (a screen reader's
// questions are answered only between events), also while the card's information page polls
// the card's state, as it does on the window: the page's poll comes early in the read, and the
// application never stops for a quarter of the read; the page keeps the state it showed, and
// the card's timings arrive once the card is done.
TEST(EdidDialogReaderTest, JasornAnswersWhileItsCardIsRead)
{
    const ScopedTimeScale slower(0.5);
    PageArgs args;
    args.deviceKey = keyOf(CORV_DEVICE_JASORN);
    std::unique_ptr<QWidget> page(
        PageFactory::instance().create(CORV_DEVICE_JASORN, PageRole::DevInfo, nullptr, args));
    ASSERT_TRUE(page);
    page->show();
    auto *video = page->findChild<QLabel *>(QStringLiteral("labelJasornVideoFormat"));
    ASSERT_NE(video, nullptr);
    QTimer *poll = nullptr;
    for (QTimer *timer : page->findChildren<QTimer *>()) {
        if (timer->isActive() && !timer->isSingleShot())
            poll = timer;
    }
    ASSERT_NE(poll, nullptr);
    // One poll before the read, so the page shows the card's state; the dialog then opens
    // 300 ms before the next one, which comes 200 ms into the read.
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onNotifyDeviceState"));
    const QString shownVideo = video->text();
    ASSERT_TRUE(QTest::qWaitFor([&] { return poll->remainingTime() <= 300; }, 60000));

    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QDialog> dialog(
        createEdidDialog(CORV_DEVICE_JASORN, nullptr, keyOf(CORV_DEVICE_JASORN)));
    ASSERT_TRUE(dialog);
    auto *box = dialog->findChild<MessageBoxFrame *>();
    ASSERT_TRUE(box && box->isVisible());
    auto *resolutions = dialog->findChild<QComboBox *>(QStringLiteral("cbResolution"));
    ASSERT_NE(resolutions, nullptr);
    qint64 last = clock.elapsed(), longest = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (resolutions->count() > 0)
            return;
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    tick.start(10);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return resolutions->count() > 0; }, 60000));
    const qint64 read = clock.elapsed();
    longest = std::max(longest, read - last);
    EXPECT_LT(longest, read / 4) << "stopped for " << longest << " ms of " << read << " ms";
    EXPECT_EQ(video->text().toStdString(), shownVideo.toStdString());
}

namespace {

std::size_t requestsSoFar()
{
    return wyb::platform::sim::SimUsbBus::active()->requestLog().size();
}

} // namespace

// The Jasorn's dialog closed while its card is read, and opened again at once: the read that
// nobody waits for any more lets the card go, so the new dialog is built and answers at once and
// shows the card's EDID mode, while its own read runs under the please-wait box. A device switch
// in the middle of that read (the card's controller closed) does not wait for it either.
TEST(EdidDialogReaderTest, JasornOpensAgainAtOnceAfterAClosedRead)
{
    const ScopedTimeScale cardTime(0.5); // the card's wait: 2.5 s
    const QString key = keyOf(CORV_DEVICE_JASORN);
    const std::size_t before = requestsSoFar();
    QPointer<QDialog> first = createEdidDialog(CORV_DEVICE_JASORN, nullptr, key);
    ASSERT_TRUE(first);
    first->show();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return jasornRefreshAsked(*SimUsbBus::active(), before); }, 60000));
    first->findChild<QPushButton *>(QStringLiteral("btnCloseDialog"))->click();
    ASSERT_FALSE(first->isVisible());
    delete first.data();

    const std::size_t reopened = requestsSoFar();
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QDialog> again(createEdidDialog(CORV_DEVICE_JASORN, nullptr, key));
    ASSERT_TRUE(again);
    const qint64 built = clock.elapsed();
    EXPECT_LT(built, 500) << "the dialog waited " << built << " ms to be built";
    auto *notice = again->findChild<QLabel *>(QStringLiteral("labJasornInternalInfo"));
    auto *resolutions = again->findChild<QComboBox *>(QStringLiteral("cbResolution"));
    auto *box = again->findChild<MessageBoxFrame *>();
    ASSERT_TRUE(notice && resolutions && box);
    qint64 last = clock.elapsed(), longest = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    tick.start(10);
    again->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notice->isHidden(); }, 60000));
    const qint64 modeShown = clock.elapsed();
    EXPECT_LT(modeShown, 1000) << "the card's EDID mode showed after " << modeShown << " ms";
    EXPECT_LT(longest, 300) << "the window stopped for " << longest << " ms";
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(resolutions->count(), 0);

    // A device switch while the new dialog reads: the card's controller is closed.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return jasornRefreshAsked(*SimUsbBus::active(), reopened); }, 60000));
    clock.restart();
    UtilityToolSdkManager::getInstance()->removeDeviceController();
    EXPECT_LT(clock.elapsed(), 500) << "the switch waited " << clock.elapsed() << " ms";
    again.reset();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
}

namespace {

// The EDID presented to the shipped scenario's Jasorn: one without a detailed timing.
std::vector<std::uint8_t> edidWithoutTiming()
{
    QFile file(QString::fromLocal8Bit(std::getenv("TAVRIN_SOURCE_DIR"))
        + QStringLiteral("/tools/scenarios/jasorn-no-timing.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject entry = QJsonDocument::fromJson(file.readAll())
                                  .object()
                                  .value(QStringLiteral("devices"))
                                  .toArray()
                                  .first()
                                  .toObject();
    wyb::platform::sim::SimDeviceDescription description;
    if (!wyb::platform::sim::SimScenario::parseDevice(entry, description))
        return {};
    return description.presentedEdid;
}

} // namespace

// On the card itself: a source whose EDID has no detailed timing leaves the card nothing to
// report, and its read fails. The dialog gives its form back, with the card's selectable
// timings and no timing or size of its own; a mode click reads the card again, and once the
// source presents a timing the form fills as it does on a first load.
TEST(EdidDialogReaderTest, JasornReadOfAnEdidWithoutTimingGivesTheFormBack)
{
    const ScopedTimeScale cardTime(0.1); // the card's wait: 500 ms
    const auto device = apptest::simDevice(0x1515);
    ASSERT_TRUE(device);
    const auto firmware
        = std::dynamic_pointer_cast<wyb::platform::sim::SimMakerFirmware>(device->unitHandler(5));
    ASSERT_TRUE(firmware);
    const std::vector<std::uint8_t> withoutTiming = edidWithoutTiming();
    ASSERT_EQ(withoutTiming.size(), 128u);
    const std::vector<std::uint8_t> presented = firmware->presentedEdid();
    auto putBack = qScopeGuard([&] { firmware->setPresentedEdid(presented); });
    firmware->setPresentedEdid(withoutTiming);

    std::unique_ptr<QDialog> dialog(
        createEdidDialog(CORV_DEVICE_JASORN, nullptr, keyOf(CORV_DEVICE_JASORN)));
    ASSERT_TRUE(dialog);
    auto *resolutions = dialog->findChild<QComboBox *>(QStringLiteral("cbResolution"));
    auto *sizes = dialog->findChild<QComboBox *>(QStringLiteral("cbMonitorSize"));
    auto *modes = dialog->findChild<QWidget *>(QStringLiteral("widgetMergeCopy"));
    auto *restore = dialog->findChild<QPushButton *>(QStringLiteral("btnPreferDefault"));
    auto *apply = dialog->findChild<QPushButton *>(QStringLiteral("btnEDIDApply"));
    auto *local = dialog->findChild<QRadioButton *>(QStringLiteral("rbLocal"));
    auto *merge = dialog->findChild<QRadioButton *>(QStringLiteral("rbMerge"));
    auto *box = dialog->findChild<MessageBoxFrame *>();
    ASSERT_TRUE(resolutions && sizes && modes && restore && apply && local && merge && box);
    dialog->show();
    const auto formGivenBack = [&] {
        return QTest::qWaitFor([&] { return restore->isEnabled() && !box->isVisible(); }, 60000);
    };
    ASSERT_TRUE(formGivenBack()) << "the form stayed held";
    EXPECT_EQ(resolutions->count(), 4);
    EXPECT_EQ(resolutions->currentIndex(), -1);
    EXPECT_EQ(sizes->currentIndex(), -1);
    EXPECT_TRUE(modes->isEnabled());
    EXPECT_FALSE(apply->isEnabled());

    const std::size_t before = requestsSoFar();
    local->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return jasornRefreshAsked(*SimUsbBus::active(), before); }, 60000))
        << "the mode click did not read the card again";
    ASSERT_TRUE(formGivenBack());
    EXPECT_EQ(resolutions->currentIndex(), -1);
    EXPECT_EQ(sizes->currentIndex(), -1);

    firmware->setPresentedEdid(presented);
    merge->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sizes->currentIndex() >= 0; }, 60000));
    ASSERT_TRUE(formGivenBack());
    EXPECT_GE(resolutions->currentIndex(), 0);
    EXPECT_TRUE(merge->isChecked());
}

// The card unplugged while the dialog reads it, the removal notice still on its way (it closes
// the dialog once it arrives): the read finds the card gone, and the form stays held, with
// nothing of the card to act on, rather than coming free for the moments the dialog has left.
TEST(EdidDialogReaderTest, JasornFormStaysHeldWhenTheCardGoesDuringTheRead)
{
    const ScopedTimeScale cardTime(0.2); // the card's wait: one second
    const auto device = apptest::simDevice(0x1515);
    ASSERT_TRUE(device);
    // Plugged back for the tests that follow, once the dialog has gone; the listing never
    // heard of the removal, and takes the arrival of a listed card as a refresh.
    auto plugBack = qScopeGuard([&] {
        if (!device->connected())
            SimSdkEnvironment::bus->add(device);
    });
    std::unique_ptr<QDialog> dialog(
        createEdidDialog(CORV_DEVICE_JASORN, nullptr, keyOf(CORV_DEVICE_JASORN)));
    ASSERT_TRUE(dialog);
    auto *resolutions = dialog->findChild<QComboBox *>(QStringLiteral("cbResolution"));
    auto *area = dialog->findChild<QWidget *>(QStringLiteral("widgeHdmiResolution"));
    auto *modes = dialog->findChild<QWidget *>(QStringLiteral("widgetMergeCopy"));
    auto *restore = dialog->findChild<QPushButton *>(QStringLiteral("btnPreferDefault"));
    auto *apply = dialog->findChild<QPushButton *>(QStringLiteral("btnEDIDApply"));
    auto *box = dialog->findChild<MessageBoxFrame *>();
    ASSERT_TRUE(resolutions && area && modes && restore && apply && box);
    const std::size_t before = requestsSoFar();
    dialog->show();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return jasornRefreshAsked(*SimUsbBus::active(), before); }, 60000));
    ASSERT_TRUE(SimSdkEnvironment::bus->remove(device, false));
    // The box announces the read: it goes once the read has ended.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !box->isVisible(); }, 60000));
    QTest::qWait(50);
    // The read's request after the unplug opened the card's capture node, which went with the
    // card, as on a real machine: the form holds on that answer, not only on a request that was
    // under way at the unplug.
    const auto log = SimSdkEnvironment::bus->requestLog();
    const auto last = std::find_if(
        log.rbegin(), log.rend(), [&](const wyb::platform::sim::SimRequestRecord &r) {
            return r.locationId == device->locationId();
        });
    ASSERT_NE(last, log.rend());
    EXPECT_EQ(last->result, -ENOENT) << "the request after the unplug found no capture node";
    EXPECT_FALSE(modes->isEnabled()) << "the mode row came free";
    EXPECT_FALSE(area->isEnabled()) << "the resolution area came free";
    EXPECT_FALSE(restore->isEnabled());
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_EQ(resolutions->count(), 0);
    dialog.reset();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
}

// A dialog is announced by its own title, also while a box of its own is open over it.
TEST(EdidDialogReaderTest, DialogKeepsItsOwnNameUnderItsBox)
{
    AccessibleNames::install();
    auto dialog = openDialog(CORV_DEVICE_NEVORNPRO, keyOf(CORV_DEVICE_NEVORNPRO));
    ASSERT_TRUE(dialog);
    QAccessibleInterface *told = QAccessible::queryAccessibleInterface(dialog.get());
    ASSERT_NE(told, nullptr);
    const QString title = dialog->form()->labelTitle->text();
    ASSERT_FALSE(title.isEmpty());
    EXPECT_EQ(told->text(QAccessible::Name).toStdString(), title.toStdString());
    auto *question = dialog->findChild<DlgCustomEDIDMessageBox *>();
    ASSERT_NE(question, nullptr);
    question->showEDIDChanged();
    question->show();
    ASSERT_FALSE(question->titleLabel()->text().isEmpty());
    EXPECT_EQ(told->text(QAccessible::Name).toStdString(), title.toStdString());
    question->hide();
}

// The keyboard focus of a dialog whose form scrolls on a short screen lands where it would on a
// screen the form fits: on the first stop of its tab chain, not on the scroll area around it. A
// form without a stop of its own opens on the panel that scrolls it, where the keyboard scrolls.
TEST(EdidDialogReaderTest, ScrolledDialogOpensWithTheFocusOfItsForm)
{
    for (CORV_DEVICE_TYPE type :
        { CORV_DEVICE_NEVORNPRO, CORV_DEVICE_NEVORNG2, CORV_DEVICE_KELORN }) {
        SCOPED_TRACE(type);
        auto *made = qobject_cast<EdidDialogCore *>(createEdidDialog(type, nullptr, keyOf(type)));
        std::unique_ptr<EdidDialogCore> dialog(made);
        ASSERT_TRUE(dialog);
        // Before it shows, the form is the dialog's own, laid out as on a large screen.
        QWidget *first = nullptr;
        for (QWidget *w = dialog->nextInFocusChain(); w != dialog.get() && !first;
             w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(dialog.get()))
                first = w;
        }
        dialog->show();
        ASSERT_TRUE(ScreenFit::scrollArea(dialog.get()));
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        QCoreApplication::processEvents();
        QWidget *focused = QApplication::focusWidget();
        EXPECT_EQ(focused, first ? first : ScreenFit::scrollArea(dialog.get()));
        // Whatever takes the first focus (the NevornPro's panel that scrolls its form) is
        // announced by a name.
        if (focused) {
            AccessibleNames::install();
            AccessibleNames::refresh(dialog.get());
            QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(focused);
            ASSERT_TRUE(reader);
            EXPECT_FALSE(reader->text(QAccessible::Name).isEmpty()) << focused->objectName().toStdString();
        }
    }
}

TEST(EdidDialogClassesTest, CloseButtonsWorkWithoutADevice)
{
    for (CORV_DEVICE_TYPE type : { CORV_DEVICE_NEVORNG2, CORV_DEVICE_KELORN, CORV_DEVICE_TEVORN }) {
        for (const char *button : { "btnClose", "btnCloseDialog" }) {
            SCOPED_TRACE(button);
            auto dialog = openDialog(type, QStringLiteral("no-such-device"));
            ASSERT_FALSE(dialog->hasCard());
            Ending ending(dialog.get());
            dialog->findChild<QPushButton *>(QLatin1String(button))->click();
            EXPECT_EQ(ending.result, QDialog::Rejected);
            EXPECT_FALSE(dialog->isVisible());
        }
    }
}

TEST(EdidNevornG2Test, SlotsShowTheCardsTimingsAndSwapApplyWritesThem)
{
    auto *controller = controllerOf("07ca2553", CORV_DEVICE_NEVORNG2);
    ASSERT_NE(controller, nullptr);
    const CardEdid before = readCard(controller);
    ASSERT_FALSE(before.active.isEmpty());

    auto dialog = openDialog(CORV_DEVICE_NEVORNG2, keyOf(CORV_DEVICE_NEVORNG2));
    edid::EdidForm &ui = *dialog->form();
    for (int i = 0; i < before.active.size() && i < 4; ++i)
        EXPECT_EQ(ui.btnExtEDID[i]->text(), before.active.at(i));
    ASSERT_GT(ui.listWidgetAllExtEDID->count(), 0);
    for (int row = 0; row < ui.listWidgetAllExtEDID->count(); ++row)
        EXPECT_FALSE(before.active.contains(ui.listWidgetAllExtEDID->item(row)->text()));

    // Slot 1 takes the first replaceable timing; 22 inch is 49 x 27 cm.
    ui.btnExtEDID[1]->click();
    QListWidget *list = ui.listWidgetAllExtEDID;
    const QString swapped = list->item(0)->text();
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    ui.btnEDIDSwitch->click();
    ASSERT_EQ(ui.btnExtEDID[1]->text(), swapped);
    ui.cbMonitorSize->setCurrentIndex(0);
    EXPECT_EQ(ui.edScreenW->text().trimmed(), QStringLiteral("49 cm"));
    EXPECT_EQ(ui.edScreenH->text().trimmed(), QStringLiteral("27 cm"));

    Ending ending(dialog.get());
    BoxAnswerer answerer(0, dialog.get());
    ui.btnEDIDApply->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ending.result != -1; }, 15000));
    EXPECT_EQ(ending.result, QDialog::Accepted);
    EXPECT_TRUE(answerer.seen.isEmpty()) << qPrintable(answerer.seen.join(','));

    controller = controllerOf("07ca2553", CORV_DEVICE_NEVORNG2);
    const CardEdid after = readCard(controller);
    EXPECT_EQ(after.width, 49);
    EXPECT_EQ(after.height, 27);
    ASSERT_GE(after.active.size(), 2);
    EXPECT_EQ(after.active.at(1), swapped);
    EXPECT_EQ(after.active.at(0), before.active.at(0));
}

TEST(EdidNevornG2Test, CopyModeIsWrittenAtOnceAndShowsTheCopyPage)
{
    auto dialog = openDialog(CORV_DEVICE_NEVORNG2, keyOf(CORV_DEVICE_NEVORNG2));
    edid::EdidForm &ui = *dialog->form();
    ui.rbCopy->click();
    EXPECT_EQ(ui.stackedWidget->currentIndex(), 0);
    EXPECT_FALSE(ui.btnEDIDApply->isEnabled());
    EXPECT_FALSE(ui.btnCopyEDID[0]->text().isEmpty());
    WybEDIDSplitterMode mode = WYBSDK::Device::Controller::WybEDIDSplitterModeUnknown;
    ASSERT_EQ(controllerOf("07ca2553", CORV_DEVICE_NEVORNG2)->getEDIDSplitterMode(mode), 0);
    EXPECT_EQ(mode, 1);
    ui.rbMerge->click();
    ASSERT_EQ(controllerOf("07ca2553", CORV_DEVICE_NEVORNG2)->getEDIDSplitterMode(mode), 0);
    EXPECT_EQ(mode, 0);
}

TEST(EdidNevornG2Test, Hdmi20WritesTheVersionThenBurnsBothDescriptors)
{
    DataFolder data;
    auto device = apptest::simDevice(0x2553);
    ASSERT_TRUE(device);
    auto chip = std::dynamic_pointer_cast<SimScalerChip>(device->unitHandler(SimScalerChip::kUnit));
    ASSERT_TRUE(chip);
    auto state = chip->state();
    state.features.commands.clear();
    chip->setState(state);

    auto dialog = openDialog(CORV_DEVICE_NEVORNG2, keyOf(CORV_DEVICE_NEVORNG2));
    Ending ending(dialog.get());
    BoxAnswerer answerer(0, dialog.get());
    dialog->form()->cbHdmiVersion->setCurrentIndex(
        dialog->form()->cbHdmiVersion->currentIndex() == 2 ? 3 : 2);
    const bool to20 = dialog->form()->cbHdmiVersion->currentIndex() == 2;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ending.result != -1; }, 20000));
    EXPECT_EQ(ending.result, QDialog::Accepted);

    const auto features = chip->state().features;
    std::vector<std::uint32_t> order;
    for (std::uint32_t command : features.commands) {
        if (command == sc::kSetDefaultEdidTable || command == sc::kBurnUsbDescription)
            order.push_back(command);
    }
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order.at(0), sc::kSetDefaultEdidTable);
    EXPECT_EQ(std::count(order.begin(), order.end(), sc::kBurnUsbDescription), 2);
    EXPECT_EQ(features.burnedIndex, 1);
    EXPECT_EQ(features.burnedSpeed, 3);
    QFile last(data.usb(to20 ? QStringLiteral("USB_DT_SSP_2.0_index1_mjpeg4kp144.bin")
                             : QStringLiteral("USB_DT_SSP_index1_mjpeg4kp144.bin")));
    ASSERT_TRUE(last.open(QIODevice::ReadOnly));
    const QByteArray expected = last.readAll();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(features.burnedDescription.data()),
                  static_cast<qsizetype>(features.burnedDescription.size())),
        expected);
}

TEST(EdidNevornG2Test, MissingDescriptorFilesLeaveTheVersionAlone)
{
    DataFolder data;
    QFile::remove(data.usb(QStringLiteral("USB_DT_SSP_index1_mjpeg4kp144.bin")));
    auto *controller = controllerOf("07ca2553", CORV_DEVICE_NEVORNG2);
    WybHDMIVersion before {};
    ASSERT_EQ(controller->getHDMIVersion(before), 0);

    auto dialog = openDialog(CORV_DEVICE_NEVORNG2, keyOf(CORV_DEVICE_NEVORNG2));
    Ending ending(dialog.get());
    BoxAnswerer answerer(0, dialog.get());
    QComboBox *versions = dialog->form()->cbHdmiVersion;
    versions->setCurrentIndex(versions->currentIndex() == 0 ? 3 : 0); // a row using the 2.1 files
    ASSERT_TRUE(QTest::qWaitFor([&] { return ending.result != -1; }, 20000));
    EXPECT_TRUE(answerer.seen.contains(QStringLiteral("DlgTipMessageBox")));
    WybHDMIVersion after {};
    ASSERT_EQ(controllerOf("07ca2553", CORV_DEVICE_NEVORNG2)->getHDMIVersion(after), 0);
    EXPECT_EQ(after, before);
}

// The phone / tablet mode on the simulated NevornPro with the shipped EDID files: the custom
// EDID goes in, and Apply forces the timing swapped into slot 0, whichever it is.
TEST(EdidNevornProTest, PhoneTabletApplyForcesTheTimingOfSlotZero)
{
    DataFolder data;
    auto device = apptest::simDevice(0x1553);
    ASSERT_TRUE(device);
    auto chip = std::dynamic_pointer_cast<SimScalerChip>(device->unitHandler(SimScalerChip::kUnit));
    ASSERT_TRUE(chip);
    const auto saved = chip->state();
    auto state = saved;
    // Internal mode at HDMI 2.0: the mode goes on without the consent step.
    state.features.setNumber(sc::kGetEdidMode, 0);
    state.features.setNumber(sc::kGetDefaultEdidTable, 2);
    chip->setState(state);
    const auto restore = qScopeGuard([&] { chip->setState(saved); });
    CommonSettingManager::getInstance()->updateCustomEDIDAuto(false);

    const auto controller = [] { return controllerOf("07ca1553", CORV_DEVICE_NEVORNPRO); };
    bool first = true;
    for (const char *wanted : { "1920x1080P@144HZ (FPS)", "2560x1440P@120HZ (FPS)" }) {
        SCOPED_TRACE(wanted);
        auto dialog = openDialog(CORV_DEVICE_NEVORNPRO, keyOf(CORV_DEVICE_NEVORNPRO));
        ASSERT_TRUE(dialog->hasCard());
        edid::EdidForm &ui = *dialog->form();
        // Opened again after a force, the dialog finds the mode on.
        ASSERT_EQ(ui.ckbMobileMode->isChecked(), !first);
        if (first) {
            first = false;
            QFile file(data.usb(QStringLiteral("nevornpro_custom_2.0_edid.bin")));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray custom = file.readAll();
            ui.ckbMobileMode->click();
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    const auto table = chip->state().features.edidTables[2];
                    return QByteArray(reinterpret_cast<const char *>(table.data()),
                               qsizetype(std::min<std::size_t>(table.size(), 256)))
                        == custom;
                },
                10000));
            const CardEdid imported = readCard(controller());
            ASSERT_EQ(imported.active.size(), 2);
            EXPECT_EQ(imported.active.at(0), imported.active.at(1));
            EXPECT_EQ(ui.btnExtEDID[0]->text(), imported.active.at(0));
        }
        QListWidget *list = ui.listWidgetAllExtEDID;
        ASSERT_FALSE(list->findItems(QLatin1String(wanted), Qt::MatchExactly).isEmpty());
        ui.btnExtEDID[0]->click();
        QListWidgetItem *item = list->findItems(QLatin1String(wanted), Qt::MatchExactly).first();
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        ui.btnEDIDSwitch->click();
        ASSERT_EQ(ui.btnExtEDID[0]->text(), QLatin1String(wanted));

        Ending ending(dialog.get());
        BoxAnswerer answerer(0, dialog.get());
        ui.btnEDIDApply->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ending.result != -1; }, 15000));
        EXPECT_EQ(ending.result, QDialog::Accepted);
        // A refused write shows the tip box before the dialog ends.
        EXPECT_TRUE(answerer.seen.isEmpty()) << qPrintable(answerer.seen.join(','));
        const CardEdid after = readCard(controller());
        EXPECT_EQ(
            after.active.join(QLatin1Char(',')).toStdString(), std::string(wanted) + ',' + wanted);
        edid::Timing forced;
        ASSERT_EQ(controller()->getEDIDDetailedTimingForce(forced), 0);
        EXPECT_EQ(edid::timingText(forced).toStdString(), wanted);
    }
}

class EdidKelornFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto device = apptest::simDevice(0x0531);
        ASSERT_TRUE(device);
        bridge = SimHidFunction::find<SimHidEdidBridge>(*device);
        ASSERT_TRUE(bridge);
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override { EdidDialogCore::setFileChooser({}); }
    void choose(const QString &path)
    {
        EdidDialogCore::setFileChooser([path](QWidget *, bool, const QString &, const QString &,
                                           const QString &) { return path; });
    }
    std::shared_ptr<SimHidEdidBridge> bridge;
    QTemporaryDir folder;
};

TEST_F(EdidKelornFilesTest, ExportWritesTheCardsEdidAndADamagedFileIsRefused)
{
    const auto image = bridge->edid();
    const QByteArray cardBytes(reinterpret_cast<const char *>(image.data()), 256);
    const QString path = folder.filePath(QStringLiteral("card.bin"));
    choose(path);
    auto dialog = openDialog(CORV_DEVICE_KELORN, keyOf(CORV_DEVICE_KELORN));
    ASSERT_TRUE(dialog->hasCard());
    dialog->form()->btnEDIDExport->click();
    QFile exported(path);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_EQ(exported.readAll(), cardBytes);
    EXPECT_TRUE(dialog->isVisible());

    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    QByteArray badChecksum = cardBytes;
    badChecksum[20] = static_cast<char>(badChecksum[20] + 1);
    QByteArray noHeader = cardBytes;
    noHeader[1] = 0;
    const Case cases[]
        = { { "short", cardBytes.left(100) }, { "long", cardBytes + QByteArray(44, '\0') },
              { "checksum", badChecksum }, { "header", noHeader } };
    const auto writesBefore = bridge->edidWrites().size();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = folder.filePath(QLatin1String(c.name));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.bytes);
        out.close();
        choose(file);
        Ending ending(dialog.get());
        BoxAnswerer answerer(0, dialog.get());
        dialog->form()->btnEDIDImport->click();
        EXPECT_EQ(answerer.seen, QStringList({ "DlgTipMessageBox" }));
        EXPECT_EQ(ending.result, -1);
    }
    EXPECT_EQ(bridge->edidWrites().size(), writesBefore);
}

TEST_F(EdidKelornFilesTest, ImportOfAnExportedFileEndsTheDialog)
{
    const QString path = folder.filePath(QStringLiteral("card.bin"));
    choose(path);
    auto dialog = openDialog(CORV_DEVICE_KELORN, keyOf(CORV_DEVICE_KELORN));
    dialog->form()->btnEDIDExport->click();
    Ending ending(dialog.get());
    BoxAnswerer answerer(1, dialog.get());
    dialog->form()->btnEDIDImport->click();
    EXPECT_EQ(ending.result, QDialog::Accepted);
    EXPECT_EQ(answerer.seen, QStringList({ "DlgEDIDMessageBox" }));
}
