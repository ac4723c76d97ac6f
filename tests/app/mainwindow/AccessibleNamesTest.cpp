// The rules by which a form's controls get the names a screen reader announces.
#include "ui/AccessibleNames.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

namespace {

template <class W> W *add(QWidget *parent, const char *name = "", const QRect &geometry = {})
{
    auto *w = new W(parent);
    w->setObjectName(QLatin1String(name));
    if (geometry.isValid())
        w->setGeometry(geometry);
    return w;
}

TEST(AccessibleNames, EachControlIsNamedByWhatIsReadBesideIt)
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Dialog"));
    auto *title = add<QLabel>(&dialog, "labelTitle", { 0, 0, 300, 24 });
    title->setText(QStringLiteral("HDMI Compatibility"));
    auto *close = add<QPushButton>(&dialog, "btnClose", { 300, 0, 24, 24 });
    auto *info = add<QPushButton>(&dialog, "btnHdcpInfo", { 330, 0, 24, 24 });
    info->setToolTip(QStringLiteral("<b>About</b> HDCP"));
    auto *blanks = add<QCheckBox>(&dialog, "cbAgree", { 0, 30, 300, 24 });
    blanks->setText(QStringLiteral("      Agree"));
    auto *sectionTitle = add<QWidget>(&dialog, "widgetHdcpTitle", { 0, 60, 300, 24 });
    add<QLabel>(sectionTitle, "label_18")->setText(QStringLiteral("HDCP"));
    auto *body = add<QWidget>(&dialog, "widgetHdcp", { 0, 84, 300, 60 });
    auto *collapse = add<QCheckBox>(body, "ckbExpandHdcp", { 270, 0, 24, 24 });
    add<QLabel>(body, "lblHue", { 0, 30, 100, 24 })->setText(QStringLiteral("Hue"));
    auto *slider = add<QSlider>(body, "sliderHue", { 110, 30, 150, 24 });
    auto *row = add<QWidget>(&dialog, "widgetName", { 0, 150, 300, 24 });
    auto *layout = new QHBoxLayout(row);
    auto *caption = add<QLabel>(row);
    caption->setText(QStringLiteral("Name"));
    layout->addWidget(caption);
    auto *field = add<QLineEdit>(row, "edName");
    layout->addWidget(field);
    auto *own = add<QPushButton>(&dialog, "btnOwn", { 0, 180, 24, 24 });
    own->setAccessibleName(QStringLiteral("Given by the form"));

    AccessibleNames::refresh(&dialog);
    const struct
    {
        QWidget *widget;
        const char *name;
    } cases[] = {
        { &dialog, "HDMI Compatibility" },
        { close, "LAB_CLOSE" }, // no translator in this test: the key itself
        { info, "About HDCP" },
        { blanks, "Agree" },
        { collapse, "HDCP" },
        { slider, "Hue" },
        { field, "Name" },
        { own, "Given by the form" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.widget->accessibleName(), QLatin1String(c.name)) << c.name;

    // A language change re-derives the names; the form's own stays.
    info->setToolTip(QStringLiteral("Über HDCP"));
    caption->setText(QStringLiteral("Gerätename"));
    dialog.setWindowTitle(QStringLiteral("HDMI-Kompatibilität"));
    AccessibleNames::refresh(&dialog);
    EXPECT_EQ(info->accessibleName(), QStringLiteral("Über HDCP"));
    EXPECT_EQ(field->accessibleName(), QStringLiteral("Gerätename"));
    EXPECT_EQ(dialog.accessibleName(), QStringLiteral("HDMI-Kompatibilität"));
    EXPECT_EQ(own->accessibleName(), QStringLiteral("Given by the form"));
}

} // namespace
