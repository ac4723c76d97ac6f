// The application's one bridge to the device SDK: starts it, names the attached devices by model
// and owns every device controller the pages use.
#pragma once

#include "catalog/CommonDefine.h"

#include "wybsdk/WybControllerTypes.h"
#include "wybsdk/WybDeviceController.h"
#include "wybsdk/WybWYBDeviceController.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

using WYBSDK::Device::Controller::WybDeviceController;
using WYBSDK::Device::Controller::WybRTCDateTime;
using WYBSDK::Device::Controller::WybWYBDeviceController;

// Thread-bound to the GUI thread: no member takes a lock. Worker threads only call the
// controllers they were handed, never the bridge.
//
// Controllers are handed out as raw pointers that pages and workers keep for as long as they
// like, so the bridge never destroys one: a controller that is closed or replaced stays
// allocated (owned here until the process ends) and answers -12 from then on.
class UtilityToolSdkManager : public QObject
{
    Q_OBJECT

public:
    // A controller's tryGetDeviceState answer while another call holds the card.
    static constexpr int kCardBusy = -14;
    // The answers of a call whose card has gone or is going: not found, its controller closed
    // (or closing), or its wait given up because nobody will use the result.
    static constexpr int kCardNotFound = -11;
    static constexpr int kCardClosed = -12;
    static constexpr int kCallGivenUp = -17;

    static UtilityToolSdkManager *getInstance();

    // Begins the SDK's start (logging warnings to standard output) on a helper thread; does
    // nothing when it has begun. Thread-safe, and needs no Qt application: `main` calls it first.
    static void beginSdkStart();
    // What that helper thread runs: the SDK core's start, then the first device scan. 0 when
    // the SDK started.
    static int startSdkCore();
    // Begins the start when nobody did, and lets the event loop run until 500 ms after the
    // start began, so the first scan and its notifications settle; then waits, events still
    // flowing, for a start that takes longer (a first start builds the media framework's
    // registry). False when the start failed or has not returned within its bound: the SDK is
    // then unusable and every device list is empty.
    bool initSdk();
    // False while the SDK's start runs or after it failed: nothing may call into the SDK then.
    static bool sdkUsable();
    // The application's last calls into the SDK, made once nothing else of the application
    // talks to a device: closes every controller it ever handed out, the Holesk's too, then
    // shuts the SDK down. False when the start still runs on its helper thread: a start cannot
    // be undone while it runs, so the SDK is left as it is and the process has to end without
    // the SDK's static destructors.
    bool shutDownSdk();
    // Gives up the calls in flight on every controller handed out, whose results nobody will
    // use once the window has gone: a card's long wait ends at once. Does not wait.
    void cancelEveryWait();
    // Called by shutDownSdk right before the SDK's uninit, once the application has made its
    // last device call, so that a test can look at what still runs then. Null: nothing is
    // called.
    using UninitObserver = void (*)();
    static void setUninitObserver(UninitObserver observer);

    // The attached devices the application knows, keyed by the SDK identifier, in key order.
    QMap<QString, CORV_DEVICE_TYPE> getDeviceList();
    // Identifier of the last video device whose path contains `pid`; "" when none.
    QString getDeviceIdByPid(QString pid);
    QString getDeviceNameById(QString id);
    QString getDeviceNameByPid(QString pid);
    int getYadornDeviceCount();
    bool checkDeviceByPid(QString pid);

    // The request operations: `hardwareId` ("07ca2553", "subsys_57001461", ...) is
    // overwritten with the device's full path once a device matched, so a caller passing it
    // again finds the same device. Null when no device matches.
    WybWYBDeviceController *getDeviceController(
        QString &hardwareId, QString deviceId, QString nameFilter);
    WybWYBDeviceController *getYadornDeviceController(QString &hardwareId, QString deviceId);
    WybDeviceController *getVeskDeviceController(
        QString &hardwareId, QString deviceId, QString nameFilter);
    void removeDeviceController();
    void removeVeskDeviceController();
    // The cached capture-card controller; null when none is cached.
    WybWYBDeviceController *getCurrentDeviceController();

    void setDeviceReopen(bool reopen);
    bool getDeviceReopen();

    static WybRTCDateTime getRTCDateTime();

private:
    explicit UtilityToolSdkManager(QObject *parent = nullptr);
    ~UtilityToolSdkManager() override;

    WybWYBDeviceController *adopt(std::unique_ptr<WybWYBDeviceController> controller);
    WybDeviceController *adopt(std::unique_ptr<WybDeviceController> controller);
    // The shut-down's close: the caches as removeDeviceController and removeVeskDeviceController
    // empty them, then every controller ever made.
    void closeEveryController();

    static UtilityToolSdkManager *instance;

    bool m_reopen = false;
    QMap<QString, WybWYBDeviceController *> m_videoControllers;
    QMap<QString, WybDeviceController *> m_veskControllers;
    QMap<QString, WybWYBDeviceController *> m_yadornControllers;
    // Every controller ever made, open or not: pointers handed out stay valid.
    std::vector<std::unique_ptr<WybWYBDeviceController>> m_ownedControllers;
    std::vector<std::unique_ptr<WybDeviceController>> m_ownedVeskControllers;
};
