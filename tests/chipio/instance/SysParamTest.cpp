// System parameters and register scripts of the I/O instance.
#include "instance/CIoInstance.h"
#include "instance/CTblManager.h"
#include "chips/Json.h"
#include "MemoryProtocol.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Checks how JSON text handed to setSysParam() ends up in the parameters of CIoInstance, and how
// script files run through load_tbl(). The parameter tests compare sections of params() after a
// merge, with section() turning a missing key into an empty array. The script tests write a small
// file, let the instance run it over a MemoryProtocol and then look at the memory words and at the
// file lists of scripts(). A true result of setSysParam() does not prove a merge, so the tests
// look at the stored values as well.
AArray section(const AArray &a, const char *key)
{
    return a.is_set(key) && a[key].is_array() ? *a[key].array() : AArray();
}

TEST(SysParam, OnlyTheKnownSectionsMerge)
{
    CIoInstance io("sys");
    // The text names three keys but just "i2c" is taken over: "serialport" has no section to merge
    // into yet, and "connect" stays as it was.
    EXPECT_TRUE(io.setSysParam(R"({"i2c": {"slave-address": 84}, "serialport": {"baudrate": 9600},
                                 "connect": 3})"));
    EXPECT_EQ(section(io.params(), "i2c")["slave-address"].toInt(), 84);
    // The instance had no serial section yet, so the given one is not merged.
    EXPECT_NE(section(io.params(), "serialport")["baudrate"].toInt(), 9600);
    EXPECT_NE(io.params()["connect"].toInt(), 3);
    const AArray shown = json_decode(QString::fromStdString(io.getSysParam()));
    EXPECT_EQ(section(shown, "i2c")["slave-address"].toInt(), 84);

    // The same section that was passed over above is merged this time, so the instance has gained
    // a serial section since the first call.
    EXPECT_TRUE(io.setSysParam(R"({"serialport": {"baudrate": 9600}})"));
    EXPECT_EQ(section(io.params(), "serialport")["baudrate"].toInt(), 9600);

    // The workaround flag is kept outside the parameter array, so the copy taken here must still
    // be equal after the flag is set.
    const AArray before = io.params();
    EXPECT_TRUE(io.setSysParam(R"({"u2r_workaround": true})"));
    EXPECT_TRUE(io.u2rWorkaround());
    EXPECT_TRUE(io.params() == before);
    // Text that does not parse is answered with true as well.
    EXPECT_TRUE(io.setSysParam("not json"));
}

TEST(SysParam, NestedRwCtrlMergesLikeTheInnerArray)
{
    QTemporaryDir dir;
    CIoInstance a("a");
    CIoInstance b("b");
    // The extra "rw-ctrl" level is unwrapped, so a try_count of 5 lands in the same place for both
    // instances, directly under "rw-ctrl" and "ROS".
    ASSERT_TRUE(a.setSysParam(R"({"rw-ctrl": {"rw-ctrl": {"ROS": {"try_count": 5}}}})"));
    ASSERT_TRUE(b.setSysParam(R"({"rw-ctrl": {"ROS": {"try_count": 5}}})"));
    EXPECT_TRUE(section(a.params(), "rw-ctrl") == section(b.params(), "rw-ctrl"));
    EXPECT_EQ(section(section(a.params(), "rw-ctrl"), "ROS")["try_count"].toInt(), 5);
}

TEST(SysParam, SetPathStoresText)
{
    CIoInstance io("path");
    io.setPath("log", "/tmp/somewhere");
    EXPECT_EQ(io.params()["log"].toString(), "/tmp/somewhere");
}

TEST(Scripts, EmptyListIsRefusedAndClearsTheFirstList)
{
    CIoInstance io("scripts");
    // The last argument picks the list that files(true) returns. The entry is put there so that
    // the refused load below has something to clear.
    io.scripts()->setFile(0, "old.db", true);
    std::string out;
    EXPECT_FALSE(io.load_tbl({}, {}, "", out, nullptr));
    EXPECT_TRUE(io.scripts()->files(true).empty());
    EXPECT_FALSE(io.load_tbl(nullptr, nullptr, nullptr, nullptr));
}

TEST(Scripts, LinesBecomeRegisterWrites)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("s.db");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Of the five lines, the two comment forms and the blank line write nothing. Values may be
    // hexadecimal or decimal: the last line stores 16, not 0x16.
    f.write("// set-up\n0x18000000 0x12345678\n\n# done\n0x18000004 16\n");
    // Closing flushes the text to disk before load_tbl() opens the file by its path.
    f.close();
    CIoInstance io("run");
    auto *memory = new MemoryProtocol;
    io.adoptProtocol(memory);
    // The callback is a lambda without captures, so its counter has to be static. It is set to 0
    // separately because a static is initialised just once, even when the test is repeated in one
    // process.
    static int calls = 0;
    calls = 0;
    ASSERT_TRUE(io.load_tbl(path.toLocal8Bit().constData(), "{}", "{}", [](const char *) {
        ++calls;
        return 0;
    }));
    // One call for each of the two register lines; comments and blank lines do not count.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(memory->word(0x18000000), 0x12345678u);
    EXPECT_EQ(memory->word(0x18000004), 16u);
    EXPECT_EQ(io.scripts()->files(false).at(0), "");

    QFile bad(dir.filePath("bad.db"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The value "zz" is not a number, which makes the whole load fail.
    bad.write("0x18000000 zz\n");
    bad.close();
    EXPECT_FALSE(
        io.load_tbl(dir.filePath("bad.db").toLocal8Bit().constData(), nullptr, nullptr, nullptr));
    EXPECT_TRUE(io.step_tbl());
}

} // namespace
