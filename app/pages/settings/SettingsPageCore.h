// The settings page core: the frame every model's settings page shares (language, update panel
// or own application check, firmware version and check, HDMI compatibility, help, feedback,
// consent, copyright), driven by the model's SettingsRow.
//
// How a page class plugs in:
//   1. Derive publicly from SettingsPageCore (Q_OBJECT) with the constructor
//      (QWidget *parent, const QString &deviceKey).
//   2. Define the model's row next to the class, in its .cpp:
//        constexpr SettingsRow kRow = { "Belorn", CORV_DEVICE_BELORN, "311", ... };
//      and pass it on: `: SettingsPageCore(kRow, parent, deviceKey) { finishPage(); }`.
//      finishPage() builds and initialises the page; it runs in the subclass's constructor so
//      the texts come from the class's own translation context and the hooks below reach the
//      subclass.
//   3. Register it: TAVRIN_REGISTER_PAGE(type, PageRole::Settings, Class,
//      new Class(parent, args.deviceKey)).
//   4. Where the model needs more than the frame, override the hooks (all called from
//      finishPage() or from the frame's flows, on the GUI thread):
//        buildExtraForm()      more widgets on the sections (a recording panel on widgetHelp,
//                              PCIe link/driver rows on widgetHardwareInfo); runs before the
//                              texts are applied and the slots are connected by name
//        initExtraUi()         after the frame's initUi (complete pages only)
//        initExtraData()       after the frame's initData (complete pages only)
//        readFirmwareVersion() Version::Custom rows: fill the version member and the label
//        sendFirmwareQuery()   a query other than the row's fwRequest (e.g. a driver query),
//                              sent through the SoftwareInfoApi the check gives it
//        retranslateExtra()    texts of the extra widgets (form build and updateTranslate)
//        feedbackLogId(), feedbackDebugLog()  what the feedback form gets
//        edidAccepted()        after an accepted EDID dialog (default: the row's relay)
//      The controller look-up (display-name filter, multi-port fetch) and the HDMI button's
//      firmware gate are row fields, not hooks.
//      and reach the frame through the protected accessors.
#pragma once

#include "catalog/CommonDefine.h"
#include "catalog/DevicePage.h"
#include "pages/settings/SettingsRow.h"

#include "wybsdk/WybWYBDeviceController.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;
class SoftwareInfoApi;
class UpdateCheckFlow;

// Thread-bound (GUI thread). The controller is borrowed from the SDK bridge, which owns it and
// keeps it allocated; the page never deletes it and never calls through a null one. Dialogs the
// page opens are its children; code after a box's exec() checks that the page still exists
// before it touches a member. Building the page runs no event loop: the online probes answer
// later.
class SettingsPageCore : public DevicePage
{
    Q_OBJECT

public:
    using Controller = WYBSDK::Device::Controller::WybWYBDeviceController;

    // The application's own version, shown and sent by the pages with an own application check.
    static constexpr int kAppMajor = 4;
    static constexpr int kAppMinor = 1;
    static constexpr int kAppPatch = 17;
    static QString appVersionText(); // "4.1.17"

    // Firmware version text forms.
    static QString dottedForm(const QString &text); // 1.05 -> 1.0.5
    static QString zeroDottedForm(const QString &text); // 1.05 -> 0.1.0.5, "" -> "0."
    static QString twoPartForm(const QString &text); // 1.05 -> 1.5, 2.10 -> 2.10
    static QString normalisedQueryVersion(const QString &text); // blanks out, cut at "("
    // The analytics value of a stored language index ("English" outside 0..9).
    static QString languageAnalyticsName(int index);

    ~SettingsPageCore() override;

    const SettingsRow &row() const { return m_row; }
    bool isComplete() const { return m_complete; }
    QString firmwareVersion() const { return m_firmwareVersion; }
    // Whether the page bar's update hint is owed: set by any answer that found a newer version
    // and by the update panel's hint, cleared only by the panel's hint.
    bool hasUpgradeTip() const { return m_upgradeTip; }
    bool isReReading() const { return m_fwVersionTimer != nullptr; }
    // The page's checks (null where the row has none), driven by the shared update check flow.
    UpdateCheckFlow *firmwareCheck() const { return m_fwCheck; }
    UpdateCheckFlow *applicationCheck() const { return m_appCheck; }

public slots:
    void updateTranslate() override;
    void updateUEImprovement() override;
    // Fetches the controller again (null included) with the row's look-up.
    virtual void updateDeviceController();
    // The fetch after the card relinked (debug port switched): the multi-port card's open
    // controllers are closed first, so its functions are opened afresh.
    void refetchAfterRelink();

    // Firmware check: online test, then the query (or the no-network box). userStarted marks
    // a check the user asked for: its answer opens the dialogs even when no earlier automatic
    // answer arrived. Nothing is sent while the version is not usable (the row's gate).
    void requestLatestFWVersion(bool userStarted = false);
    // Application check of the own-check pages.
    void requestLatestAppVersion(bool userStarted = true);

protected slots:
    void on_btnFAQ_clicked();
    void on_btnFeedback_clicked();
    void on_cbAgreeUecImprovement_clicked(bool checked);
    void on_btnLearnMore_clicked();
    // Connected where the button is built: only the pages with their own application check
    // have it.
    void onSoftwareUpdateClicked();
    void onSoftwareLanguageChanged(int index);
    void notifyUpgradeTipFromWidget(bool show);
    void onUpgradeApp();
    void onStopRelink();
    void onUpdateFwVersion();

protected:
    SettingsPageCore(const SettingsRow &row, QWidget *parent, const QString &deviceKey);
    // Builds and initialises the page; called once by each model's constructor.
    void finishPage();

    // Hooks (see the file comment).
    virtual void buildExtraForm() { }
    virtual void initExtraUi() { }
    virtual void initExtraData() { }
    virtual void readFirmwareVersion();
    virtual void sendFirmwareQuery(SoftwareInfoApi &api, const QString &version);
    virtual void retranslateExtra() { }
    virtual QString feedbackLogId() const { return {}; }
    virtual bool feedbackDebugLog() const { return false; }
    virtual void edidAccepted();

    // Answers, later and only while the page is there, whether the computer reaches one of the
    // two probe addresses.
    void checkNetworkStatus(std::function<void(bool online)> answer);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Accessors for the subclasses.
    Controller *controller() const { return m_deviceController; }
    QString deviceKey() const { return m_deviceKey; }
    // The whole hardware id text (the device path) of the page's card: what the bridge wrote
    // at the last fetch, else the path the device list gives the card's key; the row's product
    // id when the card is not listed.
    QString matchedHardwareId() const;
    void setFirmwareVersion(const QString &version) { m_firmwareVersion = version; }
    QLabel *firmwareLabel() const;
    QLabel *firmwareCaption() const; // "Firmware version", beside firmwareLabel()
    QWidget *section(const char *objectName) const; // widgetHelp, widgetHardwareInfo, ...
    QString tr2(const char *key) const; // the key in this class's translation context

    // The HDMI compatibility button's action: the running-program check, the row's firmware
    // gate, then the EDID dialog.
    void openVideoSourceSettings();

    static constexpr int kReReadMs = 3000;
    // The repeating re-read gives up after this many ticks (about five minutes) and on a
    // device change; a device that reports no version by then will not report one.
    static constexpr int kMaxReReadTicks = 100;

private:
    struct Form;

    void setupForm();
    void buildSoftwareSection();
    void buildHardwareSection();
    void buildTroubleSection();
    void buildHelpSection();
    void buildUecSection();
    void retranslateForm();
    void initUi();
    void initData();
    void initFWData();
    // The firmware check of the page's model, then the update panel's queries.
    void runAutomaticChecks();
    bool firmwareUsable() const;
    QString queryVersion() const;
    QString readAp();
    void showFirmwareFromController();
    void stopReRead();
    void onCheckAnswered(bool found);
    QString runningBlocker() const;
    bool edidGateOpen() const;

    const SettingsRow &m_row;
    Form *ui = nullptr;
    QString m_firmwareVersion;
    bool m_complete = false;
    bool m_upgradeTip = false;
    int m_reReadTicks = 0;
    UpdateCheckFlow *m_fwCheck = nullptr; // children of the page
    UpdateCheckFlow *m_appCheck = nullptr;
    QWidget *m_softwareUpgrade = nullptr;
    Controller *m_deviceController = nullptr;
    QString m_deviceKey;
    QString m_hardwareId; // the row's product id, then what the bridge writes into it
    QTimer *m_fwVersionTimer = nullptr;
};
