// I/O instance: the worked set-up sequence, parameters, lock names and dispatch.
#include "instance/CIoInstance.h"
#include "instance/CMutex.h"
#include "ports/CPort.h"
#include "protocols/CProtocol.h"
#include "ports/CUVCExtensionPort.h"
#include "chips/Json.h"
#include "ScalerCardFixture.h"
#include "chipio/chipio.h"

#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>

TEST_F(ScalerCardFixture, WorkedSetUpSequence)
{
    CIoInstance io("worked");
    ASSERT_TRUE(io.create_comm(54, "", "", ""));
    EXPECT_EQ(io.port(), nullptr);
    EXPECT_EQ(io.protocol(), nullptr);
    EXPECT_EQ(io._GetRTProtocol(), 37);

    io._SetConnectType(6);
    CPort *port = io.port();
    ASSERT_NE(dynamic_cast<CUVCExtensionPort *>(port), nullptr);
    EXPECT_EQ(io.protocol(), nullptr);
    io._SetConnectType(6);
    EXPECT_EQ(io.port(), port) << "the same connect type keeps its port";

    io._SetSetStatusOption(0);
    ASSERT_NE(io.protocol(), nullptr);
    EXPECT_EQ(io._GetRTProtocol(), 36);
    EXPECT_EQ(io.protocol()->setStatus(), 0);
    EXPECT_EQ(io.protocol()->sendBytesSize(), 8192u);
    EXPECT_TRUE(io.protocol()->ignoreStopRun());
    AArray &p = io.params();
    EXPECT_EQ(p["connect"].toInt(), 6);
    EXPECT_EQ(p["chip_status"].toInt(), 0);
    EXPECT_EQ((*p["serialport"].array())["port-name"].toString(), "COM1");
    EXPECT_EQ((*p["boot"].array())["ack"].toString(), "Realtek>");
    EXPECT_EQ((*p["rom"].array())["control-code"].toInt(), 129);
    EXPECT_EQ(io.getConnectTypeName(), "USB(UVC_EX)");
}

TEST_F(ScalerCardFixture, CreateCommNeedsAnExistingTable)
{
    CIoInstance io("missing");
    EXPECT_FALSE(io.create_comm(54, "", "", "/no/such/table.json"));
    EXPECT_EQ(io._GetICType(), 54);
    EXPECT_EQ(CIoInstance::addIo("same"), CIoInstance::addIo("same"));
    CIoInstance::removeIo("same");
    CIoInstance::removeIo("never-registered");
}

TEST_F(ScalerCardFixture, ParametersAndFiles)
{
    CIoInstance io("params");
    io.insertParam("serialport", "baudrate", AArray::Value(115200));
    EXPECT_EQ(io.params()["serialport"].array()->count(), 1u);
    EXPECT_EQ(io.index(-1), 0);
    EXPECT_EQ(io.index(2), 2);
    EXPECT_EQ(io.logPath(), ".\\IO2.log");

    QTemporaryDir dir;
    const QString init = dir.filePath(QStringLiteral("init.json"));
    {
        CIoInstance saver("saver");
        saver.create_comm(54, "", "", "");
        saver.loadInitFile(init.toUtf8().constData());
        saver.params()["log"] = AArray::Value(dir.path());
    }
    const AArray saved = json_decode_file(init);
    EXPECT_TRUE(saved.is_set("log"));
    EXPECT_FALSE(saved.is_set("rw-ctrl"));
}

TEST_F(ScalerCardFixture, DeviceLockNameFollowsTheSelectedCard)
{
    struct Case
    {
        const char *serial;
        const char *lock;
    } cases[] = {{"A1-B2.c", "Global\\fsdfjwovpxodce_A1B2c_1234_07ca"},
                 {"-.-", "Global\\fsdfjwovpxodce__1234_07ca"}};
    for (const Case &c : cases) {
        addCard(c.serial, "Card", 0x07CA, 0x1234, {int(devices.size()) + 1});
        CIoInstance io("lock");
        io.create_comm(54, "", "", "");
        io._SetConnectType(6);
        io._SetSetStatusOption(0);
        AArray id;
        id.insert("usb-serialNum", c.serial);
        id.insert("usb-vid", 0x07CA);
        id.insert("usb-pid", 0x1234);
        io.setUsbDeviceId(json_encode(id).toUtf8().constData());
        EXPECT_EQ(io.deviceLockName(), c.lock);
    }
}

TEST(CMutexTest, RegistryAndExclusion)
{
    CMutex *a = CMutex::instance(QStringLiteral("chipio-test-key"));
    EXPECT_EQ(a, CMutex::instance(QStringLiteral("chipio-test-key")));
    EXPECT_NE(a, CMutex::instance(QStringLiteral("CHIPIO-TEST-KEY")));
    CMutex *empty = CMutex::instance(QString());
    EXPECT_FALSE(empty->lock());
    EXPECT_FALSE(empty->unlock());

    ASSERT_TRUE(a->lock());
    std::atomic<bool> acquired{false};
    std::thread other([&] {
        CMutex second(QStringLiteral("chipio-test-key"));
        second.lock();
        acquired = true;
        second.unlock();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(acquired.load()) << "a second holder must wait";
    ASSERT_TRUE(a->unlock());
    other.join();
    EXPECT_TRUE(acquired.load());

    // Another process waits as well, also one forked while this one holds the lock: the
    // child inherits the registry, but neither the hold nor a way to release it.
    ASSERT_TRUE(a->lock());
    const auto heldSince = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        alarm(10); // a child stuck on the lock fails the test instead of hanging the run
        if (a->unlock())
            _exit(3);
        CMutex inChild(QStringLiteral("chipio-test-key"));
        if (!inChild.lock())
            _exit(2);
        // The parent lets go no sooner than 150 ms after taking the lock.
        const auto waited = std::chrono::steady_clock::now() - heldSince;
        _exit(waited >= std::chrono::milliseconds(150) ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_TRUE(a->unlock());
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;

    CMutex::destory(QString());
    EXPECT_NE(CMutex::instance(QStringLiteral("chipio-test-key")), nullptr);
    CMutex::destory(QString());
}

// The I/O instances are torn down by static destructors at exit; they release the named
// locks, whose registry may have been created after them and so be destroyed first.
TEST(CIoInstanceExit, ExitWithLiveInstanceAndLocksIsClean)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only a hang trips it: a child of a sanitizer build on a busy machine can take seconds.
        ::alarm(120);
        rtk_initialize();
        CMutex::instance(QStringLiteral("chipio-exit-test"))->lock();
        std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}
