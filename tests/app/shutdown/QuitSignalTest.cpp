// A log-out's signals end the application as its own quit does: what its windows hold (the
// feedback form's packed archive) goes with them, the status says which signal ended it, the
// first start's boxes the quit ended stay due, and the next start removes what a run that could
// not quit left. A signal ignored when the application starts (nohup) stays ignored.
#include "AppRun.h"
#include "OwnProcess.h"
#include "Scenarios.h"

#include "dialogs/DlgNetworkMessageBox.h"
#include "dialogs/DlgSoftwareServiceNotice.h"
#include "dialogs/DlgUEImproveMessageBox.h"
#include "dialogs/NoticeGate.h"
#include "services/settings/CommonSettingManager.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/mainwindow/QuitSignals.h"
#include "support/DlgFeedback.h"
#include "wybplatform/PrivateTempDir.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using wyb::platform::PrivateTempDir;

constexpr int kDueWaitMs = 120000;

QStringList privateFolders(const QString &root)
{
    return QDir(root).entryList({ QString::fromLatin1(PrivateTempDir::kPrefix) + "*" },
        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The settings of a run whose first-start notices were shown, so no box covers the window.
bool markNoticesShown(const QProcessEnvironment &env)
{
    const QString folder = env.value(QStringLiteral("XDG_CONFIG_HOME")) + "/Tavrin";
    return QDir().mkpath(folder)
        && writeFile(folder + "/CommonSetting",
            "[General]\nFirstExecuteProgram=false\nEndofServiceNotice=false\n");
}

// The quit signals as a desktop session leaves them to the programs it starts: their default
// actions, whatever the test program itself was started with (a shell's background job ignores
// SIGINT). Only async-signal-safe calls: it also runs in a started child before its exec.
void defaultQuitSignals()
{
    for (const int signal : { SIGTERM, SIGHUP, SIGINT })
        ::signal(signal, SIG_DFL);
}

// Starts the real application with `env`, the quit signals at their default actions except
// those in `ignored`, which it finds ignored (as under nohup).
void startApplication(
    QProcess &run, const QProcessEnvironment &env, std::initializer_list<int> ignored = {})
{
    const std::vector<int> ignoredSignals(ignored);
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.setChildProcessModifier([ignoredSignals] {
        defaultQuitSignals();
        for (const int signal : ignoredSignals)
            ::signal(signal, SIG_IGN);
    });
    run.start(qEnvironmentVariable("TAVRIN_APP"), {});
}

// Waits until `reached` holds while the run goes on; otherwise ends the run and says why.
::testing::AssertionResult runReaches(QProcess &run, const std::function<bool()> &reached)
{
    const bool ok = QTest::qWaitFor(
        [&] { return run.state() != QProcess::Running || reached(); }, kDueWaitMs);
    if (ok && run.state() == QProcess::Running)
        return ::testing::AssertionSuccess();
    run.kill();
    run.waitForFinished();
    return ::testing::AssertionFailure() << "the run did not get there:\n"
                                         << run.readAll().toStdString();
}

// Waits for the run's end; answers its output, and fails when it did not end by itself with
// `code`.
std::string expectEndsWith(QProcess &run, int code)
{
    const bool finished = run.waitForFinished(e2e::kHangGuardMs);
    if (!finished) {
        run.kill();
        run.waitForFinished();
    }
    const std::string output = run.readAll().toStdString();
    EXPECT_TRUE(finished) << "the run did not end:\n" << output;
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << "ended by the signal itself:\n" << output;
    EXPECT_EQ(run.exitCode(), code) << output;
    return output;
}

// The hexadecimal signal masks of the fields of a /proc status file, or'd together.
quint64 signalMask(const QString &statusFile, std::initializer_list<const char *> fields)
{
    QFile status(statusFile);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    quint64 mask = 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        for (const char *field : fields) {
            if (line.startsWith(field) && line.mid(qstrlen(field)).startsWith(':'))
                mask |= line.mid(qstrlen(field) + 1).trimmed().toULongLong(nullptr, 16);
        }
    }
    return mask;
}

quint64 bitOf(int signal)
{
    return quint64(1) << (signal - 1);
}

// Whether a process ignores, or catches, `signal`.
bool ignores(qint64 pid, int signal)
{
    return signalMask(QStringLiteral("/proc/%1/status").arg(pid), { "SigIgn" }) & bitOf(signal);
}

bool catches(qint64 pid, int signal)
{
    return signalMask(QStringLiteral("/proc/%1/status").arg(pid), { "SigCgt" }) & bitOf(signal);
}

// Whether `signal` sent to a process still waits to be taken by one of its threads. Once it no
// longer does, a handler for it has been entered; an ignored signal never waits.
bool pending(qint64 pid, int signal)
{
    const QString process = QStringLiteral("/proc/%1").arg(pid);
    quint64 mask = signalMask(process + "/status", { "ShdPnd", "SigPnd" });
    for (const QString &task : QDir(process + "/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        mask |= signalMask(process + "/task/" + task + "/status", { "SigPnd" });
    return mask & bitOf(signal);
}

// Notes the class of every box or dialog of the application as it shows.
class ShownBoxes : public QObject
{
public:
    ShownBoxes() { qApp->installEventFilter(this); }
    ~ShownBoxes() override { qApp->removeEventFilter(this); }
    QStringList shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QDialog *>(watched))
            shown.append(QString::fromLatin1(watched->metaObject()->className()));
        return false;
    }
};

// A box asked for through the notice gate (as the network box of a page's failed check is): it
// waits there while the first start's boxes are due.
QPointer<DlgNetworkMessageBox> boxWaitingForTheNotices(MainWindow *window)
{
    auto *box = new DlgNetworkMessageBox(window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->showNoNetworkMessage();
    NoticeGate::instance().show(box);
    return box;
}

enum class OpenAtTheSignal {
    Consent, // the welcome and consent box
    Notice, // the end-of-service notice, the consent box answered
};

// A first start (both boxes due) that a quit signal ends while one of its boxes is open, a box
// waiting behind them: the run ends with the signal's status, no box opens after the signal,
// and what the user did not answer stays due for the next start.
void quitWhileAFirstStartBoxIsOpen(OpenAtTheSignal open, int signal)
{
    // As `main` does first, in a process started the way a session starts the application.
    defaultQuitSignals();
    QuitSignals::install();
    CommonSettingManager *settings = CommonSettingManager::getInstance();
    settings->createCommonSettingsFile();
    settings->updateFirstExecuteProgram(true);
    settings->updateEndofServiceNotice(true);
    ShownBoxes boxes;
    qsizetype shownAtTheSignal = -1;
    const int code = e2e::runApplication([&](MainWindow *window) {
        const QPointer<MainWindow> guard(window);
        // The boxes run their own loops, inside which this timer still fires.
        QTimer user;
        QPointer<QWidget> answered;
        QPointer<DlgNetworkMessageBox> waiting;
        QObject::connect(&user, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || shownAtTheSignal >= 0)
                return;
            const bool consent = qobject_cast<DlgUEImproveMessageBox *>(modal);
            if (open == OpenAtTheSignal::Notice && consent) {
                if (modal != answered) {
                    answered = modal;
                    modal->close(); // the user's answer: the consent box is no longer due
                }
                return;
            }
            const bool wanted = open == OpenAtTheSignal::Consent
                ? consent
                : qobject_cast<DlgSoftwareServiceNotice *>(modal) != nullptr;
            if (!wanted || !modal->isVisible())
                return;
            waiting = boxWaitingForTheNotices(window);
            EXPECT_TRUE(waiting && NoticeGate::instance().isWaiting(waiting));
            shownAtTheSignal = boxes.shown.size();
            ::kill(::getpid(), signal);
        });
        user.start(10);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !guard || !guard->isVisible(); }, e2e::kHangGuardMs))
            << "the signal did not close the window; boxes shown: "
            << boxes.shown.join(QLatin1String(", ")).toStdString();
        EXPECT_FALSE(waiting && NoticeGate::instance().isWaiting(waiting))
            << "the box still waits to open";
    });
    EXPECT_EQ(code, QuitSignals::exitCode(signal));
    ASSERT_GE(shownAtTheSignal, 0) << "the signal was never sent";
    EXPECT_EQ(boxes.shown.mid(shownAtTheSignal).join(QLatin1String(", ")).toStdString(), "")
        << "opened after the signal";
    EXPECT_EQ(settings->getFirstExecuteProgram(), open == OpenAtTheSignal::Consent)
        << "the consent box's state is wrong: it is due unless the user answered it";
    EXPECT_TRUE(settings->getEndofServiceNotice()) << "the notice counts as shown";
}

// Runs the calling test again in a process of its own (fresh settings: a first start) with a
// Nevorn attached: true there, false in the process that started it.
bool inOwnNevornProcess()
{
    if (e2e::inOwnProcess())
        return true;
    const QTemporaryDir dir;
    e2e::runInOwnProcess(
        e2e::scenarioEnvironment(e2e::scenarioOf(dir, { QStringLiteral("Nevorn") })));
    return false;
}

} // namespace

// A log-out's SIGTERM, or Ctrl+C's SIGINT, while the first start's consent box is open: the
// consent was neither given nor refused, so the box is asked again at the next start, and the
// end-of-service notice, never shown, stays due as well.
TEST(QuitSignalTest, TermWhileTheConsentBoxIsOpenKeepsBothBoxesDue)
{
    if (inOwnNevornProcess())
        quitWhileAFirstStartBoxIsOpen(OpenAtTheSignal::Consent, SIGTERM);
}

TEST(QuitSignalTest, IntWhileTheConsentBoxIsOpenKeepsBothBoxesDue)
{
    if (inOwnNevornProcess())
        quitWhileAFirstStartBoxIsOpen(OpenAtTheSignal::Consent, SIGINT);
}

// The consent box answered, then SIGTERM while the end-of-service notice is open: the answer
// holds, and the notice, which the user did not close, stays due.
TEST(QuitSignalTest, TermWhileTheServiceNoticeIsOpenKeepsItDue)
{
    if (inOwnNevornProcess())
        quitWhileAFirstStartBoxIsOpen(OpenAtTheSignal::Notice, SIGTERM);
}

// A box asked for once a quit signal has closed the window (as a page's check that answers after
// it reports its failure) does not open, first start or not.
TEST(QuitSignalTest, ABoxAskedForAfterTheSignalDoesNotOpen)
{
    if (!inOwnNevornProcess())
        return;
    defaultQuitSignals();
    QuitSignals::install();
    e2e::markNoticesShown();
    QPointer<DlgNetworkMessageBox> late;
    const int code = e2e::runApplication([&](MainWindow *window) {
        const QPointer<MainWindow> guard(window);
        ::kill(::getpid(), SIGTERM);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !guard || !guard->isVisible(); }, e2e::kHangGuardMs))
            << "the signal did not close the window";
        if (!guard)
            return;
        late = boxWaitingForTheNotices(guard);
        ASSERT_TRUE(late);
        EXPECT_FALSE(late->isVisible()) << "the box opened after the quit";
        EXPECT_FALSE(NoticeGate::instance().isWaiting(late));
    });
    EXPECT_EQ(code, QuitSignals::exitCode(SIGTERM));
}

// SIGTERM while the feedback form holds a packed archive in its private folder: the window
// closes as its close button closes it, the form goes with it and takes its folder along, and
// the run's status is the signal's.
TEST(QuitSignalTest, TermWithTheFeedbackFormOpenTakesItsArchiveAlong)
{
    if (e2e::inOwnProcess()) {
        // As `main` does first, in a process started the way a session starts the application.
        defaultQuitSignals();
        QuitSignals::install();
        e2e::markNoticesShown();
        const int code = e2e::runApplication([](MainWindow *window) {
            const QPointer<MainWindow> guard(window);
            (new DlgFeedback(window, "Jasorn", "", "1.0.0.10", false))->show();
            // Until the signal closes the window.
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return !guard || !guard->isVisible(); }, e2e::kHangGuardMs))
                << "the signal did not close the window";
        });
        EXPECT_EQ(code, QuitSignals::exitCode(SIGTERM));
        return;
    }
    QTemporaryDir home;
    QTemporaryDir temp;
    QTemporaryDir scenario;
    ASSERT_TRUE(home.isValid() && temp.isValid() && scenario.isValid());
    QProcessEnvironment extra = e2e::scenarioEnvironment(e2e::scenarioOf(scenario, {}));
    extra.insert(QStringLiteral("TMPDIR"), temp.path());
    QProcess child;
    e2e::startInOwnProcess(child, e2e::ownProcessEnvironment(home, extra));
    ASSERT_TRUE(child.waitForStarted());

    // The form has packed the USB tree into its private folder.
    const bool packed = QTest::qWaitFor(
        [&] {
            const QStringList folders = privateFolders(temp.path());
            return child.state() != QProcess::Running
                || (folders.size() == 1
                    && QFileInfo(temp.filePath(folders.first() + "/UsbTree.zip")).isFile());
        },
        kDueWaitMs);
    if (!packed || child.state() != QProcess::Running) {
        child.kill();
        child.waitForFinished();
        FAIL() << "no archive packed:\n" << child.readAll().toStdString();
    }

    ::kill(static_cast<pid_t>(child.processId()), SIGTERM);
    expectEndsWith(child, 0);
    EXPECT_TRUE(privateFolders(temp.path()).isEmpty())
        << "the form's folder stayed: " << privateFolders(temp.path()).join(' ').toStdString();
}

// The real application, signalled during its start (its single-instance lock taken, the
// window not necessarily built) and once it runs, with one signal or two in a row: it ends by
// itself with 128 + the first signal's number. Its start has removed the folder of a run that
// ended without its destructors, and left whole the folder of a process that still runs.
TEST(QuitSignalTest, ApplicationEndsWithTheStatusOfTheSignal)
{
    const QString app = qEnvironmentVariable("TAVRIN_APP");
    ASSERT_TRUE(QFileInfo(app).isExecutable()) << "TAVRIN_APP: " << app.toStdString();
    const struct
    {
        const char *what;
        bool duringStart;
        int signal;
        int count;
    } cases[] = {
        { "TERM during the start", true, SIGTERM, 1 },
        { "TERM", false, SIGTERM, 1 },
        { "HUP", false, SIGHUP, 1 },
        { "INT twice", false, SIGINT, 2 },
        { "TERM then INT during the start", true, SIGTERM, 2 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        QTemporaryDir temp;
        QTemporaryDir scenario;
        ASSERT_TRUE(home.isValid() && temp.isValid() && scenario.isValid());

        // A run that ended without its destructors, and a live one: this test program's own.
        const QString ended
            = temp.filePath(QString::fromLatin1(PrivateTempDir::kPrefix) + "ended1");
        ASSERT_TRUE(QDir().mkpath(ended));
        ASSERT_TRUE(writeFile(ended + "/" + PrivateTempDir::kLockFileName, {}));
        ASSERT_TRUE(writeFile(ended + "/UsbTree.zip", "PK\x05\x06"));
        PrivateTempDir live(temp.path());
        ASSERT_TRUE(live.isValid());
        ASSERT_TRUE(writeFile(live.filePath("UsbTree.zip"), "PK\x05\x06"));

        QProcessEnvironment extra = e2e::scenarioEnvironment(e2e::scenarioOf(scenario, {}));
        extra.insert(QStringLiteral("TMPDIR"), temp.path());
        const QProcessEnvironment env = e2e::ownProcessEnvironment(home, extra);
        ASSERT_TRUE(markNoticesShown(env));
        QProcess run;
        startApplication(run, env);
        ASSERT_TRUE(run.waitForStarted());

        // The single-instance lock is taken after the handlers are in place; the sweep runs
        // once the Qt application exists.
        const QString lock
            = env.value(QStringLiteral("XDG_RUNTIME_DIR")) + "/tavrin-lock-65465432168465.lock";
        const bool reached = QTest::qWaitFor(
            [&] {
                return run.state() != QProcess::Running
                    || (c.duringStart ? QFileInfo::exists(lock) : !QFileInfo::exists(ended));
            },
            kDueWaitMs);
        if (!reached || run.state() != QProcess::Running) {
            run.kill();
            run.waitForFinished();
            FAIL() << "the run did not get there:\n" << run.readAll().toStdString();
        }
        const pid_t pid = static_cast<pid_t>(run.processId());
        const int second = c.signal == SIGTERM ? SIGINT : c.signal;
        ::kill(pid, c.signal);
        if (c.count > 1)
            ::kill(pid, second);
        const bool finished = run.waitForFinished(e2e::kHangGuardMs);
        if (!finished) {
            run.kill();
            run.waitForFinished();
        }
        const std::string output = run.readAll().toStdString();
        ASSERT_TRUE(finished) << "the run did not end at the signal:\n" << output;
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << "ended by the signal itself:\n"
                                                          << output;
        // Signals pending together are delivered lowest number first, not in the order they
        // were sent: of two different ones sent at once, either may be the first it took.
        if (c.count > 1 && second != c.signal)
            EXPECT_TRUE(run.exitCode() == 128 + c.signal || run.exitCode() == 128 + second)
                << run.exitCode() << "\n" << output;
        else
            EXPECT_EQ(run.exitCode(), 128 + c.signal) << output;
        EXPECT_FALSE(QFileInfo::exists(ended)) << "the ended run's folder stayed";
        EXPECT_TRUE(QFileInfo(live.filePath(PrivateTempDir::kLockFileName)).isFile()
            && QFileInfo(live.filePath("UsbTree.zip")).isFile())
            << "the folder of a process that runs was swept";
    }
}

// The real application on a first start, SIGTERM while its consent box is open (the box has
// withdrawn the consent as it was built): it ends with the signal's status, and the settings
// still hold both boxes due, so the next start asks again.
TEST(QuitSignalTest, ApplicationTermUnderTheConsentBoxKeepsBothBoxesDue)
{
    ASSERT_TRUE(QFileInfo(qEnvironmentVariable("TAVRIN_APP")).isExecutable());
    QTemporaryDir home;
    QTemporaryDir scenario;
    ASSERT_TRUE(home.isValid() && scenario.isValid());
    const QProcessEnvironment env = e2e::ownProcessEnvironment(
        home, e2e::scenarioEnvironment(e2e::scenarioOf(scenario, { QStringLiteral("Nevorn") })));
    const QString file = env.value(QStringLiteral("XDG_CONFIG_HOME")) + "/Tavrin/CommonSetting";
    const auto value = [&file](const char *key) {
        return QSettings(file, QSettings::IniFormat).value(QLatin1String(key));
    };
    QProcess run;
    startApplication(run, env);
    ASSERT_TRUE(run.waitForStarted());
    // The start wrote the consent as given; the box withdraws it as it is built, just before
    // it shows.
    ASSERT_TRUE(runReaches(run, [&] {
        const QVariant agree = value("AgreeUecImprovement");
        return agree.isValid() && !agree.toBool();
    }));
    ::kill(static_cast<pid_t>(run.processId()), SIGTERM);
    expectEndsWith(run, QuitSignals::exitCode(SIGTERM));
    EXPECT_TRUE(value("FirstExecuteProgram").toBool()) << "the consent counts as asked";
    const QVariant notice = value("EndofServiceNotice");
    EXPECT_TRUE(!notice.isValid() || notice.toBool()) << "the notice counts as shown";
}

// Started with a quit signal ignored (SIGHUP under nohup, SIGINT in a shell's background
// job), the application keeps it ignored: that signal leaves it running, and a signal it did
// not find ignored still ends it, with that signal's status.
TEST(QuitSignalTest, ApplicationKeepsASignalIgnoredOnEntryIgnored)
{
    ASSERT_TRUE(QFileInfo(qEnvironmentVariable("TAVRIN_APP")).isExecutable());
    const struct
    {
        const char *what;
        int ignored;
        int then;
    } cases[] = {
        { "HUP ignored, then TERM", SIGHUP, SIGTERM },
        { "HUP ignored, then INT", SIGHUP, SIGINT },
        { "INT ignored, then TERM", SIGINT, SIGTERM },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        QTemporaryDir scenario;
        ASSERT_TRUE(home.isValid() && scenario.isValid());
        const QProcessEnvironment env = e2e::ownProcessEnvironment(home,
            e2e::scenarioEnvironment(e2e::scenarioOf(scenario, { QStringLiteral("Nevorn") })));
        ASSERT_TRUE(markNoticesShown(env));
        QProcess run;
        startApplication(run, env, { c.ignored });
        ASSERT_TRUE(run.waitForStarted());
        // The single-instance lock is taken after the handlers are in place.
        const QString lock
            = env.value(QStringLiteral("XDG_RUNTIME_DIR")) + "/tavrin-lock-65465432168465.lock";
        ASSERT_TRUE(runReaches(run, [&] { return QFileInfo::exists(lock); }));
        const qint64 pid = run.processId();
        EXPECT_TRUE(ignores(pid, c.ignored)) << "no longer ignored";
        EXPECT_FALSE(catches(pid, c.ignored)) << "caught";
        EXPECT_TRUE(catches(pid, c.then)) << "the other signal is not caught";

        // The ignored signal is dropped as it is sent; a caught one would be taken by its
        // handler, and end the run with its own status, before the next one is sent.
        ::kill(static_cast<pid_t>(pid), c.ignored);
        ASSERT_TRUE(runReaches(run, [&] { return !pending(pid, c.ignored); }));
        ::kill(static_cast<pid_t>(pid), c.then);
        expectEndsWith(run, QuitSignals::exitCode(c.then));
    }
}
