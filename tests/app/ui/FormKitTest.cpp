// The form kit's rules that the fixed forms rely on: which geometry places a child, and which
// children stay out of the keyboard focus chain.
#include "ui/FormKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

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
