// One poll of a capture card's input state per start, for the information pages.
#pragma once

#include "wybsdk/WybControllerTypes.h"
#include "wybsdk/WybWYBDeviceController.h"

#include <QMutex>
#include <QString>
#include <QThread>

// Thread-safe getters: a poll works on its own copies and publishes them under a lock when it
// ends, so the page (GUI thread) always reads one poll's consistent results, those of the
// previous poll while a new one runs. The controller is not owned; the SDK bridge keeps it alive.
class DeviceStateWorker : public QThread
{
public:
    using Controller = WYBSDK::Device::Controller::WybWYBDeviceController;
    using StateInfo = WYBSDK::Device::Controller::WybDeviceStateInfo;
    using HDMIVersion = WYBSDK::Device::Controller::WybHDMIVersion;
    using SourceMode = WYBSDK::Device::Controller::WybYadornSourceMode;

    explicit DeviceStateWorker(QObject *parent = nullptr);
    // Lets a running poll finish before the object goes.
    ~DeviceStateWorker() override;
    // Lets a running poll finish; the worker polls again only when started again.
    void stop();

    void setupController(Controller *controller);
    void supportDolbyDevice(bool support);
    void supportSourceModeDevice(bool support);

    StateInfo getDeviceState() const;
    bool isValidController() const;
    HDMIVersion getHDMIVersion() const;
    QString getAPVersion() const;
    SourceMode getYadornSourceMode() const;
    bool getDolbyDevice() const;
    void setDolbyDevice(bool dolby);

    // The rule of VersionNumber, under the name the pages use.
    static int versionToVerionNumber(const QString &version);

protected:
    void run() override;

private:
    struct Results
    {
        StateInfo state;
        bool valid = true;
        bool dolbyDevice = false;
        HDMIVersion hdmiVersion = WYBSDK::Device::Controller::WybHDMIVersion20;
        SourceMode sourceMode = WYBSDK::Device::Controller::WybYadornSourceModeAllA;
        QString apVersion;
        bool dolbyCapable = false;
    };

    mutable QMutex m_lock;
    Controller *m_controller = nullptr;
    bool m_dolbySupport = false;
    bool m_sourceModeSupport = false;
    Results m_results;
};
