// Start-up and idle cost of the application on the simulator, reported beside a bare Qt window
// measured in the same run: process start to the window built (first device's pages and the
// device strip), to the first paint, peak RSS, and wake-ups per second while idle.
//
// Usage: bench_app_startup [runs] [idle seconds]   (defaults 7 and 10)
//        bench_app_startup --smoke                 (one usual start, checked, no figures)
// Children run this program again with BENCH_CHILD set; times are CLOCK_MONOTONIC, which all
// processes share, so the parent subtracts its own start stamp. A child ends as the application
// does. A run that fails (no first paint, an exit status other than 0, a signal, a hang) ends
// the benchmark with a non-zero status and no figures.
//
// The usual start: fresh settings folders holding a used settings file, and one GStreamer
// registry shared by all runs, primed by an unmeasured start (a user's registry is rebuilt once
// after GStreamer changes, not at each start). The first start, measured beside it: no settings
// file and a registry file of its own that does not exist yet.
//
// When xvfb-run is present the program runs itself again on a virtual X server and reports the
// whole process's time to the first paint after the window was mapped, beside a bare window's.
//
// Wake-ups are context switches (getrusage of the idle process, so threads that ended during
// the window count too), broken down by thread and, on the GUI thread, by the timers that
// fired. The polls the application must run while idle are counted apart: the information
// page's device-state poll (3500 ms: its timer and the worker thread it starts each tick) and
// the analytics send timer (1500 ms while events wait). The SDK logger's writer is not one of
// them: it wakes only when something was logged.
#include "services/sdk/UtilityToolSdkManager.h"
#include "services/settings/CommonSettingManager.h"
#include "shell/mainwindow/ApplicationEntry.h"
#include "shell/mainwindow/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

namespace {

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void report(const char *what, qint64 value)
{
    std::printf("%s %lld\n", what, static_cast<long long>(value));
    std::fflush(stdout);
}

// VmHWM of this process in KiB.
qint64 peakRssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Processor time of this process so far (all threads, user and system), in microseconds.
qint64 cpuUs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec
        + usage.ru_stime.tv_usec;
}

// Reports the first paint of any widget of `window` with the peak RSS so far, then the peak RSS
// after a second of running (the update checks that start after the paint included), then lets
// `finish` end the run.
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget *window, std::function<void()> finish)
        : m_window(window)
        , m_finish(std::move(finish))
    {
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(object);
        if (!m_seen && event->type() == QEvent::Paint && widget && widget->window() == m_window) {
            m_seen = true;
            report("paint", nowNs());
            report("cpu", cpuUs());
            report("rss-paint", peakRssKiB());
            QTimer::singleShot(1000, this, [this] {
                report("rss", peakRssKiB());
                m_finish();
            });
        }
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_finish;
    bool m_seen = false;
};

// Context switches of this process so far, ended threads included.
qint64 ownSwitches()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

// Context switches of each live thread of this process, by thread id, with the thread's name.
std::map<QString, std::pair<QString, qint64>> threadSwitches()
{
    std::map<QString, std::pair<QString, qint64>> result;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!comm.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly))
            continue;
        auto &entry = result[tid];
        entry.first = QString::fromLocal8Bit(comm.readAll().trimmed());
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:")
                || line.startsWith("nonvoluntary_ctxt_switches:"))
                entry.second += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
    }
    return result;
}

// Counts the timer events of the GUI thread by what the timer belongs to.
class TimerCounter : public QObject
{
public:
    std::map<QString, qint64> counts;
    bool counting = false;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (counting && event->type() == QEvent::Timer)
            ++counts[timerSource(object)];
        return false;
    }

private:
    static QString timerSource(QObject *object)
    {
        QObject *owner = object;
        if (qobject_cast<QTimer *>(object) && object->parent())
            owner = object->parent();
        if (owner->inherits("DevInfoCore"))
            return QStringLiteral("poll:information page timer");
        if (owner->inherits("DelegateGoogleAnalyticsV4"))
            return QStringLiteral("poll:analytics send timer");
        return QString::fromLatin1(owner->metaObject()->className())
            + (owner == object ? QString() : QStringLiteral(" timer"));
    }
};

// Lets the process settle, then reports its wake-ups over `seconds` and quits.
void measureOwnIdle(QApplication &app, int seconds, std::function<void()> finish)
{
    static TimerCounter timers;
    app.installEventFilter(&timers);
    QTimer::singleShot(3000, &app, [&app, seconds, finish] {
        const qint64 total = ownSwitches();
        const auto threads = threadSwitches();
        timers.counting = true;
        QTimer::singleShot(seconds * 1000, &app, [total, threads, seconds, finish] {
            timers.counting = false;
            const auto after = threadSwitches();
            const qint64 all = ownSwitches() - total;
            qint64 live = 0;
            for (const auto &[tid, entry] : after) {
                const auto it = threads.find(tid);
                const qint64 delta = entry.second - (it == threads.end() ? 0 : it->second.second);
                live += delta;
                const bool gui = tid.toLongLong() == QCoreApplication::applicationPid();
                QString name = gui ? QStringLiteral("GUI") : entry.first;
                std::printf("thread %s %lld\n", qPrintable(name.replace(' ', '_')),
                    static_cast<long long>(delta));
            }
            std::printf("thread ended-threads %lld\n", static_cast<long long>(all - live));
            for (const auto &[source, count] : timers.counts)
                std::printf("timer %s %lld\n", qPrintable(QString(source).replace(' ', '_')),
                    static_cast<long long>(count));
            std::printf("idle %lld %d\n", static_cast<long long>(all), seconds);
            std::fflush(stdout);
            finish();
        });
    });
}

int runChild(const QByteArray &mode, int argc, char **argv)
{
    report("main", nowNs());
    // As the application's main does: the SDK's start begins before the Qt application.
    if (mode.startsWith("tavrin"))
        UtilityToolSdkManager::beginSdkStart();
    QApplication app(argc, argv);
    const int idleSeconds = qEnvironmentVariableIntValue("BENCH_IDLE_SECONDS");
    const bool idle = mode.endsWith("-idle");
    if (mode == "bare" || mode == "bare-idle") {
        // The same application font as the application's and one line of text in it, so the
        // bare window reads the font database and lays out text as any window with words does.
        QApplication::setFont(ApplicationEntry::fontForLanguage(0, QApplication::font()));
        QWidget window;
        window.resize(800, 600);
        QLabel title(QStringLiteral("Tavrin"), &window);
        title.setGeometry(0, 0, 800, 36);
        title.setAlignment(Qt::AlignCenter);
        FirstPaint paint(&window, [idle] {
            if (!idle)
                QCoreApplication::quit();
        });
        if (idle)
            measureOwnIdle(app, idleSeconds, [] { QCoreApplication::quit(); });
        app.installEventFilter(&paint);
        window.show();
        return QApplication::exec();
    }
    // The application's own start, without the single-instance lock (the runs do not overlap),
    // and its own end: the window goes, then the SDK shuts down, or the process leaves at once
    // while the SDK's start still runs.
    int code = 0;
    {
        CommonSettingManager *settings = CommonSettingManager::getInstance();
        settings->createCommonSettingsFile();
        QApplication::setFont(ApplicationEntry::fontForLanguage(
            settings->getCurrentSoftwareLanguageIndex(), QApplication::font()));
        MainWindow window;
        auto *stack = window.findChild<QStackedWidget *>(QStringLiteral("stackedWidgetContent"));
        report("built", nowNs());
        report("stacked", stack ? stack->count() : 0);
        FirstPaint paint(&window, [&window, idle] {
            if (!idle)
                window.on_btnClose_clicked();
        });
        if (idle)
            measureOwnIdle(app, idleSeconds, [&window] { window.on_btnClose_clicked(); });
        app.installEventFilter(&paint);
        window.show();
        code = QApplication::exec();
    }
    const ApplicationEntry::Outcome outcome = ApplicationEntry::shutDownAfterWindow(code);
    ApplicationEntry::leaveIfSdkStillStarting(outcome);
    return outcome.code;
}

// A bound on one run, not a measure of speed.
constexpr int kRunBoundMs = 60000;

struct Run
{
    std::map<QByteArray, qint64> values;
    QString failure; // how the run failed; empty when it painted and ended with 0
};

// Why a finished child counts as failed, or nothing: a signal, an exit status other than 0, or
// no `needed` line in its output.
QString failureOf(const QProcess &child, bool sawNeeded, const char *needed)
{
    if (child.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("ended by signal %1").arg(child.exitCode());
    if (child.exitCode() != 0)
        return QStringLiteral("exited with %1").arg(child.exitCode());
    if (!sawNeeded)
        return QStringLiteral("ended without its \"%1\" line").arg(QLatin1String(needed));
    return {};
}

Run runOnce(const QByteArray &mode, const QProcessEnvironment &env, int boundMs = kRunBoundMs)
{
    Run run;
    QProcess child;
    QProcessEnvironment childEnv = env;
    childEnv.insert(QStringLiteral("BENCH_CHILD"), QString::fromLatin1(mode));
    child.setProcessEnvironment(childEnv);
    const qint64 start = nowNs();
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(boundMs)) {
        child.kill();
        child.waitForFinished();
        run.failure = QStringLiteral("did not end within %1 s").arg(boundMs / 1000);
        return run;
    }
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() != 2)
            continue;
        qint64 value = parts.at(1).toLongLong();
        if (parts.at(0) == "main" || parts.at(0) == "built" || parts.at(0) == "paint")
            value -= start;
        run.values[parts.at(0)] = value;
    }
    run.failure = failureOf(child, run.values.count("paint"), "paint");
    return run;
}

// Says so when `run` failed: the benchmark then ends without figures.
bool failed(const char *what, const Run &run)
{
    if (run.failure.isEmpty())
        return false;
    std::printf("FAILED: %s run %s\n", what, qPrintable(run.failure));
    std::fflush(stdout);
    return true;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs a child in an idle mode and prints its wake-ups per second: in all, by thread and by GUI
// timer, and what remains beyond the polls the application must run. False when the run failed.
bool measureIdle(const char *label, const QByteArray &mode, QProcessEnvironment env, int seconds)
{
    QProcess child;
    env.insert(QStringLiteral("BENCH_CHILD"), QString::fromLatin1(mode));
    env.insert(QStringLiteral("BENCH_IDLE_SECONDS"), QString::number(seconds));
    child.setProcessEnvironment(env);
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished((seconds + 60) * 1000)) {
        child.kill();
        child.waitForFinished();
        std::printf("FAILED: %s run did not finish\n", label);
        return false;
    }
    qint64 total = -1;
    std::vector<std::pair<qint64, QString>> threads;
    std::map<QString, qint64> timers;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() < 3)
            continue;
        const QString name = QString::fromUtf8(parts.at(1));
        if (parts.at(0) == "thread")
            threads.push_back({ parts.at(2).toLongLong(), name });
        else if (parts.at(0) == "timer")
            timers[name] = parts.at(2).toLongLong();
        else if (parts.at(0) == "idle")
            total = parts.at(1).toLongLong();
    }
    const QString failure = failureOf(child, total >= 0, "idle");
    if (!failure.isEmpty()) {
        std::printf("FAILED: %s run %s\n", label, qPrintable(failure));
        return false;
    }
    const auto rate = [seconds](qint64 count) { return double(count) / seconds; };
    // What the required polls cost: the poll's worker threads (they end after each poll) and the
    // GUI thread's share of wake-ups that the polls' timers caused.
    qint64 required = 0, guiWakes = 0, timerEvents = 0, pollEvents = 0;
    for (const auto &[count, name] : threads) {
        if (name == QLatin1String("ended-threads") || name == QLatin1String("DeviceStateWork"))
            required += count;
        if (name == QLatin1String("GUI"))
            guiWakes = count;
    }
    for (const auto &[source, count] : timers) {
        timerEvents += count;
        if (source.startsWith(QLatin1String("poll:")))
            pollEvents += count;
    }
    if (timerEvents > 0)
        required += guiWakes * pollEvents / timerEvents;
    std::printf("%-28s %8.1f wake-ups/s, %.1f/s beyond the required polls\n", label, rate(total),
        rate(total - required));
    std::sort(threads.rbegin(), threads.rend());
    std::printf("%-28s   by thread:", "");
    for (const auto &[count, name] : threads) {
        if (count > 0)
            std::printf(" %s %.1f,", qPrintable(name), rate(count));
    }
    std::printf("\n%-28s   GUI timers:", "");
    for (const auto &[source, count] : timers)
        std::printf(" %s %.1f,", qPrintable(source), rate(count));
    std::printf("\n");
    return true;
}

// The first five devices of the all-models scenario.
QString fiveDeviceScenario(const QTemporaryDir &dir)
{
    QFile all(QStringLiteral(TAVRIN_SCENARIO_DIR "/all-models.json"));
    if (!all.open(QIODevice::ReadOnly))
        return {};
    const QJsonArray devices
        = QJsonDocument::fromJson(all.readAll()).object().value("devices").toArray();
    QJsonArray five;
    for (int i = 0; i < 5 && i < devices.size(); ++i)
        five.append(devices.at(i));
    const QString path = dir.filePath(QStringLiteral("five.json"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(QJsonDocument(QJsonObject { { QStringLiteral("devices"), five } }).toJson());
    return path;
}

enum class Start { Usual, First };

QProcessEnvironment privateEnvironment(const QTemporaryDir &dir, const QString &name,
    const QString &scenario, Start start = Start::Usual)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = dir.filePath(name);
    for (const char *folder : { "runtime", "config", "data", "cache" })
        QDir().mkpath(home + QLatin1Char('/') + QLatin1String(folder));
    QFile::setPermissions(home + QStringLiteral("/runtime"),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The settings of a usual start, which a user makes many times against one first start:
    // the first-start notices marked as shown, so no modal box covers the window, and the user
    // id made, so the start does not write and flush it.
    QDir().mkpath(home + QStringLiteral("/config/Tavrin"));
    QFile settings(home + QStringLiteral("/config/Tavrin/CommonSetting"));
    if (start == Start::Usual && settings.open(QIODevice::WriteOnly)) {
        settings.write("[General]\nFirstExecuteProgram=false\nEndofServiceNotice=false\n"
                       "UserUuid={5b0e8f6c-3f4e-4d0a-9a57-0c1d2e3f4a5b}\n");
    }
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    env.insert(QStringLiteral("TAVRIN_SIMULATE"), scenario);
    // A registry file that does not exist yet: GStreamer scans every plug-in into it.
    if (start == Start::First)
        env.insert(QStringLiteral("GST_REGISTRY"), home + QStringLiteral("/gst-registry.bin"));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

} // namespace

// Medians of the runs of one kind, in milliseconds and MiB.
struct Figures
{
    std::vector<double> main, built, paint, rss, rssAtPaint, cpu;
    int stacked = 0;

    // Given only runs that did not fail.
    void add(const Run &run)
    {
        if (run.values.count("built")) {
            built.push_back(run.values.at("built") / 1e6);
            stacked = int(run.values.at("stacked"));
        }
        main.push_back(run.values.at("main") / 1e6);
        paint.push_back(run.values.at("paint") / 1e6);
        rss.push_back(run.values.at("rss") / 1024.0);
        rssAtPaint.push_back(run.values.at("rss-paint") / 1024.0);
        cpu.push_back(run.values.at("cpu") / 1e3);
    }
};

// On a virtual X server: the whole process, from its start to the first paint once its window
// is mapped, of a bare window and of the application's usual start.
int measureMapped(int runs)
{
    QTemporaryDir dir;
    qputenv("GST_REGISTRY", dir.filePath(QStringLiteral("gst-registry.bin")).toLocal8Bit());
    const QString allModels = QStringLiteral(TAVRIN_SCENARIO_DIR "/all-models.json");
    QProcessEnvironment bareEnv = privateEnvironment(dir, QStringLiteral("bare"), allModels);
    bareEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcessEnvironment prime = privateEnvironment(dir, QStringLiteral("prime"), allModels);
    prime.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (failed("Xvfb: priming", runOnce("tavrin", prime)))
        return 1;
    Figures bare, app;
    for (int i = 0; i < runs; ++i) {
        const Run bareRun = runOnce("bare", bareEnv);
        if (failed("Xvfb: bare window", bareRun))
            return 1;
        bare.add(bareRun);
        QProcessEnvironment env
            = privateEnvironment(dir, QStringLiteral("run%1").arg(i), allModels);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        const Run appRun = runOnce("tavrin", env);
        if (failed("Xvfb: tavrin", appRun))
            return 1;
        app.add(appRun);
    }
    std::printf("%-28s %8.1f ms   peak RSS %6.1f MiB\n", "Xvfb: bare window mapped",
        median(bare.paint), median(bare.rss));
    std::printf("%-28s %8.1f ms   peak RSS %6.1f MiB\n", "Xvfb: tavrin mapped", median(app.paint),
        median(app.rss));
    std::printf("%-28s %8.1f ms   aim: at most 40 ms\n", "Xvfb: tavrin - bare - 500",
        median(app.paint) - median(bare.paint) - 500);
    return 0;
}

// Runs this program's mapped measurement under xvfb-run and passes its lines on. False when
// it failed.
bool measureUnderXvfb(int runs)
{
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfbRun.isEmpty()) {
        std::printf("xvfb-run not found: no mapped-window figures\n");
        return true;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BENCH_XVFB"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(xvfbRun,
        { QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24"),
            QCoreApplication::applicationFilePath(), QString::number(runs) });
    if (!child.waitForFinished(runs * 60000 + 60000)) {
        child.kill();
        child.waitForFinished();
        std::printf("FAILED: Xvfb measurement did not finish\n");
        return false;
    }
    std::fputs(child.readAllStandardOutput().constData(), stdout);
    const QString failure = failureOf(child, true, "");
    if (!failure.isEmpty())
        std::printf("FAILED: Xvfb measurement %s\n", qPrintable(failure));
    return failure.isEmpty();
}

// One usual start of the application, checked but not timed, for the test suite: the
// benchmark's own start and end cannot break unseen. A registry the caller names is kept, so
// the suite's runs do not each scan every media plug-in.
int smokeRun()
{
    QTemporaryDir dir;
    if (!qEnvironmentVariableIsSet("GST_REGISTRY"))
        qputenv("GST_REGISTRY", dir.filePath(QStringLiteral("gst-registry.bin")).toLocal8Bit());
    const QString allModels = QStringLiteral(TAVRIN_SCENARIO_DIR "/all-models.json");
    // A bound on a start under a sanitizer on a busy machine.
    constexpr int kSmokeBoundMs = 240000;
    if (failed("tavrin",
            runOnce("tavrin", privateEnvironment(dir, QStringLiteral("smoke"), allModels),
                kSmokeBoundMs)))
        return 1;
    std::printf("tavrin started, painted and ended\n");
    return 0;
}

int main(int argc, char **argv)
{
    const QByteArray mode = qgetenv("BENCH_CHILD");
    if (!mode.isEmpty())
        return runChild(mode, argc, argv);

    QCoreApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--smoke") == 0)
        return smokeRun();
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const int idleSeconds = argc > 2 ? std::max(1, atoi(argv[2])) : 10;
    if (qEnvironmentVariableIsSet("BENCH_XVFB"))
        return measureMapped(runs);
    QTemporaryDir dir;
    qputenv("GST_REGISTRY", dir.filePath(QStringLiteral("gst-registry.bin")).toLocal8Bit());
    const QString allModels = QStringLiteral(TAVRIN_SCENARIO_DIR "/all-models.json");
    const QProcessEnvironment bareEnv = privateEnvironment(dir, QStringLiteral("bare"), allModels);
    std::printf("platform %s, %d runs each, medians\n",
        qPrintable(bareEnv.value(QStringLiteral("QT_QPA_PLATFORM"))), runs);
    // The unmeasured start that builds the shared GStreamer registry.
    if (failed("priming",
            runOnce("tavrin", privateEnvironment(dir, QStringLiteral("prime"), allModels))))
        return 1;

    Figures bare, usual, first;
    for (int i = 0; i < runs; ++i) {
        const Run bareRun = runOnce("bare", bareEnv);
        if (failed("bare window", bareRun))
            return 1;
        bare.add(bareRun);
        // A fresh settings folder per run: every run is a usual start with stored defaults.
        const Run usualRun
            = runOnce("tavrin", privateEnvironment(dir, QStringLiteral("run%1").arg(i), allModels));
        if (failed("tavrin usual start", usualRun))
            return 1;
        usual.add(usualRun);
        const Run firstRun = runOnce("tavrin",
            privateEnvironment(dir, QStringLiteral("first%1").arg(i), allModels, Start::First));
        if (failed("tavrin first start", firstRun))
            return 1;
        first.add(firstRun);
    }
    const double barePaint = median(bare.paint);
    const double paint = median(usual.paint);
    std::printf("%-28s %8.1f ms   peak RSS %6.1f MiB\n", "bare Qt window: first paint", barePaint,
        median(bare.rss));
    std::printf("%-28s %8.1f ms   bare window %.1f ms\n", "tavrin: exec to main",
        median(usual.main), median(bare.main));
    std::printf("%-28s %8.1f ms   (the SDK's start and settle begin at main)\n",
        "tavrin: built - main - 500", median(usual.built) - median(usual.main) - 500);
    std::printf("%-28s %8.1f ms   (%d stack pages)\n", "tavrin: window built", median(usual.built),
        usual.stacked);
    std::printf("%-28s %8.1f ms   peak RSS %6.1f MiB, %.1f MiB at the paint\n",
        "tavrin: first paint", paint, median(usual.rss), median(usual.rssAtPaint));
    std::printf("%-28s %8.1f ms   (includes the SDK start's 500 ms wait)\n", "tavrin - bare window",
        paint - barePaint);
    std::printf("%-28s %8.1f ms   peak RSS %6.1f MiB\n", "tavrin first start: paint",
        median(first.paint), median(first.rss));
    std::printf("%-28s %8.1f ms   aim: at most 60 ms\n", "first start - usual start",
        median(first.paint) - paint);

    // Processor time does not grow with the machine's load as the elapsed times do.
    std::printf("%-28s %8.1f ms   bare window %.1f ms, difference %.1f ms\n",
        "processor time to paint", median(usual.cpu), median(bare.cpu),
        median(usual.cpu) - median(bare.cpu));
    std::printf("%-28s %8.1f ms   aim: at most 40 ms\n", "tavrin - bare - SDK wait",
        paint - barePaint - 500);
    std::printf("%-28s %8.1f MiB  aim: at most 55 MiB\n", "tavrin: peak RSS", median(usual.rss));

    const QString five = fiveDeviceScenario(dir);
    if (!measureIdle("bare Qt window, idle", "bare-idle",
            privateEnvironment(dir, QStringLiteral("idle-bare"), five), idleSeconds)
        || !measureIdle("tavrin, 5 devices, idle", "tavrin-idle",
            privateEnvironment(dir, QStringLiteral("idle-app"), five), idleSeconds))
        return 1;
    std::printf("aim: fewer than 1 wake-up/s beyond the required polls\n");
    return measureUnderXvfb(runs) ? 0 : 1;
}
