// The 31 page bars as the main window gets them from the page factory: class, button geometry,
// the indices clicks report, the multi-port card's two-button layout, the update badge and a
// retranslation that keeps the state.
#include "TranslationScope.h"

#include "catalog/CommonDefine.h"
#include "catalog/PageFactory.h"
#include "dialogs/DlgNoDeviceMessageBox.h"
#include "pages/taskbar/TaskbarCore.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>

#include <memory>

namespace {

QString modelOf(int type)
{
    return CorvModels::modelName(type);
}

// The caller owns the bar even when it has a parent. The bar must go before that parent, or both
// would delete it; the tests ensure this by declaring the parent first.
std::unique_ptr<QWidget> barOf(int type, QWidget *parent = nullptr)
{
    return std::unique_ptr<QWidget>(PageFactory::instance().create(type, PageRole::Bar, parent));
}

// The buttons a user sees, top to bottom, with the index each reports.
struct Visible
{
    QString name;
    int y;
    // The value taskbarClicked must carry, which is not always the button's place in the column.
    int index;
};

// Buttons are 95 px high and start 107 px apart, which leaves 12 px between them: tops at 0, 107
// and 214. Models with a lighting button have all three places, the others only two. A type
// without a case of its own is held to the default layout.
std::vector<Visible> expectedButtons(int type)
{
    const QString model = modelOf(type);
    const QString device = QStringLiteral("btn%1DevInfo").arg(model);
    switch (type) {
    case CORV_DEVICE_TEVORN:
    case CORV_DEVICE_RALORNDUO1:
    case CORV_DEVICE_RALORNDUO2:
    case CORV_DEVICE_NEVORNG2:
    case CORV_DEVICE_VILORN:
        return { { device, 0, 0 }, { QStringLiteral("btn%1Rgb").arg(model), 107, 1 },
            { "btnSettings", 214, 2 } };
    case CORV_DEVICE_YADORN:
        // Settings takes the second place but still reports 2, not 1: the hidden performance test
        // button sits at the same place.
        return { { device, 0, 0 }, { "btnSettings", 107, 2 } };
    default:
        return { { device, 0, 0 }, { "btnSettings", 107, 1 } };
    }
}

// Searches the whole tree below the bar, hidden buttons included, and gives null when no button
// has the name.
QPushButton *button(QWidget *bar, const QString &name)
{
    return bar->findChild<QPushButton *>(name);
}

// Hidden buttons are checked too, so none of them may hold the check unseen. If no button has this
// name, the helper passes when nothing is checked, so callers look the button up themselves where
// that matters.
void expectOnlyChecked(QWidget *bar, const QString &name)
{
    for (QPushButton *b : bar->findChildren<QPushButton *>()) {
        EXPECT_EQ(b->isChecked(), b->objectName() == name) << qPrintable(b->objectName());
    }
}

TEST(Taskbar, EveryModelGetsItsBarWithItsButtons)
{
    QWidget area;
    area.resize(174, 416);
    // isVisible() is true only when every ancestor is shown as well, so the area must be on screen
    // before the bars are tested.
    area.show();
    for (int type = 0; type < CORV_DEVICE_COUNT; ++type) {
        SCOPED_TRACE(modelOf(type).toStdString());
        std::unique_ptr<QWidget> bar = barOf(type, &area);
        ASSERT_NE(bar, nullptr);
        const QString className = QStringLiteral("Widget%1Taskbar").arg(modelOf(type));
        // The class is checked by its meta-object, by the factory's own answer and by the object
        // name, and all three must agree.
        EXPECT_EQ(QLatin1String(bar->metaObject()->className()), className);
        EXPECT_EQ(PageFactory::instance().className(type, PageRole::Bar), className);
        EXPECT_EQ(bar->objectName(), className);
        EXPECT_EQ(bar->size(), QSize(174, 416));
        EXPECT_EQ(bar->windowTitle(), "Form");
        bar->show();

        const std::vector<Visible> expected = expectedButtons(type);
        int visible = 0;
        for (QPushButton *b : bar->findChildren<QPushButton *>()) {
            // Only visible buttons are counted, while the size, focus and checkable rules hold for
            // hidden ones too.
            visible += b->isVisible() ? 1 : 0;
            EXPECT_TRUE(b->isCheckable());
            EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
            EXPECT_EQ(b->size(), QSize(174, 95));
        }
        EXPECT_EQ(visible, int(expected.size()));
        // A new bar starts with its device button checked, before any click.
        expectOnlyChecked(bar.get(), expected.front().name);

        // The bar is known here only as a QWidget, so the signal has to be named by string.
        QSignalSpy clicks(bar.get(), SIGNAL(taskbarClicked(int)));
        // Every button, then the first again: the checked one reports its index again.
        std::vector<Visible> order = expected;
        // Added twice: the first click moves the check back from the last button, the second hits
        // a button that is already checked. With three buttons the indices run 0, 1, 2, 0, 0.
        order.push_back(expected.front());
        order.push_back(expected.front());
        for (const Visible &v : order) {
            QPushButton *b = button(bar.get(), v.name);
            ASSERT_NE(b, nullptr) << qPrintable(v.name);
            EXPECT_TRUE(b->isVisible());
            EXPECT_EQ(b->pos(), QPoint(0, v.y)) << qPrintable(v.name);
            b->click();
            ASSERT_EQ(clicks.size(), 1) << qPrintable(v.name);
            // Taking the signal out empties the spy, so the size check above means exactly one
            // signal for each click.
            EXPECT_EQ(clicks.takeFirst().at(0).toInt(), v.index) << qPrintable(v.name);
            expectOnlyChecked(bar.get(), v.name);
        }
        // A screen reader's toggle action switches the page as a click does.
        for (auto v = expected.rbegin(); v != expected.rend(); ++v) {
            // The click loop ended with the first button checked, so going backwards makes each
            // toggle land on an unchecked button.
            QAccessibleInterface *a
                = QAccessible::queryAccessibleInterface(button(bar.get(), v->name));
            ASSERT_TRUE(a && a->actionInterface()) << qPrintable(v->name);
            a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            ASSERT_EQ(clicks.size(), 1) << qPrintable(v->name);
            EXPECT_EQ(clicks.takeFirst().at(0).toInt(), v->index) << qPrintable(v->name);
            expectOnlyChecked(bar.get(), v->name);
        }
    }
}

TEST(Taskbar, EveryDeviceButtonLooksDifferentWhenChecked)
{
    QWidget area;
    area.resize(174, 416);
    area.show();
    for (int type = 0; type < CORV_DEVICE_COUNT; ++type) {
        SCOPED_TRACE(modelOf(type).toStdString());
        std::unique_ptr<QWidget> bar = barOf(type, &area);
        bar->show();
        QPushButton *device = button(bar.get(), expectedButtons(type).front().name);
        QPushButton *settings = button(bar.get(), "btnSettings");
        ASSERT_TRUE(device && settings);
        device->setText(QString()); // the caption's colour changes too; the picture must
        // A new bar has its device button checked, so this grab is the checked picture.
        const QImage checked = device->grab().toImage();
        // Checking another button is what unchecks the device button; clicking the device button
        // again would leave it checked.
        settings->click();
        ASSERT_FALSE(device->isChecked());
        EXPECT_NE(device->grab().toImage(), checked);
    }
}

TEST(Taskbar, DeviceCaptionsStayAsTheyAre)
{
    // German is active before the bars are built, so a caption that went through translation could
    // show up changed.
    TranslationScope german(QStringLiteral("de_DE"));
    const struct
    {
        int type;
        const char *caption;
    } cases[] = { { CORV_DEVICE_KELORNV2, "Kelorn" }, { CORV_DEVICE_NEVORNPRO, "\nNevornPro" },
        { CORV_DEVICE_BELORNG2, "\nBelornG2" }, { CORV_DEVICE_RALORNDUO1, "RalornD-1" },
        { CORV_DEVICE_DARRESKR, "DarreskD (R)" },
        { CORV_DEVICE_VAROND, "                        Varond" },
        { CORV_DEVICE_VARONDG2, "                                 VarondG2" } };
    for (const auto &c : cases) {
        std::unique_ptr<QWidget> bar = barOf(c.type);
        EXPECT_EQ(button(bar.get(), QStringLiteral("btn%1DevInfo").arg(modelOf(c.type)))->text(),
            QString::fromUtf8(c.caption));
    }
}

TEST(Taskbar, PicturesFollowTheModelRows)
{
    const struct
    {
        int type;
        const char *normal;
        const char *checked;
        int padding;
        int font;
    } cases[] = {
        { CORV_DEVICE_NEVORNG2, "mainpage_btn_nevorng2_unselected_n.svg",
            "mainpage_btn_nevorng2_selected_n.png", 60, 13 },
        { CORV_DEVICE_KELORN, "ic_kelorn_unselecte_n.png", "ic_kelorn_selecte_n.png", 50, 12 },
        { CORV_DEVICE_HILORN, "ic_lodask_select_n.png", "ic_lodask_select_m.png", 50, 12 },
        { CORV_DEVICE_MIRRESK, "ic_Mirresk_unselect_m.png", "ic_Mirresk_select_m .png", 50, 12 },
        { CORV_DEVICE_YADORN, "ic_yadorn_unselect_m.png", "ic_yadorn_select_m.png", 68, 13 },
        { CORV_DEVICE_TISOND, "ic_Tisond_unselect_m.png", "ic_Tisond_select_m.png", 58, 12 },
    };
    for (const auto &c : cases) {
        std::unique_ptr<QWidget> bar = barOf(c.type);
        const QString style
            = button(bar.get(), QStringLiteral("btn%1DevInfo").arg(modelOf(c.type)))->styleSheet();
        // The normal picture may stand anywhere in the sheet, but the checked one must be in the
        // :checked rule. The sheet is compared as text, so spacing and property order count too.
        EXPECT_TRUE(style.contains(QString::fromUtf8(c.normal))) << c.normal;
        EXPECT_TRUE(style.contains(QStringLiteral("QPushButton:checked{background-image:url(\":/"
                                                  "images/%1\")")
                                       .arg(QString::fromUtf8(c.checked))))
            << c.checked;
        EXPECT_TRUE(style.contains(
            QStringLiteral("padding-top:%1px;font-size:%2px;").arg(c.padding).arg(c.font)));
    }
}

TEST(Taskbar, YadornHidesItsPerformanceTest)
{
    std::unique_ptr<QWidget> bar = barOf(CORV_DEVICE_YADORN);
    // With the bar itself shown, isVisible() can be false only because the button is hidden, not
    // because its window is.
    bar->show();
    QPushButton *perf = button(bar.get(), "btnYadornPerformanceTest");
    ASSERT_NE(perf, nullptr);
    EXPECT_FALSE(perf->isVisible());
    EXPECT_EQ(perf->pos(), QPoint(0, 107));
    EXPECT_EQ(button(bar.get(), "btnSettings")->pos(), QPoint(0, 107));
    // The settings button lies over the hidden one.
    const QObjectList &children = bar->children();
    // Sibling widgets are stacked in child order, so the higher index is the one on top.
    EXPECT_GT(children.indexOf(button(bar.get(), "btnSettings")), children.indexOf(perf));
}

TEST(Taskbar, UpdateBadgeSwapsOnlyTheSettingsStyle)
{
    // One type for each button layout: three buttons, two buttons, and two with a hidden one.
    for (int type :
        { int(CORV_DEVICE_NEVORNG2), int(CORV_DEVICE_KELORN), int(CORV_DEVICE_YADORN) }) {
        SCOPED_TRACE(type);
        std::unique_ptr<QWidget> bar = barOf(type);
        QPushButton *settings = button(bar.get(), "btnSettings");
        // Kept whole, so that turning the badge off can be checked to restore the very same sheet.
        const QString plain = settings->styleSheet();
        EXPECT_TRUE(plain.contains("mainpage_btn_settings_selected_n.png"));
        EXPECT_TRUE(plain.contains("background-repeat:no-repeat;"));
        // Settings is not checked at first; checking it here lets the test notice if a style
        // change drops the check.
        settings->click();
        const QString caption = settings->text();

        // Called by name because the bar's own class isn't known here; invokeMethod returns false
        // when there is no such method.
        ASSERT_TRUE(QMetaObject::invokeMethod(bar.get(), "showFWUpgardeTip", Q_ARG(bool, true)));
        EXPECT_TRUE(settings->isChecked());
        EXPECT_EQ(settings->text(), caption);
        EXPECT_TRUE(
            settings->styleSheet().contains("QPushButton:checked{background-image:url(\":/images/"
                                            "mainpage_btn_setting_w_hint_select_n.svg\")"));
        EXPECT_TRUE(settings->styleSheet().contains("mainpage_btn_settings_w_hint_unselect_n.svg"));

        ASSERT_TRUE(QMetaObject::invokeMethod(bar.get(), "showFWUpgardeTip", Q_ARG(bool, false)));
        EXPECT_EQ(settings->styleSheet(), plain);
        EXPECT_TRUE(settings->isChecked());
    }
}

TEST(Taskbar, GermanRetranslationKeepsChecksAndBadge)
{
    std::unique_ptr<QWidget> bar = barOf(CORV_DEVICE_NEVORNG2);
    QPushButton *rgb = button(bar.get(), "btnNevornG2Rgb");
    QPushButton *settings = button(bar.get(), "btnSettings");
    EXPECT_EQ(rgb->text(), "Lighting Control");
    EXPECT_EQ(settings->text(), "Settings");
    // Moves the check off the default button, so a retranslation that reset the bar would be
    // noticed.
    rgb->click();
    QMetaObject::invokeMethod(bar.get(), "showFWUpgardeTip", Q_ARG(bool, true));
    const QString badged = settings->styleSheet();
    {
        // The block ends the German scope before the Japanese one below begins.
        TranslationScope german(QStringLiteral("de_DE"));
        ASSERT_TRUE(german.loaded());
        ASSERT_TRUE(QMetaObject::invokeMethod(bar.get(), "updateTranslate"));
        EXPECT_EQ(rgb->text(), "Beleuchtung");
        EXPECT_EQ(settings->text(), "Einstellungen");
        EXPECT_EQ(button(bar.get(), "btnNevornG2DevInfo")->text(), "NevornG2");
        expectOnlyChecked(bar.get(), "btnNevornG2Rgb");
        EXPECT_EQ(settings->styleSheet(), badged);
    }
    // Built before Japanese is loaded, so the Japanese captions have to come from updateTranslate.
    std::unique_ptr<QWidget> yadorn = barOf(CORV_DEVICE_YADORN);
    TranslationScope japanese(QStringLiteral("ja_JP"));
    QMetaObject::invokeMethod(yadorn.get(), "updateTranslate");
    EXPECT_EQ(button(yadorn.get(), "btnYadornPerformanceTest")->text(), "パフォーマンステスト");
    EXPECT_EQ(button(yadorn.get(), "btnSettings")->text(), "設定");
}

TEST(Taskbar, ANewBarReportsNothingUntilClicked)
{
    std::unique_ptr<QWidget> bar = barOf(CORV_DEVICE_KELORN);
    // The spy is attached after construction, so it covers the two calls below, not the
    // constructor.
    QSignalSpy clicks(bar.get(), SIGNAL(taskbarClicked(int)));
    QMetaObject::invokeMethod(bar.get(), "updateTranslate");
    QMetaObject::invokeMethod(bar.get(), "showFWUpgardeTip", Q_ARG(bool, true));
    EXPECT_TRUE(clicks.isEmpty());
}
} // namespace

namespace {
// Text of a fixed-width control fits its place, so nothing is cut off in the fixed forms.
void expectFits(const QWidget *w, const QString &text, int room)
{
    // Lines are measured one by one, since only the widest matters, and trimmed, since some
    // captions carry leading spaces.
    for (const QString &line : text.split('\n')) {
        EXPECT_LE(w->fontMetrics().horizontalAdvance(line.trimmed()), room)
            << qPrintable(w->objectName()) << " " << qPrintable(line);
    }
}

TEST(TaskbarScreen, NevornG2BarBesideTheNoDeviceBoxFits)
{
    QWidget window;
    window.setStyleSheet("background-color:rgb(30,31,31);");
    // The bar's 174 px, a 20 px gap and 345 px for the box make 539; the box is moved to 194,
    // which is 174 + 20.
    window.resize(174 + 20 + 345, 416);
    std::unique_ptr<QWidget> bar = barOf(CORV_DEVICE_NEVORNG2, &window);
    window.show();

    for (const char *locale : { "en_US", "de_DE", "th_TH", "ja_JP", "ru_RU" }) {
        SCOPED_TRACE(locale);
        // The application's merged language, so the box shows its texts too.
        QTranslator language;
        ASSERT_TRUE(language.load(QStringLiteral(":/languages/language_%1.qm").arg(locale)));
        QCoreApplication::installTranslator(&language);
        // The bar outlives each language and must be retranslated, while the box is built anew
        // after the language is installed.
        QMetaObject::invokeMethod(bar.get(), "updateTranslate");
        auto box = std::make_unique<DlgNoDeviceMessageBox>(&window);
        // Shown inside the window for the picture; as a window of its own it is the same form.
        box->setWindowFlags(Qt::Widget);
        box->move(194, 0);
        box->show();
        QCoreApplication::processEvents();
        for (QPushButton *b : bar->findChildren<QPushButton *>()) {
            expectFits(b, b->text(), b->width());
        }
        for (const char *name : { "btnCloseApp", "btnDeviceDetect" }) {
            const auto *b = box->findChild<QPushButton *>(name);
            // A text key without a translation is shown as it stands, so a caption starting with
            // LAB_ means the entry is missing.
            EXPECT_FALSE(b->text().startsWith("LAB_"));
            expectFits(b, b->text(), b->width() - 4);
        }
        const QString dir = qEnvironmentVariable("TAVRIN_SCREENSHOT_DIR");
        // Pictures are saved only when the variable names a folder; the checks don't depend on
        // them.
        if (!dir.isEmpty()) {
            window.grab().save(QStringLiteral("%1/bar-and-no-device-%2.png").arg(dir, locale));
        }
        // Qt falls back to translators installed earlier, so one left in place could fill gaps in
        // the next language and hide a missing text.
        QCoreApplication::removeTranslator(&language);
    }
}
} // namespace
