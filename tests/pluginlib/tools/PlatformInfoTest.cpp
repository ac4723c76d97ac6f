// Answers of the platform information collector and the texts they are read from.
#include "PlatformInfoText.h"
#include "pluginlib/PlatformInfoCollector.h"

#include <gtest/gtest.h>

using Corvane::PlatformInfoText;

// Input is a byte count as text: 17179869184 / 1073741824 = 16, and 13421772800 / 1073741824 =
// 12.5. Text that gives no usable size yields -1, including 1e300, which is a well-formed number
// but far too large.
TEST(PlatformInfoTextTest, MemoryInWholeGibibytes)
{
    EXPECT_EQ(PlatformInfoText::memoryGiB("17179869184"), 16.0);
    EXPECT_EQ(PlatformInfoText::memoryGiB("13421772800"), 13.0); // 12.5 rounds up
    EXPECT_EQ(PlatformInfoText::memoryGiB("abc"), -1.0);
    EXPECT_EQ(PlatformInfoText::memoryGiB(""), -1.0);
    EXPECT_EQ(PlatformInfoText::memoryGiB("1e300"), -1.0);
}

TEST(PlatformInfoTextTest, ValueAfterMarker)
{
    const QString report = "Model Identifier: OptiPlex 7060\nProcessor Name: X\n";
    // The value stops at the line break; without one, as in the next check, it runs to the end of
    // the text.
    EXPECT_EQ(PlatformInfoText::valueAfter(report, "Model Identifier: "), "OptiPlex 7060");
    EXPECT_EQ(PlatformInfoText::valueAfter("Chipset Model: A", "Chipset Model: "), "A");
    // A missing marker returns the whole text unchanged, so a non-empty result does not prove that
    // the marker was found.
    EXPECT_EQ(PlatformInfoText::valueAfter(report, "Chipset Model: "), report);
}

TEST(PlatformInfoCollectorTest, FixedAnswers)
{
    const QJsonObject vga = PlatformInfoCollector::collectVgaInfo();
    // Absent keys would read as the same empty, false and zero values, so the count matters.
    EXPECT_EQ(vga.size(), 9);
    EXPECT_EQ(vga["listDisplayCardName"].toString(), "");
    EXPECT_FALSE(vga["bSupportRtx"].toBool());
    EXPECT_EQ(vga["nvidiaRamSizeGb"].toInt(), 0);
    EXPECT_FALSE(PlatformInfoCollector::IsRunWithRosetta());
    EXPECT_FALSE(PlatformInfoCollector::GetBatteryAvaliable());
    EXPECT_TRUE(PlatformInfoCollector::GetAllVgaInfo().isEmpty());
    // These answers depend on the machine, so only bounds are checked.
    EXPECT_GE(PlatformInfoCollector::getCpuCoreNumber(), 1);
    EXPECT_FALSE(PlatformInfoCollector::GetCpuArch().contains('\n'));
    EXPECT_GT(PlatformInfoCollector::GetMemorySize(), 0.0); // this machine's /proc/meminfo
}
