// The application's one bridge to the device SDK: starts it, names the attached devices by model
// and owns every device controller the pages use.
#pragma once

#include "core/CommonDefine.h"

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
    static UtilityToolSdkManager *getInstance();

    // Starts the SDK (logging warnings to standard output) and lets the event loop run for
    // 500 ms so the first scan and its notifications settle. False when the SDK did not start.
    bool initSdk();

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

    static UtilityToolSdkManager *instance;

    bool m_reopen = false;
    QMap<QString, WybWYBDeviceController *> m_videoControllers;
    QMap<QString, WybDeviceController *> m_veskControllers;
    QMap<QString, WybWYBDeviceController *> m_yadornControllers;
    // Every controller ever made, open or not: pointers handed out stay valid.
    std::vector<std::unique_ptr<WybWYBDeviceController>> m_ownedControllers;
    std::vector<std::unique_ptr<WybDeviceController>> m_ownedVeskControllers;
};
