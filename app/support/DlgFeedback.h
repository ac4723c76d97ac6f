// The feedback form: category, description, name and e-mail, optional system information and
// a diagnostic archive, posted to the maker's support service.
#pragma once

#include "services/sysinfo/CollectSystemInfo.h"
#include "ui/PageRetirement.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QThread>
#include <memory>

class DlgFeedbackMessageBox;
class QComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class ZipThread;

namespace wyb::platform {
class PrivateTempDir;
}

// Thread-bound (GUI thread); the archive is packed on a ZipThread. The archive lives in a
// private temporary folder of this dialog, which the next start or form removes should the
// process end without this dialog's destructor, and is attached only when it finished and
// passed the size check. One post at a time: Submit is disabled while one is in flight, and a
// failed post leaves the form open with everything typed. Cancel, the close button and Escape
// ask before the form closes. Closing hides the dialog; it goes with its parent.
class DlgFeedback : public QDialog, public PageWork
{
    Q_OBJECT

public:
    static constexpr qint64 kMaxAttachmentBytes = 0x500000;
    static constexpr int kPostTimeoutMs = 30000;

    DlgFeedback(
        QWidget *parent, QString modelName, QString logId, QString firmwareVersion, bool debugLog);
    ~DlgFeedback() override;

    // Its page is retired: the archive being packed is stopped and waited for, never attached.
    void stopWork() override { finishZip(); }

    bool isFundamentalInfoValid() const;
    QString getIssueType();
    QString getCountry();
    QString getCountryCode();
    QString getDeviceParamString();
    QString getLogFolderName();
    bool isValidExtension(const QString &path) const;
    bool isValidCapacity(const QString &path) const;
    QString getFileContentWithBase64Form(const QString &path);
    QString preparingBase64PostValue(const QString &path);

    // The attached archive, empty until one finished and passed the check.
    QString readyArchivePath() const { return m_archiveReady ? m_archivePath : QString(); }
    // The body sendFeedback() posts for the form as it stands.
    QByteArray postBody();
    // Tests shorten the limit of posts made afterwards.
    void setPostTimeoutMs(int ms) { m_postTimeoutMs = ms; }

public slots:
    void onUploadPercentage();
    void sendFeedback();
    // Escape and a close request of the window system take Cancel's path: the question first.
    void reject() override;

private:
    void initUi();
    void initData();
    void initUsbTree();
    void zipCdcFiles();
    void zipUsbTreeFiles();
    void startZip(const QString &folder);
    void onZipFinished(ZipThread *thread);
    void finishZip();
    void applyLayout();
    void updateSendEnabled();
    void confirmClose();
    // Closes the form without asking, once the user has agreed or the post went through.
    void leave();
    void onReplyFinished(QNetworkReply *reply);
    void showBox(int type);
    void buildForm();

    QString m_modelName;
    QString m_logId;
    QString m_firmwareVersion;
    QString m_archivePath;
    bool m_debugLog = false;
    bool m_archiveReady = false;
    bool m_posting = false;
    int m_postTimeoutMs = kPostTimeoutMs;
    QTimer *m_progressTimer = nullptr;
    int m_percentage = 0;
    QNetworkAccessManager *m_network = nullptr;
    CollectSystemInfo m_systemInfo;
    DlgFeedbackMessageBox *m_messageBox = nullptr;
    std::unique_ptr<wyb::platform::PrivateTempDir> m_tempDir;
    // The packer of the current archive; it writes into m_tempDir, so it ends before that goes.
    QPointer<QThread> m_zipThread;

    QComboBox *m_category = nullptr;
    QComboBox *m_product = nullptr;
    QPlainTextEdit *m_describe = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_email = nullptr;
    QCheckBox *m_systemLog = nullptr;
    QLabel *m_systemLogText = nullptr;
    QLabel *m_attached = nullptr;
    QWidget *m_rowProduct = nullptr;
    QWidget *m_rowDescribe = nullptr;
    QWidget *m_rowUploaded = nullptr;
    QWidget *m_rowSystemLog = nullptr;
    QWidget *m_rowName = nullptr;
    QWidget *m_rowEmail = nullptr;
    QPushButton *m_send = nullptr;
};
