// A device log row: opens the file with the desktop's viewer or deletes it.
#include "debuglog/WidgetReportLogCell.h"

#include "dialogs/DesktopOpen.h"
#include "update/UpdateStyle.h"

#include <QDebug>
#include <QFile>
#include <QLabel>
#include <QPushButton>

// Lays out one row of fixed size with an icon, a file name and two buttons, one opening the file
// and one deleting it. Both click handlers read m_filePath at the time of the click, so
// setupReport() may follow construction but has to run before the row is used. The row does not
// remove itself after a delete: it emits notifyDeleteLog() and leaves the rebuild to the list's
// owner.
WidgetReportLogCell::WidgetReportLogCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WidgetReportLogCell"));
    resize(566, 40);
    setWindowTitle(tr("Form"));

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("imgReport"));
    image->setGeometry(8, 8, 24, 24);
    image->setFixedSize(24, 24);
    image->setStyleSheet(QStringLiteral(
        "background:transparent;background-image:url(:/images/ic_error_report_n.svg);"));
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("lblReportName"));
    m_name->setGeometry(40, 11, 336, 18);
    m_name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_name->setWordWrap(true);
    m_name->setStyleSheet(UpdateStyle::kText);

    auto *check = new QPushButton(tr("LAB_BTN_CHECK"), this);
    check->setObjectName(QStringLiteral("btnCheck"));
    check->setGeometry(386, 8, 80, 24);
    auto *remove = new QPushButton(tr("LAB_DELETE"), this);
    remove->setObjectName(QStringLiteral("btnDelete"));
    remove->setGeometry(477, 8, 80, 24);
    for (QPushButton *button : { check, remove }) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(UpdateStyle::kBlackButton);
    }

    connect(check, &QPushButton::clicked, this,
        [this]() { (void)DesktopOpen::openFile(m_filePath, this); });
    connect(remove, &QPushButton::clicked, this, [this]() {
        // A failure is only logged and the signal still goes out, so a row whose file was already
        // gone also disappears at the reload.
        if (!QFile::remove(m_filePath))
            qWarning() << "[WidgetReportLogCell] cannot delete" << m_filePath;
        emit notifyDeleteLog();
    });
}

WidgetReportLogCell::~WidgetReportLogCell() = default;

// The name is only displayed; the buttons act on the path.
void WidgetReportLogCell::setupReport(QString name, QString path)
{
    m_name->setText(name);
    m_filePath = path;
}
