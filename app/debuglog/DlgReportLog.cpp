// The device log list dialog.
#include "debuglog/DlgReportLog.h"
#include "ui/AccessibleNames.h"

#include "debuglog/LogRecorder.h"
#include "debuglog/WidgetReportLogCell.h"
#include "ui/ItemWidgetList.h"
#include "update/DialogFrame.h"
#include "update/UpdateStyle.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>

// Shows one row per log file of a device's folder and lets the user open or delete each file. The
// constructor has to create m_list before it calls initData(), which adds the rows. Each row
// signals back to eventDeleteLog() after a delete, and that slot empties the list and runs
// initData() again. No file list is kept between passes: the folder on disk is read afresh each
// time.
DlgReportLog::DlgReportLog(QWidget *parent, QString modelPrefix, QString logId)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_modelPrefix(std::move(modelPrefix))
    , m_logId(std::move(logId))
{
    setObjectName(QStringLiteral("DlgReportLog"));
    setFixedSize(655, 481);
    setWindowTitle(tr("Dialog"));
    setStyleSheet(QStringLiteral("QDialog#DlgReportLog{background-color:black;}"));

    const DialogFrame::TitleBar bar
        = DialogFrame::addTitleBar(this, tr("LAB_RECORD_ERROR_REPORT"), "btnQuit");
    QWidget *content = DialogFrame::addContent(this);
    m_list = new ItemWidgetList(content);
    m_list->setObjectName(QStringLiteral("listWidget"));
    m_list->setGeometry(41, 40, 566, 301);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setStyleSheet(QStringLiteral(
        "QListWidget{background:transparent;border:none;}"
        "QListWidget::item,QListWidget::item:hover{height:40px;background:rgb(53,54,54);}"
        "QScrollBar:vertical{width:5px;background:transparent;}"
        "QScrollBar::handle:vertical{background:rgba(255,255,255,180);}"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"));
    auto *close = new QPushButton(tr("LAB_CLOSE"), content);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setGeometry(519, 377, 80, 24);
    close->setFocusPolicy(Qt::NoFocus);
    close->setStyleSheet(QString::fromLatin1(UpdateStyle::kBlackButton)
        + QStringLiteral("QPushButton{color:white;}"));

    connect(bar.close, &QPushButton::clicked, this, &QDialog::close);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    initData();
    AccessibleNames::refresh(this);
}

DlgReportLog::~DlgReportLog() = default;

QString DlgReportLog::getLogFolderName()
{
    if (m_modelPrefix.isEmpty() || m_logId.isEmpty())
        return QString();
    // Keep this pattern equal to the one in LogRecorder::folderPath(), or the dialog looks in a
    // folder the recorder does not write to. With "NevornG2" and "ttyUSB0" the result is
    // "NevornG2_ttyUSB0".
    const QString name = QStringLiteral("%1_%2").arg(m_modelPrefix, m_logId);
    // The port name comes from the system; it must stay one folder below the data folder.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QString();
    return name;
}

// Only appends rows, so the list has to be empty on entry; a second call without clear() would
// show each file twice.
void DlgReportLog::initData()
{
    const QString name = getLogFolderName();
    if (name.isEmpty())
        return;
    // A folder that does not exist yet gives an empty file list, and the dialog then shows no
    // rows.
    const QDir folder(QDir(debuglog::LogRecorder::baseFolder()).filePath(name));
    // The names carry the recording's start time, so name order is creation order.
    const QStringList logs = folder.entryList(
        { QStringLiteral("*.log") }, QDir::Files, QDir::Name | QDir::IgnoreCase | QDir::Reversed);
    for (const QString &log : logs) {
        auto *cell = new WidgetReportLogCell(this);
        connect(cell, &WidgetReportLogCell::notifyDeleteLog, this, &DlgReportLog::eventDeleteLog,
            Qt::QueuedConnection);
        cell->setupReport(log, folder.filePath(log));
        auto *item = new QListWidgetItem();
        item->setSizeHint(QSize(566, 40));
        m_list->addItem(item);
        // The item must already be in the list here. The list takes ownership of the cell, so
        // clear() removes the cells along with their items.
        m_list->setItemWidget(item, cell);
    }
}

void DlgReportLog::eventDeleteLog()
{
    // Queued: the row that asked is deleted here, after its click handler has returned.
    m_list->clear();
    // Reading the folder again brings back a row whose file could not be deleted.
    initData();
}
