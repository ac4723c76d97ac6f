// The one place that chooses between the Linux implementations and the device
// simulator.
#include "wybplatform/Platform.h"
#include "wybplatform/ScalerChipCommands.h"

#include <QString>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>

#include "linux/HidapiTransport.h"
#include "linux/InfoZipArchiver.h"
#include "linux/LinuxDeviceFacts.h"
#include "linux/LinuxUsbHost.h"
#include "linux/LinuxUsbRegistry.h"
#include "linux/ProcAsoundFormats.h"
#include "linux/ProcProcessList.h"
#include "linux/ProcSystemInfo.h"
#include "linux/QProcessFirmwareTool.h"
#include "linux/SysfsSerialPortCatalog.h"
#include "linux/UdevHotplugSource.h"
#include "linux/V4l2BusyProbe.h"
#include "linux/XdgAppLocator.h"
#include "linux/XdgDesktopLauncher.h"
#include "linux/XdgUrlOpener.h"
#include "sim/SimAudioFormats.h"
#include "sim/SimPlugControl.h"
#include "sim/SimDeviceFacts.h"
#include "sim/SimHidTransport.h"
#include "sim/SimHotplugSource.h"
#include "sim/SimScenario.h"
#include "sim/SimSerialPortCatalog.h"
#include "sim/SimUsbBus.h"
#include "sim/SimUsbHost.h"
#include "sim/SimUsbRegistry.h"
#include "sim/SimVideoBusyProbe.h"

namespace wyb::platform {

namespace {

// Why the scenario TAVRIN_SIMULATE names did not load; written once, under the
// once-flag below, before anyone can read it. Never destroyed: the SDK's start loads the
// scenario on its own thread, which goes on while exit() runs the static destructors.
std::string &scenarioFailure()
{
    static std::string *const failure = new std::string;
    return *failure;
}

// The hot-plug control of the scenario's bus, kept for the rest of the process. Never
// destroyed, like the bus it drives: the SDK's start makes it on its own thread, which goes on
// while exit() runs the static destructors. Its thread ends with the process.
std::unique_ptr<sim::SimPlugControl::Listener> &plugControl()
{
    static auto *const listener = new std::unique_ptr<sim::SimPlugControl::Listener>;
    return *listener;
}

// Loads the scenario TAVRIN_SIMULATE names once, on first use. A scenario that
// does not load still selects the simulator (with an empty bus): a test or demo
// run must never fall through to real hardware. The reason goes to standard error
// under the running program's own name, since the application and the command-line
// tools share this layer.
void loadScenarioFromEnvironment()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const char *path = std::getenv("TAVRIN_SIMULATE");
        if (!path || !*path || sim::SimUsbBus::active())
            return;
        auto bus = std::make_shared<sim::SimUsbBus>();
        QString error;
        if (sim::SimScenario::loadFile(QString::fromLocal8Bit(path), *bus, &error) < 0) {
            scenarioFailure() = error.isEmpty() ? std::string("unknown error") : error.toStdString();
            std::fprintf(stderr, "%s: scenario %s not loaded: %s\n", program_invocation_short_name,
                path, scenarioFailure().c_str());
        }
        sim::SimUsbBus::install(bus);
        if (const char *control = std::getenv("TAVRIN_SIMULATE_CONTROL"); control && *control)
            plugControl() = sim::SimPlugControl::listen(control, bus);
    });
}

// One Linux and one simulated instance per interface, made on first use and
// kept for the life of the process, so a reference handed out stays valid when
// a test switches between the two. Never destroyed: the SDK's start reaches them
// on its own thread, which goes on while exit() runs the static destructors.
template <class Interface, class LinuxImpl, class SimImpl>
Interface &pick()
{
    static LinuxImpl *const linuxImpl = new LinuxImpl;
    static SimImpl *const simImpl = new SimImpl;
    if (Platform::simulated())
        return *simImpl;
    return *linuxImpl;
}

// The XDG folders are read at each lookup, not once per process, so a changed
// environment (a test's own data folders) is followed. Reentrant, like XdgAppLocator.
class CurrentXdgAppLocator : public AppLocator
{
public:
    AppLocation locate(const QString &desktopId, const QString &componentId) const override
    {
        return XdgAppLocator().locate(desktopId, componentId);
    }
};

// The extractor program is chosen at each call, for the same reason. Reentrant.
class CurrentUnzipArchiver : public Archiver
{
public:
    int unzip(const QString &archive, const QString &folder, int timeoutMs,
              const KeepGoing &keepGoing) override
    {
        return current().unzip(archive, folder, timeoutMs, keepGoing);
    }
    QStringList entries(const QString &archive) override { return current().entries(archive); }
    int zip(const QString &folder, const QString &archive, const QStringList &excludes,
        int timeoutMs, const KeepGoing &keepGoing) override
    {
        return current().zip(folder, archive, excludes, timeoutMs, keepGoing);
    }

private:
    static InfoZipArchiver current()
    {
        const QString unzip = qEnvironmentVariable("TAVRIN_UNZIP_PROGRAM");
        const QString zip = qEnvironmentVariable("TAVRIN_ZIP_PROGRAM");
        return InfoZipArchiver(unzip.isEmpty() ? QStringLiteral("unzip") : unzip,
            zip.isEmpty() ? QStringLiteral("zip") : zip);
    }
};

// The opener program is chosen at each call (TAVRIN_OPEN_PROGRAM: a stand-in for tests).
// Reentrant.
class CurrentXdgUrlOpener : public UrlOpener
{
public:
    bool openUrl(const QUrl &url) override { return current().openUrl(url); }
    bool revealFile(const QString &path) override { return current().revealFile(path); }
    bool openFile(const QString &path) override { return current().openFile(path); }

private:
    static XdgUrlOpener current()
    {
        const QString program = qEnvironmentVariable("TAVRIN_OPEN_PROGRAM");
        return XdgUrlOpener(program.isEmpty() ? QStringLiteral("xdg-open") : program);
    }
};

// Stand-ins a test installed in place of the real services (null: none).
std::atomic<UrlOpener *> installedUrlOpener { nullptr };
std::atomic<ProcessList *> installedProcessList { nullptr };

template <class Interface>
Interface &installedOr(const std::atomic<Interface *> &installed, Interface &real)
{
    Interface *object = installed.load();
    return object ? *object : real;
}

} // namespace

bool Platform::simulated()
{
    loadScenarioFromEnvironment();
    return sim::SimUsbBus::active() != nullptr;
}

const std::string &Platform::scenarioError()
{
    loadScenarioFromEnvironment();
    return scenarioFailure();
}

bool Platform::scalerChipAnswers(std::uint32_t command)
{
    return scaler::isFirmwareCommand(command) || simulated();
}

UsbHost &Platform::usbHost() { return pick<UsbHost, LinuxUsbHost, sim::SimUsbHost>(); }
UsbRegistry &Platform::usbRegistry() { return pick<UsbRegistry, LinuxUsbRegistry, sim::SimUsbRegistry>(); }
DeviceFacts &Platform::deviceFacts() { return pick<DeviceFacts, LinuxDeviceFacts, sim::SimDeviceFacts>(); }
SerialPortCatalog &Platform::serialPortCatalog() { return pick<SerialPortCatalog, SysfsSerialPortCatalog, sim::SimSerialPortCatalog>(); }
HotplugSource &Platform::hotplugSource() { return pick<HotplugSource, UdevHotplugSource, sim::SimHotplugSource>(); }
AudioFormats &Platform::audioFormats() { return pick<AudioFormats, ProcAsoundFormats, sim::SimAudioFormats>(); }
VideoBusyProbe &Platform::videoBusyProbe() { return pick<VideoBusyProbe, V4l2BusyProbe, sim::SimVideoBusyProbe>(); }
HidTransport &Platform::hidTransport() { return pick<HidTransport, HidapiTransport, sim::SimHidTransport>(); }
FirmwareTool &Platform::firmwareTool() { static QProcessFirmwareTool tool; return tool; }
AppLocator &Platform::appLocator() { static CurrentXdgAppLocator locator; return locator; }
DesktopLauncher &Platform::desktopLauncher() { static XdgDesktopLauncher launcher; return launcher; }
Archiver &Platform::archiver() { static CurrentUnzipArchiver archiver; return archiver; }
SystemInfo &Platform::systemInfo() { static ProcSystemInfo info; return info; }

UrlOpener &Platform::urlOpener()
{
    static CurrentXdgUrlOpener opener;
    return installedOr<UrlOpener>(installedUrlOpener, opener);
}

void Platform::installUrlOpener(UrlOpener *opener)
{
    installedUrlOpener.store(opener);
}

ProcessList &Platform::processList()
{
    static ProcProcessList list;
    return installedOr<ProcessList>(installedProcessList, list);
}

void Platform::installProcessList(ProcessList *list)
{
    installedProcessList.store(list);
}

} // namespace wyb::platform
