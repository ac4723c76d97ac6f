// The form kit's rules that the fixed forms rely on: which geometry places a child, and which
// children stay out of the keyboard focus chain.
#include "ui/FormKit.h"

#include "WheelTurn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>

TEST(FormKit, PlacesEveryGeometryButANullOne)
{
    QWidget parent;
    const QRect unplaced = FormKit::make<QLabel>(&parent, "probe")->geometry();
    struct Case
    {
        QRect geometry;
        bool placed;
    };
    // A rule or a hidden caption may be one pixel high or even of zero height: still placed.
    const Case cases[] = {
        { QRect(), false },
        { QRect(0, 99, 191, 0), true },
        { QRect(0, 24, 566, 1), true },
        { QRect(12, 12, 585, 408), true },
    };
    for (const Case &c : cases) {
        auto *label = FormKit::make<QLabel>(&parent, "label", c.geometry);
        EXPECT_EQ(label->geometry(), c.placed ? c.geometry : unplaced) << c.geometry.height();
        EXPECT_EQ(label->objectName(), QStringLiteral("label"));
    }
}

TEST(FormKit, ChildKeepsOnlyTextEntryAndPlainWidgetsInTheFocusChain)
{
    QWidget parent;
    struct Case
    {
        const char *kind;
        std::function<QWidget *()> make;
        bool focusable;
    };
    const Case cases[] = {
        { "button", [&] { return FormKit::child<QPushButton>(&parent, "b"); }, false },
        { "check box", [&] { return FormKit::child<QCheckBox>(&parent, "c"); }, false },
        { "radio", [&] { return FormKit::child<QRadioButton>(&parent, "r"); }, false },
        { "combo", [&] { return FormKit::child<QComboBox>(&parent, "k"); }, false },
        { "list", [&] { return FormKit::child<QListWidget>(&parent, "l"); }, false },
        { "line edit", [&] { return FormKit::child<QLineEdit>(&parent, "e"); }, true },
    };
    for (const Case &c : cases) {
        QWidget *widget = c.make();
        EXPECT_EQ(widget->focusPolicy() != Qt::NoFocus, c.focusable) << c.kind;
    }
}

TEST(FormKit, EmptyStyleLeavesTheSheetUnsetAndRuleTakesTheAccent)
{
    QWidget parent;
    EXPECT_TRUE(FormKit::make<QLabel>(&parent, "plain", {}, "")->styleSheet().isEmpty());
    QFrame *rule = FormKit::rule(&parent, "line", QRect(0, 24, 566, 1), QFrame::HLine);
    EXPECT_EQ(rule->styleSheet(), QStringLiteral("background-color:rgb(220,34,38);"));
    EXPECT_EQ(rule->frameShape(), QFrame::HLine);
}

// A row's captions keep the form's style sheet where the row holds them and get smaller text
// where it does not: too narrow a row, a caption over its own maximum width, or one a stretch
// would squeeze toward its minimum. After the fit every caption gets the whole width it asks for.
TEST(FormKit, FitRowShrinksCaptionsOnlyWhereTheRowCannotHoldThem)
{
    const QString style = QStringLiteral("color:white;font-size:13px;");
    struct Case
    {
        const char *name;
        int rowWidth;
        int captionMax; // QWIDGETSIZE_MAX for none
        int captionMin;
        bool squeezingStretch; // an expanding spacer asking for much, as a slider row has
        bool shrinks;
    };
    const Case cases[] = {
        { "roomy", 500, QWIDGETSIZE_MAX, 0, false, false },
        { "narrow row", 200, QWIDGETSIZE_MAX, 0, false, true },
        { "over its maximum", 500, 80, 0, false, true },
        { "squeezed by a stretch", 300, 200, 90, true, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget form;
        auto *row = FormKit::make<QWidget>(&form, "row", QRect(0, 0, c.rowWidth, 24));
        auto *layout = FormKit::rowLayout(row, "layout");
        auto *caption = FormKit::label(row, "caption", {}, style);
        caption->setText(QStringLiteral("Caption of a row"));
        caption->setMinimumWidth(c.captionMin);
        caption->setMaximumWidth(c.captionMax);
        layout->addWidget(caption);
        layout->addSpacing(20);
        auto *choice = FormKit::make<QRadioButton>(row, "choice", {}, style);
        choice->setText(QStringLiteral("A choice"));
        layout->addWidget(choice);
        auto *value = FormKit::make<QLabel>(row, "value", {}, style);
        value->setText(QStringLiteral("50"));
        value->setFixedWidth(30);
        layout->addWidget(value);
        layout->addItem(new QSpacerItem(c.squeezingStretch ? 200 : 10, 10, QSizePolicy::Expanding,
            QSizePolicy::Minimum));
        FormKit::fitRow(row);
        EXPECT_EQ(caption->styleSheet() != style, c.shrinks) << qPrintable(caption->styleSheet());
        EXPECT_EQ(choice->styleSheet() != style, c.shrinks) << qPrintable(choice->styleSheet());
        EXPECT_EQ(value->styleSheet(), style); // of fixed width: not a caption to fit
        form.show();
        QCoreApplication::processEvents();
        for (QWidget *widget : { static_cast<QWidget *>(caption), static_cast<QWidget *>(choice) })
            EXPECT_GE(widget->width(), widget->sizeHint().width()) << qPrintable(widget->objectName());
        // Fitting again, as a language change does, keeps one size rule, not a growing sheet.
        const QString fitted = caption->styleSheet();
        FormKit::fitRow(row);
        EXPECT_EQ(caption->styleSheet(), fitted);
    }
}

// A row holds its captions in the room its layout really gives them: a stretch at the row's end
// gives all of its room up, one between two items keeps the row's widest fixed gap between them
// (as the layout shares the spare room among its stretches). Where the row shrinks its captions,
// each still gets its whole width and the stretched gap its fixed width.
TEST(FormKit, FitRowCountsTheRoomTheLayoutGives)
{
    const QString style = QStringLiteral("color:white;font-size:13px;");
    constexpr int kGap = 20;
    struct Case
    {
        const char *name;
        bool stretchBetween; // between the caption and the first choice
        bool stretchAtEnd;
        int slack; // the row's width beyond what its items ask at the form's size
        bool shrinks;
    };
    const Case cases[] = {
        { "stretch at the end, just room enough", false, true, 0, false },
        { "stretch at the end, a pixel short", false, true, -1, true },
        { "stretch between, room for the gap", true, false, kGap, false },
        { "stretch between, gap short", true, false, kGap / 2, true },
        { "stretches between and at the end share the gap", true, true, kGap, true },
        { "stretches between and at the end, room for both", true, true, 2 * kGap, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget form;
        auto *row = FormKit::make<QWidget>(&form, "row");
        auto *layout = FormKit::rowLayout(row, "layout");
        auto *caption = FormKit::label(row, "caption", {}, style);
        caption->setText(QStringLiteral("Caption of a row"));
        layout->addWidget(caption);
        if (c.stretchBetween)
            layout->addStretch(1);
        layout->addSpacing(kGap);
        auto *first = FormKit::make<QRadioButton>(row, "first", {}, style);
        first->setText(QStringLiteral("First choice (default)"));
        layout->addWidget(first);
        layout->addSpacing(kGap);
        auto *second = FormKit::make<QRadioButton>(row, "second", {}, style);
        second->setText(QStringLiteral("Second"));
        layout->addWidget(second);
        if (c.stretchAtEnd)
            layout->addStretch(1);
        // A stretch asks for no width: the layout's own ask is the items' and the fixed gaps'.
        row->setGeometry(0, 0, layout->sizeHint().width() + c.slack, 24);
        FormKit::fitRow(row);
        for (QWidget *widget : { static_cast<QWidget *>(caption), static_cast<QWidget *>(first),
                 static_cast<QWidget *>(second) }) {
            EXPECT_EQ(widget->styleSheet() != style, c.shrinks)
                << qPrintable(widget->objectName()) << " " << qPrintable(widget->styleSheet());
        }
        form.show();
        QCoreApplication::processEvents();
        for (QWidget *widget : { static_cast<QWidget *>(caption), static_cast<QWidget *>(first),
                 static_cast<QWidget *>(second) })
            EXPECT_GE(widget->width(), widget->sizeHint().width())
                << qPrintable(widget->objectName());
        EXPECT_GE(first->x() - caption->geometry().right() - 1, kGap);
        EXPECT_LE(second->geometry().right(), row->width() - 1);
    }
}

// A word-wrapped label keeps its sheet while its text wraps within its height, and gets text
// small enough to do so where it would not.
TEST(FormKit, FitWrappedShrinksOnlyATextTooTallForItsLabel)
{
    const QString style = QStringLiteral("color:white;font-size:13px;");
    struct Case
    {
        const char *text;
        bool shrinks;
    };
    const Case cases[] = {
        { "A note on one line", false },
        { "A note a little too long to stay on a single line of its label", true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        QWidget form;
        auto *label = FormKit::label(&form, "note", {}, style);
        label->setWordWrap(true);
        label->setMinimumSize(300, 24);
        label->setMaximumHeight(24);
        label->setText(QLatin1String(c.text));
        FormKit::fitWrapped(label);
        EXPECT_EQ(label->styleSheet() != style, c.shrinks) << qPrintable(label->styleSheet());
        label->ensurePolished();
        const QRect used = label->fontMetrics().boundingRect(
            QRect(0, 0, 300, 1000), Qt::TextWordWrap | label->alignment(), label->text());
        EXPECT_LE(used.height(), 24);
    }
}

// A wheel turned over a combo box, spin box or slider of a scrolling page scrolls the page and
// leaves the control's value (and the keyboard focus) alone, unless the control has the keyboard
// focus (the user chose to work in it). Each control keeps the focus policy Qt gives it, which
// for combo and spin boxes lets the wheel itself hand them the focus.
TEST(FormKit, WheelOverAControlScrollsThePageUnlessTheControlHasTheFocus)
{
    const struct
    {
        const char *what;
        std::function<QWidget *(QWidget *contents)> build;
        std::function<int(QWidget *)> value;
        bool wholePage; // through leaveWheelToPage, not for the one control
    } cases[] = {
        { "combo box",
            [](QWidget *contents) {
                auto *combo
                    = FormKit::make<QComboBox>(contents, "cbSetting", QRect(20, 40, 150, 26));
                combo->addItems({ "one", "two", "three" });
                return combo;
            },
            [](QWidget *w) { return static_cast<QComboBox *>(w)->currentIndex(); }, true },
        { "spin box",
            [](QWidget *contents) {
                auto *spin = FormKit::make<QSpinBox>(contents, "sbSetting", QRect(20, 40, 150, 26));
                spin->setRange(0, 10);
                spin->setValue(5);
                return spin;
            },
            [](QWidget *w) { return static_cast<QSpinBox *>(w)->value(); }, false },
        { "slider",
            [](QWidget *contents) {
                auto *slider
                    = FormKit::make<QSlider>(contents, "hsSetting", QRect(20, 40, 150, 26));
                slider->setOrientation(Qt::Horizontal);
                slider->setRange(0, 100);
                slider->setValue(50);
                return slider;
            },
            [](QWidget *w) { return static_cast<QSlider *>(w)->value(); }, false },
    };
    for (const auto &c : cases) {
        for (const bool focused : { false, true }) {
            SCOPED_TRACE(std::string(c.what) + (focused ? ", focused" : ", not focused"));
            QScrollArea page;
            page.resize(300, 200);
            auto *contents = new QWidget;
            contents->setMinimumSize(280, 1000);
            auto *edit = FormKit::make<QLineEdit>(contents, "edName", QRect(20, 5, 150, 26));
            QWidget *control = c.build(contents);
            page.setWidget(contents);
            if (c.wholePage)
                FormKit::leaveWheelToPage(&page);
            else
                FormKit::leaveWheelWhenUnfocused(control);
            page.show();
            // An active window, so that focus can move at all.
            page.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
            QWidget *worksIn = focused ? control : edit;
            worksIn->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return worksIn->hasFocus(); }));
            const int before = c.value(control);
            turnWheelDown(control);
            EXPECT_EQ(c.value(control) != before, focused);
            EXPECT_EQ(page.verticalScrollBar()->value() > 0, !focused);
            EXPECT_TRUE(worksIn->hasFocus()) << "the wheel moved the keyboard focus";
        }
    }
}
