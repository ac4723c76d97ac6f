// A fixed form taller than its screen scrolls inside the screen's room, by wheel and by keyboard
// focus, with its children as they were; a form that scrolls a part of itself lets that part
// take the room, with one scroll bar; a form that fits is left alone. The offscreen screen is
// 800 x 600.
#include "ui/ScreenFit.h"

#include "WheelTurn.h"
#include "ui/FormKit.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Built as the fixed dialogs are: a frameless dialog with children at absolute places, a box it
// owns, and the fit when it shows.
class FixedForm : public QDialog
{
public:
    explicit FixedForm(int height)
    {
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        resize(400, height);
        background = FormKit::make<QLabel>(this, "background", QRect(2, 2, 396, height - 4),
            QStringLiteral("background-color:rgb(53,54,54);"));
        hiddenNote = FormKit::make<QLabel>(this, "lblNote", QRect(20, 20, 200, 24));
        hiddenNote->hide();
        topField = FormKit::make<QLineEdit>(this, "edTop", QRect(20, 60, 200, 24));
        choice = FormKit::control<QComboBox>(this, "cbChoice", QRect(20, height / 2, 200, 24));
        choice->addItems({ QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three") });
        field = FormKit::make<QLineEdit>(this, "edName", QRect(20, height - 100, 200, 24));
        apply = FormKit::control<QPushButton>(this, "btnApply", QRect(300, height - 40, 80, 24));
        box = new QDialog(this);
    }

    QLabel *background;
    QLabel *hiddenNote;
    QLineEdit *topField;
    QComboBox *choice;
    QLineEdit *field;
    QPushButton *apply;
    QDialog *box;

protected:
    void showEvent(QShowEvent *event) override
    {
        QDialog::showEvent(event);
        if (!event->spontaneous())
            ScreenFit::fit(this);
    }
};

// Built as a dialog whose form scrolls below its title bar: the form's own scroll area over a
// background that spans the dialog, a close button above the area, a note below it, and Apply
// at the end of the scrolled part.
class ScrollingForm : public QDialog
{
public:
    ScrollingForm(int height, int scrolledHeight, int areaHeight = 0)
    {
        if (areaHeight == 0)
            areaHeight = height - 60;
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        resize(400, height);
        background = FormKit::make<QLabel>(this, "background", QRect(2, 2, 396, height - 4),
            QStringLiteral("background-color:rgb(53,54,54);"));
        close = FormKit::control<QPushButton>(this, "btnCloseDialog", QRect(370, 4, 24, 24));
        own = FormKit::make<QScrollArea>(this, "scrollArea", QRect(2, 30, 396, areaHeight));
        own->setFrameShape(QFrame::NoFrame);
        own->setWidgetResizable(true);
        auto *scrolled = new QWidget;
        scrolled->setMinimumHeight(scrolledHeight);
        apply = FormKit::control<QPushButton>(
            scrolled, "btnApply", QRect(300, scrolledHeight - 40, 80, 24));
        own->setWidget(scrolled);
        note = FormKit::make<QLabel>(this, "lblNote", QRect(20, 32 + areaHeight, 200, 24));
    }

    QLabel *background;
    QPushButton *close;
    QScrollArea *own;
    QPushButton *apply;
    QLabel *note;

protected:
    void showEvent(QShowEvent *event) override
    {
        QDialog::showEvent(event);
        if (!event->spontaneous())
            ScreenFit::fit(this);
    }
};

QRect room()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Whether all of `w` shows in the scroll area's viewport.
bool inView(QScrollArea *area, QWidget *w)
{
    return area->viewport()->rect().contains(
        QRect(w->mapTo(area->viewport(), QPoint()), w->size()));
}

QList<QScrollBar *> visibleVerticalBars(QWidget *window)
{
    QList<QScrollBar *> bars;
    for (QScrollBar *bar : window->findChildren<QScrollBar *>()) {
        if (bar->orientation() == Qt::Vertical && bar->isVisible())
            bars << bar;
    }
    return bars;
}

} // namespace

TEST(ScreenFit, TallFormScrollsInsideTheScreensRoom)
{
    ASSERT_LT(room().height(), 1000);
    FixedForm form(1000);
    form.show();
    QScrollArea *area = ScreenFit::scrollArea(&form);
    ASSERT_NE(area, nullptr);
    // As tall as the room, all of it inside, the scroll bar beside the form.
    EXPECT_TRUE(room().contains(form.frameGeometry()));
    EXPECT_EQ(form.height(), room().height());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_EQ(area->viewport()->size(), QSize(400, room().height()));
    EXPECT_EQ(form.width(), 400 + area->verticalScrollBar()->width());
    // The children keep their names, places, stacking and hidden state; the box stays owned.
    EXPECT_EQ(form.findChild<QPushButton *>(QStringLiteral("btnApply")), form.apply);
    EXPECT_EQ(form.apply->geometry(), QRect(300, 960, 80, 24));
    EXPECT_EQ(form.apply->parentWidget()->size(), QSize(400, 1000));
    EXPECT_EQ(form.apply->parentWidget()->children().indexOf(form.background), 0);
    EXPECT_TRUE(form.hiddenNote->isHidden());
    EXPECT_TRUE(form.apply->isVisible());
    EXPECT_EQ(form.box->parent(), &form);

    // The wheel brings Apply into view. (Only the window system's wheel events go up from the
    // child under the pointer to the scroll area: this one goes to where they end.)
    EXPECT_FALSE(inView(area, form.apply));
    for (int i = 0; i < 20 && !inView(area, form.apply); ++i) {
        const QPointF at(10, 10);
        QWheelEvent wheel(at, area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area->viewport(), &wheel);
    }
    EXPECT_TRUE(inView(area, form.apply));

    // Scrolling back up over the combo box scrolls the form and leaves the box's choice.
    form.choice->setCurrentIndex(1);
    QScrollBar *bar = area->verticalScrollBar();
    const int before = bar->value();
    turnWheel(form.choice, false);
    EXPECT_LT(bar->value(), before);
    EXPECT_EQ(form.choice->currentIndex(), 1);

    // Shown again, it is fitted again, not wrapped twice.
    form.hide();
    form.show();
    EXPECT_EQ(ScreenFit::scrollArea(&form), area);
    EXPECT_EQ(form.findChildren<QScrollArea *>().size(), 1);
    EXPECT_EQ(form.height(), room().height());
    EXPECT_TRUE(room().contains(form.frameGeometry()));
}

TEST(ScreenFit, FocusedControlScrollsIntoView)
{
    FixedForm form(1000);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QScrollArea *area = ScreenFit::scrollArea(&form);
    ASSERT_NE(area, nullptr);
    form.topField->setFocus(Qt::TabFocusReason);
    area->verticalScrollBar()->setValue(0);
    ASSERT_FALSE(inView(area, form.field));
    form.field->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(form.field->hasFocus());
    EXPECT_TRUE(inView(area, form.field));
}

// A panel of the form about as tall as the screen's room that takes the focus (as the first stop
// of the tab chain does when a window manager activates the dialog) leaves the form at its top:
// the title and close button stay in sight. Further down, it is scrolled to its top corner only.
TEST(ScreenFit, FocusedPanelAsTallAsTheRoomShowsFromItsTop)
{
    FixedForm form(1000);
    ASSERT_LT(room().height() + 30, 1000);
    auto *panel = new QWidget(&form);
    panel->setObjectName(QStringLiteral("panel"));
    // It would fit the room alone, not with the margins kept around a focused control.
    panel->setGeometry(2, 30, 396, room().height() - 10);
    panel->setFocusPolicy(Qt::StrongFocus);
    panel->lower();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QScrollArea *area = ScreenFit::scrollArea(&form);
    ASSERT_NE(area, nullptr);
    QScrollBar *bar = area->verticalScrollBar();

    form.topField->setFocus(Qt::TabFocusReason);
    panel->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(panel->hasFocus());
    EXPECT_EQ(bar->value(), 0);

    // Scrolled past its top, focusing it brings its top back with the usual margin.
    bar->setValue(bar->maximum());
    form.topField->setFocus(Qt::TabFocusReason);
    bar->setValue(bar->maximum());
    panel->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(QRect(QPoint(0, 0), area->viewport()->size())
                    .contains(panel->mapTo(area->viewport(), QPoint())));
}

// The area that scrolls a form too tall for the screen is the last stop of the tab chain, the
// form's own stops first, and there the keyboard scrolls it to Apply, which takes no focus:
// whether the form went into an area or its own area gave up the height.
TEST(ScreenFit, TabComesToTheScrollingAreaWhereEndShowsTheLastButton)
{
    FixedForm wrapped(1000);
    ScrollingForm own(900, 1200);
    const struct
    {
        const char *name;
        QDialog *form;
        QPushButton *apply;
        QWidget *firstStop; // null: none
    } cases[] = {
        { "wrapped", &wrapped, wrapped.apply, wrapped.topField },
        { "own area", &own, own.apply, nullptr },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.form->show();
        c.form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.form));
        QScrollArea *area = ScreenFit::scrollArea(c.form);
        ASSERT_NE(area, nullptr);
        if (c.firstStop) {
            EXPECT_EQ(QApplication::focusWidget(), c.firstStop);
            QTest::keyClick(c.firstStop, Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), area);
        ASSERT_FALSE(inView(area, c.apply));
        QTest::keyClick(area, Qt::Key_End);
        EXPECT_TRUE(inView(area, c.apply));
        QTest::keyClick(area, Qt::Key_Home);
        EXPECT_EQ(area->verticalScrollBar()->value(), 0);
        c.form->hide();
    }
}

// A click on a caption or on the ground of a scrolled form leaves the keyboard in the field being
// typed in, whether the form went into an area or scrolls in its own.
TEST(ScreenFit, ClickBesideTheFieldsOfAScrolledFormKeepsTheFieldBeingEdited)
{
    FixedForm wrapped(1000);
    ScrollingForm own(900, 1200);
    auto *ownField = FormKit::make<QLineEdit>(own.own->widget(), "edName", QRect(20, 60, 200, 24));
    auto *ownCaption = FormKit::make<QLabel>(own.own->widget(), "lblName", QRect(20, 30, 200, 24));
    ownCaption->setText(QStringLiteral("Name"));
    const struct
    {
        const char *name;
        QDialog *form;
        QLineEdit *field;
        QWidget *clicked;
        QPoint at;
    } cases[] = {
        { "wrapped, its ground", &wrapped, wrapped.topField, wrapped.background, QPoint(300, 120) },
        { "own area, a caption", &own, ownField, ownCaption, QPoint(10, 10) },
        { "own area, its ground", &own, ownField, own.own->widget(), QPoint(300, 120) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.form->show();
        c.form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.form));
        ASSERT_NE(ScreenFit::scrollArea(c.form), nullptr);
        c.field->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(c.field, QStringLiteral("ab"));
        ASSERT_EQ(QApplication::focusWidget(), c.field);
        QTest::mouseClick(c.clicked, Qt::LeftButton, {}, c.at);
        EXPECT_EQ(QApplication::focusWidget(), c.field);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("c"));
        EXPECT_TRUE(c.field->text().endsWith(QLatin1String("abc")))
            << c.field->text().toStdString();
    }
}

TEST(ScreenFit, FormThatFitsIsLeftAsItIs)
{
    FixedForm form(500);
    ASSERT_GE(room().height(), 500);
    form.show();
    EXPECT_EQ(ScreenFit::scrollArea(&form), nullptr);
    EXPECT_EQ(form.size(), QSize(400, 500));
    EXPECT_EQ(form.apply->parentWidget(), &form);
    EXPECT_TRUE(form.findChildren<QScrollArea *>().isEmpty());
}

// The form's own scroll area gives up the height the screen lacks: one scroll bar, whose end
// (Apply) comes into view, the title bar's button and the note below the area in sight.
TEST(ScreenFit, FormThatScrollsItselfLetsItsOwnAreaTakeTheRoom)
{
    const int height = 900;
    ASSERT_LT(room().height(), height);
    ScrollingForm form(height, 1200);
    form.show();
    const int lack = height - room().height();
    EXPECT_EQ(ScreenFit::scrollArea(&form), form.own);
    EXPECT_EQ(form.findChildren<QScrollArea *>().size(), 1);
    EXPECT_EQ(visibleVerticalBars(&form), QList<QScrollBar *>({ form.own->verticalScrollBar() }));
    EXPECT_EQ(form.size(), QSize(400, room().height()));
    EXPECT_TRUE(room().contains(form.frameGeometry()));
    EXPECT_EQ(form.own->geometry(), QRect(2, 30, 396, height - 60 - lack));
    EXPECT_EQ(form.background->geometry(), QRect(2, 2, 396, height - 4 - lack));
    EXPECT_EQ(form.close->geometry(), QRect(370, 4, 24, 24));
    EXPECT_EQ(form.note->geometry(), QRect(20, height - 28 - lack, 200, 24));
    EXPECT_EQ(form.own->viewport()->height(), height - 60 - lack);
    form.own->ensureWidgetVisible(form.apply);
    EXPECT_TRUE(inView(form.own, form.apply));

    // Shown again on the same screen, it keeps that shape.
    form.hide();
    form.show();
    EXPECT_EQ(form.size(), QSize(400, room().height()));
    EXPECT_EQ(form.own->geometry(), QRect(2, 30, 396, height - 60 - lack));
    EXPECT_EQ(form.note->geometry(), QRect(20, height - 28 - lack, 200, 24));
}

// Where its own area would be left too short, or something beside the area would be cut off,
// the form scrolls as a whole, its own area as the form made it.
TEST(ScreenFit, FormWhoseOwnAreaCannotGiveTheRoomScrollsAsAWhole)
{
    struct Case
    {
        const char *name;
        int height;
        int areaHeight;
        QRect besideArea; // null: nothing
    };
    const int free = room().height();
    const Case cases[] = {
        { "area left under 200 px", free + 200, 350, QRect() },
        { "panel beside the area's end", free + 100, free + 40, QRect(300, free, 90, 40) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScrollingForm form(c.height, 2000, c.areaHeight);
        if (c.besideArea.isValid())
            FormKit::make<QWidget>(&form, "panelBeside", c.besideArea);
        form.show();
        QScrollArea *area = ScreenFit::scrollArea(&form);
        ASSERT_NE(area, nullptr);
        EXPECT_NE(area, form.own);
        EXPECT_EQ(form.own->geometry(), QRect(2, 30, 396, c.areaHeight));
        EXPECT_EQ(form.note->geometry(), QRect(20, 32 + c.areaHeight, 200, 24));
        EXPECT_EQ(form.height(), room().height());
        EXPECT_TRUE(room().contains(form.frameGeometry()));
    }
}
