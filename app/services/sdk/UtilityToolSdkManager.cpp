// The SDK bridge: start-up, model classification, lookups and the controller cache.
#include "services/sdk/UtilityToolSdkManager.h"

#include "catalog/ModelCatalog.h"
#include "services/sdk/SdkStarter.h"

#include "wybplatform/Delays.h"
#include "wybsdk/WybCore.h"
#include "wybsdk/WybDeviceManager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QEventLoop>
#include <QTimer>

#include <array>
#include <chrono>
#include <exception>
#include <functional>
#include <span>

using namespace WYBSDK::Device;
using namespace WYBSDK::Device::Manager;
using namespace WYBSDK::Device::Controller;

namespace {

constexpr int kSettleMs = 500;
// How long a start may take before it counts as hung. Not a wait of the device's but a bound on
// the media framework's own start, so it is not scaled: a first start under a sanitizer on a
// busy machine rebuilds the plug-in registry for seconds.
constexpr std::chrono::seconds kStartBound(10);
// How often the GUI thread looks whether a start that outlasted the settle has returned.
constexpr int kStartPollMs = 5;
const QString kStars = QString(46, QLatin1Char('*'));
const QString kEquals = QString(76, QLatin1Char('='));

UtilityToolSdkManager::UninitObserver uninitObserver = nullptr;

// The ids that recognise each model are its catalogue row; the bridge decides the order they
// are tried in. First match wins, so the order matters where a path could carry two ids.
constexpr int kLeftOut = -2; // matched, but never listed

// The Hilorn's 3513 function is served by no page of this application.
constexpr std::array<const char *, 2> kLeftOutVideoPath = { "07ca3513", "vid_07ca&pid_3513" };

constexpr std::array<int, 27> kVideoOrder = {
    CORV_DEVICE_LODASK,
    CORV_DEVICE_LODASKG2,
    CORV_DEVICE_BELORN,
    CORV_DEVICE_BELORNG2,
    CORV_DEVICE_DAVORNPRO,
    kLeftOut,
    CORV_DEVICE_JASORN,
    CORV_DEVICE_KELORN,
    CORV_DEVICE_KELORNV2,
    CORV_DEVICE_LAMORN,
    CORV_DEVICE_MEDORNG2,
    CORV_DEVICE_NEVORN,
    CORV_DEVICE_NEVORNG2,
    CORV_DEVICE_NEVORNPRO,
    // The dual-input PCIe card shows one function per input, told apart by name only.
    CORV_DEVICE_RALORNDUO1,
    CORV_DEVICE_RALORNDUO2,
    CORV_DEVICE_SITORN,
    CORV_DEVICE_TEVORN,
    CORV_DEVICE_VILORN,
    // The multi-port card is listed once, through its first function (the tagged one).
    CORV_DEVICE_YADORN,
    CORV_DEVICE_BOLESK,
    CORV_DEVICE_DARRESK,
    CORV_DEVICE_DARRESKL,
    CORV_DEVICE_DARRESKR,
    CORV_DEVICE_FENESK,
    CORV_DEVICE_HOLESK,
    CORV_DEVICE_MIRRESK,
};

// Microphones carry no maker id in their audio path; their names tell them apart. "VarondG2"
// contains "Varond", so the Varond's rule also takes a name with both "Corvane" and "VarondG2".
constexpr std::array<int, 3> kAudioOrder = {
    CORV_DEVICE_VAROND,
    CORV_DEVICE_VARONDG2,
    CORV_DEVICE_TISOND,
};

bool containsAny(const QString &text, std::span<const char *const> needles)
{
    for (const char *needle : needles) {
        if (needle && text.contains(QLatin1String(needle)))
            return true;
    }
    return false;
}

int classifyVideo(const QString &path, const QString &name)
{
    for (int type : kVideoOrder) {
        if (type == kLeftOut) {
            if (containsAny(path, kLeftOutVideoPath))
                return kLeftOut;
            continue;
        }
        const HardwareIds &ids = ModelCatalog::find(type)->hardware;
        if (containsAny(path, ids.videoPath)
            && (!ids.videoName || name.contains(QLatin1String(ids.videoName))))
            return type;
    }
    return CORV_DEVICE_UNKNOWN;
}

int classifyAudio(const QString &name)
{
    for (int type : kAudioOrder) {
        const HardwareIds &ids = ModelCatalog::find(type)->hardware;
        if (ids.audioName[0] && name.contains(QLatin1String(ids.audioName[0]))
            && name.contains(QLatin1String(ids.audioName[1])))
            return type;
    }
    return CORV_DEVICE_UNKNOWN;
}

QString text(const WYBSDK::WybString &s)
{
    return QString::fromUtf8(s.getString());
}

void writeDeviceBlock(
    const char *numberLabel, unsigned long index, const char *nameLabel, const WybDevice &device)
{
    qDebug().noquote() << numberLabel << index << kStars;
    qDebug().noquote() << nameLabel << text(device.displayName)
                       << "Device Path: " << text(device.path) << "Device ID: " << text(device.id);
    qDebug().noquote() << kStars;
}

// Every list the bridge reads comes through here: while the SDK is unusable it is empty.
template <class Device> WYBSDK::WybList<Device> listOf(void (*fill)(WYBSDK::WybList<Device> &))
{
    WYBSDK::WybList<Device> list;
    if (UtilityToolSdkManager::sdkUsable())
        fill(list);
    return list;
}

// Runs the event loop until `deadline` or until `done` answers true, looking every `pollMs`.
void runEventsUntil(
    SdkStarter::Clock::time_point deadline, const std::function<bool()> &done, int pollMs)
{
    const auto now = SdkStarter::Clock::now();
    if (now >= deadline || (done && done()))
        return;
    QEventLoop loop;
    QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(deadline - now),
        Qt::PreciseTimer, &loop, &QEventLoop::quit);
    QTimer poll;
    if (done) {
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done())
                loop.quit();
        });
        poll.start(pollMs);
    }
    loop.exec();
}

WYBSDK::WybList<WybVideoSourceDevice> videoList()
{
    return listOf<WybVideoSourceDevice>(&WybDeviceManager::getVideoSourceDeviceList);
}

void traceOpen(const QString &heading, const WybDevice &device, int status, bool withPath = true)
{
    qDebug().noquote() << kEquals;
    if (withPath)
        qDebug().noquote() << heading << text(device.displayName)
                           << "Device Path:" << text(device.path) << "Id:" << text(device.id)
                           << "Result:" << status;
    else
        qDebug().noquote() << heading << text(device.displayName) << "Id:" << text(device.id)
                           << "Result:" << status;
    qDebug().noquote() << kEquals;
}

// The cheapest read that tells whether a cached controller still reaches its device; the two
// webcams with maker features have no state block.
int ping(WybWYBDeviceController *controller, const QString &hardwareId, bool nameFiltered)
{
    const bool maker = hardwareId.contains(QLatin1String("07ca"));
    if (!nameFiltered && maker && hardwareId.contains(QLatin1String("3132"))) {
        bool enabled = false;
        return controller->getHDCPMode(enabled);
    }
    if (!nameFiltered && maker && hardwareId.contains(QLatin1String("513a"))) {
        WybHoleskNR mode {};
        return controller->getHoleskNoiseReductionMode(mode);
    }
    if (!nameFiltered && maker && hardwareId.contains(QLatin1String("513d"))) {
        WybAFSensitivity sensitivity {};
        return controller->getAutoFramingSensitivity(sensitivity);
    }
    // Without waiting: a card that another call holds (an EDID read takes seconds) is open and
    // in use, and a caller on the GUI thread must not wait for it.
    WybDeviceStateInfo state;
    const int status = controller->tryGetDeviceState(state);
    return status == UtilityToolSdkManager::kCardBusy ? 0 : status;
}

// The Jasorn keeps a clock of its own for its recordings; it is set whenever the card is
// opened for its own pages (no name filter).
void setClockIfJasorn(WybWYBDeviceController *controller, const QString &path, bool nameFiltered)
{
    if (nameFiltered || !path.contains(QLatin1String("07ca"))
        || !path.contains(QLatin1String("1515")))
        return;
    const WybRTCDateTime now = UtilityToolSdkManager::getRTCDateTime();
    // A clock that could not be set only shows a wrong time in recordings; the failure line
    // is written by the controller.
    controller->setRTCDateTime(now);
}

} // namespace

UtilityToolSdkManager *UtilityToolSdkManager::instance = nullptr;

UtilityToolSdkManager::UtilityToolSdkManager(QObject *parent)
    : QObject(parent)
{
}

UtilityToolSdkManager::~UtilityToolSdkManager() = default;

UtilityToolSdkManager *UtilityToolSdkManager::getInstance()
{
    if (!instance)
        instance = new UtilityToolSdkManager();
    return instance;
}

int UtilityToolSdkManager::startSdkCore()
{
    const int result = WYBSDK::WybCore::init(
        WYBSDK::Log::WybLogLevel::WARNING, WYBSDK::Log::WybLogType::DELAYED, nullptr);
    if (result != 0)
        return result;
    // The first device-manager call builds the SDK's device registry: it starts the media
    // framework's device providers, scans them and the serial ports and starts the hot-plug
    // watch. Done here, it overlaps the settle time instead of following it.
    WYBSDK::WybList<WybSerialDevice> serials;
    WybDeviceManager::getSerialDeviceList(serials);
    return 0;
}

void UtilityToolSdkManager::beginSdkStart()
{
    SdkStarter::begin(&UtilityToolSdkManager::startSdkCore);
}

bool UtilityToolSdkManager::sdkUsable()
{
    const SdkStarter::State state = SdkStarter::state();
    // NotStarted: the SDK was started by other means (a tool, a test) or not at all; calls then
    // behave as the SDK makes them.
    return state == SdkStarter::State::Started || state == SdkStarter::State::NotStarted;
}

bool UtilityToolSdkManager::initSdk()
{
    beginSdkStart();
    const SdkStarter::Clock::time_point started = SdkStarter::startedAt();
    // Events are handled as they come for the settle time, counted from the start's beginning.
    // A local loop sleeps while none is pending, and its timer runs on a monotonic clock: a
    // deadline taken from the time of day would pass at once near midnight or when the clock
    // is set.
    runEventsUntil(
        started + wyb::platform::Delays::scaled(std::chrono::milliseconds(kSettleMs)), nullptr, 0);
    runEventsUntil(
        started + kStartBound, [] { return SdkStarter::state() != SdkStarter::State::Running; },
        kStartPollMs);
    switch (SdkStarter::state()) {
    case SdkStarter::State::Started:
        return true;
    case SdkStarter::State::Running:
        qWarning() << "SDK start has not returned after" << kStartBound.count() << "s";
        return false;
    default:
        return false;
    }
}

bool UtilityToolSdkManager::shutDownSdk()
{
    closeEveryController();
    if (SdkStarter::state() == SdkStarter::State::Running)
        return false;
    if (uninitObserver)
        uninitObserver();
    WYBSDK::WybCore::uninit();
    return true;
}

void UtilityToolSdkManager::setUninitObserver(UninitObserver observer)
{
    uninitObserver = observer;
}

QMap<QString, CORV_DEVICE_TYPE> UtilityToolSdkManager::getDeviceList()
{
    QMap<QString, CORV_DEVICE_TYPE> devices;
    const auto videos = videoList();
    for (unsigned long i = 0; i < videos.size(); ++i) {
        const WybDevice &device = videos.at(i);
        writeDeviceBlock("No.", i, "Device Name:", device);
        const int type = classifyVideo(text(device.path), text(device.displayName));
        if (type >= 0)
            devices.insert(text(device.id), static_cast<CORV_DEVICE_TYPE>(type));
    }
    const auto audios = listOf<WybAudioSourceDevice>(&WybDeviceManager::getAudioSourceDeviceList);
    for (unsigned long i = 0; i < audios.size(); ++i) {
        const WybDevice &device = audios.at(i);
        writeDeviceBlock("Audio No.", i, "Audio Device Name:", device);
        const int type = classifyAudio(text(device.displayName));
        if (type >= 0)
            devices.insert(text(device.id), static_cast<CORV_DEVICE_TYPE>(type));
    }
    // The SDK lists only the Davorn's control port as a serial device (the DavornPRO is known
    // by its video function), so every serial record is a Davorn of its own.
    const auto serials = listOf<WybSerialDevice>(&WybDeviceManager::getSerialDeviceList);
    for (unsigned long i = 0; i < serials.size(); ++i) {
        const WybDevice &device = serials.at(i);
        writeDeviceBlock("serial No.", i, "Device Name:", device);
        devices.insert(text(device.id), CORV_DEVICE_DAVORN);
    }
    return devices;
}

QString UtilityToolSdkManager::getDeviceIdByPid(QString pid)
{
    QString id;
    const auto videos = videoList();
    for (unsigned long i = 0; i < videos.size(); ++i) {
        const WybDevice &device = videos.at(i);
        if (text(device.path).contains(pid)) {
            writeDeviceBlock("No.", i, "Device Name:", device);
            id = text(device.id);
        }
    }
    return id;
}

QString UtilityToolSdkManager::getDeviceNameById(QString id)
{
    const auto videos = videoList();
    for (unsigned long i = 0; i < videos.size(); ++i) {
        if (text(videos.at(i).id) == id)
            return text(videos.at(i).displayName);
    }
    return {};
}

QString UtilityToolSdkManager::getDeviceNameByPid(QString pid)
{
    const auto videos = videoList();
    for (unsigned long i = 0; i < videos.size(); ++i) {
        if (text(videos.at(i).path).contains(pid))
            return text(videos.at(i).displayName);
    }
    return {};
}

int UtilityToolSdkManager::getYadornDeviceCount()
{
    int count = 0;
    const auto videos = videoList();
    for (unsigned long i = 0; i < videos.size(); ++i) {
        const QString path = text(videos.at(i).path);
        if (path.contains(QLatin1String("31de6946"))
            || path.contains(QLatin1String("vid_07ca&pid_7500")))
            ++count;
    }
    return count;
}

bool UtilityToolSdkManager::checkDeviceByPid(QString pid)
{
    const auto videos = videoList();
    for (unsigned long i = 0; i < videos.size(); ++i) {
        if (text(videos.at(i).path).contains(pid))
            return true;
    }
    return false;
}

WybWYBDeviceController *UtilityToolSdkManager::adopt(
    std::unique_ptr<WybWYBDeviceController> controller)
{
    m_ownedControllers.push_back(std::move(controller));
    return m_ownedControllers.back().get();
}

WybDeviceController *UtilityToolSdkManager::adopt(std::unique_ptr<WybDeviceController> controller)
{
    m_ownedVeskControllers.push_back(std::move(controller));
    return m_ownedVeskControllers.back().get();
}

WybWYBDeviceController *UtilityToolSdkManager::getDeviceController(
    QString &hardwareId, QString deviceId, QString nameFilter)
{
    const bool nameFiltered = !nameFilter.isEmpty();
    const auto videos = videoList();
    for (unsigned long i = 0; i < videos.size(); ++i) {
        const WybDevice &device = videos.at(i);
        const QString path = text(device.path);
        const QString name = text(device.displayName);
        if (!path.contains(hardwareId) || text(device.id) != deviceId
            || (nameFiltered && !name.contains(nameFilter)))
            continue;
        const QString key = deviceId + QLatin1Char('_') + name;
        WybWYBDeviceController *cached = m_videoControllers.value(key);
        if (cached && ping(cached, hardwareId, nameFiltered) == 0) {
            hardwareId = path;
            return cached;
        }
        // First open, or reopen after a failed ping: one capture card is open at a time.
        removeDeviceController();
        auto *controller = adopt(std::make_unique<WybWYBDeviceController>(device));
        const int status = controller->open();
        traceOpen(cached ? QStringLiteral("(Video Device) reOpen Name:")
                         : QStringLiteral("(Video Device) Open Name:"),
            device, status);
        if (cached)
            m_reopen = true;
        if (status == 0) {
            setClockIfJasorn(controller, path, nameFiltered);
            m_videoControllers.insert(key, controller);
        }
        if (status == 0 || cached)
            hardwareId = path;
        return controller;
    }

    const auto audios = listOf<WybAudioSourceDevice>(&WybDeviceManager::getAudioSourceDeviceList);
    for (unsigned long i = 0; i < audios.size(); ++i) {
        const WybDevice &device = audios.at(i);
        if (text(device.displayName).contains(hardwareId) && text(device.id) == deviceId) {
            qDebug().noquote() << kEquals;
            qDebug().noquote() << "(Audio Device) Open Name:" << text(device.displayName)
                               << "Device Path:" << text(device.path) << "Id:" << text(device.id);
            qDebug().noquote() << kEquals;
            hardwareId = text(device.path);
        }
    }

    // A serial port's path is its device node, which holds no product id: a caller passing
    // back the path it was handed must still find the card.
    const bool serialCard
        = hardwareId.contains(QLatin1String("07ca")) && hardwareId.contains(QLatin1String("3131"));
    const auto serials = listOf<WybSerialDevice>(&WybDeviceManager::getSerialDeviceList);
    for (unsigned long i = 0; i < serials.size(); ++i) {
        const WybDevice &device = serials.at(i);
        if (text(device.id) != deviceId || (!serialCard && hardwareId != text(device.path)))
            continue;
        WybWYBDeviceController *cached = m_videoControllers.value(deviceId);
        WYBSDK::WybString scratch;
        if (cached && cached->getAPVersion(scratch) == 0) {
            hardwareId = text(device.path);
            return cached;
        }
        // A serial-class card's reopen is not flagged: no lighting page waits for it.
        removeDeviceController();
        auto *controller = adopt(std::make_unique<WybWYBDeviceController>(device));
        const int status = controller->open();
        traceOpen(cached ? QStringLiteral("(SerialDevice) reOpen Name:")
                         : QStringLiteral("(SerialDevice) Open Name:"),
            device, status, false);
        if (status == 0)
            m_videoControllers.insert(deviceId, controller);
        if (status == 0 || cached)
            hardwareId = text(device.path);
        return controller;
    }
    return nullptr;
}

WybWYBDeviceController *UtilityToolSdkManager::getYadornDeviceController(
    QString &hardwareId, QString deviceId)
{
    const auto videos = videoList();
    for (unsigned long i = 0; i < videos.size(); ++i) {
        const WybDevice &device = videos.at(i);
        const QString path = text(device.path);
        if (!path.contains(hardwareId) || text(device.id) != deviceId)
            continue;
        const QString key = deviceId + QLatin1Char('_') + text(device.displayName);
        WybWYBDeviceController *cached = m_yadornControllers.value(key);
        if (cached) {
            WybDeviceStateInfo state;
            if (cached->getDeviceState(state) == 0) {
                hardwareId = path;
                return cached;
            }
            // The failed controller is closed and its entry replaced, so a function that
            // stays unreachable costs one open per request, not one more open handle each.
            cached->close();
            m_yadornControllers.remove(key);
        }
        auto *controller = adopt(std::make_unique<WybWYBDeviceController>(device));
        const int status = controller->open();
        traceOpen(cached ? QStringLiteral("(Video Device) reOpen Name:")
                         : QStringLiteral("(Video Device) Open Name:"),
            device, status);
        if (status == 0)
            m_yadornControllers.insert(key, controller);
        if (status == 0 || cached)
            hardwareId = path;
        return controller;
    }
    return nullptr;
}

WybDeviceController *UtilityToolSdkManager::getVeskDeviceController(
    QString &hardwareId, QString deviceId, QString nameFilter)
{
    if (!nameFilter.isEmpty())
        return nullptr;
    const auto videos = videoList();
    for (unsigned long i = 0; i < videos.size(); ++i) {
        const WybVideoSourceDevice &device = videos.at(i);
        const QString path = text(device.path);
        if (!path.contains(hardwareId) || text(device.id) != deviceId)
            continue;
        const QString key = deviceId + QLatin1Char('_') + text(device.displayName);
        WybDeviceController *cached = m_veskControllers.value(key);
        if (cached) {
            // Brightness read and written back unchanged: a read alone may be answered from
            // the driver's cache without reaching the camera.
            int value = 0;
            int status = cached->getValue(WYBSDK::Device::Controller::Brightness, value);
            if (status == 0)
                status = cached->setValue(WYBSDK::Device::Controller::Brightness, value);
            if (status == 0) {
                hardwareId = path;
                return cached;
            }
        }
        removeVeskDeviceController();
        auto *controller = adopt(std::make_unique<WybDeviceController>(device));
        const int opened = controller->open();
        traceOpen(cached ? QStringLiteral("(Vesk Video Device) reOpen Name:")
                         : QStringLiteral("(Vesk Video Device) Open Name:"),
            device, opened);
        if (cached)
            m_reopen = true;
        if (opened == 0)
            m_veskControllers.insert(key, controller);
        if (opened == 0 || cached)
            hardwareId = path;
        return controller;
    }
    return nullptr;
}

void UtilityToolSdkManager::removeDeviceController()
{
    if (!m_videoControllers.isEmpty()) {
        const QString key = m_videoControllers.firstKey();
        qDebug().noquote() << kEquals;
        qDebug().noquote() << "Close Device:" << key;
        // The Holesk's controller is left open: its camera page keeps using the maker
        // features while another controller is opened beside it.
        if (!key.contains(QLatin1String("Holesk"))) {
            m_videoControllers.first()->close();
            qDebug().noquote() << "Close Device: Finished";
        }
        qDebug().noquote() << kEquals;
        m_videoControllers.clear();
    }
    for (WybWYBDeviceController *controller : std::as_const(m_yadornControllers))
        controller->close();
    m_yadornControllers.clear();
}

void UtilityToolSdkManager::removeVeskDeviceController()
{
    if (m_veskControllers.isEmpty())
        return;
    qDebug().noquote() << kEquals;
    qDebug().noquote() << "Close Vesk Device:" << m_veskControllers.firstKey();
    m_veskControllers.first()->close();
    qDebug().noquote() << "Close Vesk Device: Finished";
    qDebug().noquote() << kEquals;
    m_veskControllers.clear();
}

void UtilityToolSdkManager::closeEveryController()
{
    removeDeviceController();
    removeVeskDeviceController();
    // The caches let the Holesk's controller go without closing it, and a webcam's or a
    // replaced card's may still be open too. Nothing of a controller may outlive the SDK's
    // uninit: an open one still reaches its device, and an extension unit's volume writer would
    // go on running after the SDK's log has stopped. Closing waits for the calls in flight and
    // ends the controller's threads; a controller already closed stays as it is.
    for (const auto &controller : m_ownedControllers)
        controller->close();
    for (const auto &controller : m_ownedVeskControllers)
        controller->close();
}

void UtilityToolSdkManager::cancelEveryWait()
{
    for (const auto &controller : m_ownedControllers)
        controller->cancelWaits();
}

WybWYBDeviceController *UtilityToolSdkManager::getCurrentDeviceController()
{
    return m_videoControllers.isEmpty() ? nullptr : m_videoControllers.first();
}

void UtilityToolSdkManager::setDeviceReopen(bool reopen)
{
    m_reopen = reopen;
}

bool UtilityToolSdkManager::getDeviceReopen()
{
    return m_reopen;
}

WybRTCDateTime UtilityToolSdkManager::getRTCDateTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    WybRTCDateTime result;
    result.year = now.date().year() - 1900;
    result.month = now.date().month();
    result.day = now.date().day();
    result.hour = now.time().hour();
    result.minute = now.time().minute();
    result.second = now.time().second();
    return result;
}
