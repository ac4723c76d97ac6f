// The settings store: one key per call on the INI file under the user's configuration folder.
#include "services/settings/CommonSettingManager.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <memory>

namespace {

// Stores preferences as key/value pairs in one settings file and goes back to that file on each
// call. The getters pass through readKey and the updaters through writeKey; both open a
// short-lived QSettings on commonSettingsFilePath, so the file itself carries the state from one
// call to the next. createCommonSettingsFile seeds a few keys on a first run, but the getters have
// their own fallbacks and also work without it. The strings below are the names on disk: renaming
// one leaves the values already saved under the old name unread.
const QString kSoftwareLanguage = QStringLiteral("SoftwareLanguage");
const QString kAgreeUecImprovement = QStringLiteral("AgreeUecImprovement");
const QString kFirstExecuteProgram = QStringLiteral("FirstExecuteProgram");
const QString kEndofServiceNotice = QStringLiteral("EndofServiceNotice");
const QString kUserUuid = QStringLiteral("UserUuid");
const QString kLightEffectSuffix = QStringLiteral("_light_effect");
const QString kGaV4OneDay = QStringLiteral("GAV4_ONE_DAY");
const QString kGaV4Uuid = QStringLiteral("GAV4_UUID");
const QString kIsTestServer = QStringLiteral("isTestServer");
const QString kDebugModeSuffix = QStringLiteral("debugMode");
const QString kDebugSerial = QStringLiteral("debugSerial");
const QString kCloseLineinSuffix = QStringLiteral("closeLinein");
const QString kCustomEdidList = QStringLiteral("CUSTOM_EDID_LIST");
const QString kCustomEdidAuto = QStringLiteral("CUSTOM_EDID_NevornPRO_AUTO");

std::unique_ptr<QSettings> openSettings()
{
    return std::make_unique<QSettings>(commonSettingsFilePath(), QSettings::NativeFormat);
}

QVariant readKey(const QString &key, const QVariant &fallback = QVariant())
{
    // The value is copied out before sync runs, so the sync cannot change what this call returns.
    // A missing key yields the fallback; without one, the variant is invalid and converts to an
    // empty string or list.
    auto settings = openSettings();
    QVariant value = settings->value(key, fallback);
    settings->sync();
    return value;
}

void writeKey(const QString &key, const QVariant &value)
{
    auto settings = openSettings();
    settings->setValue(key, value);
    // Writes the change to disk before returning, so the next reader, which opens its own
    // QSettings, finds it.
    settings->sync();
}

} // namespace

const QString &commonConfigFolder()
{
    // The generic location is $XDG_CONFIG_HOME itself; the application location would add the
    // executable's name, which differs between the program and its tests.
    static const QString folder
        = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Tavrin/");
    // Computed on the first call and then fixed: changing XDG_CONFIG_HOME later in the process has
    // no effect.
    return folder;
}

const QString &commonSettingsFilePath()
{
    static const QString path = commonConfigFolder() + QStringLiteral("CommonSetting");
    return path;
}

CommonSettingManager *CommonSettingManager::getInstance()
{
    // Lives until the process ends: pages and delegates keep the pointer without owning it.
    static CommonSettingManager *const instance = new CommonSettingManager;
    return instance;
}

void CommonSettingManager::createCommonSettingsFile()
{
    QDir folder(commonConfigFolder());
    if (!folder.exists())
        folder.mkpath(QStringLiteral("."));

    auto settings = openSettings();
    // Opening a QSettings does not create its file, so this test still tells a first run from a
    // later one. An existing file is left untouched, which keeps the user's choices.
    if (QFile::exists(settings->fileName()))
        return;
    // These seeds equal the fallbacks in the matching getters; change both together, or new and
    // existing installations will start with different defaults.
    settings->setValue(kSoftwareLanguage, 0);
    settings->setValue(kAgreeUecImprovement, true);
    settings->setValue(kFirstExecuteProgram, true);
    settings->setValue(kUserUuid, QString());
    settings->sync();
}

QSettings *CommonSettingManager::getSettings() const
{
    // The object has no parent, so the caller owns it and must delete it.
    return new QSettings(commonSettingsFilePath(), QSettings::NativeFormat);
}

int CommonSettingManager::getCurrentSoftwareLanguageIndex()
{
    return readKey(kSoftwareLanguage, 0).toInt();
}

void CommonSettingManager::updateCurrentSoftwareLanguageIndex(int index)
{
    writeKey(kSoftwareLanguage, index);
}

bool CommonSettingManager::getAgreeUecImprovement()
{
    return readKey(kAgreeUecImprovement, true).toBool();
}

void CommonSettingManager::updateAgreeUecImprovement(bool agree)
{
    writeKey(kAgreeUecImprovement, agree);
}

bool CommonSettingManager::getFirstExecuteProgram()
{
    return readKey(kFirstExecuteProgram, true).toBool();
}

void CommonSettingManager::updateFirstExecuteProgram(bool first)
{
    writeKey(kFirstExecuteProgram, first);
}

bool CommonSettingManager::getEndofServiceNotice()
{
    // This key is not seeded at creation, so the answer stays true until an updater stores false.
    return readKey(kEndofServiceNotice, true).toBool();
}

void CommonSettingManager::updateEndofServiceNotice(bool notice)
{
    writeKey(kEndofServiceNotice, notice);
}

QString CommonSettingManager::getUserId()
{
    return readKey(kUserUuid).toString();
}

void CommonSettingManager::updateUserId(QString userId)
{
    writeKey(kUserUuid, userId);
}

QString CommonSettingManager::getLedLightEffect(QString key)
{
    return readKey(key + kLightEffectSuffix, QString()).toString();
}

void CommonSettingManager::updateLedLightEffect(QString key, QString json)
{
    // The key is the caller's text plus the suffix: "abc" is stored as "abc_light_effect". Getter
    // and updater must receive the same text to meet at one entry.
    writeKey(key + kLightEffectSuffix, json);
}

QStringList CommonSettingManager::getGaV4OneDayEvents()
{
    return readKey(kGaV4OneDay).toStringList();
}

void CommonSettingManager::updateGaV4OneDayEvents(QStringList events)
{
    writeKey(kGaV4OneDay, events);
}

QString CommonSettingManager::getGaV4Uuid()
{
    return readKey(kGaV4Uuid, QString()).toString();
}

void CommonSettingManager::updateGaV4Uuid(QString uuid)
{
    writeKey(kGaV4Uuid, uuid);
}

bool CommonSettingManager::isTestServer()
{
    return readKey(kIsTestServer, false).toBool();
}

bool CommonSettingManager::getDebugMode(QString key)
{
    return readKey(key + kDebugModeSuffix, false).toBool();
}

void CommonSettingManager::updateDebugMode(QString key, bool on)
{
    // This suffix has no separator, so "abc" becomes "abcdebugMode".
    writeKey(key + kDebugModeSuffix, on);
}

QStringList CommonSettingManager::getDebugSerial()
{
    // The INI format keeps a one-entry list as a plain string; toStringList turns it back into a
    // list of one.
    return readKey(kDebugSerial).toStringList();
}

void CommonSettingManager::updateDebugSerial(QStringList keys)
{
    writeKey(kDebugSerial, keys);
}

bool CommonSettingManager::getClosePcLinein(QString key)
{
    return readKey(key + kCloseLineinSuffix, false).toBool();
}

void CommonSettingManager::updateClosePcLinein(QString key, bool close)
{
    writeKey(key + kCloseLineinSuffix, close);
}

QStringList CommonSettingManager::getCustomEDID()
{
    return readKey(kCustomEdidList).toStringList();
}

void CommonSettingManager::updateCustomEDID(QStringList timings)
{
    // Replaces the whole stored list. To add one timing, read the list, append to it and write it
    // all back.
    writeKey(kCustomEdidList, timings);
}

bool CommonSettingManager::isCustomEDIDAuto()
{
    return readKey(kCustomEdidAuto, false).toBool();
}

void CommonSettingManager::updateCustomEDIDAuto(bool automatic)
{
    // Kept under its own key, so switching this flag leaves the saved timing list as it was.
    writeKey(kCustomEdidAuto, automatic);
}
