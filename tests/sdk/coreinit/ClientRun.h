// Runs a client program of the SDK's public headers on the capture-card scenario and checks how
// it ended: by itself, with its own status, with no sanitizer report.
#pragma once

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// What a run of a client program came to.
struct ChildRun
{
    bool finished = false;
    bool exitedNormally = false;
    int status = -1;
    std::string out;
    std::string said; // standard error
};

namespace client_run {

inline void startClient(
    QProcess &child, const char *program, const QStringList &arguments, const QString &timeScale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TAVRIN_SIMULATE", WYB_EXIT_SCENARIO);
    if (!timeScale.isEmpty())
        environment.insert("TAVRIN_TIME_SCALE", timeScale);
    child.setProcessEnvironment(environment);
    child.start(program, arguments);
}

// A guard against a hang only: every exit the programs make is bounded well below it.
constexpr int kHangGuardMs = 60000;

inline ChildRun finishClient(QProcess &child, int guardMs = kHangGuardMs)
{
    ChildRun run;
    run.finished = child.waitForFinished(guardMs);
    if (!run.finished) {
        child.kill();
        child.waitForFinished();
    }
    run.exitedNormally = child.exitStatus() == QProcess::NormalExit;
    run.status = child.exitCode();
    run.out = child.readAllStandardOutput().toStdString();
    run.said = child.readAllStandardError().toStdString();
    return run;
}

} // namespace client_run

// One run of a client program, with `timeScale` for the SDK's waits when given (the suite's own
// scale otherwise).
inline ChildRun runClient(
    const char *program, const QStringList &arguments, const QString &timeScale = QString())
{
    QProcess child;
    client_run::startClient(child, program, arguments, timeScale);
    return client_run::finishClient(child);
}

// Runs of one program with each argument list, a few at a time, in the order given; with
// `timeScale` for the SDK's waits when given.
inline std::vector<ChildRun> runClients(const char *program,
    const std::vector<QStringList> &argumentLists, const QString &timeScale = QString())
{
    constexpr std::size_t kAtOnce = 6;
    std::vector<ChildRun> runs;
    for (std::size_t first = 0; first < argumentLists.size(); first += kAtOnce) {
        std::vector<std::unique_ptr<QProcess>> batch;
        for (std::size_t i = first; i < argumentLists.size() && i < first + kAtOnce; ++i) {
            batch.push_back(std::make_unique<QProcess>());
            // A child whose pipe fills waits for its turn to be read; its guard starts then.
            client_run::startClient(*batch.back(), program, argumentLists[i], timeScale);
        }
        // One guard for the whole batch, so that a batch of hung programs costs it once.
        QDeadlineTimer guard(client_run::kHangGuardMs);
        for (auto &child : batch)
            runs.push_back(
                client_run::finishClient(*child, int(std::max<qint64>(1, guard.remainingTime()))));
    }
    return runs;
}

// Ended by itself with `status`: no hang, no signal, no sanitizer report. False when it hung,
// which leaves nothing else worth checking.
inline bool expectItsOwnStatus(const ChildRun &run, int status)
{
    if (!run.finished) {
        ADD_FAILURE() << "the program hung; it said:\n" << run.said;
        return false;
    }
    EXPECT_TRUE(run.exitedNormally) << "ended by a signal; it said:\n" << run.said;
    EXPECT_EQ(run.status, status) << run.said;
    for (const char *fault : { "Sanitizer", "runtime error", "terminate called" })
        EXPECT_EQ(run.said.find(fault), std::string::npos) << fault << " in:\n" << run.said;
    return true;
}
