// The information pages' state poll, run on a thread of its own.
#include "services/sdk/DeviceStateWorker.h"

#include "services/sdk/VersionNumber.h"

#include "wybsdk/WybString.h"

#include <QMutexLocker>

#include <optional>

namespace {
// Firmware from this version on reports the Dolby setting and the HDMI version reliably.
const QString kFirstDolbyFirmware = QStringLiteral("1.0.8.0");
} // namespace

DeviceStateWorker::DeviceStateWorker(QObject *parent)
    : QThread(parent)
{
    setObjectName(QStringLiteral("DeviceStateWorker")); // the thread's name in tools
}

DeviceStateWorker::~DeviceStateWorker()
{
    stop();
}

void DeviceStateWorker::stop()
{
    requestInterruption();
    quit();
    wait();
}

void DeviceStateWorker::setupController(Controller *controller)
{
    QMutexLocker guard(&m_lock);
    m_controller = controller;
}

void DeviceStateWorker::supportDolbyDevice(bool support)
{
    QMutexLocker guard(&m_lock);
    m_dolbySupport = support;
}

void DeviceStateWorker::supportSourceModeDevice(bool support)
{
    QMutexLocker guard(&m_lock);
    m_sourceModeSupport = support;
}

DeviceStateWorker::StateInfo DeviceStateWorker::getDeviceState() const
{
    QMutexLocker guard(&m_lock);
    return m_results.state;
}

bool DeviceStateWorker::isValidController() const
{
    QMutexLocker guard(&m_lock);
    return m_results.valid;
}

DeviceStateWorker::HDMIVersion DeviceStateWorker::getHDMIVersion() const
{
    QMutexLocker guard(&m_lock);
    return m_results.hdmiVersion;
}

QString DeviceStateWorker::getAPVersion() const
{
    QMutexLocker guard(&m_lock);
    return m_results.apVersion;
}

DeviceStateWorker::SourceMode DeviceStateWorker::getYadornSourceMode() const
{
    QMutexLocker guard(&m_lock);
    return m_results.sourceMode;
}

bool DeviceStateWorker::getDolbyDevice() const
{
    QMutexLocker guard(&m_lock);
    return m_results.dolbyDevice;
}

void DeviceStateWorker::setDolbyDevice(bool dolby)
{
    QMutexLocker guard(&m_lock);
    m_results.dolbyDevice = dolby;
}

int DeviceStateWorker::versionToVerionNumber(const QString &version)
{
    return VersionNumber::versionToVerionNumber(version);
}

void DeviceStateWorker::run()
{
    Controller *controller = nullptr;
    bool dolbySupport = false;
    bool sourceModeSupport = false;
    StateInfo state;
    QString apVersion;
    bool dolbyCapable = false;
    {
        QMutexLocker guard(&m_lock);
        controller = m_controller;
        dolbySupport = m_dolbySupport;
        sourceModeSupport = m_sourceModeSupport;
        state = m_results.state;
        apVersion = m_results.apVersion;
        dolbyCapable = m_results.dolbyCapable;
    }

    // Only what this poll read is published; the rest keeps its last value (and a Dolby flag
    // the page set meanwhile survives a poll that did not read it).
    bool valid = false;
    std::optional<SourceMode> sourceMode;
    std::optional<HDMIVersion> hdmiVersion;
    std::optional<bool> dolbyDevice;
    [&] {
        if (!controller || controller->getDeviceState(state) != 0)
            return;
        if (sourceModeSupport) {
            // A failed read keeps the previous mode: the controller defines no value then.
            SourceMode mode {};
            if (controller->getYadornSourceMode(mode) != 0)
                return;
            sourceMode = mode;
        }
        valid = true;
        if (!dolbySupport)
            return;
        if (apVersion.isEmpty()) {
            WYBSDK::WybString text;
            // A failed read leaves the text empty and is retried at the next poll.
            controller->getAPVersion(text);
            apVersion = QString::fromUtf8(text.getString());
            HDMIVersion version {};
            if (controller->getHDMIVersion(version) == 0)
                hdmiVersion = version;
            dolbyCapable = VersionNumber::versionToVerionNumber(apVersion)
                >= VersionNumber::versionToVerionNumber(kFirstDolbyFirmware);
        }
        if (dolbyCapable) {
            // Failed reads keep the last values delivered.
            HDMIVersion version {};
            if (controller->getHDMIVersion(version) == 0)
                hdmiVersion = version;
            bool dolby = false;
            if (controller->getDolbyDevice(dolby) == 0)
                dolbyDevice = dolby;
        }
    }();

    QMutexLocker guard(&m_lock);
    m_results.state = state;
    m_results.valid = valid;
    m_results.apVersion = apVersion;
    m_results.dolbyCapable = dolbyCapable;
    if (sourceMode)
        m_results.sourceMode = *sourceMode;
    if (hdmiVersion)
        m_results.hdmiVersion = *hdmiVersion;
    if (dolbyDevice)
        m_results.dolbyDevice = *dolbyDevice;
}
