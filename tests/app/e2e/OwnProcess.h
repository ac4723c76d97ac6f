// Runs one test's body in a fresh copy of the test program: the SDK can be shut down only once
// per process, and every run of the application ends with that shutdown.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace e2e {

inline const char *const kChildVariable = "TAVRIN_E2E_CHILD";

inline QString currentTestName()
{
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    return QStringLiteral("%1.%2").arg(
        QString::fromLatin1(info->test_suite_name()), QString::fromLatin1(info->name()));
}

// True inside the child that runs the current test's body.
inline bool inOwnProcess()
{
    return qEnvironmentVariable(kChildVariable) == currentTestName();
}

// The environment of a child that runs the current test: private XDG folders below `home`, and
// `extra` set (an empty value removes the variable).
inline QProcessEnvironment ownProcessEnvironment(
    const QTemporaryDir &home, const QProcessEnvironment &extra)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *folder : { "runtime", "config", "data", "cache" }) {
        const QString path = home.filePath(QString::fromLatin1(folder));
        QDir().mkpath(path);
        QFile::setPermissions(
            path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    env.insert(QString::fromLatin1(kChildVariable), currentTestName());
    // The media framework's plug-in registry is built by the first child and read by the
    // others (from this program's own cache folder): scanning the plug-ins anew in every child
    // takes seconds under a sanitizer on a busy machine, long enough to outlast the window's
    // bound on the SDK start.
    const QString sharedCache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!sharedCache.isEmpty() && !qEnvironmentVariableIsSet("GST_REGISTRY"))
        env.insert(
            QStringLiteral("GST_REGISTRY"), sharedCache + QStringLiteral("/gst-registry.bin"));
    // The application's web services point at a closed loopback port: a run never reaches out of
    // the machine (a lookup of the real hosts also leaves the resolver's per-thread buffers
    // behind, which the leak check reports), and every request fails at once as offline.
    const QString closed = QStringLiteral("http://127.0.0.1:9");
    for (const char *name : { "TAVRIN_ANALYTICS_URL", "TAVRIN_WEB_URL", "TAVRIN_API_URL",
             "TAVRIN_PROBE_URL", "TAVRIN_CONTENT_URL", "TAVRIN_CONTENT_TEST_URL" })
        env.insert(QString::fromLatin1(name), closed);
    env.insert(QStringLiteral("TAVRIN_SWINFO_URL"), closed + QStringLiteral("/software_api.php"));
    env.insert(
        QStringLiteral("TAVRIN_SWINFO_TEST_URL"), closed + QStringLiteral("/software_api.php"));
    for (const QString &key : extra.keys()) {
        if (extra.value(key).isEmpty())
            env.remove(key);
        else
            env.insert(key, extra.value(key));
    }
    return env;
}

// Starts the current test in a child with ownProcessEnvironment(); the caller waits for it.
inline void startInOwnProcess(QProcess &child, const QProcessEnvironment &env)
{
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--gtest_filter=") + currentTestName() });
}

// Runs the current test in a child with private XDG folders and `extra` set (an empty value
// removes the variable); expects the child's tests to pass. Answers the child's output.
inline QString runInOwnProcess(const QProcessEnvironment &extra)
{
    QTemporaryDir home;
    QProcess child;
    startInOwnProcess(child, ownProcessEnvironment(home, extra));
    const bool finished = child.waitForFinished(600000);
    if (!finished) {
        child.kill();
        child.waitForFinished(5000);
    }
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_TRUE(finished) << "child did not finish:\n" << output.toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    return output;
}

} // namespace e2e
