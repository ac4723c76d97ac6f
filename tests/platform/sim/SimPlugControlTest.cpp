// Hot-plug by hand: the control lines unplug and plug back the bus's devices, and a FIFO
// carries them into a running program.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <thread>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "sim/SimPlugControl.h"
#include "sim/SimUsbBus.h"
#include "wybplatform/Platform.h"

using namespace wyb::platform::sim;

namespace {

std::shared_ptr<SimUsbDevice> card(const char *serial, int port)
{
    SimDeviceDescription d;
    d.name = "Capture";
    d.vendorId = 0x1234;
    d.productId = 0x5678;
    d.serialNumber = serial;
    d.busNumber = 2;
    d.ports = { port };
    return SimUsbDevice::create(d);
}

struct Fixture
{
    std::shared_ptr<SimUsbBus> bus = std::make_shared<SimUsbBus>();
    std::shared_ptr<SimUsbDevice> first = card("SN1", 1);
    std::shared_ptr<SimUsbDevice> second = card("SN2", 2);
    std::vector<std::pair<std::string, bool>> events;
    std::atomic<int> changes { 0 }; // how many `events` holds, for any thread to read

    Fixture()
    {
        bus->add(first);
        bus->add(second);
        bus->subscribe([this](const std::shared_ptr<SimUsbDevice> &device, bool arrived) {
            events.emplace_back(device->description().serialNumber, arrived);
            ++changes;
        });
    }
    bool attached(const std::shared_ptr<SimUsbDevice> &device) const
    {
        return bus->find(device->locationId()) == device;
    }
};

// Whether anyone has the FIFO at `path` open for reading: a writer that will not wait is refused
// (ENXIO) when no one does.
bool hasReaderAt(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        ::close(fd);
    return fd >= 0 || errno != ENXIO;
}

// A FIFO in a folder of its own, removed with it.
struct Fifo
{
    QTemporaryDir dir;
    std::string path = dir.filePath(QStringLiteral("control")).toStdString();

    bool made() { return dir.isValid() && ::mkfifo(path.c_str(), 0600) == 0; }
    // One writer that sends `text` and closes.
    void send(const std::string &text) const
    {
        FILE *fifo = std::fopen(path.c_str(), "w");
        ASSERT_NE(fifo, nullptr);
        std::fputs(text.c_str(), fifo);
        std::fclose(fifo);
    }
    bool hasReader() const { return hasReaderAt(path); }
};

bool writeFile(const std::string &path, const std::string &text)
{
    FILE *file = std::fopen(path.c_str(), "w");
    if (!file)
        return false;
    const bool written = std::fputs(text.c_str(), file) >= 0;
    return std::fclose(file) == 0 && written;
}

// The CPU time the test program uses over a fifth of a second in which it has nothing to do: a
// reader thread that spins on its path shows here.
std::chrono::milliseconds idleCpu()
{
    const auto used = [] {
        timespec t {};
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
    };
    const auto before = used();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return std::chrono::duration_cast<std::chrono::milliseconds>(used() - before);
}

// Well above what a program that sleeps uses, well below a spinning thread's share.
constexpr std::chrono::milliseconds kIdleCpu { 50 };

// The one warning a path that is not a FIFO gets, naming it.
void expectNotAFifoWarning(const std::string &err, const std::string &path)
{
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(path), std::string::npos) << err;
    EXPECT_NE(err.find("not a FIFO"), std::string::npos) << err;
}

bool waitFor(const std::function<bool()> &done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return done();
}

// A writer of its own that sends lines that unplug SN1 and plug it back, on and on, until
// `stop` or until no one reads the FIFO any more.
std::thread flood(const std::string &path, const std::atomic<bool> &stop)
{
    return std::thread([path, &stop] {
        // A reader that goes answers a write with EPIPE, not with a signal that ends the test
        // program.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        int fd = -1;
        while (!stop && (fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        static const char lines[] = "unplug SN1\nplug SN1\n";
        while (!stop) {
            if (::write(fd, lines, sizeof lines - 1) < 0 && errno != EAGAIN)
                break;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        if (fd >= 0)
            ::close(fd);
    });
}

} // namespace

TEST(SimPlugControlTest, UnplugsAndPlugsBackByNameAndAnnouncesEachChange)
{
    Fixture f;
    SimPlugControl control(f.bus);
    char location[16];
    std::snprintf(location, sizeof location, "0x%08x", f.second->locationId());

    EXPECT_TRUE(control.apply("unplug SN1"));
    EXPECT_FALSE(f.attached(f.first));
    EXPECT_TRUE(control.apply(std::string("unplug ") + location));
    EXPECT_FALSE(f.attached(f.second));
    EXPECT_TRUE(control.apply("  plug SN1  "));
    EXPECT_TRUE(f.attached(f.first));
    EXPECT_TRUE(control.apply(""));

    const std::vector<std::pair<std::string, bool>> expected { { "SN1", false }, { "SN2", false },
        { "SN1", true } };
    EXPECT_EQ(f.events, expected);
}

TEST(SimPlugControlTest, RefusesWhatItCannotDoAndChangesNothing)
{
    struct Case
    {
        const char *line;
        const char *why;
    };
    const Case cases[] = {
        { "unplug SN9", "no attached device SN9" },
        { "plug SN2", "no unplugged device SN2" }, // attached, never unplugged here
        { "unplug", "expected" },
        { "unplug SN1 SN2", "expected" },
        { "reset SN1", "expected" },
        { "unplug 0x", "no attached device" },
        { "unplug 0xzz", "no attached device" },
    };
    Fixture f;
    SimPlugControl control(f.bus);
    for (const Case &c : cases) {
        std::string error;
        EXPECT_FALSE(control.apply(c.line, &error)) << c.line;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.line << ": " << error;
    }
    EXPECT_TRUE(f.attached(f.first));
    EXPECT_TRUE(f.attached(f.second));
    EXPECT_TRUE(f.events.empty());

    // A device whose port another one took meanwhile stays out, and can be tried again.
    ASSERT_TRUE(control.apply("unplug SN1"));
    auto stranger = card("SN3", 1);
    ASSERT_EQ(f.bus->add(stranger), 0);
    std::string error;
    EXPECT_FALSE(control.apply("plug SN1", &error));
    EXPECT_NE(error.find("another device"), std::string::npos) << error;
    f.bus->remove(stranger);
    EXPECT_TRUE(control.apply("plug SN1"));
    EXPECT_TRUE(f.attached(f.first));

    f.bus.reset();
    EXPECT_FALSE(control.apply("unplug SN1", &error));
    EXPECT_EQ(error, "no simulated bus");
}

TEST(SimPlugControlTest, ReadsLinesFromEachWriterOfItsFifo)
{
    Fifo fifo;
    ASSERT_TRUE(fifo.made());
    Fixture f;
    const auto listener = SimPlugControl::listen(fifo.path, f.bus);
    ASSERT_NE(listener, nullptr);

    // Two lines in one write, a refused one between them, then a second writer.
    fifo.send("unplug SN1\nbogus\nunplug SN2\n");
    EXPECT_TRUE(waitFor([&f] { return !f.attached(f.first) && !f.attached(f.second); }));
    // A run without line ends is dropped once too long, and the next line still counts.
    fifo.send(std::string(3000, 'x') + "\nplug SN2\n");
    EXPECT_TRUE(waitFor([&f] { return f.attached(f.second); }));
    EXPECT_FALSE(f.attached(f.first));
}

TEST(SimPlugControlTest, DropsAnOverlongLineUpToItsEnd)
{
    Fifo fifo;
    ASSERT_TRUE(fifo.made());
    Fixture f;
    const auto listener = SimPlugControl::listen(fifo.path, f.bus);
    ASSERT_NE(listener, nullptr);

    // Lines are carried out in order: once SN2 is gone, the line before it has had its turn.
    fifo.send(std::string(1280, 'x') + " unplug SN1\nunplug SN2\n");
    EXPECT_TRUE(waitFor([&f] { return !f.attached(f.second); }));
    EXPECT_TRUE(f.attached(f.first));
}

// Only a FIFO waits for its next writer. A regular file would be read to its end again and
// again, its lines carried out each time, and an empty file or a folder would keep a processor
// busy with nothing to read: each is refused at once with one warning and no thread.
TEST(SimPlugControlTest, RefusesAPathThatIsNotAFifo)
{
    struct Case
    {
        const char *what;
        std::function<bool(const std::string &)> make;
    };
    const Case cases[] = {
        { "regular file with lines",
            [](const std::string &path) { return writeFile(path, "unplug SN1\nplug SN1\n"); } },
        { "empty file", [](const std::string &path) { return writeFile(path, ""); } },
        { "directory", [](const std::string &path) { return ::mkdir(path.c_str(), 0700) == 0; } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::string path = dir.filePath(QStringLiteral("control")).toStdString();
        ASSERT_TRUE(c.make(path));
        Fixture f;

        testing::internal::CaptureStderr();
        const auto start = std::chrono::steady_clock::now();
        auto listener = SimPlugControl::listen(path, f.bus);
        const auto took = std::chrono::steady_clock::now() - start;
        const bool refused = listener == nullptr;
        const auto cpu = idleCpu();
        listener.reset();
        const std::string err = testing::internal::GetCapturedStderr();

        EXPECT_TRUE(refused);
        EXPECT_LT(took, std::chrono::seconds(2));
        EXPECT_LT(cpu, kIdleCpu);
        EXPECT_TRUE(f.events.empty()) << f.events.size() << " changes";
        expectNotAFifoWarning(err, path);
    }
}

// Removing the FIFO while the program runs and then writing to its path makes a regular file
// there: the listener, back at the path for its next writer, ends instead of replaying it.
TEST(SimPlugControlTest, EndsWhenItsFifoIsReplacedByAFile)
{
    Fifo fifo;
    ASSERT_TRUE(fifo.made());
    Fixture f;
    auto listener = SimPlugControl::listen(fifo.path, f.bus);
    ASSERT_NE(listener, nullptr);
    ASSERT_TRUE(waitFor([&fifo] { return fifo.hasReader(); }));
    // A writer that holds the FIFO open while it is replaced; its end of file sends the
    // listener back to the path. The probe above was a writer too: its close may just have sent
    // the listener back to the path, so a first open can find no reader (ENXIO) or lose it before
    // the write (EPIPE, with SIGPIPE held back on this thread); both are tried again.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &pipe, &before);
    static const char line[] = "unplug SN1\n";
    int writer = -1;
    bool sent = false;
    ASSERT_TRUE(waitFor([&] {
        if (sent)
            return true;
        if (writer < 0)
            writer = ::open(fifo.path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer < 0)
            return false;
        sent = ::write(writer, line, sizeof line - 1) == ssize_t(sizeof line - 1);
        if (sent)
            return true;
        ::close(writer);
        writer = -1;
        return false;
    })) << "the listener never took a writer";
    // A SIGPIPE left pending by a lost write is taken here, not when the mask is restored.
    timespec none {};
    while (sigtimedwait(&pipe, nullptr, &none) == SIGPIPE) {
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    EXPECT_TRUE(waitFor([&f] { return f.changes == 1; }));

    ASSERT_EQ(::unlink(fifo.path.c_str()), 0);
    ASSERT_TRUE(writeFile(fifo.path, "unplug SN2\nplug SN2\n"));
    testing::internal::CaptureStderr();
    ::close(writer);
    const auto cpu = idleCpu();
    listener.reset();
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_LT(cpu, kIdleCpu);
    EXPECT_EQ(f.events.size(), 1u);
    EXPECT_TRUE(f.attached(f.second));
    expectNotAFifoWarning(err, fifo.path);
}

TEST(SimPlugControlTest, StopsPromptlyAndReadsNothingOnceItsListenerGoes)
{
    Fifo fifo;
    ASSERT_TRUE(fifo.made());
    // Stopping wakes the thread at once: the bound only keeps a hung stop from hanging the test.
    const auto stopsPromptly = [](std::unique_ptr<SimPlugControl::Listener> &listener) {
        const auto start = std::chrono::steady_clock::now();
        listener.reset();
        return std::chrono::steady_clock::now() - start < std::chrono::seconds(2);
    };

    // No writer has the FIFO open: the listener waits for one when it goes.
    {
        Fixture f;
        auto listener = SimPlugControl::listen(fifo.path, f.bus);
        ASSERT_NE(listener, nullptr);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_TRUE(stopsPromptly(listener));
    }
    EXPECT_FALSE(fifo.hasReader());

    // A writer sends lines on and on while the listener, then the fixture whose bus listener
    // records each change, go.
    std::atomic<bool> stop { false };
    std::thread writer;
    {
        Fixture f;
        auto listener = SimPlugControl::listen(fifo.path, f.bus);
        ASSERT_NE(listener, nullptr);
        writer = flood(fifo.path, stop);
        EXPECT_TRUE(waitFor([&f] { return f.changes > 20; }));
        EXPECT_TRUE(stopsPromptly(listener));
    }
    EXPECT_FALSE(fifo.hasReader());
    stop = true;
    writer.join();
}

// A simulated program run keeps its control to its end: the control, like the bus it drives, is
// never destroyed, and its thread goes on carrying out lines until the process ends. So it still
// reads its FIFO once everything the run made has gone at exit, and a run that ends while a
// writer still sends lines exits with its own status, the control acting on the bus meanwhile.
TEST(SimPlugControlTest, ASimulatedRunKeepsItsControlToItsEnd)
{
    const char *const child = "TAVRIN_PLUG_CONTROL_CHILD";
    if (qEnvironmentVariableIsSet(child)) {
        // Registered before the simulator makes the control, so it runs at exit after whatever
        // was made later has been destroyed; the writer keeps the FIFO open all the while.
        std::atexit([] {
            if (!hasReaderAt(std::getenv("TAVRIN_SIMULATE_CONTROL"))) {
                std::fputs("the control stopped reading before the process ended\n", stderr);
                std::_Exit(3);
            }
        });
        ASSERT_TRUE(wyb::platform::Platform::simulated());
        const std::shared_ptr<SimUsbBus> bus = SimUsbBus::active();
        std::atomic<int> changes { 0 };
        const int token = bus->subscribe(
            [&changes](const std::shared_ptr<SimUsbDevice> &, bool) { ++changes; });
        const bool acted = waitFor([&changes] { return changes > 20; });
        bus->unsubscribe(token);
        EXPECT_TRUE(acted);
        return;
    }

    Fifo fifo;
    ASSERT_TRUE(fifo.made());
    const QString scenario = fifo.dir.filePath(QStringLiteral("scenario.json"));
    QFile file(scenario);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({ "devices": [ { "name": "Capture", "serialNumber": "SN1",
        "vendorId": "0x1234", "productId": "0x5678", "bus": 2, "ports": [ 1 ] } ] })");
    file.close();

    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(child), QStringLiteral("1"));
    env.insert(QStringLiteral("TAVRIN_SIMULATE"), scenario);
    env.insert(QStringLiteral("TAVRIN_SIMULATE_CONTROL"), QString::fromStdString(fifo.path));
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral(
            "--gtest_filter=SimPlugControlTest.ASimulatedRunKeepsItsControlToItsEnd") });
    ASSERT_TRUE(run.waitForStarted());
    std::atomic<bool> stop { false };
    std::thread writer = flood(fifo.path, stop);
    // A bound for a hung run only: it ends as soon as its control has acted.
    const bool finished = run.waitForFinished(120000);
    stop = true;
    writer.join();
    if (!finished) {
        run.kill();
        run.waitForFinished();
    }
    const QByteArray output = run.readAll();
    EXPECT_TRUE(finished) << output.toStdString();
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
}
