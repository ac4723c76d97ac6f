// Text helpers, time stamps and system facts.
#include "wybsdk/MacCpuArchitectureDetector.h"
#include "wybsdk/MacOperatingSystemVersion.h"
#include "wybsdk/TimeHelper.h"
#include "wybsdk/WybUtility.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <unistd.h>

using namespace WYBSDK::Utility;

TEST(SplitStringTest, Cases)
{
    struct Case {
        std::string text;
        std::string separator;
        std::vector<std::string> expected;
    };
    // Empty pieces are dropped, so ".a..b." gives just a and b. A longer separator matches only as
    // a whole, which keeps the single & in "a&b". An empty separator returns the text in one
    // piece.
    const Case cases[] = {
        {"13.4.1\n", ".", {"13", "4", "1\n"}},
        {".a..b.", ".", {"a", "b"}},
        {"", ".", {}},
        {"plain", ".", {"plain"}},
        {"a&b&&c&&&&d", "&&", {"a&b", "c", "d"}},
        {"&&", "&&", {}},
        {"abc", "", {"abc"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(splitString(c.text, c.separator), c.expected) << "'" << c.text << "'";
}

TEST(ReplaceAllWStringTest, Cases)
{
    struct Case {
        std::wstring text, search, replacement, expected;
    };
    // Replaced text must not be searched again: "aaa" with a turned into aa ends at six letters,
    // where a rescan would never finish. An empty search text changes nothing.
    const Case cases[] = {
        {L"aaa", L"a", L"aa", L"aaaaaa"},
        {L"a-b-c", L"-", L"", L"abc"},
        {L"path/to/file", L"/", L"\\", L"path\\to\\file"},
        {L"none", L"x", L"y", L"none"},
        {L"abc", L"", L"x", L"abc"},
    };
    // Each case is copied because replaceAllWString edits its first argument in place and the
    // table is const.
    for (Case c : cases) {
        replaceAllWString(c.text, c.search, c.replacement);
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(TimeHelperTest, FormatsLocalTimeWithTruncatedMilliseconds)
{
    // The formatter gives local time, so the zone is fixed to UTC to match the expected texts;
    // tzset makes the C library take up the new value.
    setenv("TZ", "UTC", 1);
    tzset();
    using namespace std::chrono;
    struct Case {
        long long micros;
        const char *expected;
    };
    // Milliseconds are cut, not rounded: 1999 microseconds print as .001, and 999999 stay at .999
    // without carrying into the next second.
    const Case cases[] = {
        {1709802301LL * 1000000 + 5000, "2024-03-07 09:05:01.005"},
        {1709802301LL * 1000000 + 1999, "2024-03-07 09:05:01.001"},
        {1709802301LL * 1000000 + 999999, "2024-03-07 09:05:01.999"},
        {1709769600LL * 1000000, "2024-03-07 00:00:00.000"},
    };
    for (const Case &c : cases) {
        const TimeHelper::TimePoint point{microseconds(c.micros)};
        EXPECT_EQ(TimeHelper::getFormattedTime(point), c.expected);
    }
    // The environment belongs to the whole process, so the zone is taken out again before other
    // tests run.
    unsetenv("TZ");
    tzset();
}

TEST(MacOperatingSystemVersionTest, ReadsMajorFromOsRelease)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char *content;
        int32_t expected;
    };
    // The major number ends at the first dot, and the value may have double, single or no quotes.
    // A missing key, a word or an empty value leaves -1.
    const Case cases[] = {
        {"NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n", 12},
        {"VERSION_ID=22.04\n", 22},
        {"VERSION_ID='13.4.1'\n", 13},
        {"NAME=Arch\n", -1},
        {"VERSION_ID=\"rolling\"\n", -1},
        {"VERSION_ID=\"\"\n", -1},
    };
    int index = 0;
    for (const Case &c : cases) {
        const std::string path = dir.filePath(QString::number(index++)).toStdString();
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before initFrom reads it.
        std::ofstream(path) << c.content;
        // mMajor is static, so without this reset a case that expects -1 would see the number read
        // by the case before it.
        MacOperatingSystemVersion::mMajor = -1;
        MacOperatingSystemVersion::initFrom(path);
        EXPECT_EQ(MacOperatingSystemVersion::mMajor, c.expected) << c.content;
    }
    MacOperatingSystemVersion::mMajor = -1;
    MacOperatingSystemVersion::initFrom(dir.filePath("missing").toStdString());
    EXPECT_EQ(MacOperatingSystemVersion::mMajor, -1);
}

TEST(MacCpuArchitectureDetectorTest, MapsMachineTexts)
{
    struct Case {
        const char *machine;
        CpuArchitecture expected;
    };
    // ARM64 is also recognised in upper case and inside a longer text.
    const Case cases[] = {
        {"x86_64", CpuArchitecture::X86_64},
        {"aarch64", CpuArchitecture::ARM64},
        {"arm64", CpuArchitecture::ARM64},
        {"RELEASE_ARM64_T8103", CpuArchitecture::ARM64},
        {"riscv64", CpuArchitecture::Unknown},
        {"", CpuArchitecture::Unknown},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MacCpuArchitectureDetector::fromMachineText(c.machine), c.expected) << c.machine;
#if defined(__x86_64__)
    EXPECT_EQ(MacCpuArchitectureDetector::getCpuArchitecture(), CpuArchitecture::X86_64);
    // A repeated call must give the same answer as the first.
    EXPECT_EQ(MacCpuArchitectureDetector::getCpuArchitecture(), CpuArchitecture::X86_64);
#endif
}

TEST(ProcessNameTest, OwnProcessAndMissingProcess)
{
    std::string name = "untouched";
    EXPECT_EQ(getProcessName(static_cast<int32_t>(getpid()), name), 0);
    EXPECT_EQ(name, "sdk_core_tests");
    // Set back to a marker so that the last check can show that failed lookups leave the caller's
    // string alone.
    name = "untouched";
    EXPECT_EQ(getProcessName(-5, name), -16);
    // This id is above 4194304, the highest limit Linux allows for process ids, so no process can
    // have it.
    EXPECT_EQ(getProcessName(0x3fffffff, name), -16);
    EXPECT_EQ(name, "untouched");
}
