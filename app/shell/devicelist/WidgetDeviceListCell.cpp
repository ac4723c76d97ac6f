// Device list entry with picture, model text, device name and the rename button.
#include "shell/devicelist/WidgetDeviceListCell.h"

#include "services/sysinfo/SystemCountryCode.h"
#include "shell/devicelist/DlgDeviceRename.h"
#include "ui/FormKit.h"
#include "ui/ModalBox.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

// setStyleSheet() replaces a label's whole sheet, so both variants repeat the background and the
// font size and differ only in the text colour.
const char *const kSelectedTextStyle = "background-color:none;\ncolor:rgb(255,255,255);\n"
                                       "font-size:12px;";
const char *const kUnselectedTextStyle = "background-color:none;\ncolor:rgb(90,90,90);\n"
                                         "font-size:12px;";
const char *const kTooltipStyle = "QToolTip{background-color:rgb(38,38,38);"
                                  "color:rgba(153,153,153,1);font-size:13px;"
                                  "border:1px solid #999999;padding:4px;}";

// Any of the state pictures may be given, as only the shared base and the extension are used.
// ":/images/component_btn_edit_n.svg" is cut at its last underscore to
// ":/images/component_btn_edit" and gives ".svg" as extension. The file name therefore has to end
// in an underscore and a state letter.
QPushButton *iconButton(
    QWidget *parent, const char *name, const QString &picture, const QRect &geometry)
{
    // The four states share one base name: <base>_n, _m (hover), _c (pressed), _d (disabled).
    const QString base = picture.left(picture.lastIndexOf(QLatin1Char('_')));
    const QString ext = picture.mid(picture.lastIndexOf(QLatin1Char('.')));
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("QPushButton{border-image:url(%1_n%2);border:none;}"
                                         "QPushButton:hover{border-image:url(%1_m%2);}"
                                         "QPushButton:pressed{border-image:url(%1_c%2);}"
                                         "QPushButton:disabled{border-image:url(%1_d%2);}")
                              .arg(base, ext)
        + QLatin1String(kTooltipStyle));
    return button;
}

} // namespace

// The cell owns its labels, buttons and rename dialog as child widgets. The texts, the dialog and
// m_renameAllowed have to be in place before isDeviceSelected() and the click connection at the
// end.
WidgetDeviceListCell::WidgetDeviceListCell(QWidget *parent, QString selectedPicture,
    QString unselectedPicture, QString modelText, QString nameText, bool selected)
    : QWidget(parent)
    , m_selectedPicture(std::move(selectedPicture))
    , m_unselectedPicture(std::move(unselectedPicture))
    , m_modelText(std::move(modelText))
{
    setObjectName(QStringLiteral("WidgetDeviceListCell"));
    setFixedSize(265, 75);
    // A sheet without a selector also applies to child widgets, so the labels and the tool tips
    // set backgrounds of their own.
    setStyleSheet(QStringLiteral("background-color:rgb(0,0,0)"));

    m_imgDevice = new QLabel(this);
    m_imgDevice->setObjectName(QStringLiteral("imgDevice"));
    m_imgDevice->setGeometry(0, 0, 103, 75);
    m_imgDevice->setStyleSheet(QStringLiteral("background-color:none;"));

    m_lblDeviceType = new QLabel(this);
    m_lblDeviceType->setObjectName(QStringLiteral("lblDeviceType"));
    m_lblDeviceType->setGeometry(110, 12, 155, 24);
    m_lblDeviceType->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_lblDeviceName = new QLabel(this);
    m_lblDeviceName->setObjectName(QStringLiteral("lblDeviceName"));
    m_lblDeviceName->setGeometry(110, 32, 107, 36);
    m_lblDeviceName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblDeviceName->setWordWrap(true);

    // The delete button is hidden and the edit button takes its place at the right edge.
    m_btnEditDeviceName = iconButton(this, "btnEditDeviceName",
        QStringLiteral(":/images/component_btn_edit_n.svg"), QRect(241, 28, 24, 24));
    m_btnDeleteDevice = iconButton(this, "btndDeleteDevice",
        QStringLiteral(":/images/icon_uninstall_n.png"), QRect(241, 28, 24, 24));
    m_btnDeleteDevice->hide();

    m_lblDeviceType->setText(m_modelText);
    m_lblDeviceName->setText(nameText);
    retranslateUi();

    m_renameDialog = new DlgDeviceRename(this);
    connect(
        m_renameDialog, &DlgDeviceRename::notifyNewDeviceName, this, [this](const QString &suffix) {
            // The old name is saved before the label changes. The list handles the signal
            // directly, so on a refusal revertDeviceName() has already run when the emit returns.
            m_previousName = m_lblDeviceName->text();
            m_lblDeviceName->setText(m_modelText + QLatin1Char('-') + suffix);
            emit notifyDeviceNameChanged(suffix);
        });

    // Device names with a suffix are offered only where the suffix is shown by the system.
    m_renameAllowed = getSystemCountryCode() == QLatin1String("cn");
    // Reads m_renameAllowed to show or hide the edit button, so it must come after the assignment
    // above.
    isDeviceSelected(selected);
    connect(
        m_btnEditDeviceName, &QPushButton::clicked, this, &WidgetDeviceListCell::openRenameDialog);
}

void WidgetDeviceListCell::retranslateUi()
{
    // A screen reader names both buttons by their tool tips, so these follow the language too.
    m_btnEditDeviceName->setToolTip(tr("LAB_RENAME"));
    m_btnDeleteDevice->setToolTip(tr("LAB_DELETE_CACHED"));
}

// Sets the state, although the name reads like a query. On an unselected cell the edit button
// stays visible where renaming is allowed, but it is disabled, so only the selected device can be
// renamed.
void WidgetDeviceListCell::isDeviceSelected(bool selected)
{
    FormKit::setPicture(m_imgDevice, selected ? m_selectedPicture : m_unselectedPicture);
    const QString style = QLatin1String(selected ? kSelectedTextStyle : kUnselectedTextStyle);
    m_lblDeviceType->setStyleSheet(style);
    m_lblDeviceName->setStyleSheet(style);
    m_btnEditDeviceName->setVisible(m_renameAllowed);
    m_btnEditDeviceName->setEnabled(selected);
    m_btnDeleteDevice->setEnabled(selected);
    m_btnDeleteDevice->hide();
}

void WidgetDeviceListCell::revertDeviceName()
{
    // m_previousName is null until the first rename is submitted; a call before that leaves the
    // label as it is.
    if (!m_previousName.isNull())
        m_lblDeviceName->setText(m_previousName);
}

void WidgetDeviceListCell::openRenameDialog()
{
    const QString modelText = m_lblDeviceType->text();
    const QString name = m_lblDeviceName->text();
    // Removes the number the list adds to tell equal models apart: "AB_1" becomes "AB", and a text
    // without an underscore is used whole.
    const int underscore = modelText.indexOf(QLatin1Char('_'));
    const QString prefix = underscore < 0 ? modelText : modelText.left(underscore);
    QString suffix;
    // A name without the model prefix and a hyphen has no suffix to offer, and the box starts
    // empty.
    if (name.contains(prefix + QLatin1Char('-'))) {
        const int first = name.indexOf(QLatin1Char('-'));
        const int next = name.indexOf(QLatin1Char('-'), first + 1);
        // Takes the text after the first hyphen, up to the next one if there is one. For "AB-door"
        // `next` is -1 and mid() runs to the end, giving "door"; for "AB-d-2" the hyphens are at 2
        // and 4, the length is 1, and the result is "d".
        suffix = name.mid(first + 1, next < 0 ? -1 : next - first - 1);
    }
    // The dialog is reused, so its texts and the suffix are set anew before each showing.
    m_renameDialog->setupDeviceInfo(prefix, suffix);
    m_renameDialog->activateWindow();
    m_renameDialog->raise();
    // The cell may go with its device while the dialog is open; nothing follows here.
    (void)runModal(m_renameDialog, this);
}
