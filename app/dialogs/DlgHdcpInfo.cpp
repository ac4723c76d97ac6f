// The HDCP help popup.
#include "dialogs/DlgHdcpInfo.h"
#include "ui/AccessibleNames.h"

#include "dialogs/InfoPopupStyle.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Stacks two labels and an expanding spacer in a layout, then drives the popup's life from an
// event filter the dialog installs on itself. Show cuts the spare height away, and Leave closes
// the popup. updateTranslate() fills the labels, so it can run only once both exist.
constexpr char kFirst[] = "color:rgba(153, 153, 153, 1);font-size:13px;padding-left:10px;"
                          "padding-right:10px;padding-top:10px;border:0px;";
constexpr char kSecond[] = "color:rgba(153, 153, 153, 1);font-size:13px;padding-left:10px;"
                           "padding-right:10px;padding-bottom:10px;border:0px;";
} // namespace

DlgHdcpInfo::DlgHdcpInfo(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("DlgHdcpInfo"));
    resize(495, 260);
    // The sheet has no selector, so its border reaches child widgets too; the label styles cancel
    // it with border:0px.
    setStyleSheet(QString::fromLatin1(InfoPopupStyle::kWindow));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    const Qt::Alignment top = Qt::AlignLeft | Qt::AlignTop;
    m_first = InfoPopupStyle::addText(this, "lblInfo", {}, kFirst, top);
    m_second = InfoPopupStyle::addText(this, "lblInfo_2", {}, kSecond, top);
    layout->addWidget(m_first);
    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    layout->addWidget(m_second);
    // The layout owns the spacer; the pointer is kept to read its height. Expanding lets it shrink
    // below its 40 hint, even to 0.
    m_bottomSpace = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    layout->addItem(m_bottomSpace);
    updateTranslate();
    // Must follow updateTranslate(), which sets the title itself.
    setWindowTitle(tr("LAB_INFO"));
    installEventFilter(this);
}

void DlgHdcpInfo::updateTranslate()
{
    setWindowTitle(tr("Dialog"));
    m_first->setText(tr("LAB_HDCP_FUNCTION_INFO"));
    m_second->setText(tr("LAB_HDCP_FUNCTION_INFO_DETAIL"));
    AccessibleNames::refresh(this);
}

bool DlgHdcpInfo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        if (event->type() == QEvent::Show) {
            // The layout has placed its items by now: what the bottom spacer holds is the room
            // left under the text, which the popup gives up.
            resize(width(), height() - m_bottomSpace->geometry().height());
        } else if (event->type() == QEvent::Leave) {
            // Moving onto a label is no Leave for the dialog, so reading the text keeps it open.
            close();
        }
    }
    return QDialog::eventFilter(watched, event);
}
