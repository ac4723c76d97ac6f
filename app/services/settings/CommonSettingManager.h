// The process-wide settings store: every preference lives in one INI file, read and written one
// key per call so that every reader sees the last write.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QSettings;

// The configuration folder, "$XDG_CONFIG_HOME/Tavrin/" (ends with "/"). Computed on the first call
// and kept: the location must not depend on whether a Qt application object exists yet, and tests
// point XDG_CONFIG_HOME at their own folder before anything asks.
const QString &commonConfigFolder();
// The settings file, the configuration folder followed by "CommonSetting" (no extension).
const QString &commonSettingsFilePath();

// Thread-bound (GUI thread). Holds no values of its own: each call opens the file, reads or writes
// one key, syncs and closes it again. No accessor reports errors; an unreadable file reads as the
// defaults and writes that cannot be stored are lost.
class CommonSettingManager : public QObject
{
    Q_OBJECT

public:
    // The store, created without parent on the first call and never destroyed.
    static CommonSettingManager *getInstance();

    // Creates the folder and, when no file exists yet, the file with its first defaults. An
    // existing file is left untouched, whatever keys it holds.
    void createCommonSettingsFile();
    // A new settings object on the settings file; the caller owns it.
    QSettings *getSettings() const;

    int getCurrentSoftwareLanguageIndex();
    void updateCurrentSoftwareLanguageIndex(int index);

    bool getAgreeUecImprovement();
    void updateAgreeUecImprovement(bool agree);

    bool getFirstExecuteProgram();
    void updateFirstExecuteProgram(bool first);

    bool getEndofServiceNotice();
    void updateEndofServiceNotice(bool notice);

    QString getUserId();
    void updateUserId(QString userId);

    QString getLedLightEffect(QString key);
    void updateLedLightEffect(QString key, QString json);

    QStringList getGaV4OneDayEvents();
    void updateGaV4OneDayEvents(QStringList events);

    QString getGaV4Uuid();
    void updateGaV4Uuid(QString uuid);

    bool isTestServer();

    bool getDebugMode(QString key);
    void updateDebugMode(QString key, bool on);

    QStringList getDebugSerial();
    void updateDebugSerial(QStringList keys);

    bool getClosePcLinein(QString key);
    void updateClosePcLinein(QString key, bool close);

    QStringList getCustomEDID();
    void updateCustomEDID(QStringList timings);

    bool isCustomEDIDAuto();
    void updateCustomEDIDAuto(bool automatic);

private:
    CommonSettingManager() = default;
};
