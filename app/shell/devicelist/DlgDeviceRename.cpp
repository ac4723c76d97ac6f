// Rename dialog of a device list entry: a frameless box with a four-character suffix field.
#include "shell/devicelist/DlgDeviceRename.h"
#include "ui/AccessibleNames.h"

#include "ui/FormKit.h"
#include "ui/Palette.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace {

// Lays out a fixed-size box by hand and lets the user edit only the ending of a device name, with
// the model shown beside it. The constructor builds the widgets, fills in the translated texts and
// ties the OK button to the field being non-empty. setupDeviceInfo then loads one device's model
// and current suffix, and accepting sends the field's text out by signal. The dialog keeps no copy
// of the name: the field is the only place it lives.
constexpr int kSuffixLength = 4;
constexpr int kRowHeight = 32;

const char *const kRowLabelStyle
    = "color:rgba(255,255,255,180);background:#00000000;font-size:14px;";
const char *const kEditStyle
    = "QLineEdit{background:transparent;color:rgb(255,255,255);font-size:14px;"
      "border:1px solid gray;padding-left:3px;}"
      "QLineEdit:hover{border:1px solid #5c9ded;}"
      "QLineEdit:focus{border:1px solid #0078d7;}";
const char *const kButtonStyle
    = "QPushButton{border-image:url(:/images/component_btn_black_small_c.png);"
      "color:rgba(255,255,255,180);font-size:13px;border:none;}"
      "QPushButton:hover{border-image:url(:/images/component_btn_black_small_m.png);}"
      "QPushButton:pressed{border-image:url(:/images/component_btn_black_small_c.png);}"
      "QPushButton:disabled{border-image:url(:/images/component_btn_black_small_d.png);}";

QLabel *rowLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedHeight(kRowHeight);
    label->setStyleSheet(QLatin1String(kRowLabelStyle));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// The geometry is relative to the parent. Without a focus policy, clicking a button or pressing
// Tab does not take the keyboard focus from the name field.
QPushButton *button(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(QLatin1String(kButtonStyle));
    return b;
}

} // namespace

DlgDeviceRename::DlgDeviceRename(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    // Must run first: retranslateUi and the connections below dereference the widgets it creates.
    setupUi();
    retranslateUi();
    // Only emptiness is tested, so a suffix of blanks also enables OK.
    connect(m_edDeviceName, &QLineEdit::textChanged, this,
        [this](const QString &text) { m_btnOk->setEnabled(!text.isEmpty()); });
    connect(m_btnOk, &QPushButton::clicked, this, [this] {
        // Closed first: what the new name leads to (the replug tutorial) opens over the window,
        // not over a dialog on its way out.
        done(QDialog::Accepted);
        // done() hides the dialog but leaves the field's text intact, so it can still be read
        // here. Under exec() the signal goes out before exec() returns, because done() only asks
        // the nested event loop to end.
        emit notifyNewDeviceName(m_edDeviceName->text());
    });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    // The field was already empty when the connection was made, so no textChanged has set the
    // button's state yet.
    m_btnOk->setEnabled(false);
    m_edDeviceName->setFocus();
}

void DlgDeviceRename::setupUi()
{
    setObjectName(QStringLiteral("DlgDeviceRename"));
    // The parts below depend on this size: a 2-pixel margin leaves 360 - 4 = 356 by 221 - 4 = 217.
    // The title bar takes 28 of that height, so the content starts at 2 + 28 = 30 and gets 217 -
    // 28 = 189. Change them together.
    setFixedSize(360, 221);

    // Created bottom first, so the stacking order is background, content, title bar.
    auto *background = new QLabel(this);
    background->setObjectName(QStringLiteral("background"));
    background->setGeometry(2, 2, 356, 217);
    background->setStyleSheet(QStringLiteral("background-color:rgb(53,54,54);"));

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("widgetContent"));
    content->setGeometry(2, 30, 356, 189);
    content->setStyleSheet(QStringLiteral("background:#00000000;"));

    auto *titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("widgetTitleBar"));
    titleBar->setGeometry(2, 2, 356, 28);
    titleBar->setStyleSheet(QStringLiteral("background:#00000000;"));

    auto *icon = new QLabel(titleBar);
    icon->setObjectName(QStringLiteral("imgTitleIcon"));
    icon->setGeometry(8, 2, 24, 24);
    icon->setScaledContents(true);
    FormKit::setPicture(icon, QStringLiteral(":/images/component_pic_warning.png"));

    m_lblTitle = new QLabel(titleBar);
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    m_lblTitle->setGeometry(36, 2, 284, 24);
    m_lblTitle->setStyleSheet(QStringLiteral("color:rgba(255,255,255,180);\nfont-size:14px;"));
    m_lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto *line = new QFrame(titleBar);
    line->setObjectName(QStringLiteral("line"));
    // The last pixel row of the 28-pixel title bar, so the rule touches the content below.
    line->setGeometry(0, 27, 356, 1);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setStyleSheet(QLatin1String(Palette::kAccentRule));

    auto *renameRow = new QWidget(content);
    renameRow->setObjectName(QStringLiteral("widgetRename"));
    renameRow->setGeometry(36, 50, 280, 42);
    auto *layout = new QHBoxLayout(renameRow);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(4);
    layout->setContentsMargins(0, 0, 0, 0);

    m_lblDeviceType = rowLabel(renameRow, "lblDeviceType");
    // Lets a long model name break within the row instead of demanding the width of a single line.
    m_lblDeviceType->setWordWrap(true);
    QLabel *dash = rowLabel(renameRow, "lblDash");
    dash->setText(QStringLiteral("-"));
    m_edDeviceName = new QLineEdit(renameRow);
    m_edDeviceName->setObjectName(QStringLiteral("edDeviceName"));
    m_edDeviceName->setFixedHeight(kRowHeight);
    // The limit also cuts text set by code: a suffix "AB12C" would be kept as "AB12".
    m_edDeviceName->setMaxLength(kSuffixLength);
    m_edDeviceName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_edDeviceName->setFocusPolicy(Qt::ClickFocus);
    m_edDeviceName->setStyleSheet(QLatin1String(kEditStyle));
    layout->addWidget(m_lblDeviceType);
    layout->addWidget(dash);
    layout->addWidget(m_edDeviceName);

    // Coordinates are within the content area: OK ends at 178 + 80 = 258, and Cancel follows 10
    // pixels on and ends at 348, 8 short of the right edge.
    m_btnOk = button(content, "btnOk", QRect(178, 156, 80, 24));
    m_btnCancel = button(content, "btnCancel", QRect(268, 156, 80, 24));
}

void DlgDeviceRename::retranslateUi()
{
    setWindowTitle(tr("LAB_RENAME"));
    m_lblTitle->setText(tr("LAB_RENAME"));
    m_edDeviceName->setPlaceholderText(tr("LAB_UP_TO_CHARACTERS"));
    // The field holds the new name's ending after the model and the dash beside it.
    m_edDeviceName->setAccessibleName(tr("LAB_RENAME"));
    // Discards whatever was typed, so a caller must set the suffix after this method, not before.
    // Clearing a filled field also disables OK through textChanged.
    m_edDeviceName->clear();
    m_btnOk->setText(tr("LAB_OK"));
    m_btnCancel->setText(tr("LAB_BTN_CANCEL"));
    AccessibleNames::refresh(this);
}

void DlgDeviceRename::setupDeviceInfo(QString modelText, QString suffix)
{
    // Comes before the suffix is set, since it empties the field.
    retranslateUi();
    m_lblDeviceType->setText(modelText);
    m_edDeviceName->setText(suffix);
    // Reads the field rather than the argument, so the state matches the text actually kept. An
    // empty suffix changes nothing after the clear and emits no textChanged.
    m_btnOk->setEnabled(!m_edDeviceName->text().isEmpty());
}
