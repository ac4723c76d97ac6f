// What a screen reader is told of labels and frames: what the toolkit tells of them (the text a
// label shows, a picture, the field it is the buddy of), and nothing of one of no width or height;
// and of a slider's value, in the units a form shows it in.
#include "ui/AccessibleNames.h"

#include <QAccessible>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSlider>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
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
