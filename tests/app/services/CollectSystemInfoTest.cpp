// The system information collector over a fake system report.
#include "services/sysinfo/CollectSystemInfo.h"

#include "wybplatform/SystemInfo.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QSignalSpy>
#include <QSysInfo>

namespace {

// Feeds a collector made-up machine reports and checks the texts and analytics parameters it
// derives from them. Each test fills the fake's fields and hands its address to a collector; all
// but the last then call run(), which starts the collector and waits for its done signal before
// the results are read. The fake is declared ahead of the collector, so it outlives it.
class FakeSystemInfo : public wyb::platform::SystemInfo
{
public:
    QString hardware;
    QString displays;
    QString os;
    bool battery = false;

    // The getters that return nothing show that the expected texts below can be met from the two
    // reports, the battery flag and the system name.
    QString cpuBrand() const override { return {}; }
    QString cpuArch() const override { return {}; }
    QString memoryBytes() const override { return {}; }
    QStringList gpuNames() const override { return {}; }
    bool hasBattery() const override { return battery; }
    QString osPrettyName() const override { return os; }
    QString hardwareReport() const override { return hardware; }
    QString displaysReport() const override { return displays; }
};

// The processor text and the CPU parameter are kept apart because they can differ: with no
// processor line but a graphics chip, the first is " AMD Radeon" and the second "CPU Not Found".
struct Expected
{
    QString model;
    QString processor;
    QString cpuParam;
    QString memory;
    QString graphics;
};

void run(CollectSystemInfo &collector)
{
    QSignalSpy done(&collector, &CollectSystemInfo::done);
    collector.exec();
    // The collector must still be busy when exec() returns. The wait below counts only signals
    // that arrive during it, so a done sent from within exec() would time out.
    EXPECT_TRUE(collector.isBusy());
    // A failed assertion here leaves only run(); the calling test goes on with its own checks.
    ASSERT_TRUE(done.wait(5000));
    EXPECT_EQ(done.count(), 1);
    EXPECT_FALSE(collector.isBusy());
}

TEST(CollectSystemInfoTest, WordsEachFieldOrItsNotFoundText)
{
    struct Case
    {
        const char *what;
        QString hardware;
        QString displays;
        Expected expected;
    };
    // The blank after the colon stays in each value and commas in the model turn into underscores,
    // so "ThinkPad X1,Gen 9,2" is expected as " ThinkPad X1_Gen 9_2". Of two chipset lines the
    // first counts. A processor name without a speed line gives "Unknown", not the not-found text.
    const Case cases[] = {
        { "full report",
            "Model Identifier: ThinkPad X1,Gen 9,2\nProcessor Name: Intel Core i7\n"
            "Processor Speed: 2.80 GHz\nMemory: 16 GB\n",
            "Chipset Model: Intel Iris Xe\nChipset Model: NVIDIA GeForce\n",
            { " ThinkPad X1_Gen 9_2", " Intel Core i7  2.80 GHz", " Intel Core i7  2.80 GHz",
                " 16 GB", " Intel Iris Xe" } },
        { "no speed line", "Processor Name: AMD Ryzen 7\nMemory: 8 GB\n", "",
            { "Motherboard Not Found", "Unknown", "Unknown", " 8 GB", "GPU Not Found" } },
        { "no processor, a graphics chip", "Model Identifier: Box\n", "Chipset Model: AMD Radeon\n",
            { " Box", " AMD Radeon", "CPU Not Found", "Memory Not Found", " AMD Radeon" } },
        { "nothing at all", "", "",
            { "Motherboard Not Found", "CPU Not Found", "CPU Not Found", "Memory Not Found",
                "GPU Not Found" } },
        { "a value holding a colon ends there", "Memory: 16 GB: DDR4\nnot a label line\n", "",
            { "Motherboard Not Found", "CPU Not Found", "CPU Not Found", " 16 GB",
                "GPU Not Found" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystemInfo info;
        info.hardware = c.hardware;
        info.displays = c.displays;
        CollectSystemInfo collector(nullptr, &info);
        run(collector);
        EXPECT_EQ(collector.modelIdentifier(), c.expected.model);
        EXPECT_EQ(collector.processor(), c.expected.processor);
        EXPECT_EQ(collector.analyticsParams().value("CPU"), c.expected.cpuParam);
        EXPECT_EQ(collector.memory(), c.expected.memory);
        EXPECT_EQ(collector.graphics(), c.expected.graphics);
    }
}

TEST(CollectSystemInfoTest, AnalyticsParametersAndPlatform)
{
    FakeSystemInfo info;
    info.hardware = "Processor Name: X\nProcessor Speed: 1 GHz\n";
    info.os = "Debian GNU/Linux 12 (bookworm)";
    CollectSystemInfo collector(nullptr, &info);
    run(collector);

    EXPECT_EQ(collector.eventName(), "SystemInfoPC");
    EXPECT_EQ(collector.operatingSystem(), "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(collector.platformType(), "Desktop");
    // The map is compared as a whole, so an extra parameter fails as well as a missing one. The
    // language is taken from the running system, which keeps the test independent of the machine's
    // locale.
    const QMap<QString, QString> expected = {
        { "CPU", " X  1 GHz" },
        { "SystemLanguage", QLocale::languageToString(QLocale::system().language()) },
        { "Platform", "Linux Platform" },
    };
    EXPECT_EQ(collector.analyticsParams(), expected);

    // A second run starts from scratch and sees the changed machine.
    info.battery = true;
    // With no name from the fake, the collector is expected to fall back to Qt's own product name.
    info.os.clear();
    run(collector);
    EXPECT_EQ(collector.analyticsParams().keys(), expected.keys());
    EXPECT_EQ(collector.platformType(), "Laptop");
    EXPECT_EQ(collector.operatingSystem(), QSysInfo::prettyProductName());
}

TEST(CollectSystemInfoTest, DestroyedWhileReadingIsSafe)
{
    FakeSystemInfo info;
    auto collector = std::make_unique<CollectSystemInfo>(nullptr, &info);
    collector->exec();
    // No event loop runs between the start and this reset, so the collector goes while its work
    // may still be under way. Nothing is asserted: the test fails by crashing or hanging.
    collector.reset();
}

} // namespace
