// What a screen reader is told of labels and frames: what the toolkit tells of them (the text a
// label shows, a picture, the field it is the buddy of), and nothing of one of no width or height;
// and of a slider's value, in the units a form shows it in; and that a screen reader's actions do
// nothing where a modal window keeps the user out.
#include "ui/AccessibleNames.h"
#include "ui/ItemWidgetList.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>

TEST(AccessibleNames, LabelsAndFramesAreToldAsShownAndNotWithoutASize)
{
    AccessibleNames::install();
    QWidget form;
    form.resize(400, 300);
    auto *field = new QLineEdit(&form);
    struct Case
    {
        const char *name;
        std::function<QWidget *()> make;
        QSize size;
        QAccessible::Role role;
        const char *heard; // nullptr: not checked
        bool invisible;
    };
    const Case cases[] = {
        { "text", [&] { return new QLabel(QStringLiteral("Video"), &form); }, { 100, 20 },
            QAccessible::StaticText, "Video", false },
        { "rich text, read as plain",
            [&] { return new QLabel(QStringLiteral("<b>Video</b> signal"), &form); }, { 100, 20 },
            QAccessible::StaticText, "Video signal", false },
        { "a buddy's caption, without its accelerator mark",
            [&] {
                auto *label = new QLabel(QStringLiteral("&Width"), &form);
                label->setBuddy(field);
                return label;
            },
            { 100, 20 }, QAccessible::StaticText, "Width", false },
        { "picture",
            [&] {
                auto *label = new QLabel(&form);
                QPixmap picture(20, 20);
                picture.fill(Qt::red);
                label->setPixmap(picture);
                return label;
            },
            { 24, 24 }, QAccessible::Graphic, nullptr, false },
        { "text of no height",
            [&] { return new QLabel(QStringLiteral("Performance Test"), &form); }, { 191, 0 },
            QAccessible::StaticText, "Performance Test", true },
        { "text of no width", [&] { return new QLabel(QStringLiteral("Video"), &form); }, { 0, 20 },
            QAccessible::StaticText, "Video", true },
        { "rule", [&] { return new QFrame(&form); }, { 566, 1 }, QAccessible::Border, nullptr,
            false },
        { "rule of no height", [&] { return new QFrame(&form); }, { 566, 0 }, QAccessible::Border,
            nullptr, true },
    };
    form.show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget *widget = c.make();
        widget->setGeometry(QRect(QPoint(10, 10), c.size));
        widget->show();
        QAccessibleInterface *told = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(told, nullptr);
        EXPECT_EQ(told->role(), c.role);
        if (c.heard) {
            EXPECT_EQ(told->text(QAccessible::Name), QLatin1String(c.heard));
        }
        EXPECT_EQ(bool(told->state().invisible), c.invisible);
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            EXPECT_TRUE(told->state().readOnly);
            const auto labelled = told->relations(QAccessible::Labelled);
            EXPECT_EQ(labelled.size(), label->buddy() ? 1 : 0);
            if (!labelled.isEmpty()) {
                EXPECT_EQ(labelled.first().first->object(), field);
            }
            if (auto *image = told->imageInterface(); image && !label->pixmap().isNull()) {
                EXPECT_EQ(image->imageSize(), QSize(20, 20));
            }
        }
        delete widget;
    }
}

// A slider is told in one set of units: those its form shows its value in, where it says so,
// else handle positions throughout, also beside a label showing some other number. A shown
// value not read yet is the number the handle's position shows.
TEST(AccessibleNames, SliderIsToldInTheUnitsItsFormShows)
{
    AccessibleNames::install();
    const struct
    {
        const char *name;
        std::optional<SliderUnits> units;
        const char *label;
        int minimum, maximum, position;
        const char *heard;
        int current, lowest, highest;
    } cases[] = {
        { "no units known", std::nullopt, "7", 0, 20, 3, "3", 3, 0, 20 },
        { "an angle not read yet", SliderUnits(100, -1), "", 0, 35, 10, "90", 90, 65, 100 },
        { "an angle", SliderUnits(100, -1), "83\u00B0", 0, 35, 17, "83\u00B0", 83, 65, 100 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget row;
        auto *layout = new QHBoxLayout(&row);
        auto *bar = new QSlider(Qt::Horizontal, &row);
        bar->setRange(c.minimum, c.maximum);
        bar->setValue(c.position);
        auto *label = new QLabel(QString::fromUtf8(c.label), &row);
        layout->addWidget(new QLabel(QStringLiteral("Field of view"), &row));
        layout->addWidget(bar);
        layout->addWidget(label);
        if (c.units)
            AccessibleNames::showSliderValue(bar, label, *c.units);
        row.show();
        QAccessibleInterface *told = QAccessible::queryAccessibleInterface(bar);
        ASSERT_TRUE(told && told->valueInterface());
        EXPECT_EQ(told->text(QAccessible::Value).toStdString(), c.heard);
        EXPECT_EQ(told->valueInterface()->currentValue().toInt(), c.current);
        EXPECT_EQ(told->valueInterface()->minimumValue().toInt(), c.lowest);
        EXPECT_EQ(told->valueInterface()->maximumValue().toInt(), c.highest);
    }
}

namespace {

// A window with one control of each kind a screen reader acts on, counting what it is made to
// do: a button, a check box, a slider, a combo box, and a list with an entry drawn by a widget of
// its own (a device strip's entry) and an entry of text.
struct Controls
{
    explicit Controls(QWidget *window)
        : window(window)
        , button(new QPushButton(QStringLiteral("Apply"), window))
        , check(new QCheckBox(QStringLiteral("Enable"), window))
        , slider(new QSlider(Qt::Horizontal, window))
        , combo(new QComboBox(window))
        , list(new ItemWidgetList(window))
    {
        auto *layout = new QVBoxLayout(window);
        for (QWidget *control :
            std::initializer_list<QWidget *> { button, check, slider, combo, list })
            layout->addWidget(control);
        slider->setRange(0, 100);
        combo->addItems({ QStringLiteral("English"), QStringLiteral("Deutsch") });
        auto *entry = new QListWidgetItem(list);
        auto *drawn = new QWidget;
        (new QHBoxLayout(drawn))->addWidget(new QLabel(QStringLiteral("Lodask"), drawn));
        list->setItemWidget(entry, drawn);
        list->addItem(QStringLiteral("Report"));
        const auto count = [this] { ++acted; };
        QObject::connect(button, &QPushButton::clicked, count);
        QObject::connect(check, &QCheckBox::toggled, count);
        QObject::connect(slider, &QSlider::valueChanged, count);
        QObject::connect(list, &QListWidget::clicked, count);
    }

    QWidget *window;
    QPushButton *button;
    QCheckBox *check;
    QSlider *slider;
    QComboBox *combo;
    ItemWidgetList *list;
    int acted = 0;
};

enum class Act { Press, Toggle, Slide, Open, PressEntry, PressTextEntry, Focus };

void doAction(QAccessibleInterface *told, const QString &action)
{
    ASSERT_TRUE(told && told->actionInterface());
    told->actionInterface()->doAction(action);
}

// Does `act` on the control of its kind in `c` the way a screen reader does it; whether it took.
bool perform(Act act, Controls &c)
{
    const int before = c.acted;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(c.list);
    switch (act) {
    case Act::Press:
        doAction(QAccessible::queryAccessibleInterface(c.button),
            QAccessibleActionInterface::pressAction());
        break;
    case Act::Toggle:
        doAction(QAccessible::queryAccessibleInterface(c.check),
            QAccessibleActionInterface::toggleAction());
        break;
    case Act::Slide: {
        QAccessibleValueInterface *value
            = QAccessible::queryAccessibleInterface(c.slider)->valueInterface();
        value->setCurrentValue(value->currentValue().toInt() + 1);
        break;
    }
    case Act::Open: {
        // Its entries open in a popup, which no modal window blocks: a choice made there would
        // change the setting behind the modal dialog.
        doAction(QAccessible::queryAccessibleInterface(c.combo),
            QAccessibleActionInterface::pressAction());
        const bool opened = c.combo->view()->isVisible();
        c.combo->hidePopup();
        return opened;
    }
    case Act::PressEntry:
    case Act::PressTextEntry:
        doAction(
            list->child(act == Act::PressEntry ? 0 : 1), QAccessibleActionInterface::pressAction());
        break;
    case Act::Focus:
        c.button->setFocus();
        doAction(list, QAccessibleActionInterface::setFocusAction());
        return c.window->focusWidget() == c.list;
    }
    return c.acted != before;
}

} // namespace

// What a modal window keeps the user's mouse and keyboard from, it keeps a screen reader's
// actions from too, until it closes: an application-modal dialog blocks every window but itself
// and the boxes opened from it; a window-modal one, the window it covers and not its neighbours.
// Of two modal dialogs open at once, the later blocks first, and a window the earlier holds stays
// free unless the later blocks it.
TEST(AccessibleNames, AReadersActionsDoNothingInAWindowAModalBlocks)
{
    AccessibleNames::install();
    QWidget main;
    QWidget other;
    QDialog dialog(&main);
    dialog.setWindowModality(Qt::ApplicationModal);
    QDialog fromDialog(&dialog);
    QDialog overDialog(&dialog);
    overDialog.setWindowModality(Qt::ApplicationModal);
    QDialog sheet(&other);
    sheet.setWindowModality(Qt::WindowModal);
    Controls inMain(&main), inOther(&other), inDialog(&dialog), inFromDialog(&fromDialog),
        inOverDialog(&overDialog), inSheet(&sheet);
    main.show();
    other.show();

    const struct
    {
        const char *name;
        Controls *where;
        Act act;
        QList<QDialog *> modals; // opened in this order
        bool blocked;
    } cases[] = {
        { "a button behind an application-modal dialog", &inMain, Act::Press, { &dialog }, true },
        { "a check box behind it", &inMain, Act::Toggle, { &dialog }, true },
        { "a slider behind it", &inMain, Act::Slide, { &dialog }, true },
        { "a combo box behind it", &inMain, Act::Open, { &dialog }, true },
        { "a device strip's entry behind it", &inMain, Act::PressEntry, { &dialog }, true },
        { "a list's entry of text behind it", &inMain, Act::PressTextEntry, { &dialog }, true },
        { "a list taking the focus behind it", &inMain, Act::Focus, { &dialog }, true },
        { "a button in another window", &inOther, Act::Press, { &dialog }, true },
        { "a button in the dialog itself", &inDialog, Act::Press, { &dialog }, false },
        { "a strip's entry in the dialog itself", &inDialog, Act::PressEntry, { &dialog }, false },
        { "a combo box in the dialog itself", &inDialog, Act::Open, { &dialog }, false },
        { "a button in a box opened from the dialog", &inFromDialog, Act::Press, { &dialog },
            false },
        { "a button in the window a window-modal dialog covers", &inOther, Act::Press, { &sheet },
            true },
        { "a slider in the window-modal dialog", &inSheet, Act::Slide, { &sheet }, false },
        { "a button in a window beside a window-modal dialog", &inMain, Act::Press, { &sheet },
            false },
        { "a button in a dialog a second one was opened over", &inDialog, Act::Press,
            { &dialog, &overDialog }, true },
        { "a button in a box opened from that dialog", &inFromDialog, Act::Press,
            { &dialog, &overDialog }, true },
        { "a button in the second dialog", &inOverDialog, Act::Press, { &dialog, &overDialog },
            false },
        { "a button behind an application-modal dialog, a window-modal one open elsewhere", &inMain,
            Act::Press, { &dialog, &sheet }, true },
        { "a button in a box opened from that application-modal dialog", &inFromDialog, Act::Press,
            { &dialog, &sheet }, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (QDialog *modal : c.modals)
            modal->show();
        if (c.where == &inFromDialog)
            fromDialog.show();
        ASSERT_EQ(QGuiApplication::modalWindow(), c.modals.last()->windowHandle());
        EXPECT_EQ(perform(c.act, *c.where), !c.blocked);
        fromDialog.hide();
        for (auto it = c.modals.crbegin(); it != c.modals.crend(); ++it)
            (*it)->hide();
        ASSERT_EQ(QGuiApplication::modalWindow(), nullptr);
        EXPECT_TRUE(perform(c.act, *c.where)) << "once the modal dialogs have closed";
    }
}
