// Start-up and idle cost of the application on the simulator, reported beside a bare Qt window
// measured in the same run: process start to the window built (first device's pages and the
// device strip), to the first paint, peak RSS, and wake-ups per second while idle.
//
// Usage: bench_app_startup [runs] [idle seconds]   (defaults 7 and 10)
// Children run this program again with BENCH_CHILD set; times are CLOCK_MONOTONIC, which all
// processes share, so the parent subtracts its own start stamp.
#include "core/mainwindow/ApplicationEntry.h"
#include "core/mainwindow/MainWindow.h"
#include "core/settings/CommonSettingManager.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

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

// Reports the first paint of any widget of `window`, then the peak RSS after a second of
// running, then lets `finish` end the run.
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

int runChild(const QByteArray &mode, int argc, char **argv)
{
    QApplication app(argc, argv);
    if (mode == "bare" || mode == "bare-idle") {
        QWidget window;
        window.resize(800, 600);
        FirstPaint paint(&window, [mode] {
            if (mode == "bare")
                QCoreApplication::quit();
        });
        app.installEventFilter(&paint);
        window.show();
        return QApplication::exec();
    }
    // The application's own start, without the single-instance lock (the runs do not overlap).
    CommonSettingManager *settings = CommonSettingManager::getInstance();
    settings->createCommonSettingsFile();
    QApplication::setFont(ApplicationEntry::fontForLanguage(
        settings->getCurrentSoftwareLanguageIndex(), QApplication::font()));
    MainWindow window;
    auto *stack = window.findChild<QStackedWidget *>(QStringLiteral("stackedWidgetContent"));
    report("built", nowNs());
    report("stacked", stack ? stack->count() : 0);
    FirstPaint paint(&window, [&window] { window.on_btnClose_clicked(); });
    app.installEventFilter(&paint);
    window.show();
    return QApplication::exec();
}

struct Run
{
    std::map<QByteArray, qint64> values;
    bool ok = false;
};

Run runOnce(const QByteArray &mode, const QProcessEnvironment &env)
{
    Run run;
    QProcess child;
    QProcessEnvironment childEnv = env;
    childEnv.insert(QStringLiteral("BENCH_CHILD"), QString::fromLatin1(mode));
    child.setProcessEnvironment(childEnv);
    const qint64 start = nowNs();
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        return run;
    }
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() != 2)
            continue;
        qint64 value = parts.at(1).toLongLong();
        if (parts.at(0) == "built" || parts.at(0) == "paint")
            value -= start;
        run.values[parts.at(0)] = value;
    }
    run.ok = child.exitCode() == 0 && run.values.count("paint");
    return run;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Context switches of every thread of a process, by thread name.
std::map<QString, qint64> switchesByThread(qint64 pid)
{
    std::map<QString, qint64> result;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!comm.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly))
            continue;
        const QString name = QString::fromLocal8Bit(comm.readAll().trimmed());
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:")
                || line.startsWith("nonvoluntary_ctxt_switches:"))
                result[name] += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
    }
    return result;
}

// Wake-ups per second of a settled, idle process, with the busiest threads.
void measureIdle(
    const char *label, const QString &program, const QProcessEnvironment &env, int seconds)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(program, {});
    if (!child.waitForStarted()) {
        std::printf("%-28s could not start\n", label);
        return;
    }
    QThread::sleep(3); // start-up, SDK start and the first polls
    const auto before = switchesByThread(child.processId());
    QThread::sleep(static_cast<unsigned long>(seconds));
    const auto after = switchesByThread(child.processId());
    child.terminate();
    if (!child.waitForFinished(10000)) {
        child.kill();
        child.waitForFinished();
    }
    qint64 total = 0;
    std::vector<std::pair<qint64, QString>> threads;
    for (const auto &[name, count] : after) {
        const auto it = before.find(name);
        const qint64 delta = count - (it == before.end() ? 0 : it->second);
        total += delta;
        threads.push_back({ delta, name });
    }
    std::sort(threads.rbegin(), threads.rend());
    std::printf("%-28s %8.1f wake-ups/s  (", label, double(total) / seconds);
    for (size_t i = 0; i < threads.size() && i < 5; ++i)
        std::printf("%s%s %.1f", i ? ", " : "", qPrintable(threads[i].second),
            double(threads[i].first) / seconds);
    std::printf(")\n");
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

QProcessEnvironment privateEnvironment(
    const QTemporaryDir &dir, const QString &name, const QString &scenario)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = dir.filePath(name);
    for (const char *folder : { "runtime", "config", "data", "cache" })
        QDir().mkpath(home + QLatin1Char('/') + QLatin1String(folder));
    QFile::setPermissions(home + QStringLiteral("/runtime"),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The first-start notices marked as shown, so no modal box covers the window.
    QDir().mkpath(home + QStringLiteral("/config/Tavrin"));
    QFile settings(home + QStringLiteral("/config/Tavrin/CommonSetting"));
    if (settings.open(QIODevice::WriteOnly))
        settings.write("[General]\nFirstExecuteProgram=false\nEndofServiceNotice=false\n");
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    env.insert(QStringLiteral("TAVRIN_SIMULATE"), scenario);
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray mode = qgetenv("BENCH_CHILD");
    if (!mode.isEmpty())
        return runChild(mode, argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const int idleSeconds = argc > 2 ? std::max(1, atoi(argv[2])) : 10;
    QTemporaryDir dir;
    const QString allModels = QStringLiteral(TAVRIN_SCENARIO_DIR "/all-models.json");
    const QProcessEnvironment bareEnv = privateEnvironment(dir, QStringLiteral("bare"), allModels);
    std::printf("platform %s, %d runs each, medians\n",
        qPrintable(bareEnv.value(QStringLiteral("QT_QPA_PLATFORM"))), runs);

    std::vector<double> barePaint, bareRss, built, paint, rss;
    int stacked = 0;
    for (int i = 0; i < runs; ++i) {
        const Run bare = runOnce("bare", bareEnv);
        if (bare.ok) {
            barePaint.push_back(bare.values.at("paint") / 1e6);
            bareRss.push_back(bare.values.at("rss") / 1024.0);
        }
        // A fresh settings folder per run: every run is a start with stored defaults.
        const Run app
            = runOnce("tavrin", privateEnvironment(dir, QStringLiteral("run%1").arg(i), allModels));
        if (app.ok) {
            built.push_back(app.values.at("built") / 1e6);
            paint.push_back(app.values.at("paint") / 1e6);
            rss.push_back(app.values.at("rss") / 1024.0);
            stacked = int(app.values.at("stacked"));
        }
    }
    std::printf("%-28s %8.1f ms   peak RSS %6.1f MiB\n", "bare Qt window: first paint",
        median(barePaint), median(bareRss));
    std::printf(
        "%-28s %8.1f ms   (%d stack pages)\n", "tavrin: window built", median(built), stacked);
    std::printf(
        "%-28s %8.1f ms   peak RSS %6.1f MiB\n", "tavrin: first paint", median(paint), median(rss));
    std::printf("%-28s %8.1f ms   (includes the SDK start's 500 ms wait)\n", "tavrin - bare window",
        median(paint) - median(barePaint));

    const QString five = fiveDeviceScenario(dir);
    measureIdle(
        "bare Qt window, idle", QCoreApplication::applicationFilePath(),
        [&] {
            auto env = privateEnvironment(dir, QStringLiteral("idle-bare"), five);
            env.insert(QStringLiteral("BENCH_CHILD"), QStringLiteral("bare-idle"));
            return env;
        }(),
        idleSeconds);
    measureIdle("tavrin, 5 devices, idle", QStringLiteral(TAVRIN_BINARY),
        privateEnvironment(dir, QStringLiteral("idle-app"), five), idleSeconds);
    return 0;
}
