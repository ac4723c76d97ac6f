// A log-out's signals end the application as its own quit does: what its windows hold (the
// feedback form's packed archive) goes with them, the status says which signal ended it, and the
// next start removes what a run that could not quit left.
#include "AppRun.h"
#include "OwnProcess.h"
#include "Scenarios.h"

#include "shell/mainwindow/MainWindow.h"
#include "shell/mainwindow/QuitSignals.h"
#include "support/DlgFeedback.h"
#include "wybplatform/PrivateTempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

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

} // namespace

// SIGTERM while the feedback form holds a packed archive in its private folder: the window
// closes as its close button closes it, the form goes with it and takes its folder along, and
// the run's status is the signal's.
TEST(QuitSignalTest, TermWithTheFeedbackFormOpenTakesItsArchiveAlong)
{
    if (e2e::inOwnProcess()) {
        // As `main` does first.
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
    const bool finished = child.waitForFinished(e2e::kHangGuardMs);
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    const std::string output = child.readAll().toStdString();
    ASSERT_TRUE(finished) << "the run did not end at SIGTERM:\n" << output;
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "ended by the signal itself:\n"
                                                        << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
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
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(app, {});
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
