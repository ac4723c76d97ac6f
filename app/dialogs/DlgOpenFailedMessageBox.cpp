// The box for a link or file the desktop did not open.
#include "dialogs/DlgOpenFailedMessageBox.h"

#include "dialogs/BoxRows.h"
#include "ui/AccessibleNames.h"
#include "ui/FormKit.h"

#include <QLabel>

namespace {
// Below the sentence, in the room the message leaves above the button.
const QRect kTarget { 34, 82, 308, 66 };
constexpr char kTargetStyle[] = "color:rgb(255,255,255);background:#00000000;font-size:13px;";
} // namespace

DlgOpenFailedMessageBox::DlgOpenFailedMessageBox(QWidget *parent)
    : MessageBoxFrame(BoxRows::openFailed(), parent)
{
    m_target = addLabel(
        contentArea(), "lblTarget", kTarget, kTargetStyle, Qt::AlignLeft | Qt::AlignTop, true);
    // Plain text: an address or a file name is shown as it is, never read as markup.
    m_target->setTextFormat(Qt::PlainText);
    m_target->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_target->setCursor(Qt::IBeamCursor);
    finishFrame();
}

void DlgOpenFailedMessageBox::showLinkFailed(const QString &address)
{
    fill("LAB_OPEN_LINK_FAILED", address);
}

void DlgOpenFailedMessageBox::showFileFailed(const QString &path)
{
    fill("LAB_OPEN_FILE_FAILED", path);
}

void DlgOpenFailedMessageBox::showRevealFailed(const QString &path)
{
    fill("LAB_SHOW_FILE_FAILED", path);
}

void DlgOpenFailedMessageBox::fill(const char *messageKey, const QString &target)
{
    messageLabel()->setText(text(messageKey));
    FormKit::fitWrapped(messageLabel());
    m_target->setText(target);
    AccessibleNames::refresh(this);
}
