// The feedback form: validation, layouts, the post against the loopback server.
#include "support/DlgFeedback.h"

#include "LoopbackHttpServer.h"
#include "ScopedEnv.h"
#include "TextReading.h"
#include "debuglog/LogRecorder.h"
#include "dialogs/DlgFeedbackMessageBox.h"
#include "ui/PageRetirement.h"
#include "wybplatform/Delays.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <memory>

namespace {

constexpr char kPath[] = "/Telvaro_support/telvaro_support_api.php";
// A bound on waiting for what is due (a loopback answer, a packed archive), not a measure of
// speed: a loaded machine under a sanitizer takes seconds for either.
constexpr int kDueWaitMs = 60000;

// Every feedback form sweeps the temporary folder of leftovers of ended processes and packs
// into a private folder there: the whole program gets one of its own, so that no test of it
// sweeps or fills the machine's.
class OwnTemporaryFolder : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // A copy of the program that packs for a test of it keeps the folder that test chose.
        if (qEnvironmentVariableIsSet("TAVRIN_FEEDBACK_PACKER"))
            return;
        m_folder = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_folder->isValid());
        m_tmpdir = std::make_unique<ScopedEnv>("TMPDIR", m_folder->path());
    }
    void TearDown() override
    {
        m_tmpdir.reset();
        m_folder.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<ScopedEnv> m_tmpdir;
};

[[maybe_unused]] ::testing::Environment *const kOwnTemporaryFolder
    = ::testing::AddGlobalTestEnvironment(new OwnTemporaryFolder);

LoopbackHttpServer::Route plainAnswer(int status, const QByteArray &body)
{
    LoopbackHttpServer::Route route;
    route.status = status;
    route.body = body;
    route.contentType = "text/plain";
    return route;
}

struct Form
{
    explicit Form(DlgFeedback &d)
        : email(d.findChild<QLineEdit *>("edReportEmail"))
        , name(d.findChild<QLineEdit *>("edReportName"))
        , describe(d.findChild<QPlainTextEdit *>("edSuggestDescribe"))
        , category(d.findChild<QComboBox *>("cbSuggestCategory"))
        , systemLog(d.findChild<QCheckBox *>("ckbSystemLog"))
        , send(d.findChild<QPushButton *>("btnSend"))
    {
    }
    void fill(const QString &e, const QString &n, const QString &text)
    {
        email->clear();
        name->clear();
        QTest::keyClicks(email, e);
        QTest::keyClicks(name, n);
        describe->setPlainText(text);
    }
    QLineEdit *email;
    QLineEdit *name;
    QPlainTextEdit *describe;
    QComboBox *category;
    QCheckBox *systemLog;
    QPushButton *send;
};

TEST(DlgFeedback, SubmitFollowsTheValidation)
{
    DlgFeedback dialog(nullptr, "Jasorn", "", "1.0.0.10", false);
    Form form(dialog);
    EXPECT_FALSE(form.send->isEnabled());
    const struct
    {
        const char *email;
        const char *name;
        const char *text;
        bool valid;
    } cases[] = {
        { "user@example.com", "Ann", "broken", true },
        { "USER@EXAMPLE.COM", "Ann", "broken", true },
        { "mail me at user@example.com please", "Ann", "broken", true },
        { "user@example.c", "Ann", "broken", false },
        { "user@example.museum", "Ann", "broken", false },
        { "user@example", "Ann", "broken", false },
        { "user@example.com", "", "broken", false },
        { "user@example.com", "Ann", "", false },
        { "user@example.com", " ", " ", true },
    };
    for (const auto &c : cases) {
        form.fill(c.email, c.name, c.text);
        EXPECT_EQ(form.send->isEnabled(), c.valid) << c.email << "|" << c.name << "|" << c.text;
    }
    EXPECT_EQ(dialog.getDeviceParamString(), "Jasorn^none^1.0.0.10^none");
}

TEST(DlgFeedback, LayoutFollowsCategoryAndDebugLog)
{
    const struct
    {
        bool debugLog;
        int category;
        int describeY, systemY, nameY, emailY;
        bool product, system;
    } cases[] = {
        { true, 0, 134, 332, 394, 442, true, true },
        { false, 0, 134, 300, 364, 412, true, true },
        { true, 1, 85, -1, 260, 311, false, false },
        { false, 1, 85, -1, 260, 311, false, false },
    };
    for (const auto &c : cases) {
        DlgFeedback dialog(nullptr, "Jasorn", "ttyACM0", "1.0", c.debugLog);
        dialog.show();
        Form form(dialog);
        form.systemLog->setChecked(true);
        form.category->setCurrentIndex(c.category);
        EXPECT_EQ(dialog.findChild<QWidget *>("widgetDescribe")->y(), c.describeY);
        EXPECT_EQ(dialog.findChild<QWidget *>("widgetName")->y(), c.nameY);
        EXPECT_EQ(dialog.findChild<QWidget *>("widgetEmail")->y(), c.emailY);
        EXPECT_EQ(dialog.findChild<QWidget *>("widgetProductName")->isVisible(), c.product);
        EXPECT_EQ(dialog.findChild<QWidget *>("widgetSystemLog")->isVisible(), c.system);
        if (c.system) {
            EXPECT_EQ(dialog.findChild<QWidget *>("widgetSystemLog")->y(), c.systemY);
        }
        form.category->setCurrentIndex(0);
        EXPECT_TRUE(form.systemLog->isChecked());
        EXPECT_EQ(dialog.getIssueType(), "errors");
    }
}

using textreading::Reading;
using textreading::readingOf;

// The open lists of both combo boxes belong to the dark form: every entry, the current one too,
// lies on a dark ground (never the platform's light selection) with text that reads against it.
TEST(DlgFeedback, OpenListsAreReadableOnTheDarkForm)
{
    DlgFeedback dialog(nullptr, "Jasorn", "", "1.0", false);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (const char *name : { "cbSuggestCategory", "cbProductName" }) {
        auto *combo = dialog.findChild<QComboBox *>(name);
        ASSERT_NE(combo, nullptr) << name;
        combo->showPopup();
        QAbstractItemView *list = combo->view();
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, kDueWaitMs)) << name;
        const QImage shown = list->viewport()->grab().toImage();
        for (int row = 0; row < combo->count(); ++row) {
            SCOPED_TRACE(std::string(name) + ", " + combo->itemText(row).toStdString());
            const QRect entry = list->visualRect(combo->model()->index(row, 0))
                                    .intersected(QRect(QPoint(), shown.size()));
            ASSERT_FALSE(entry.isEmpty());
            const Reading reading = readingOf(shown, entry);
            EXPECT_LT(reading.groundLight, 0.05)
                << "ground " << reading.ground.name().toStdString();
            EXPECT_GE(reading.contrast, 4.5);
        }
        combo->hidePopup();
    }
}

// What the user types, and the choice a closed combo box shows, read against the inputs' dark
// ground, inside the grey border the form draws around every input.
TEST(DlgFeedback, TypedTextAndChosenItemsReadOnTheDarkForm)
{
    DlgFeedback dialog(nullptr, "Jasorn", "", "1.0", false);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    Form form(dialog);
    form.fill("ann@example.com", "Ann Example", "The picture freezes after a minute.");
    for (const char *name : { "edReportName", "edReportEmail", "edSuggestDescribe",
             "cbSuggestCategory", "cbProductName" }) {
        SCOPED_TRACE(name);
        auto *input = dialog.findChild<QWidget *>(name);
        ASSERT_NE(input, nullptr);
        const QImage shown = input->grab().toImage();
        // Inside the border; a combo box's arrow stays out.
        QRect text = QRect(QPoint(), shown.size()).adjusted(2, 2, -2, -2);
        if (qobject_cast<QComboBox *>(input))
            text.setRight(text.right() - 24);
        const Reading reading = readingOf(shown, text);
        EXPECT_LT(reading.groundLight, 0.05) << "ground " << reading.ground.name().toStdString();
        EXPECT_GE(reading.contrast, 4.5) << "on " << reading.ground.name().toStdString();
        EXPECT_EQ(QColor(shown.pixel(0, shown.height() / 2)).name().toStdString(), "#777777");
    }
}

// Every way out of the form asks first, Escape included: answering "keep" leaves the form on
// the screen with its text, answering "erase" closes it.
TEST(DlgFeedback, EveryWayOutAsksBeforeTheTextGoes)
{
    const struct
    {
        const char *way; // a button of the form, or "Escape"
        const char *answer; // the button of the question clicked
        bool closes;
    } cases[] = {
        { "Escape", "btnCancle", false },
        { "Escape", "btnClose", false },
        { "Escape", "btnOk", true },
        { "btnCancel", "btnCancle", false },
        { "btnCancel", "btnOk", true },
        { "btnClose", "btnCancle", false },
        { "btnClose", "btnOk", true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.way) + " then " + c.answer);
        DlgFeedback dialog(nullptr, "Jasorn", "", "1.0", false);
        dialog.show();
        Form form(dialog);
        form.describe->setFocus();
        QTest::keyClicks(form.describe, "the picture froze");
        if (qstrcmp(c.way, "Escape") == 0) {
            QTest::keyClick(form.describe, Qt::Key_Escape);
        } else {
            QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>(c.way);
            ASSERT_FALSE(buttons.isEmpty());
            QTest::mouseClick(buttons.first(), Qt::LeftButton);
        }
        auto *question = dialog.findChild<DlgFeedbackMessageBox *>();
        ASSERT_NE(question, nullptr) << "the form went without asking";
        ASSERT_TRUE(QTest::qWaitFor([&] { return question->isVisible(); }, kDueWaitMs));
        EXPECT_EQ(question->messageLabel()->text(), question->text("LAB_POPUP_CLOSE_CLEAR"));
        EXPECT_TRUE(dialog.isVisible()) << "the form went while the question was open";
        auto *answer = question->findChild<QPushButton *>(c.answer);
        ASSERT_NE(answer, nullptr);
        QTest::mouseClick(answer, Qt::LeftButton);
        EXPECT_FALSE(question->isVisible());
        EXPECT_EQ(dialog.isVisible(), !c.closes);
        if (!c.closes)
            EXPECT_EQ(form.describe->toPlainText(), "the picture froze");
    }
}

class DlgFeedbackPost : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        qputenv("TAVRIN_API_URL", server.baseUrl().toUtf8());
    }
    void TearDown() override { qunsetenv("TAVRIN_API_URL"); }
    LoopbackHttpServer server;
    // The form packs in a private folder below the temporary folder, after sweeping that folder
    // of what ended processes left: the test's own folder, not the machine's.
    QTemporaryDir temp;
    ScopedEnv tmpdir { "TMPDIR", temp.path() };
};

TEST_F(DlgFeedbackPost, PostsFieldsInOrderWithTheArchive)
{
    QDir(debuglog::LogRecorder::baseFolder()).mkpath(".");
    DlgFeedback dialog(nullptr, "Jasorn", "", "1.0.0.10", false);
    dialog.show();
    Form form(dialog);
    // The archive is packed a (scaled) five seconds after opening.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.readyArchivePath().isEmpty(); }, kDueWaitMs));
    EXPECT_FALSE(dialog.readyArchivePath().startsWith(QDir::tempPath() + "/UsbTree"));

    server.setRoute(kPath, plainAnswer(200, "ok"));
    form.fill("user@example.com", "Ann Lee", "a&b=c d+e ü");
    form.systemLog->setChecked(true);
    QTest::mouseClick(form.send, Qt::LeftButton);
    EXPECT_FALSE(form.send->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests().isEmpty(); }, kDueWaitMs));
    const auto request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, kPath);
    EXPECT_EQ(request.headers.value("content-type"), "application/x-www-form-urlencoded");

    QStringList keys;
    QMap<QString, QString> raw;
    for (const QByteArray &pair : request.body.split('&')) {
        const int eq = pair.indexOf('=');
        keys << QString::fromUtf8(pair.left(eq));
        raw.insert(keys.last(), QString::fromUtf8(pair.mid(eq + 1)));
    }
    EXPECT_EQ(keys,
        QStringList({ "email", "country", "phone", "product", "description", "ap_ver", "driver_ver",
            "name", "country_code", "sw_name", "source_from", "device", "issue_type",
            "device_param", "fw_ver", "pc_model", "pc_chipset", "pc_memory", "platform", "p_serial",
            "p_other", "pc_cpu", "pc_os", "pc_vga", "pc_sound", "other_platform", "upload_f1",
            "buy_status", "where_buy" }));
    EXPECT_EQ(raw["description"], "a%26b%3Dc%20d+e%20%C3%BC");
    EXPECT_EQ(raw["name"], "Ann%20Lee");
    EXPECT_EQ(raw["ap_ver"], "4.1.17");
    EXPECT_EQ(raw["device_param"], "Jasorn%5Enone%5E1.0.0.10%5Enone");
    QFile archive(dialog.readyArchivePath());
    ASSERT_TRUE(archive.open(QIODevice::ReadOnly));
    EXPECT_EQ(raw["upload_f1"].toLatin1(),
        QUrl::toPercentEncoding("zip," + archive.readAll().toBase64()));
}

TEST_F(DlgFeedbackPost, FailureKeepsTheFormAndItsText)
{
    server.setRoute(kPath, plainAnswer(500, "no"));
    DlgFeedback dialog(nullptr, "Jasorn", "", "1.0", false);
    dialog.show();
    Form form(dialog);
    form.fill("user@example.com", "Ann", "it broke");
    QTest::mouseClick(form.send, Qt::LeftButton);
    QTest::mouseClick(form.send, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.send->isEnabled(); }, kDueWaitMs));
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(form.describe->toPlainText(), "it broke");
    EXPECT_EQ(form.name->text(), "Ann");
    auto *box = dialog.findChild<DlgFeedbackMessageBox *>();
    ASSERT_NE(box, nullptr);
}

TEST_F(DlgFeedbackPost, SilentServerEndsAsFailure)
{
    LoopbackHttpServer::Route silent;
    silent.silent = true;
    server.setRoute(kPath, silent);
    DlgFeedback dialog(nullptr, "Jasorn", "", "1.0", false);
    dialog.setPostTimeoutMs(300);
    dialog.show();
    Form form(dialog);
    form.fill("user@example.com", "Ann", "it broke");
    QTest::mouseClick(form.send, Qt::LeftButton);
    EXPECT_FALSE(form.send->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.send->isEnabled(); }, kDueWaitMs));
    EXPECT_TRUE(dialog.isVisible());
}

// The device of the form's page goes: the form goes with the page, unasked; what was typed goes
// with it.
TEST(DlgFeedback, RetiredWithItsPageGoesWithoutAsking)
{
    auto *window = new QWidget;
    window->show();
    QPointer<QWidget> page = new QWidget(window);
    QPointer<DlgFeedback> dialog = new DlgFeedback(page, "Jasorn", "", "1.0.0.10", false);
    Form(*dialog).fill("someone@example.com", "Someone", "The card shows no signal.");
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));

    PageRetirement::retire(page);
    const auto *question = dialog->findChild<DlgFeedbackMessageBox *>();
    EXPECT_FALSE(question && question->isVisible()) << "the retired form asked before it went";
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.isNull(); }, kDueWaitMs));
    delete window;
}

// The device goes while the form packs a folder that takes long to pack: the archiver is stopped,
// not waited for, and nothing is attached.
TEST(DlgFeedback, RetiredWhilePackingStopsTheArchiverAtOnce)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString started = temp.filePath("started");
    const QString ended = temp.filePath("ended");
    // Packs for half a minute, far beyond any wait of the test; the marks say what it did. Its
    // sleep runs apart and is waited for, so the archiver's stop reaches the script at once and
    // the script takes the sleep with it: nothing of it outlives the test.
    const QString script = temp.filePath("slow-zip.sh");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("#!/bin/sh\ntrap 'kill $! 2>/dev/null; exit 143' TERM\n: > '%1'\n"
                              "sleep 30 &\nwait $!\n: > '%2'\n")
                   .arg(started, ended)
                   .toUtf8());
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("TAVRIN_ZIP_PROGRAM", script.toUtf8());
    const auto restore = qScopeGuard([] { qunsetenv("TAVRIN_ZIP_PROGRAM"); });

    auto *window = new QWidget;
    window->show();
    QPointer<QWidget> page = new QWidget(window);
    QPointer<DlgFeedback> dialog = new DlgFeedback(page, "Jasorn", "", "1.0.0.10", false);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(started); }, kDueWaitMs))
        << "the form never began to pack";

    PageRetirement::retire(page);
    EXPECT_FALSE(QFile::exists(ended)) << "the retirement waited for the packing to end";
    EXPECT_TRUE(dialog->readyArchivePath().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.isNull(); }, kDueWaitMs));
    delete window;
}

// The form's process ends while the form holds its packed archive, without the form's
// destructor: a kill, or a log-out's SIGTERM to a program that does not handle it. The next
// form removes that archive's folder, and keeps its own.
TEST(DlgFeedback, NextFormRemovesWhatTheFormOfAnEndedProcessPacked)
{
    const char *const packerVariable = "TAVRIN_FEEDBACK_PACKER";
    if (qEnvironmentVariableIsSet(packerVariable)) {
        QDir(debuglog::LogRecorder::baseFolder()).mkpath(".");
        DlgFeedback dialog(nullptr, "Jasorn", "", "1.0.0.10", false);
        dialog.show();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !dialog.readyArchivePath().isEmpty(); }, kDueWaitMs));
        std::printf("archive: %s\n", qPrintable(dialog.readyArchivePath()));
        std::fflush(stdout);
        // Until ended from outside, as a form waits for its user.
        for (;;)
            QTest::qWait(1000);
    }
    for (const int signal : { SIGKILL, SIGTERM }) {
        SCOPED_TRACE(strsignal(signal));
        QTemporaryDir temp;
        ASSERT_TRUE(temp.isValid());
        // The packer's home folders live in `temp` too, so what its end leaves goes with it.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(packerVariable), QStringLiteral("1"));
        environment.insert(QStringLiteral("TMPDIR"), temp.path());
        for (const char *name :
            { "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" }) {
            const QString folder = temp.filePath(QString::fromLatin1(name));
            ASSERT_TRUE(QDir().mkpath(folder));
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            environment.insert(QString::fromLatin1(name), folder);
        }
        QProcess packer;
        packer.setProcessEnvironment(environment);
        packer.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--gtest_filter=DlgFeedback.NextFormRemovesWhatTheFormOfAnEndedProcess"
                             "Packed") });
        ASSERT_TRUE(packer.waitForStarted());
        QString archive;
        const bool packed = QTest::qWaitFor(
            [&] {
                while (packer.canReadLine()) {
                    const QString line = QString::fromLocal8Bit(packer.readLine()).trimmed();
                    if (line.startsWith(QLatin1String("archive: ")))
                        archive = line.mid(9);
                }
                return !archive.isEmpty() || packer.state() != QProcess::Running;
            },
            kDueWaitMs);
        if (!packed || archive.isEmpty()) {
            packer.kill();
            packer.waitForFinished();
            FAIL() << "no archive packed: " << packer.readAll().toStdString();
        }
        ::kill(static_cast<pid_t>(packer.processId()), signal);
        ASSERT_TRUE(packer.waitForFinished(kDueWaitMs));
        ASSERT_EQ(packer.exitStatus(), QProcess::CrashExit);
        ASSERT_TRUE(QFileInfo(archive).isFile());

        ScopedEnv tmp("TMPDIR", temp.path());
        QDir(debuglog::LogRecorder::baseFolder()).mkpath(".");
        DlgFeedback next(nullptr, "Jasorn", "", "1.0.0.10", false);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !next.readyArchivePath().isEmpty(); }, kDueWaitMs));
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(archive).path()))
            << "the ended form's folder stayed";
        EXPECT_TRUE(QFileInfo(next.readyArchivePath()).isFile());
    }
}

TEST(DlgFeedback, NoLogFolderAttachesNothing)
{
    DlgFeedback dialog(nullptr, "Jasorn", "ttyNONE9", "1.0", true);
    QTest::qWait(wyb::platform::Delays::scaledMs(5000) + 500);
    EXPECT_TRUE(dialog.readyArchivePath().isEmpty());
}

} // namespace
