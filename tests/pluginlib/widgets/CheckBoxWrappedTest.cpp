// Word-wrapped check box: the text toggles the box and wraps with the width.
#include "pluginlib/CheckBoxWrapped.h"

#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using Corvane::CheckBoxWrapped;
using Corvane::CheckBoxWrappedLabel;

TEST(CheckBoxWrappedTest, ClickingTextOrIndicatorToggles)
{
    CheckBoxWrapped box("Send anonymous usage statistics");
    box.resize(300, 40);
    box.show();
    // The label gets its final size from the layout, so click positions are computed only once the
    // window is showing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    auto *label = box.findChild<CheckBoxWrappedLabel *>();
    ASSERT_NE(label, nullptr);
    QSignalSpy toggled(&box, &QCheckBox::toggled);

    // The click lands 5 pixels inside the label's right edge, so the label's far end has to react
    // as well.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(label->width() - 5, label->height() / 2));
    EXPECT_TRUE(box.isChecked());
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(label->width() - 5, label->height() / 2));
    EXPECT_FALSE(box.isChecked());
    // Exactly two signals for two clicks shows that no click toggles the box twice.
    EXPECT_EQ(toggled.size(), 2);

    box.click();
    EXPECT_TRUE(box.isChecked());
}

TEST(CheckBoxWrappedTest, TextLivesInLabelAndWraps)
{
    CheckBoxWrapped box;
    box.setText("A long consent text that certainly needs more than one line when narrow");
    // The qualified call reads the base class's own text, which must stay empty or the check box
    // would draw the text beside the label.
    EXPECT_EQ(box.QCheckBox::text(), "");
    EXPECT_TRUE(box.text().startsWith("A long"));
    EXPECT_TRUE(box.isWordWrap());

    box.resize(600, 40);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const int wide = box.sizeHint().height();
    box.resize(90, 40);
    // Pending layout events must be handled before the height at 90 pixels is compared with the
    // one at 600.
    QCoreApplication::processEvents();
    EXPECT_GT(box.sizeHint().height(), wide);

    box.setWordWrap(false);
    EXPECT_FALSE(box.isWordWrap());
}
