// The rules by which a form's controls get the names a screen reader announces.
#include "ui/AccessibleNames.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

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

// What a screen reader hears is asked of the toolkit's accessibility interface, the way a
// reader asks: a name set at the form's last refresh must not outlive the caption it came from.
QString heard(QWidget *w)
{
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(w);
    return reader ? reader->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

TEST(AccessibleNames, AReaderHearsWhatIsShownAndNothingThatIsNot)
{
    AccessibleNames::install();
    // A frameless box in the shape of the first-start consent box: its window title is never
    // seen, the title drawn in its title bar is.
    QDialog box(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    box.resize(600, 400);
    box.setWindowTitle(QStringLiteral("Information"));
    auto *titleBar = add<QWidget>(&box, "widgetTitleBar", { 2, 2, 596, 28 });
    add<QLabel>(titleBar, "labelTitle", { 0, 0, 596, 28 })
        ->setText(QStringLiteral("Welcome to Tavrin"));
    // A check box whose caption is blanks, with a "1" far beyond its right edge, lying over
    // the label that shows its text.
    auto *agreeRow = add<QWidget>(&box, "widget_2", { 33, 48, 209, 92 });
    add<QLabel>(agreeRow, "label_3", { 40, 0, 169, 92 })
        ->setText(QStringLiteral("Agree to share anonymous usage data."));
    auto *agree = add<QCheckBox>(agreeRow, "cbAgree", { 6, 0, 203, 92 });
    agree->setText(QString(84, QLatin1Char(' ')) + QLatin1Char('\n') + QString(62, QLatin1Char(' '))
        + QLatin1Char('\n') + QString(153, QLatin1Char(' ')) + QStringLiteral("1\n"));
    // Page-bar buttons whose captions are padded or broken over two lines.
    auto *padded = add<QPushButton>(&box, "btnDeviceInfo", { 250, 40, 160, 40 });
    padded->setText(QStringLiteral("      Device Info"));
    auto *twoLines = add<QPushButton>(&box, "btnMicrophone", { 250, 90, 160, 40 });
    twoLines->setText(QStringLiteral("Microphone\nSettings"));
    // Two radios under a row caption, with a tool tip; a retranslation empties their captions
    // and sets them again after the form's refresh.
    auto *row = add<QWidget>(&box, "widgetHDCPSetting", { 0, 150, 560, 24 });
    auto *rowLayout = new QHBoxLayout(row);
    auto *caption = add<QLabel>(row, "label_3");
    caption->setText(QStringLiteral("HDCP Detection"));
    rowLayout->addWidget(caption);
    auto *on = add<QRadioButton>(row, "rbHDCPOn");
    auto *off = add<QRadioButton>(row, "rbHDCPOff");
    on->setToolTip(QStringLiteral("Protected sources need it on"));
    rowLayout->addWidget(on);
    rowLayout->addWidget(off);
    // A radio squeezed narrower than its indicator (a row not laid out yet, or a busy start):
    // its caption still names it.
    auto *squeezed = add<QRadioButton>(&box, "rbVRROn", { 0, 180, 12, 20 });
    squeezed->setText(QStringLiteral("Enable"));
    // The file buttons of an EDID form without file functions have no height; the section
    // marker is a button that only paints its picture.
    auto *panel = add<QWidget>(&box, "widgetDeviceEdid", { 0, 190, 276, 200 });
    auto *import = add<QPushButton>(panel, "btnEDIDImport");
    import->setGeometry(12, 148, 80, 0);
    import->setText(QStringLiteral("Import"));
    auto *restore = add<QPushButton>(panel, "btnEDIDDefault", { 184, 148, 80, 24 });
    restore->setText(QStringLiteral("Restore Defaults"));
    QObject::connect(restore, &QPushButton::clicked, [] {});
    auto *marker = add<QPushButton>(panel, "btnEDIDArrow", { 0, 4, 24, 24 });
    add<QLabel>(panel, "label_12", { 24, 4, 250, 24 })
        ->setText(QStringLiteral("Active Extended Resolutions"));

    AccessibleNames::refresh(&box);
    on->setText(QStringLiteral("Enable"));
    off->setText(QStringLiteral("Disable"));
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));

    const struct
    {
        QWidget *widget;
        const char *name;
    } cases[] = {
        { &box, "Welcome to Tavrin" },
        { agree, "Agree to share anonymous usage data." },
        { padded, "Device Info" },
        { twoLines, "Microphone Settings" },
        { on, "Enable" },
        { off, "Disable" },
        { squeezed, "Enable" },
        { restore, "Restore Defaults" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(heard(c.widget).toStdString(), c.name);
    EXPECT_EQ(box.accessibleName().toStdString(), "Welcome to Tavrin");
    EXPECT_EQ(agree->accessibleName().toStdString(), "Agree to share anonymous usage data.");

    // A caption changed later (another source picked) is heard at once.
    on->setText(QStringLiteral("Enable (suggested)"));
    EXPECT_EQ(heard(on).toStdString(), "Enable (suggested)");

    // Shown but of no height: not announced. Its sized neighbour is.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(import)->state().invisible);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(restore)->state().invisible);

    // The marker is a picture without a name, until something listens to it.
    QAccessibleInterface *markerReader = QAccessible::queryAccessibleInterface(marker);
    EXPECT_EQ(markerReader->role(), QAccessible::Graphic);
    EXPECT_TRUE(markerReader->text(QAccessible::Name).isEmpty());
    EXPECT_TRUE(markerReader->actionInterface()->actionNames().isEmpty());
    QObject::connect(marker, &QPushButton::clicked, [] {});
    EXPECT_EQ(markerReader->role(), QAccessible::PushButton);
}

} // namespace
