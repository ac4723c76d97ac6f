// Version numbers, whole-file JSON, ini helpers, Base64 and resource copies.
#include "pluginlib/EasyIo.h"
#include "pluginlib/Ini.h"
#include "pluginlib/VersionCodeCalc.h"

#include "ScopedEnv.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Corvane;

// Checks the small helpers the library builds on: packing version text into a number, reading and
// writing whole files, copying embedded resources to disk, and the ini and Base64 functions. The
// file tests work in temporary folders that vanish with the test. Most failures are reported by an
// empty, zero or false result, so the edge cases here fix what callers may rely on.
TEST(VersionCodeCalcTest, WorkedValues)
{
    // Each numeric part multiplies the total by 256 and is added: 4.1.17 is 4*65536 + 1*256 + 17 =
    // 262417. Parts that are not plain numbers are skipped without taking a place, so "1..2"
    // equals "1.2". Places count from the right, which makes "1.0" 256 but "1.0.0" 65536; only
    // versions with the same number of parts compare sensibly.
    const struct
    {
        const char *text;
        int64_t value;
    } cases[] = {
        {"", 0},
        {"beta", 0},
        {"10", 10},
        {"1.2.3.4", 16909060},
        {"4.1.17", 262417},
        {"1.0", 256},
        {"0.1.0", 256},
        {"1.0.0", 65536},
        {"1..2", 258},
        {"1.2.3a", 258},
        {"rc1.2", 2},
        {"1.300", 556}, // a place above 255 overlaps the next
        {"2.44", 556},
        {"1.2", 258},
        {"1.1.9", 65801},
        {"1.2.3.4.5.6.7.8", 0x0102030405060708LL},
        {"1.2.3.4.5.6.7.8.9", 144964032628459529LL}, // the leading 1 is shifted out
        {"255.255.255.255.255.255.255.255", -1},     // two's complement wrap
    };
    // The three overloads have to agree on every row.
    for (const auto &c : cases) {
        EXPECT_EQ(VersionCodeCalc::calc(QString::fromUtf8(c.text)), c.value) << c.text;
        EXPECT_EQ(VersionCodeCalc::calc(std::string(c.text)), c.value) << c.text;
        EXPECT_EQ(VersionCodeCalc::calc(c.text), c.value) << c.text;
    }
    EXPECT_EQ(VersionCodeCalc::calc(static_cast<const char *>(nullptr)), 0);
}

TEST(EasyIoTest, JsonFilesRoundTripAndSimplify)
{
    QTemporaryDir temp;
    const QString path = temp.filePath("a.json");
    QJsonObject object{{"name", "two   words"}, {"n", 3}};
    // The last argument selects compact output, which has no line breaks; false below gives
    // indented text.
    ASSERT_TRUE(EasyIo::jsonToFile(path, object, true));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count('\n'), 0);
    // The same QFile is opened again below, and open fails on a file that is still open.
    file.close();
    // Reading folds whitespace runs, inside string values too.
    EXPECT_EQ(EasyIo::jsonFromFile(path)["name"].toString(), "two words");

    ASSERT_TRUE(EasyIo::jsonToFile(path, object, false));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_GT(file.readAll().count('\n'), 1);
    file.close();

    // Valid JSON with an array at the top gives the same empty object as a missing file, so
    // callers cannot tell the two apart.
    ASSERT_TRUE(EasyIo::stringToFile(path, "[1, 2]"));
    EXPECT_TRUE(EasyIo::jsonFromFile(path).isEmpty());
    EXPECT_TRUE(EasyIo::jsonFromFile(temp.filePath("missing.json")).isEmpty());
    ASSERT_TRUE(EasyIo::stringToFile(path, QString::fromUtf8("grüße")));
    EXPECT_EQ(EasyIo::stringFromFile(path), QString::fromUtf8("grüße"));
    // Missing parent folders are not created; the write reports false.
    EXPECT_FALSE(EasyIo::stringToFile(temp.filePath("no/such/dir/x"), "x"));
}

TEST(EasyIoTest, SaveResourceFile)
{
    // The copies go to the temporary folder under the resource's own name: a folder of this
    // test's, or runs from other build trees at the same time would share the one file.
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // Qt takes its temporary folder from TMPDIR on Unix, so this has to be set before the first
    // copy. Being declared after temp, it is destroyed before the folder is removed.
    const ScopedEnv tmpdir("TMPDIR", temp.path());
    // A path outside the resources comes back unchanged, although nothing here creates that file.
    EXPECT_EQ(EasyIo::saveResourceFile("/tmp/plain.json"), "/tmp/plain.json");
    EXPECT_EQ(EasyIo::saveResourceFile(":/no/such/resource.json"), "");
    const QString first = EasyIo::saveResourceFile(":/wyb-product/product.json");
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(QFileInfo(first).path(), temp.path());
    // Qt marks resource files read-only, and a copy that kept those permissions could not be
    // edited.
    EXPECT_TRUE(QFileInfo(first).isWritable());
    EXPECT_FALSE(EasyIo::jsonFromFile(first).isEmpty());
    // A second copy replaces the first at the same path.
    EXPECT_EQ(EasyIo::saveResourceFile(":/wyb-product/product.json"), first);
}

TEST(IniTest, ValuesPersistAndNullIsTolerated)
{
    QTemporaryDir temp;
    const QString path = temp.filePath("x.ini");
    QSettings *ini = Ini::ini_open(path);
    Ini::ini_set_string(ini, "assets/plugin/last_update_time", "2024/11/12 10:01:05");
    Ini::ini_set_int(ini, QStringLiteral("assets/n"), 42);
    Ini::ini_set_bool(ini, "flag", true);
    // Geometry is raw bytes, so the length is given instead of relying on a terminator.
    Ini::ini_set_geometry(ini, "geo", QByteArray("\x01\x02", 2));
    Ini::ini_close(ini);

    ini = Ini::ini_open(path);
    EXPECT_EQ(Ini::ini_get_string(ini, QStringLiteral("assets/plugin/last_update_time"), "x"),
              "2024/11/12 10:01:05");
    EXPECT_EQ(Ini::ini_get_int(ini, "assets/n", 0), 42);
    EXPECT_TRUE(Ini::ini_get_bool(ini, "flag", false));
    EXPECT_EQ(Ini::ini_get_geometry(ini, "geo"), QByteArray("\x01\x02", 2));
    // Removing a group takes its nested keys along, as the next check shows for "assets/n".
    EXPECT_TRUE(Ini::ini_remove(ini, "assets"));
    EXPECT_FALSE(Ini::ini_contains(ini, "assets/n"));
    EXPECT_TRUE(Ini::ini_remove(ini, "never/there"));
    Ini::ini_close(ini);

    // With a null handle the getters return the caller's default and remove still reports success.
    // For the setter and close, getting past the call is the whole check.
    EXPECT_EQ(Ini::ini_get_int(nullptr, "k", 7), 7);
    EXPECT_EQ(Ini::ini_get_string(nullptr, "k", "d"), "d");
    EXPECT_TRUE(Ini::ini_get_geometry(nullptr, "k").isEmpty());
    EXPECT_FALSE(Ini::ini_contains(nullptr, "k"));
    EXPECT_TRUE(Ini::ini_remove(nullptr, "k"));
    Ini::ini_set_int(nullptr, "k", 1);
    Ini::ini_close(nullptr);
}

TEST(IniTest, Base64)
{
    // Sixteen bytes leave one over after five groups of three, hence the two padding signs.
    EXPECT_EQ(Ini::toBase64("any carnal pleas"), "YW55IGNhcm5hbCBwbGVhcw==");
    EXPECT_EQ(Ini::fromBase64("YW55IGNhcm5hbCBwbGVhcw=="), QByteArray("any carnal pleas"));
    EXPECT_TRUE(Ini::fromBase64(nullptr).isEmpty());
    EXPECT_TRUE(Ini::fromBase64("").isEmpty());
}
