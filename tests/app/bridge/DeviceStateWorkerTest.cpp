// The version-number rule and the state worker's poll against simulated cards.
#include "SimSdk.h"

#include "services/sdk/DeviceStateWorker.h"
#include "services/sdk/VersionNumber.h"

#include <gtest/gtest.h>

TEST(VersionNumber, CountsDottedVersionsOnTheirScale)
{
    const struct
    {
        const char *version;
        int number;
    } cases[] = {
        { "1.0.8.0", 1000800 }, { "1.1.2.0", 1010200 },
        { "1.161.2.0", 2610200 }, // a part of 100 or more carries to the left
        { "2.0.0.0", 2000000 }, { "1.0.7.100", 1000800 }, { "1.0.8", 10008 }, { "1.5", 0 },
        { "1.0.8.0.1", 0 }, { "1.0.x.0", 1000000 }, { "1..8.0", 1000800 }, { "", 0 },
        { "-1.0.0.0", -1000000 },
        { "3000.0.0.0", -1294967296 }, // the 32-bit sum wraps, now without UB
        { "2147483647.2147483647.2147483647.2147483647", 2146473547 },
        { "99999999999.0.0.0", 0 }, // does not fit in 32 bits: counts 0
    };
    for (const auto &c : cases)
        EXPECT_EQ(VersionNumber::versionToVerionNumber(QString::fromLatin1(c.version)), c.number)
            << c.version;
    // The worker offers the same conversion under its own name, and both must agree.
    EXPECT_EQ(DeviceStateWorker::versionToVerionNumber(QStringLiteral("1.0.8.0")), 1000800);
}

namespace {

// Runs one poll to its end, so the getters are read only after the worker thread has finished. A
// failed ASSERT here leaves this helper, not the calling test.
void poll(DeviceStateWorker &worker)
{
    worker.start();
    ASSERT_TRUE(worker.wait(10000));
}

} // namespace

TEST(DeviceStateWorker, IsInvalidWithoutAnOpenController)
{
    DeviceStateWorker worker;
    // A fresh worker reports valid until a poll has found no controller.
    EXPECT_TRUE(worker.isValidController());
    poll(worker);
    EXPECT_FALSE(worker.isValidController());
    EXPECT_EQ(worker.getDeviceState().width, 0);

    const QString key
        = UtilityToolSdkManager::getInstance()->getDeviceList().key(CORV_DEVICE_NEVORNG2);
    QString id = QStringLiteral("07ca2553");
    auto *controller = UtilityToolSdkManager::getInstance()->getDeviceController(id, key, {});
    ASSERT_NE(controller, nullptr);
    worker.setupController(controller);
    worker.supportDolbyDevice(true);
    poll(worker);
    EXPECT_TRUE(worker.isValidController());
    EXPECT_FALSE(worker.getAPVersion().isEmpty());

    // A controller the bridge has closed since answers -12: the page then fetches a new one.
    UtilityToolSdkManager::getInstance()->removeDeviceController();
    poll(worker);
    EXPECT_FALSE(worker.isValidController());
}

TEST(DeviceStateWorker, KeepsTheSourceModeOfAFailedReadAndReportsInvalid)
{
    const QString key
        = UtilityToolSdkManager::getInstance()->getDeviceList().key(CORV_DEVICE_YADORN);
    QString id = QStringLiteral("31de6946");
    auto *controller = UtilityToolSdkManager::getInstance()->getYadornDeviceController(id, key);
    ASSERT_NE(controller, nullptr);
    DeviceStateWorker worker;
    worker.setupController(controller);
    worker.supportSourceModeDevice(true);
    poll(worker);
    // Both values are saved before the controller is closed, because the second poll overwrites
    // the valid flag.
    const bool sourceModeReadable = worker.isValidController();
    const auto mode = worker.getYadornSourceMode();
    UtilityToolSdkManager::getInstance()->removeDeviceController();
    poll(worker);
    EXPECT_FALSE(worker.isValidController());
    EXPECT_EQ(worker.getYadornSourceMode(), mode);
    // Without a successful first read, the unchanged mode above would prove nothing.
    EXPECT_TRUE(sourceModeReadable);
}
