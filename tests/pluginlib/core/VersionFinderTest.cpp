// Version finder on a fixture data folder: fitting versions by installed streaming
// program and plug-in centre, availability by region, records by version.
#include "pluginlib/VersionFinder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Corvane;

namespace {

// Checks which module versions fit what is installed. VersionFinder combines three sources:
// dependency rows passed to addModule, release records read from assets/<name>.json by
// refreshModuleInfo, and the installed versions in version.ini. The fixture copies sample records
// into a temporary folder, and each test then sets the installed versions and asks for the latest,
// capable or available ones. Rows and records have to be loaded before the query that needs them.
QJsonObject dep(const char *version, const char *obs, const char *center = nullptr,
                const char *platform = "win|mac")
{
    QJsonObject row{{"version", version}, {"obs", obs}, {"platform", platform}};
    // Without a centre requirement the key is left out altogether instead of being stored empty.
    if (center)
        row.insert("center", center);
    return row;
}

// Gives each test its own data folder and finder, so rows and records loaded by one test do not
// reach another.
class VersionFinderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString fixtures = qEnvironmentVariable("TAVRIN_FIXTURES") + "/pluginlib/finder";
        // QFile::copy does not create folders, so the target has to exist first.
        QDir().mkpath(data.filePath("assets"));
        for (const char *name : {"Demo", "Loose", "Broken"})
            QFile::copy(QStringLiteral("%1/assets/%2.json").arg(fixtures, name),
                        data.filePath(QStringLiteral("assets/%1.json").arg(name)));
        finder.setPluginData(data.path());
    }

    // Written through QSettings, as the managers do, so the process-wide settings cache
    // sees every change at once.
    void installed(const char *obs, const char *center = nullptr, const char *demo = nullptr)
    {
        QSettings ini(data.filePath("version.ini"), QSettings::IniFormat);
        // Starting from nothing makes a null argument mean "not recorded" instead of keeping the
        // value of an earlier call.
        ini.clear();
        if (obs)
            ini.setValue("obs_version", obs);
        if (center)
            ini.setValue("CorvaneCenter/module_version", center);
        if (demo)
            ini.setValue("Demo/module_version", demo);
    }

    // Declared before the finder, so the folder outlives the object that reads from it.
    QTemporaryDir data;
    VersionFinder finder{nullptr};
};

TEST_F(VersionFinderTest, LatestVersionStopsAtFirstUnmetRecord)
{
    // Rows are tried from the top and the first that fits wins. With 30.1.2 installed, two rows
    // asking for 30.2.0 are passed over and 1.0.17 is taken. An equal version is enough, as centre
    // 1.0.22 shows, and a row for "win" alone is ignored here. With neither program recorded the
    // first row wins in spite of its centre requirement.
    const struct
    {
        const char *obs;
        const char *center;
        QJsonArray deps;
        const char *latest;
    } cases[] = {
        {"30.1.2", nullptr,
         {dep("1.0.21", "30.2.0"), dep("1.0.20", "30.2.0"), dep("1.0.17", "30.1.2")}, "1.0.17"},
        {"30.1.2", nullptr,
         {dep("1.0.21", "30.2.0"), dep("1.0.20", "30.2.0", "1.0.0"), dep("1.0.17", "30.1.2")},
         "1.0.17"},
        {"30.2.0", nullptr,
         {dep("1.0.21", "30.2.0", nullptr, "win"), dep("1.0.17", "30.1.2")}, "1.0.17"},
        // Without a recorded streaming-program version only the centre requirement counts.
        {nullptr, "1.0.22",
         {dep("1.0.3", "30.2.0", "2.0.0"), dep("1.0.2", "30.2.0", "1.0.22"),
          dep("1.0.0", "30.1.0", "1.0.13")},
         "1.0.2"},
        {nullptr, nullptr, {dep("1.0.3", "30.2.0", "2.0.0"), dep("1.0.0", "30.1.0")}, "1.0.3"},
        {"29.0.0", nullptr, {dep("1.0.0", "30.1.0")}, ""},
        {"30.0.0", nullptr, {dep("1.0.0", "")}, ""}, // records without "obs" never count
    };
    for (const auto &c : cases) {
        installed(c.obs, c.center);
        // Adding a module again replaces its rows, so no round sees those of the round before.
        finder.addModule("Demo", c.deps);
        // A null version cannot be streamed as text, hence the dash.
        EXPECT_EQ(finder.findLatestVersion("Demo"), c.latest) << (c.obs ? c.obs : "-");
    }
    EXPECT_EQ(finder.findLatestVersion("Unknown"), "");
}

TEST_F(VersionFinderTest, CapabilityJudgesByNewestRecordNotNewer)
{
    // The middle row has no centre requirement, so 1.0.17 passes centerCapable whatever centre is
    // installed.
    finder.addModule("Demo", {dep("1.0.21", "30.2.0", "1.0.22"), dep("1.0.17", "30.1.2"),
                              dep("1.0.10", "30.1.0", "1.0.8")});
    installed("30.1.2", "1.0.8", "1.0.18");
    EXPECT_TRUE(finder.obsCapable("Demo", "1.0.17"));
    EXPECT_TRUE(finder.obsCapable("Demo", "1.0.19")); // judged by 1.0.17
    EXPECT_FALSE(finder.obsCapable("Demo", "1.0.21"));
    EXPECT_FALSE(finder.obsCapable("Demo", "1.0.9"));  // older than every record
    // An empty version means the installed one; 1.0.18 is then judged by the row for 1.0.17, which
    // needs 30.1.2.
    EXPECT_TRUE(finder.obsCapable("Demo", ""));        // installed 1.0.18
    EXPECT_TRUE(finder.centerCapable("Demo", "1.0.17"));
    EXPECT_FALSE(finder.centerCapable("Demo", "1.0.21"));
    // A module without any rows has nothing to fail and counts as capable.
    EXPECT_TRUE(finder.obsCapable("NoDeps", "9.9"));

    // Without a recorded streaming program nothing is capable, whereas findLatestVersion skips
    // that requirement in the same situation.
    installed(nullptr);
    EXPECT_FALSE(finder.obsCapable("Demo", "1.0.17"));
}

TEST_F(VersionFinderTest, AvailableVersionsAndLatestInfo)
{
    finder.addModule("Demo", {dep("1.0.21", "30.2.0"), dep("1.0.17", "30.1.2"),
                              dep("1.0.5", "30.0.0")});
    finder.refreshModuleInfo("Demo");
    installed("30.2.0");
    EXPECT_EQ(finder.listAvailableVersions("Demo", "us"),
              (QStringList{"1.0.21", "1.0.17", "1.0.5"}));
    // 1.0.16 has no dependency row of its own, so a record does not need an exact match to be
    // listed.
    EXPECT_EQ(finder.listAvailableVersions("Demo", "cn"), QStringList{"1.0.16"});
    EXPECT_EQ(finder.findLatestInfo("Demo", "us")["version"].toString(), "1.0.21");
    // Going back to 30.1.2 drops 1.0.21, which needs 30.2.0, and the latest record follows the
    // shortened list.
    installed("30.1.2");
    EXPECT_EQ(finder.listAvailableVersions("Demo", "us"), (QStringList{"1.0.17", "1.0.5"}));
    EXPECT_EQ(finder.findLatestInfo("Demo", "us")["version"].toString(), "1.0.17");
    EXPECT_TRUE(finder.findLatestInfo("Demo", "jp").isEmpty());

    // Without dependencies the first record counts, visible or not.
    finder.refreshModuleInfo("Loose");
    EXPECT_EQ(finder.findLatestInfo("Loose", "us")["version"].toString(), "2.0");
    EXPECT_TRUE(finder.findLatestInfo("Nothing", "us").isEmpty());
}

TEST_F(VersionFinderTest, RecordsByVersion)
{
    finder.refreshModuleInfo("Demo");
    EXPECT_EQ(finder.findInfo("Demo", "*")["version"].toString(), "1.0.21");
    EXPECT_EQ(finder.findInfo("Demo", "1.0.16")["country"].toString(), "cn");
    // An empty version finds nothing here; it stands neither for the installed nor for the newest
    // one.
    EXPECT_TRUE(finder.findInfo("Demo", "").isEmpty());
    EXPECT_TRUE(finder.findInfo("Demo", "3.0").isEmpty());

    // A malformed file leaves the list it had.
    finder.refreshModuleInfo("Broken");
    EXPECT_TRUE(finder.findInfo("Broken", "*").isEmpty());
    // With the file gone, a refresh keeps the records already loaded.
    QFile::remove(data.filePath("assets/Demo.json"));
    finder.refreshModuleInfo("Demo");
    EXPECT_EQ(finder.findInfo("Demo", "*")["version"].toString(), "1.0.21");

    finder.addModule("Demo", {dep("1.0.21", "30.2.0", "1.0.22"), dep("1.0.5", "30.0.0")});
    const QJsonObject newest = finder.findDeps("Demo", "*");
    EXPECT_EQ(newest["version"].toString(), "1.0.21");
    // The row was built with four keys. The result has six, with "fw" present as an empty string
    // although the row lacks it.
    EXPECT_EQ(newest.size(), 6);
    EXPECT_EQ(newest["fw"].toString(), "");
    EXPECT_EQ(finder.findDeps("Demo", "1.0.5")["obs"].toString(), "30.0.0");
    EXPECT_TRUE(finder.findDeps("Demo", "").isEmpty());

    // An empty array clears the rows, so even "*" finds nothing.
    finder.addModule("Demo", {});
    EXPECT_TRUE(finder.findDeps("Demo", "*").isEmpty());
}

} // namespace
