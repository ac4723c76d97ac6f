// The settings file's location, first defaults, key forms and list values.
#include "services/settings/CommonSettingManager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace {

// Checks the settings store from two sides: through its own getters and updaters, and through a
// plain QSettings object on the same file, which shows the key names and stored forms. Each test
// starts with the settings folder removed, while the store is a single instance that lives on from
// test to test. The tests therefore depend on the store taking its values from the file and not
// remembering earlier ones.
class CommonSettingManagerTest : public ::testing::Test
{
protected:
    // Deletes the whole folder that the current environment resolves to, with whatever settings
    // are in it.
    void SetUp() override { QDir(commonConfigFolder()).removeRecursively(); }

    // Gives a new object on each call, owned by the caller. Used as a temporary, as in
    // file()->setValue(...), it is destroyed at the end of the statement, and that writes the
    // change to disk.
    static std::unique_ptr<QSettings> file()
    {
        return std::make_unique<QSettings>(commonSettingsFilePath(), QSettings::IniFormat);
    }

    CommonSettingManager *store = CommonSettingManager::getInstance();
};

TEST_F(CommonSettingManagerTest, LivesUnderTheUsersConfigFolder)
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_EQ(commonConfigFolder(), config + "/Tavrin/");
    EXPECT_EQ(commonSettingsFilePath(), config + "/Tavrin/CommonSetting");
    EXPECT_EQ(CommonSettingManager::getInstance(), store);
    // The caller owns the object returned by getSettings(), hence the smart pointer.
    std::unique_ptr<QSettings> settings(store->getSettings());
    EXPECT_EQ(settings->fileName(), commonSettingsFilePath());
}

TEST_F(CommonSettingManagerTest, FirstStartWritesExactlyTheFourDefaults)
{
    // Makes sure that obtaining the store did not already create the folder, so what is found
    // below comes from the next call.
    ASSERT_FALSE(QDir(commonConfigFolder()).exists());
    store->createCommonSettingsFile();

    ASSERT_TRUE(QFile::exists(commonSettingsFilePath()));
    auto settings = file();
    // Comparing the full key list also catches a fifth key; the names are expected in alphabetical
    // order.
    EXPECT_EQ(settings->allKeys(),
        (QStringList {
            "AgreeUecImprovement", "FirstExecuteProgram", "SoftwareLanguage", "UserUuid" }));
    EXPECT_EQ(settings->value("SoftwareLanguage").toInt(), 0);
    EXPECT_TRUE(settings->value("AgreeUecImprovement").toBool());
    EXPECT_TRUE(settings->value("FirstExecuteProgram").toBool());
    EXPECT_EQ(settings->value("UserUuid").toString(), QString());
    // This setting is not among the four stored keys, so true here is the getter's own default.
    EXPECT_TRUE(store->getEndofServiceNotice());
}

TEST_F(CommonSettingManagerTest, SecondStartLeavesTheFileAloneAndMissingKeysReadAsDefaults)
{
    QDir().mkpath(commonConfigFolder());
    // One key is enough for the file to exist, and 4 differs from the default language index 0, so
    // an overwrite would show.
    file()->setValue("SoftwareLanguage", 4);
    const QByteArray before = [] {
        QFile f(commonSettingsFilePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    store->createCommonSettingsFile();

    QFile f(commonSettingsFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Comparing bytes also catches a rewrite that keeps the values but changes the layout.
    EXPECT_EQ(f.readAll(), before);
    EXPECT_EQ(store->getCurrentSoftwareLanguageIndex(), 4);
    EXPECT_TRUE(store->getAgreeUecImprovement());
    EXPECT_TRUE(store->getFirstExecuteProgram());
    EXPECT_TRUE(store->getEndofServiceNotice());
    EXPECT_EQ(store->getUserId(), QString());
    EXPECT_EQ(store->getGaV4Uuid(), QString());
    EXPECT_FALSE(store->isTestServer());
    EXPECT_FALSE(store->isCustomEDIDAuto());
}

TEST_F(CommonSettingManagerTest, NoFileReadsEveryDefault)
{
    // No file has been created at this point, so each getter has to supply its default itself.
    EXPECT_EQ(store->getCurrentSoftwareLanguageIndex(), 0);
    EXPECT_TRUE(store->getAgreeUecImprovement());
    EXPECT_TRUE(store->getFirstExecuteProgram());
    EXPECT_TRUE(store->getEndofServiceNotice());
    EXPECT_FALSE(store->getDebugMode("K"));
    EXPECT_FALSE(store->getClosePcLinein("K"));
    EXPECT_EQ(store->getLedLightEffect("K"), QString());
    EXPECT_TRUE(store->getGaV4OneDayEvents().isEmpty());
    EXPECT_TRUE(store->getDebugSerial().isEmpty());
    EXPECT_TRUE(store->getCustomEDID().isEmpty());
}

TEST_F(CommonSettingManagerTest, PerDeviceKeysAreThePlainConcatenation)
{
    store->updateDebugMode("dev1", true);
    store->updateLedLightEffect("dev1", R"({"mode":1})");
    store->updateClosePcLinein("dev1", true);

    auto settings = file();
    // The device name is put straight in front of the suffix, with no separator: "dev1" gives
    // "dev1debugMode". The underscore in "dev1_light_effect" belongs to that suffix.
    EXPECT_TRUE(settings->value("dev1debugMode").toBool());
    EXPECT_EQ(settings->value("dev1_light_effect").toString(), R"({"mode":1})");
    EXPECT_TRUE(settings->value("dev1closeLinein").toBool());
    EXPECT_TRUE(store->getDebugMode("dev1"));
    EXPECT_FALSE(store->getDebugMode("dev2"));
    EXPECT_EQ(store->getLedLightEffect("dev1"), R"({"mode":1})");
    EXPECT_TRUE(store->getClosePcLinein("dev1"));
}

TEST_F(CommonSettingManagerTest, ListsRoundTripWhateverTheirLength)
{
    // Lengths zero and one are the delicate ones: in an INI file a list of one looks like a plain
    // string, and an empty list has no items to write. The last entry holds commas and quotes,
    // which the format itself uses for separating and quoting.
    const QList<QStringList> lists = {
        {},
        { "20240131" },
        { "20240131", "AppVersion", "User" },
        { "1920.1080.60", "3840.2160.144" },
        { "with, comma", "and \"quotes\"" },
    };
    for (const QStringList &list : lists) {
        // The same keys are overwritten on each pass, so going from three items to two also shows
        // that nothing of the longer list is left behind.
        store->updateGaV4OneDayEvents(list);
        store->updateDebugSerial(list);
        store->updateCustomEDID(list);
        EXPECT_EQ(store->getGaV4OneDayEvents(), list);
        EXPECT_EQ(store->getDebugSerial(), list);
        EXPECT_EQ(store->getCustomEDID(), list);
    }
}

TEST_F(CommonSettingManagerTest, WritesAreSeenByTheNextReadAnywhere)
{
    // Each value written here differs from the default its getter gives without a file, so a write
    // that got lost cannot pass unnoticed.
    store->updateCurrentSoftwareLanguageIndex(9);
    store->updateAgreeUecImprovement(false);
    store->updateFirstExecuteProgram(false);
    store->updateEndofServiceNotice(false);
    store->updateUserId("{0c8f6a2e-0000-4000-8000-000000000001}");
    store->updateGaV4Uuid("20240131120000123");
    store->updateCustomEDIDAuto(true);
    EXPECT_EQ(store->getCurrentSoftwareLanguageIndex(), 9);
    EXPECT_FALSE(store->getAgreeUecImprovement());
    EXPECT_FALSE(store->getFirstExecuteProgram());
    EXPECT_FALSE(store->getEndofServiceNotice());
    EXPECT_EQ(store->getUserId(), "{0c8f6a2e-0000-4000-8000-000000000001}");
    EXPECT_EQ(store->getGaV4Uuid(), "20240131120000123");
    EXPECT_TRUE(store->isCustomEDIDAuto());

    // Another writer of the same file, e.g. a hand edit or a second settings object.
    file()->setValue("isTestServer", true);
    // Text that is not a number must read as index 0. The index was 9 just before, so this also
    // shows that the store does not hold on to its own last write.
    file()->setValue("SoftwareLanguage", "abc");
    EXPECT_TRUE(store->isTestServer());
    EXPECT_EQ(store->getCurrentSoftwareLanguageIndex(), 0);
}

} // namespace
