// Downloads an installer into the download folder, shows its progress and, when asked,
// shows the downloaded file in the file manager.
#pragma once

#include <QDialog>
#include <QUrl>

class DownloadManager;
class QLabel;
class QProgressBar;
class QPushButton;

// Thread-bound (GUI thread). exec(): 1 when the finished file was shown to the user through
// Install (the user runs the package; nothing here executes it and the application keeps
// running), 0 for Cancel or close. The URL is chosen once, by region, and a retry fetches the
// same URL. Only a download finished in this run counts as present.
class DlgDownloadMessageBox : public QDialog
{
    Q_OBJECT

public:
    DlgDownloadMessageBox(QWidget *parent, QUrl url, QUrl urlForCn);
    ~DlgDownloadMessageBox() override;

    void isDownloadApp(bool app);
    // Kept for the callers' sake: the application never closes for an installer on this
    // system, so the note saying it will is never shown.
    void showCloseAppTip(bool show);

    QString filePath() const { return m_filePath; }
    QUrl chosenUrl() const { return m_chosenUrl; }

signals:
    void eventDidDispatch(QObject *sender, int eventId, QVariant param);

public slots:
    void downloadFinish();
    void downloadFail();
    void downloadInfo(int percent, QString speedUnit, QString leftTime, QString receivedFileSize,
        QString totalFileSize);
    void on_btnRefresh_clicked();
    void on_btnCancel_clicked();
    void on_btnClose_clicked();

private:
    void buildForm();
    void startDownload();
    void showComplete();

    QUrl m_url;
    QUrl m_urlForCn;
    QUrl m_chosenUrl;
    QString m_fileName;
    QString m_filePath;
    bool m_finished = false;
    bool m_showCloseAppTip = true;
    bool m_downloadApp = false;
    bool m_installing = false;
    DownloadManager *m_manager = nullptr;

    QLabel *m_title = nullptr;
    QLabel *m_path = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_percent = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_refresh = nullptr;
    QLabel *m_leftTime = nullptr;
    QLabel *m_installerInfo = nullptr;
    QPushButton *m_cancel = nullptr;
};
