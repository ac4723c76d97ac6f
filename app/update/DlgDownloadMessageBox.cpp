// The download dialog: progress, retry, and handing the finished file to the user.
#include "update/DlgDownloadMessageBox.h"

#include "dialogs/DesktopOpen.h"
#include "services/analytics/DelegateGoogleAnalyticsV4.h"
#include "services/sysinfo/SystemCountryCode.h"
#include "ui/Palette.h"
#include "update/DialogFrame.h"
#include "update/DownloadManager.h"
#include "update/UpdateStyle.h"
#include "wybplatform/Delays.h"

#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

namespace {

// Runs one download from the moment the dialog is constructed and then offers the file to the
// user. The constructor picks the address and the file path, and either goes straight to the
// finished state or starts a DownloadManager, whose signals drive the labels, the bar and the
// retry button. The finished flag decides what the lower button does: before it is set the button
// cancels, after it the button reveals the file. The dialog ends with result 1 after a reveal and
// with 0 when it is cancelled or closed.
constexpr int kCloseAfterInstallMs = 3500;

QLabel *label(
    QWidget *parent, const char *name, const QRect &geometry, Qt::Alignment alignment, bool wrap)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    l->setAlignment(alignment);
    l->setWordWrap(wrap);
    l->setStyleSheet(UpdateStyle::kGrey);
    return l;
}

} // namespace

DlgDownloadMessageBox::DlgDownloadMessageBox(QWidget *parent, QUrl url, QUrl urlForCn)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_url(std::move(url))
    , m_urlForCn(std::move(urlForCn))
{
    buildForm();
    setWindowTitle(tr("LAB_FW_DOWNLOADING"));
    // Connects the on_<name>_clicked slots by object name, so it has to come after buildForm() has
    // created and named the buttons; renaming a button there cuts its slot off without a compile
    // error.
    QMetaObject::connectSlotsByName(this);

    m_refresh->hide();
    m_installerInfo->hide();
    m_leftTime->show();

    const QString folder
        = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QLatin1Char('/');
    m_chosenUrl = getSystemCountryCode() == QLatin1String("cn") ? m_urlForCn : m_url;
    // This local manager only works out the file name and never downloads. The path it gives is
    // the one checked below and revealed later.
    DownloadManager naming;
    naming.setFolderPath(folder);
    m_filePath = naming.saveFileName(m_chosenUrl);
    m_fileName = QFileInfo(m_filePath).fileName();
    m_path->setText(tr("LAB_FILELOCATION") + QLatin1String(" : ") + folder);
    m_name->setText(tr("LAB_PLUGIN_TITLE") + QLatin1String(" : ") + m_fileName);

    // A file of that name from elsewhere may be anything: only our own finished download
    // counts as the installer.
    if (!m_filePath.isEmpty() && DownloadManager::completedThisRun(m_filePath)) {
        // No manager is created on this path, and downloadFinish() is not run, so a file fetched
        // earlier is not counted as another download.
        showComplete();
        return;
    }
    startDownload();
}

DlgDownloadMessageBox::~DlgDownloadMessageBox()
{
    // The manager is created without a parent, so the dialog has to dispose of it. Deferred
    // deletion lets a manager that is still emitting a signal return first.
    if (m_manager)
        m_manager->deleteLater();
}

void DlgDownloadMessageBox::buildForm()
{
    setObjectName(QStringLiteral("DlgDownloadMessageBox"));
    // The size must be set before the frame is added, because the title bar and the content take
    // their geometry from it.
    setFixedSize(526, 268);
    setStyleSheet(QStringLiteral("QDialog#DlgDownloadMessageBox{background-color:black;}"));

    const DialogFrame::TitleBar bar = DialogFrame::addTitleBar(this, tr("LAB_FW_DOWNLOADING"));
    m_title = bar.title;
    QWidget *content = DialogFrame::addContent(this);
    const Qt::Alignment leftCentre = Qt::AlignLeft | Qt::AlignVCenter;
    m_path = label(content, "labelDownloadPath", { 20, 10, 475, 32 }, leftCentre, true);
    m_name = label(
        content, "labelDownloadFileName", { 20, 47, 475, 36 }, Qt::AlignLeft | Qt::AlignTop, true);
    m_status = label(content, "lblDownloadStatus", { 62, 89, 251, 20 }, leftCentre, false);
    m_status->setText(tr("LAB_FW_DOWNLOADING"));
    m_percent = label(content, "labelDownloadPercent", { 393, 89, 71, 20 },
        Qt::AlignRight | Qt::AlignVCenter, false);
    m_percent->setText(QStringLiteral("0 %"));
    m_progress = new QProgressBar(content);
    m_progress->setObjectName(QStringLiteral("progressBarPercent"));
    // The default range of 0 to 100 is kept, so a percentage goes in as it is.
    m_progress->setGeometry(61, 120, 404, 10);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progress->setStyleSheet(QStringLiteral(
        "QProgressBar{background-color:rgb(45,45,45);border:none;border-radius:4px;}"
        "QProgressBar::chunk{background-color:" TAVRIN_ACCENT ";border-radius:4px;}"));
    m_refresh = new QPushButton(content);
    m_refresh->setObjectName(QStringLiteral("btnRefresh"));
    m_refresh->setGeometry(475, 114, 22, 22);
    m_refresh->setFocusPolicy(Qt::NoFocus);
    m_refresh->setStyleSheet(QStringLiteral(
        "QPushButton{border:none;background-image:url(:/images/component_btn_refresh_n.svg);}"
        "QPushButton:hover{background-image:url(:/images/component_btn_refresh_m.svg);}"
        "QPushButton:pressed{background-image:url(:/images/component_btn_refresh_c.svg);}"));
    m_leftTime = label(content, "labelDownloadLeftTime", { 61, 141, 404, 20 },
        Qt::AlignRight | Qt::AlignTop, true);
    m_installerInfo = label(
        content, "labelInstallerInfo", { 20, 140, 482, 38 }, Qt::AlignLeft | Qt::AlignTop, true);
    m_installerInfo->setText(tr("LAB_DOWNLOAD_COMPLETELY_AND_INSTALL_AUTO_CLOSED"));
    m_cancel = new QPushButton(tr("LAB_BTN_CANCEL"), content);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    m_cancel->setGeometry(383, 184, 120, 24);
    m_cancel->setFocusPolicy(Qt::NoFocus);
    m_cancel->setStyleSheet(UpdateStyle::kBlackButton);
}

void DlgDownloadMessageBox::isDownloadApp(bool app)
{
    // Read when the download finishes and when the file is revealed, to choose the counter's name,
    // so it has to be set before then.
    m_downloadApp = app;
}

void DlgDownloadMessageBox::showCloseAppTip(bool show)
{
    m_showCloseAppTip = show;
}

void DlgDownloadMessageBox::startDownload()
{
    if (m_manager)
        m_manager->deleteLater();
    // Each attempt gets a fresh manager, connected before execute() so that no early signal is
    // missed.
    m_manager = new DownloadManager();
    connect(
        m_manager, &DownloadManager::dloadFinished, this, &DlgDownloadMessageBox::downloadFinish);
    connect(m_manager, &DownloadManager::dloadFail, this, &DlgDownloadMessageBox::downloadFail);
    connect(m_manager, &DownloadManager::dloadInfo, this, &DlgDownloadMessageBox::downloadInfo);
    m_manager->execute(m_chosenUrl);
}

void DlgDownloadMessageBox::showComplete()
{
    // From here on the cancel button acts as the install button, and closing no longer stops the
    // manager.
    m_finished = true;
    m_progress->setValue(100);
    m_percent->setText(QStringLiteral("100 %"));
    m_cancel->setText(tr("LAB_BTN_INSTALL"));
    m_title->setText(tr("LAB_DOWNLOAD_FIN"));
    m_status->setText(tr("LAB_DOWNLOAD_FIN"));
    m_leftTime->hide();
    m_refresh->hide();
}

void DlgDownloadMessageBox::downloadInfo(int percent, QString, QString leftTime, QString, QString)
{
    m_progress->setValue(percent);
    m_percent->setText(QStringLiteral("%1 %").arg(percent));
    m_leftTime->setText(leftTime);
    m_leftTime->show();
    // Progress after a retry clears what downloadFail() showed: the time replaces the failure text
    // and the retry button goes.
    m_refresh->hide();
}

void DlgDownloadMessageBox::downloadFail()
{
    // The time label doubles as the failure message. The bar and percentage stay where they
    // stopped, and the finished flag stays unset, so the lower button still cancels.
    m_leftTime->setText(tr("LAB_DOWNLOAD_FAILED"));
    m_leftTime->show();
    m_refresh->show();
}

void DlgDownloadMessageBox::downloadFinish()
{
    showComplete();
    // Counted here and not in showComplete(), which also runs for a file that was already there.
    DelegateGoogleAnalyticsV4::getInstance()->updateGoogleAnalytics(m_downloadApp
            ? QStringLiteral("CheckAppDownloadCount")
            : QStringLiteral("CheckFwDownloadCount"),
        {});
}

void DlgDownloadMessageBox::on_btnRefresh_clicked()
{
    // Hidden while the new attempt runs, so that it cannot be pressed twice; a further failure
    // shows it again.
    m_refresh->hide();
    startDownload();
}

void DlgDownloadMessageBox::on_btnCancel_clicked()
{
    if (!m_finished) {
        if (m_manager)
            m_manager->downloadStop();
        done(0);
        return;
    }
    // The file has been revealed and the dialog is waiting to close, so another press must neither
    // count nor reveal again.
    if (m_installing)
        return;
    DelegateGoogleAnalyticsV4::getInstance()->updateGoogleAnalytics(m_downloadApp
            ? QStringLiteral("CheckAppInstallCount")
            : QStringLiteral("CheckFwInstallCount"),
        {});
    // The package is the user's to run: show it in the file manager, never execute it.
    if (!DesktopOpen::revealFile(m_filePath, this))
        return;
    // Set only after a successful reveal: when that fails, the button stays enabled and the user
    // can press it again.
    m_installing = true;
    m_cancel->setEnabled(false);
    QPointer<DlgDownloadMessageBox> self(this);
    // Leaves the dialog up for a while after the reveal, 3500 ms before scaling, then closes it
    // with 1, which tells the caller that the file was handed over.
    QTimer::singleShot(
        wyb::platform::Delays::scaledMs(kCloseAfterInstallMs), Qt::CoarseTimer, this, [self]() {
            if (self)
                self->done(1);
        });
}

void DlgDownloadMessageBox::on_btnClose_clicked()
{
    // A finished download has nothing to stop, and one found complete at construction has no
    // manager.
    if (m_manager && !m_finished)
        m_manager->downloadStop();
    done(0);
}
