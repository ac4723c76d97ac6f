// Lookups of the asset manager with the built-in specifications, installed plug-ins and
// applications, and the states after init and clean.
#include "AssetHome.h"
#include "pluginlib/AppManager.h"
#include "pluginlib/AssetManager.h"
#include "pluginlib/PlatformBinaryUtils.h"
#include "pluginlib/PluginManager.h"

#include <QDateTime>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest/QTest>

using namespace Corvane;

namespace {

// Builds bundles, desktop entries and metainfo files in the temporary home, then checks what the
// managers find, which versions they report and what they write to version.ini. Files are put in
// place before init, since that is when installed versions are recorded. AssetManager is queried
// for specifications and states, while PluginManager and AppManager are also used directly. The
// last test goes through the local server and waits for signals in the event loop.
QByteArray plist(const char *shortVersion)
{
    // The nested dictionary puts a foreign key and a non-string value ahead of the version, so a
    // reader has to get past both.
    QByteArray text = "<?xml version=\"1.0\"?><plist><dict><key>CFBundleName</key><string>x</string>"
                      "<key>Nested</key><dict><key>Inner</key><integer>3</integer></dict>";
    // Null leaves the key out altogether, which is a different case from a key with an empty
    // string.
    if (shortVersion)
        text += QByteArray("<key>CFBundleShortVersionString</key><string>") + shortVersion
                + "</string>";
    return text + "</dict></plist>";
}

class AssetManagerTest : public AssetHome
{
protected:
    QString obsPlugins() const { return home.filePath("config/obs-studio/plugins"); }
    // Tests that check recorded versions call this before they build a manager, so version.ini
    // already exists at init.
    void touchVersionFile() { writeFile(assetDir() + "/version.ini", ""); }
    QString recorded(const char *key)
    {
        QSettings ini(assetDir() + "/version.ini", QSettings::IniFormat);
        // A key that is absent reads as an empty string, which is how a forgotten version shows
        // up.
        return ini.value(key).toString();
    }
};

TEST_F(AssetManagerTest, BuiltInLookupsBeforeAndAfterInit)
{
    // Before init the lookups answer false or an empty specification instead of failing.
    AssetManager manager(nullptr, nullptr);
    EXPECT_FALSE(manager.isObsPlugin("CorvaneCenter"));
    EXPECT_TRUE(manager.spec("Tavrin").model.isEmpty());

    manager.init(assetDir());
    EXPECT_TRUE(manager.isObsPlugin("CorvaneCenter"));
    EXPECT_FALSE(manager.isObsPlugin("CorvaneSorrine")); // listed for the other platform only
    EXPECT_TRUE(manager.isWybApp("Tavrin"));
    EXPECT_FALSE(manager.isWybApp("Ostrelle"));
    EXPECT_FALSE(manager.isWybDevice("Jasorn"));
    EXPECT_EQ(manager.spec("Tavrin").version, "4.0.7");
    EXPECT_EQ(manager.spec("Tavrin").platform, "mac");
    EXPECT_EQ(manager.spec("Tavrin").assetType, AssetType::App);
    EXPECT_TRUE(manager.spec("Jasorn").model.isEmpty());

    QStringList models;
    for (const AssetSpec &spec : manager.specs())
        models << spec.model;
    EXPECT_EQ(models, (QStringList{"CorvaneCenter", "CorvanePelmora", "Tavrin"}));
    EXPECT_EQ(manager.specs(AssetType::Plugin).size(), 1);
    EXPECT_EQ(manager.findLatestVersion("CorvaneCenter"), "2.0.2"); // nothing recorded installed

    // An unknown model still yields an object, with an empty name and no "deps" key.
    const QJsonObject info = manager.findInfo("Nobody", "*");
    EXPECT_EQ(info["name"].toString(), "");
    EXPECT_FALSE(info.contains("deps"));
    EXPECT_TRUE(manager.findInfo("CorvaneCenter", "2.0.2").contains("deps"));

    // Uninstalling a plug-in that is not installed succeeds, while the same call for an
    // application is refused.
    EXPECT_TRUE(manager.uninstall("CorvaneCenter"));
    EXPECT_FALSE(manager.uninstall("Tavrin"));
    EXPECT_FALSE(manager.openApp("Tavrin")); // not installed
    // Starts as true so that the check below proves readyFor wrote to it.
    bool obs = true;
    EXPECT_FALSE(manager.readyFor("CorvaneCenter", "2.0.2", &obs, nullptr));
    EXPECT_FALSE(obs); // no streaming-program version recorded

    manager.clean();
    EXPECT_FALSE(manager.isObsPlugin("CorvaneCenter"));
    EXPECT_TRUE(manager.spec("CorvaneCenter").model.isEmpty());
    EXPECT_EQ(manager.version("CorvaneCenter"), "");
    // clean() empties the lookups by name, yet the list of specifications keeps its three entries.
    EXPECT_EQ(manager.specs().size(), 3);
    EXPECT_FALSE(manager.uninstall("CorvaneCenter"));
}

TEST_F(AssetManagerTest, InstalledPluginIsRecordedAndForgotten)
{
    touchVersionFile();
    const QString bundle = obsPlugins() + "/CorvaneCenter.plugin";
    writeFile(bundle + "/Contents/Info.plist", plist("2.0.1"));
    writeFile(obsPlugins() + "/CorvaneSorrine/bin/64bit/CorvaneSorrine.so", "elf");
    {
        // The inner scope ends this manager before a separate PluginManager looks at the same
        // folders.
        AssetManager manager(nullptr, nullptr);
        manager.init(assetDir());
        EXPECT_TRUE(manager.isInstalled("CorvaneCenter"));
        EXPECT_EQ(manager.version("CorvaneCenter"), "2.0.1");
        EXPECT_EQ(recorded("CorvaneCenter/module_version"), "2.0.1");
    }
    PluginManager plugins(nullptr, nullptr);
    EXPECT_FALSE(plugins.contains("CorvaneSorrine"));
    EXPECT_TRUE(plugins.isInstalled("CorvaneSorrine")); // the folder is there all the same
    // This plug-in is a bare .so with no Info.plist, so the version falls back to 1.0.0.
    EXPECT_EQ(plugins.getVersion("CorvaneSorrine"), "1.0.0");
    EXPECT_FALSE(plugins.isInstalled("NotAPlugin"));
    EXPECT_EQ(plugins.getUninstaller("CorvaneCenter"), "");

    // With the bundle gone, init on the same version file must clear the entry recorded above.
    QDir(bundle).removeRecursively();
    plugins.init(assetDir() + "/version.ini");
    EXPECT_EQ(recorded("CorvaneCenter/module_version"), "");

    // A path that does not exist leaves the table without the plug-in; an empty path brings the
    // built-in table back.
    plugins.refresh(home.filePath("missing.json"));
    EXPECT_FALSE(plugins.contains("CorvaneCenter"));
    plugins.refresh(QString());
    EXPECT_TRUE(plugins.contains("CorvaneCenter"));
}

TEST_F(AssetManagerTest, FlatpakSettingsFolderIsFoundToo)
{
    // This path hangs off HOME and not off XDG_CONFIG_HOME, which points to another folder here.
    // The plist has no version key, hence 1.0.0 below.
    writeFile(home.filePath(".var/app/com.obsproject.Studio/config/obs-studio/plugins/"
                            "CorvaneCenterPro.plugin/Contents/Info.plist"),
              plist(nullptr));
    PluginManager plugins(nullptr, nullptr);
    EXPECT_TRUE(plugins.isInstalled("CorvaneCenterPro"));
    EXPECT_EQ(plugins.getVersion("CorvaneCenterPro"), "1.0.0");
}

TEST_F(AssetManagerTest, InstalledApplicationVersionAndLaunch)
{
    touchVersionFile();
    const QString marker = home.filePath("launched");
    // Launching runs touch on the marker, so the file's appearance proves the start. The path is
    // quoted, and %U is a placeholder for URLs that must not reach touch as an argument.
    writeFile(home.filePath("data/applications/tavrin.desktop"),
              "[Desktop Entry]\nType=Application\nName=Tavrin\nExec=touch \"" + marker.toUtf8()
                  + "\" %U\n");
    // Two releases are listed; 4.0.9, the first and higher one, is the version expected.
    writeFile(home.filePath("system/metainfo/io.tavrin.Tavrin.metainfo.xml"),
              "<component><id>io.tavrin.Tavrin</id><releases><release version=\"4.0.9\"/>"
              "<release version=\"4.0.7\"/></releases></component>");
    writeFile(home.filePath("system/applications/com.corvane.Pelmora.desktop"),
              "[Desktop Entry]\nExec=true\n");

    AssetManager manager(nullptr, nullptr);
    manager.init(assetDir());
    EXPECT_TRUE(manager.isInstalled("Tavrin"));
    EXPECT_EQ(manager.version("Tavrin"), "4.0.9");
    EXPECT_EQ(manager.version("CorvanePelmora"), "1.0.0"); // no metainfo
    EXPECT_EQ(recorded("Tavrin/module_version"), "4.0.9");
    EXPECT_EQ(recorded("CorvanePelmora/module_version"), "1.0.0");

    ASSERT_TRUE(manager.openApp("Tavrin"));
    // The launched process runs on its own, so this polls for up to 300 times 10 ms, about 3
    // seconds.
    for (int i = 0; i < 300 && !QFile::exists(marker); ++i)
        QTest::qWait(10);
    EXPECT_TRUE(QFile::exists(marker));

    AppManager apps(nullptr, nullptr);
    EXPECT_TRUE(apps.contains("CorvanePelmora"));
    EXPECT_FALSE(apps.contains("Ostrelle"));
    EXPECT_EQ(apps.getAppFullPath("Ostrelle"), "");
}

TEST(PlatformBinaryUtilsTest, BundleVersions)
{
    QTemporaryDir temp;
    // Writes Contents/Info.plist under the given name and returns the bundle path. It returns a
    // value, so gtest's ASSERT macros cannot be used inside. The file is closed on return, before
    // the version is read.
    auto bundle = [&](const char *name, const QByteArray &content) {
        const QString path = temp.filePath(name);
        QDir().mkpath(path + "/Contents");
        QFile file(path + "/Contents/Info.plist");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    };
    // The fallback 1.0.0 applies when the plist can be read but gives no version, as in "b" and in
    // "d", which is cut off after the key. A version that is present but empty stays empty, and so
    // does the result for a bundle that does not exist.
    EXPECT_EQ(PlatformBinaryUtils::macosBundleVersion(bundle("a", plist("3.1"))), "3.1");
    EXPECT_EQ(PlatformBinaryUtils::macosBundleVersion(bundle("b", plist(nullptr))), "1.0.0");
    EXPECT_EQ(PlatformBinaryUtils::macosBundleVersion(bundle(
                  "c", "<plist><dict><key>CFBundleShortVersionString</key><string></string>"
                       "</dict></plist>")),
              "");
    EXPECT_EQ(PlatformBinaryUtils::macosBundleVersion(
                  bundle("d", "<plist><dict><key>CFBundleShortVersionString</key>")),
              "1.0.0");
    EXPECT_EQ(PlatformBinaryUtils::macosBundleVersion(temp.filePath("none")), "");
    EXPECT_EQ(PlatformBinaryUtils::windowsFileVersion(temp.filePath("none")), "");
}

TEST_F(AssetManagerTest, SoftwareInfoQueriesFollowVersionFileSwitch)
{
    ASSERT_TRUE(ServiceConfig::setSoftwareInfoTestUrl(server.baseUrl()
                                                      + "/swtest/software/software_api.php"));
    {
        QSettings ini(assetDir() + "/version.ini", QSettings::IniFormat);
        // The switch is written and its QSettings closed before the manager is created.
        ini.setValue("debug/software_info", true);
    }
    AssetManager manager(nullptr, nullptr);
    manager.init(assetDir());
    // Connected before the download starts, so no early answer is missed.
    QSignalSpy found(&manager, &AssetManager::infoFound);
    manager.downloadAllInfo(1);
    // Stops at the eighth answer or after about 10 seconds.
    for (int i = 0; i < 1000 && found.size() < 8; ++i)
        QTest::qWait(10);
    EXPECT_EQ(found.size(), 8); // every product answers, five of them through the test server
    const auto requests = server.requests();
    // Three of the eight answers arrive without any request to this server. This is an assertion
    // because the loop below would pass on an empty list.
    ASSERT_EQ(requests.size(), 5);
    for (const auto &request : requests)
        EXPECT_EQ(request.path, "/swtest/software/software_api.php");

    QSettings dirira(assetDir() + "/dirira.ini", QSettings::IniFormat);
    const QDateTime checked = QDateTime::fromString(dirira.value("debug/last_check").toString(),
                                                    "yyyy/MM/dd hh:mm:ss.zzz");
    // secsTo returns 0 for an invalid date, so without this assertion an absent or misformatted
    // time would pass the check below.
    ASSERT_TRUE(checked.isValid());
    EXPECT_LE(qAbs(checked.secsTo(QDateTime::currentDateTime())), 60);
}

} // namespace
