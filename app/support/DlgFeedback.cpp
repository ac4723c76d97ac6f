// The feedback form, its diagnostics and its post.
#include "support/DlgFeedback.h"
#include "ui/AccessibleNames.h"

#include "debuglog/LogRecorder.h"
#include "dialogs/DlgFeedbackMessageBox.h"
#include "services/settings/ServiceSettings.h"
#include "support/ZipThread.h"
#include "ui/DelayedStep.h"
#include "ui/PageRetirement.h"
#include "ui/Palette.h"
#include "update/DialogFrame.h"
#include "update/UpdateStyle.h"
#include "wybplatform/Delays.h"
#include "wybplatform/Platform.h"
#include "wybplatform/PrivateTempDir.h"
#include "wybplatform/UsbRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Both branches of initUi() schedule the packing with this delay before the constructor reaches
// initUsbTree(), so the USB report the archive takes in is written while the delay runs.
constexpr int kArchiveDelayMs = 5000;
constexpr int kProgressTickMs = 100;
constexpr char kSupportPath[] = "/Telvaro_support/telvaro_support_api.php";
constexpr char kSupportAddress[] = "support@corvane.com";

// getCountry() compares `code` case-sensitively with a lower-cased part of the locale name, so the
// codes in the table must be lower case; a row with "DE" would never match.
struct CountryRow
{
    const char *code;
    const char *name;
};

// ISO 3166-1 alpha-2 codes and the English names the support service files reports under.
constexpr CountryRow kCountries[] = {
#include "support/CountryNames.inc"
};

const char kRowLabel[] = "color:rgba(255,255,255,180);font-size:13px;background:transparent;";
// Spliced between the braces of the inputs' rule in buildForm(), so it may hold declarations only,
// no selector or brace.
const char kInput[] = "background-color:rgb(40,40,40);color:rgba(255,255,255,180);"
                      "font-size:13px;border:1px solid #777777;";

// The recorder's folder: the device logs the form can attach live there.
QString appDataFolder()
{
    return debuglog::LogRecorder::baseFolder();
}

// Children are placed relative to the row, so applyLayout() moves a label and its input together
// by moving the row alone.
QWidget *row(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(geometry);
    return w;
}

// The label column is 200 wide and right-aligned, and the inputs start at x = 230, which leaves a
// gap of 30. The default height fits the 26-pixel rows; the taller description row passes its own
// `y` and height to keep the label near its top.
QLabel *rowLabel(QWidget *parent, const char *name, const QString &text, int y = 0, int height = 26)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(0, y, 200, height);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setWordWrap(true);
    l->setStyleSheet(QLatin1String(kRowLabel));
    return l;
}

} // namespace

// The order matters: buildForm() creates the widgets that initUi() connects and lays out, and the
// accessible names are refreshed last, when the texts are set.
DlgFeedback::DlgFeedback(
    QWidget *parent, QString modelName, QString logId, QString firmwareVersion, bool debugLog)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_modelName(std::move(modelName))
    , m_logId(std::move(logId))
    , m_firmwareVersion(std::move(firmwareVersion))
    , m_debugLog(debugLog)
    , m_systemInfo(this)
{
    buildForm();
    setWindowTitle(tr("LAB_SET_LAB_FEEDBACK"));
    initUi();
    initData();
    initUsbTree();
    AccessibleNames::refresh(this);
}

DlgFeedback::~DlgFeedback()
{
    // Runs before the members are destroyed, so the archiver has ended before m_tempDir, the
    // folder it writes into, is released. Destroying a QThread that still runs would also abort
    // the process.
    finishZip();
}

void DlgFeedback::finishZip()
{
    // Nobody waits for this archive any more (the form goes, or a newer one replaces it): the
    // archiver is asked to stop before the wait, which then lasts one of its polls and its tool's
    // ending, not the packing of a large folder.
    if (m_zipThread) {
        m_zipThread->requestInterruption();
        m_zipThread->wait();
        // Also right for a thread that has finished and is waiting for its deleteLater(): Qt drops
        // the pending deletion with the object. The guarded pointers then read null, so a second
        // call does nothing and a late end notice is ignored.
        delete m_zipThread.data();
    }
}

// Builds the form at fixed positions, those of a problem report with a device log. initUi() then
// connects the widgets, and applyLayout() moves or hides the rows for the other cases.
void DlgFeedback::buildForm()
{
    setObjectName(QStringLiteral("DlgFeedback"));
    setFixedSize(655, 632);
    // The selector names this one object, so the black background does not spread to the message
    // boxes, which are child dialogs of the form. It must match the object name set above.
    setStyleSheet(QStringLiteral("QDialog#DlgFeedback{background-color:black;}"));

    const DialogFrame::TitleBar bar = DialogFrame::addTitleBar(this, tr("LAB_SET_LAB_FEEDBACK"));
    connect(bar.close, &QPushButton::clicked, this, &DlgFeedback::confirmClose);

    QWidget *content = DialogFrame::addContent(this);
    // The panel's own colour is a rule of its own: Qt reads a sheet that opens with a bare
    // declaration as declarations only, and the inputs' rule after it would be lost (black text
    // on the panel, the platform's combo boxes).
    content->setStyleSheet(
        QStringLiteral("QWidget#%1{%2}"
                       "QLineEdit,QPlainTextEdit,QComboBox{%3}"
                       "QPlainTextEdit:focus{border:1px solid #FF9900;}"
                       "QComboBox::drop-down{border:none;width:20px;}"
                       "QComboBox::down-arrow{image:url(:/images/component_btn_dropdown_n.png);}")
            .arg(content->objectName(), QLatin1String(UpdateStyle::kPanel), QLatin1String(kInput)));

    auto *problem = row(content, "widgetProblemType", { 0, 37, 630, 26 });
    rowLabel(problem, "label_36", tr("LAB_SET_FEEDBACK_QUESTION_CATEGORY"));
    m_category = new QComboBox(problem);
    m_category->setObjectName(QStringLiteral("cbSuggestCategory"));
    m_category->setGeometry(230, 0, 258, 26);
    // The order of the two entries is fixed: index 0 is the problem report and index 1 the
    // suggestion, and the layout, the issue type and the posted fields all test the index, not the
    // text.
    m_category->addItem(tr("LAB_SET_FEEDBACK_PROBLEM_REPORT"));
    m_category->addItem(tr("LAB_SET_FEEDBACK_FUNCTION_SUGGEST"));

    m_rowProduct = row(content, "widgetProductName", { 0, 85, 630, 26 });
    rowLabel(m_rowProduct, "label_37", tr("LAB_SET_FEEDBACK_PRODUCT_NAME"));
    m_product = new QComboBox(m_rowProduct);
    m_product->setObjectName(QStringLiteral("cbProductName"));
    m_product->setGeometry(230, 0, 258, 26);

    m_rowDescribe = row(content, "widgetDescribe", { 0, 134, 630, 150 });
    rowLabel(m_rowDescribe, "label_38", tr("LAB_SET_FEEDBACK_PROBLEM_DETAILS"), 15, 14);
    m_describe = new QPlainTextEdit(m_rowDescribe);
    m_describe->setObjectName(QStringLiteral("edSuggestDescribe"));
    m_describe->setGeometry(230, 0, 258, 150);
    m_describe->setFocusPolicy(Qt::ClickFocus);

    m_rowUploaded = row(content, "widgetUploaded", { 237, 300, 381, 24 });
    auto *uploaded = new QHBoxLayout(m_rowUploaded);
    uploaded->setSpacing(0);
    uploaded->setContentsMargins(0, 0, 0, 0);
    auto *clip = new QLabel(m_rowUploaded);
    clip->setObjectName(QStringLiteral("label_5"));
    clip->setFixedSize(24, 24);
    clip->setStyleSheet(QStringLiteral(
        "background:transparent;image:url(:/images/ic_error_report_attachment_n.svg);"));
    m_attached = new QLabel(tr("LAB_BUG_REPORT_ATTACHED"), m_rowUploaded);
    m_attached->setObjectName(QStringLiteral("lblAttached"));
    m_attached->setStyleSheet(QStringLiteral("color:white;font-size:13px;background:transparent;"));
    uploaded->addWidget(clip);
    uploaded->addSpacerItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    uploaded->addWidget(m_attached, 1);

    m_rowSystemLog = row(content, "widgetSystemLog", { 237, 332, 252, 48 });
    // The check box carries only blanks, spread over three lines. A QCheckBox does not wrap its
    // own text, so the readable, wrapping text is the label laid over it.
    m_systemLog = new QCheckBox(QStringLiteral("      \n  \n "), m_rowSystemLog);
    m_systemLog->setObjectName(QStringLiteral("ckbSystemLog"));
    m_systemLog->setGeometry(0, 0, 252, 48);
    m_systemLog->setFocusPolicy(Qt::NoFocus);
    m_systemLog->setStyleSheet(QStringLiteral(
        "QCheckBox{background:transparent;}"
        "QCheckBox::indicator{width:22px;height:22px;}"
        "QCheckBox::indicator:unchecked{image:url(:/images/component_checkbox_unselect_n.png);}"
        "QCheckBox::indicator:unchecked:hover{"
        "image:url(:/images/component_checkbox_unselect_m.png);}"
        "QCheckBox::indicator:checked{image:url(:/images/component_checkbox_selected_n.png);}"));
    m_systemLogText = new QLabel(tr("LAB_SET_FEEDBACK_SYSTEM_INFO"), m_rowSystemLog);
    m_systemLogText->setObjectName(QStringLiteral("lblSystemLog"));
    // Starts at 25, just right of the 22-pixel indicator, so the text does not cover the tick.
    m_systemLogText->setGeometry(25, 0, 222, 48);
    m_systemLogText->setWordWrap(true);
    m_systemLogText->setStyleSheet(QLatin1String(kRowLabel));
    // Clicks on the text reach the check box underneath.
    m_systemLogText->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_systemLogText->raise();

    m_rowName = row(content, "widgetName", { 0, 394, 630, 26 });
    rowLabel(m_rowName, "label_40", tr("LAB_SET_FEEDBACK_NAME"));
    m_name = new QLineEdit(m_rowName);
    m_name->setObjectName(QStringLiteral("edReportName"));
    m_name->setGeometry(230, 0, 258, 26);
    m_rowEmail = row(content, "widgetEmail", { 0, 442, 630, 26 });
    rowLabel(m_rowEmail, "label_41", tr("LAB_SET_FEEDBACK_EMAIL"));
    m_email = new QLineEdit(m_rowEmail);
    m_email->setObjectName(QStringLiteral("edReportEmail"));
    m_email->setGeometry(230, 0, 258, 26);

    m_send = new QPushButton(tr("LAB_SET_FEEDBACK__SUBMIT"), content);
    m_send->setObjectName(QStringLiteral("btnSend"));
    m_send->setGeometry(427, 528, 80, 24);
    auto *cancel = new QPushButton(tr("LAB_CANCEL"), content);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setGeometry(533, 528, 80, 24);
    for (QPushButton *button : { m_send, cancel }) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(UpdateStyle::kBlackButton);
    }
    connect(cancel, &QPushButton::clicked, this, &DlgFeedback::confirmClose);
    for (QComboBox *box : { m_category, m_product }) {
        box->setFocusPolicy(Qt::NoFocus);
        // The open list is drawn as every dark form draws its combo lists. Set on the combo box
        // itself: its list opens in a window of its own, which the panel's sheet does not reach.
        box->setStyleSheet(QLatin1String(Palette::kComboList));
    }
}

// Connects the widgets made by buildForm() and schedules the packing: the device's log folder when
// a debug log was recorded, otherwise the USB tree alone.
void DlgFeedback::initUi()
{
    m_category->setView(new QListView(m_category));
    // Connected after buildForm() has added the entries, so the change of index from -1 to 0 did
    // not trigger a layout; that is why applyLayout() is called once by hand at the end.
    connect(m_category, &QComboBox::currentIndexChanged, this, &DlgFeedback::applyLayout);
    m_product->setView(new QListView(m_product));
    m_product->addItem(m_modelName);
    connect(m_describe, &QPlainTextEdit::textChanged, this, &DlgFeedback::updateSendEnabled);
    // textEdited reports the user's typing only, not setText(). Code that fills in the name or the
    // address itself has to call updateSendEnabled() afterwards.
    connect(m_email, &QLineEdit::textEdited, this, &DlgFeedback::updateSendEnabled);
    connect(m_name, &QLineEdit::textEdited, this, &DlgFeedback::updateSendEnabled);
    m_send->setEnabled(false);
    connect(m_send, &QPushButton::clicked, this, &DlgFeedback::sendFeedback);

    if (m_debugLog) {
        m_systemLogText->setText(tr("LAB_SET_FEEDBACK_SYSTEM_DEBUG_LOG_INFO"));
        m_progressTimer = new QTimer(this);
        // The slot is looked up by name at run time: renaming onUploadPercentage() or taking it
        // out of the slots still compiles, but the row would stop moving.
        connect(m_progressTimer, SIGNAL(timeout()), this, SLOT(onUploadPercentage()));
        m_progressTimer->start(kProgressTickMs);
        runAfter(wyb::platform::Delays::scaledMs(kArchiveDelayMs), this, [this] { zipCdcFiles(); });
    } else {
        // No progress timer is made on this path, which is why applyLayout() and onZipFinished()
        // test the pointer before they deal with the attachment row.
        runAfter(
            wyb::platform::Delays::scaledMs(kArchiveDelayMs), this, [this] { zipUsbTreeFiles(); });
    }
    applyLayout();
}

// Places the rows for the chosen category. It sets each position outright instead of shifting it,
// so it can run any number of times and in either direction.
void DlgFeedback::applyLayout()
{
    const bool report = m_category->currentIndex() == 0;
    const bool attaching = m_debugLog && m_progressTimer;
    m_rowProduct->setVisible(report);
    // A suggestion hides the product row and the description takes its place at 85. With its
    // height of 150 it ends at 235, so the name row follows at 260.
    m_rowDescribe->move(0, report ? 134 : 85);
    m_rowUploaded->setVisible(report && attaching);
    m_rowSystemLog->setVisible(report);
    if (!report) {
        m_rowName->move(0, 260);
        m_rowEmail->move(0, 311);
        m_describe->setPlaceholderText(tr("LAB_SET_FEEDBACK_FUNCTION_SUGGEST_TIP"));
        return;
    }
    m_describe->setPlaceholderText(tr("LAB_SET_FEEDBACK_PROBLEM_DETAILS_TIP"));
    m_rowUploaded->move(237, 300);
    // Without a device log there is no attachment row, so the system information moves up into its
    // place at 300, and the name and e-mail rows below move up by 30 each.
    m_rowSystemLog->move(237, m_debugLog ? 332 : 300);
    m_rowName->move(0, m_debugLog ? 394 : 364);
    m_rowEmail->move(0, m_debugLog ? 442 : 412);
}

// The three things a post needs: an e-mail address, a name and a description. The product, the
// check box and the archive have no say, so a form can be sent while its archive is still being
// packed.
bool DlgFeedback::isFundamentalInfoValid() const
{
    static const QRegularExpression email(
        QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return email.match(m_email->text()).hasMatch() && !m_name->text().isEmpty()
        && !m_describe->toPlainText().isEmpty();
}

// Typing and the end of a post both pass through here, so editing a field during a post cannot
// switch the button back on.
void DlgFeedback::updateSendEnabled()
{
    m_send->setEnabled(!m_posting && isFundamentalInfoValid());
}

void DlgFeedback::onUploadPercentage()
{
    // The row follows the archive: it creeps up while the archive is packed and shows
    // "attached" only once a checked archive is there.
    if (!m_archiveReady) {
        // The figure counts ticks, not packed bytes. It holds at 99 however long packing takes,
        // and 100 is left to the checked archive.
        if (m_percentage < 99)
            ++m_percentage;
        m_attached->setText(tr("LAB_BUG_REPORT_IS_IN_FOLDER").arg(m_percentage));
        return;
    }
    m_percentage = 100;
    m_progressTimer->stop();
    m_attached->setText(tr("LAB_BUG_REPORT_ATTACHED"));
    // The user may have switched to a suggestion while the archive was packed; the row must then
    // stay hidden.
    m_rowUploaded->setVisible(m_category->currentIndex() == 0);
}

// These words are values of the post, so they are not translated. An index other than 1 counts as
// an error report.
QString DlgFeedback::getIssueType()
{
    return m_category->currentIndex() == 1 ? QStringLiteral("suggestion")
                                           : QStringLiteral("errors");
}

// Finds the English country name by the second part of the locale name: "de_DE" becomes "de_de",
// its key is "de", and the row with that code gives the name. A locale without a territory, such
// as "C", is looked up whole and ends as "Unknown Country".
QString DlgFeedback::getCountry()
{
    const QString locale = QLocale::system().name().toLower();
    const QStringList parts = locale.split(QLatin1Char('_'));
    const QString key = parts.size() >= 2 ? parts.at(1) : locale;
    for (const CountryRow &country : kCountries) {
        if (key == QLatin1String(country.code))
            return QString::fromUtf8(country.name);
    }
    return QStringLiteral("Unknown Country");
}

// Unlike the key used by getCountry(), this is the upper-case code, such as "DE"; the post carries
// both the name and the code.
QString DlgFeedback::getCountryCode()
{
    return QLocale::territoryToCode(QLocale::system().territory());
}

// Four fields joined by "^", the second and fourth fixed: model "M1" with firmware "2.0" gives
// "M1^none^2.0^none". The values are filled in with one arg() call, so a "%3" inside a model name
// is not taken for a placeholder.
QString DlgFeedback::getDeviceParamString()
{
    const QString param
        = QStringLiteral("%1^%2^%3^%4")
              .arg(m_modelName, QStringLiteral("none"), m_firmwareVersion, QStringLiteral("none"));
    qInfo().noquote() << "[CloudSuggestFeedbackAgent][getDeviceParamString]" << param;
    return param;
}

// Runs while the form is being built, whatever the check box says. The tick decides only later, in
// postBody(), whether the values are sent.
void DlgFeedback::initData()
{
    m_systemInfo.setObjectName(QStringLiteral("macOS SystemInfo"));
    m_systemInfo.exec();
}

// Writes the current USB tree to a fixed file, replacing the one from the previous form. Failures
// are only logged: the form still opens and can be sent without it.
void DlgFeedback::initUsbTree()
{
    const QString folder = appDataFolder() + QStringLiteral("/UsbTree");
    if (!QDir().mkpath(folder)) {
        qWarning() << "[SystemInfoAndLogCollecter][collectUsbData] cannot create" << folder;
        return;
    }
    QFile file(folder + QStringLiteral("/usb.txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning() << "[SystemInfoAndLogCollecter][collectUsbData]" << file.errorString();
        return;
    }
    const QByteArray report
        = QByteArray::fromStdString(wyb::platform::Platform::usbRegistry().treeReport());
    // Catches both an error (-1) and a short write, which a full disk can cause.
    if (file.write(report) != report.size())
        qWarning() << "[SystemInfoAndLogCollecter][collectUsbData]" << file.errorString();
}

QString DlgFeedback::getLogFolderName()
{
    // Only the folder this device's log was recorded in: never a guess by model name.
    if (m_modelName.isEmpty() || m_logId.isEmpty())
        return QString();
    const QString name = QStringLiteral("%1_%2").arg(m_modelName, m_logId);
    // A separator in the model name or the id would lead out of the recorder's folder or into a
    // subfolder. With both parts present, "M1" and "42" give "M1_42", one folder directly below
    // it.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QString();
    return name;
}

void DlgFeedback::zipCdcFiles()
{
    const QString name = getLogFolderName();
    const QString folder = appDataFolder() + QLatin1Char('/') + name;
    // The empty name has to be tested as well: the path would then be the recorder's own folder,
    // which is a directory, and the logs of every device would be packed.
    if (name.isEmpty() || !QFileInfo(folder).isDir()) {
        qWarning() << "[CloudSuggestFeedbackAgent] no device log folder to attach";
        m_progressTimer->stop();
        m_rowUploaded->hide();
        return;
    }
    const QString copy = folder + QStringLiteral("/usb.txt");
    // QFile::copy() refuses to overwrite, so the copy left by an earlier form has to go first, or
    // the archive would carry an old USB tree. If copying fails, the log is still packed without
    // it.
    QFile::remove(copy);
    if (!QFile::copy(appDataFolder() + QStringLiteral("/UsbTree/usb.txt"), copy))
        qWarning() << "[CloudSuggestFeedbackAgent] USB tree not copied into the log folder";
    // Only the file name at this point; startZip() reads it and replaces it with the full path in
    // the private folder.
    m_archivePath = name + QStringLiteral(".zip");
    startZip(folder);
}

void DlgFeedback::zipUsbTreeFiles()
{
    m_archivePath = QStringLiteral("UsbTree.zip");
    startZip(appDataFolder() + QStringLiteral("/UsbTree"));
}

// Packs `folder` on a thread of its own. The caller must have put the bare archive name into
// m_archivePath; onZipFinished() takes the result back on the GUI thread.
void DlgFeedback::startZip(const QString &folder)
{
    // Must come before m_tempDir is replaced: an archiver still at work would be writing into the
    // folder that is being given up.
    finishZip();
    // What a form of a process that has gone (a log-out, a lost display) left is removed before
    // this one packs: each such end would leave another archive of hundreds of megabytes.
    wyb::platform::PrivateTempDir::sweepLeftovers();
    // A private folder: other users cannot guess, replace or read the archive.
    m_tempDir = std::make_unique<wyb::platform::PrivateTempDir>();
    if (!m_tempDir->isValid()) {
        qWarning() << "[CloudSuggestFeedbackAgent] no private temporary folder";
        m_archivePath.clear();
        return;
    }
    m_archivePath = m_tempDir->filePath(m_archivePath);
    // Cleared before the thread starts, so a form sent during the packing does not attach a file
    // that is still being written.
    m_archiveReady = false;
    // Created without a parent, so it has to be deleted explicitly: by onZipFinished() after a
    // normal end, or by finishZip() when it is replaced or the form goes.
    auto *thread = new ZipThread(folder, m_archivePath);
    m_zipThread = thread;
    // The thread may be gone (replaced by a newer archive) before its queued end arrives.
    connect(thread, &QThread::finished, this, [this, guarded = QPointer<ZipThread>(thread)]() {
        if (guarded)
            onZipFinished(guarded);
    });
    thread->start();
}

// Decides whether the archive may be attached. After a failure m_archiveReady stays false and the
// report can still be sent, with an empty attachment field.
void DlgFeedback::onZipFinished(ZipThread *thread)
{
    const bool packed = thread->result() == wyb::platform::Archiver::Ok;
    // Deletion waits for the event loop, so the thread's result can still be read for the warning
    // below.
    thread->deleteLater();
    const QFileInfo archive(m_archivePath);
    if (!packed || !archive.isFile() || !isValidExtension(m_archivePath)
        || !isValidCapacity(m_archivePath)) {
        qWarning() << "[CloudSuggestFeedbackAgent][sendData][extension not support or capacity "
                      "exceed]"
                   << archive.suffix() << archive.size() << "status" << thread->result();
        if (m_progressTimer) {
            m_progressTimer->stop();
            m_rowUploaded->hide();
        }
        return;
    }
    m_archiveReady = true;
}

bool DlgFeedback::isValidExtension(const QString &path) const
{
    static const QStringList allowed
        = { "zip", "jpg", "png", "rar", "pdf", "doc", "docx", "txt", "html" };
    return allowed.contains(QFileInfo(path).suffix().toLower());
}

// A file of exactly the limit passes. A missing file has size 0 and would pass too, which is why
// onZipFinished() asks isFile() first.
bool DlgFeedback::isValidCapacity(const QString &path) const
{
    return QFileInfo(path).size() <= kMaxAttachmentBytes;
}

// Holds the whole file in memory. Base64 turns 3 bytes into 4 characters, and a QString takes two
// bytes for each, so a 3 MB archive needs about 8 MB as text. A file that cannot be opened gives a
// null string.
QString DlgFeedback::getFileContentWithBase64Form(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll().toBase64());
}

// Builds "zip,<base64>" and escapes it here, because postBody() passes "+" through unchanged and
// form decoding reads a bare "+" as a space. So "+" becomes "%2B", "/" becomes "%2F" and the comma
// "%2C"; QUrlQuery leaves these escapes as they are.
QString DlgFeedback::preparingBase64PostValue(const QString &path)
{
    const QString value = QStringLiteral("%1,%2").arg(
        QFileInfo(path).suffix().toLower(), getFileContentWithBase64Form(path));
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QByteArray DlgFeedback::postBody()
{
    QUrlQuery query;
    const auto add = [&query](const char *key, const QString &value) {
        // QUrlQuery writes a null value as the bare key, without "=". Turning null into empty
        // keeps the form "phone=" for fields with nothing to say.
        query.addQueryItem(QLatin1String(key), value.isNull() ? QStringLiteral("") : value);
    };
    const QString appVersion = QStringLiteral("%1.%2.%3").arg(4).arg(1).arg(17);
    // QUrlQuery encodes what would end a value ("&", "=", "#") and leaves "+" and
    // existing escapes as they are, which is how the support service reads the form.
    add("email", m_email->text());
    add("country", getCountry());
    add("phone", QString());
    add("product", QStringLiteral("Tavrin"));
    add("description", m_describe->toPlainText());
    add("ap_ver", appVersion);
    add("driver_ver", QStringLiteral("N/A"));
    add("name", m_name->text());
    add("country_code", getCountryCode());
    add("sw_name", QStringLiteral("Tavrin"));
    add("source_from", QStringLiteral("tavrin"));
    add("device", m_modelName);
    add("issue_type", getIssueType());
    add("device_param", getDeviceParamString());
    add("fw_ver", m_firmwareVersion);
    // The category is tested too, because the check box keeps its tick while a suggestion hides
    // it; what the user cannot see is not sent.
    if (m_systemLog->isChecked() && m_category->currentIndex() == 0) {
        add("pc_model", m_systemInfo.modelIdentifier());
        add("pc_chipset", m_systemInfo.modelIdentifier());
        add("pc_memory", m_systemInfo.memory());
        add("platform", m_systemInfo.platformType());
        add("p_serial", QString());
        add("p_other", QString());
        add("pc_cpu", m_systemInfo.processor());
        add("pc_os", m_systemInfo.operatingSystem());
        add("pc_vga", m_systemInfo.graphics());
        add("pc_sound", QString());
        add("other_platform", QString());
        // A lone comma is the same "extension,content" pair with both halves empty. It is sent
        // while the archive is still being packed and after packing has failed.
        add("upload_f1",
            m_archiveReady ? preparingBase64PostValue(m_archivePath) : QStringLiteral(","));
    }
    add("buy_status", QString());
    add("where_buy", QStringLiteral("Tavrin,<%1>").arg(QLatin1String(kSupportAddress)));
    // Fully encoded, the text is plain ASCII: a "ü" in the description is sent as "%C3%BC".
    return query.query(QUrl::FullyEncoded).toUtf8();
}

void DlgFeedback::sendFeedback()
{
    if (m_posting)
        return;
    // Made at the first post and kept for later ones, so its finished signal is connected once and
    // each reply is handled once.
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        connect(m_network, &QNetworkAccessManager::finished, this, &DlgFeedback::onReplyFinished);
    }
    QNetworkRequest request(
        QUrl(ServiceSettings::apiServerBaseUrl() + QLatin1String(kSupportPath)));
    request.setHeader(
        QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    // A post that stalls is aborted and still ends in onReplyFinished() with an error. Otherwise
    // m_posting would stay set and the send button disabled for as long as the server kept silent.
    request.setTransferTimeout(m_postTimeoutMs);
    m_network->post(request, postBody());
    m_posting = true;
    m_send->setEnabled(false);
    showBox(MESSAGE_SENDING);
}

// Ends the post on success and failure alike. After a failure the form stays open with everything
// typed, so the user can send it again.
void DlgFeedback::onReplyFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    m_posting = false;
    const bool sent = reply->error() == QNetworkReply::NoError;
    if (!sent)
        qWarning() << "[CloudSuggestFeedbackAgent] post failed" << reply->error();
    // Replaces the "sending" box. It has to run before the connection below, which must attach to
    // the new confirmation box and not to the one just closed.
    showBox(sent ? MESSAGE_SEND_SUCCESS : MESSAGE_SEND_FAILED);
    updateSendEnabled();
    if (!sent)
        return;
    // The form closes once the user has seen the confirmation.
    QPointer<DlgFeedback> self(this);
    connect(m_messageBox, &QDialog::finished, this, [self]() {
        if (self)
            self->leave();
    });
}

// Keeps to one box at a time: the previous one is closed and left to the event loop to delete,
// since it may still be handling its own signal. `type` has to be a MESSAGE_TYPE value, as it is
// cast unchecked.
void DlgFeedback::showBox(int type)
{
    if (m_messageBox) {
        m_messageBox->close();
        m_messageBox->deleteLater();
    }
    m_messageBox = new DlgFeedbackMessageBox(this);
    m_messageBox->setType(static_cast<MESSAGE_TYPE>(type));
    // Shown window-modal without a nested event loop, so the reply and the timers keep running.
    m_messageBox->open();
    m_messageBox->activateWindow();
    m_messageBox->raise();
}

// Asks before the form closes and returns at once; the answer arrives through the box's finished
// signal.
void DlgFeedback::confirmClose()
{
    if (m_messageBox) {
        m_messageBox->close();
        m_messageBox->deleteLater();
    }
    m_messageBox = new DlgFeedbackMessageBox(this);
    m_messageBox->setType(MESSAGE_CLOSE_CONFIRM);
    QPointer<DlgFeedback> self(this);
    connect(m_messageBox, &QDialog::finished, this, [self](int result) {
        // QDialog's own results are 0 for rejected and 1 for accepted, so -1 is distinct from an
        // ordinary dismissal. Any other result leaves the form open.
        if (self && result == -1)
            self->leave();
    });
    m_messageBox->open();
    m_messageBox->activateWindow();
    m_messageBox->raise();
}

// QDialog sends both Escape and the window manager's close through here. confirmClose() returns
// with the form still visible, so QDialog ignores that close event and the form stays until the
// box is answered.
void DlgFeedback::reject()
{
    // What was typed is lost when the form goes, so it never goes unasked; unless its page has
    // been taken away, and what was typed with it.
    if (PageRetirement::isRetired(this))
        leave();
    else
        confirmClose();
}

// Calls the base class on purpose: the form's own reject() would open the question again. The form
// therefore ends as rejected even after a report was sent, so its result does not tell whether one
// was.
void DlgFeedback::leave()
{
    QDialog::reject();
}
