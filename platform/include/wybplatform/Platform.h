// Composition root of the platform layer: the active implementation of each
// platform interface. The simulator is active when TAVRIN_SIMULATE names a
// scenario file or a test installed a simulated bus; otherwise the Linux one.
// Code above the platform layer asks here and never learns which one it got.
//
// Adding an interface: declare its accessor below and define it in Platform.cpp
// with one line: `Foo &Platform::foo() { return pick<Foo, LinuxFoo, SimFoo>(); }`
#pragma once

#include <cstdint>
#include <string>

namespace wyb::platform {

class UsbHost;
class AudioFormats;
class DeviceFacts;
class HotplugSource;
class SerialPortCatalog;
class VideoBusyProbe;
class UsbRegistry;
class HidTransport;
class FirmwareTool;
class AppLocator;
class DesktopLauncher;
class Archiver;
class SystemInfo;
class ProcessList;
class UrlOpener;

// Thread-safe. The returned objects live until the process ends.
class Platform
{
public:
    static UsbHost &usbHost();
    static UsbRegistry &usbRegistry();
    static DeviceFacts &deviceFacts();
    static SerialPortCatalog &serialPortCatalog();
    static HotplugSource &hotplugSource();
    static AudioFormats &audioFormats();
    static VideoBusyProbe &videoBusyProbe();
    static HidTransport &hidTransport();
    // The same runner in both modes: simulations run scripted stand-in tools.
    static FirmwareTool &firmwareTool();
    // Desktop and system services: the Linux ones serve in both modes, since the
    // simulator models devices, not the desktop. The application locator follows
    // the XDG environment as it is at each lookup; the archiver runs the programs
    // TAVRIN_UNZIP_PROGRAM and TAVRIN_ZIP_PROGRAM name (stand-ins for tests), else unzip
    // and zip.
    static AppLocator &appLocator();
    static DesktopLauncher &desktopLauncher();
    static Archiver &archiver();
    static SystemInfo &systemInfo();
    // The running programs. A test installs its own list with installProcessList(&fake) and
    // restores the real one with nullptr, as with the URL opener below.
    static ProcessList &processList();
    static void installProcessList(ProcessList *list);
    // Links and files handed to the desktop (xdg-open, the file manager). A test installs
    // its own opener with installUrlOpener(&fake) and restores the real one with nullptr;
    // the caller keeps the installed object alive while it is installed.
    static UrlOpener &urlOpener();
    static void installUrlOpener(UrlOpener *opener);

    // True when the simulator serves the platform interfaces.
    static bool simulated();
    // Why the scenario file TAVRIN_SIMULATE names did not load (it does not exist, cannot be
    // read or is not a scenario); empty when it loaded or none is named. The simulator is
    // active either way, with no devices after a failure.
    static const std::string &scenarioError();

    // Whether the scaler chip at the other end of the chip I/O library answers `command`: a
    // real chip knows only its firmware's own codes (ScalerChipCommands.h) and may read any
    // other as something else; the simulated chip answers every code of the chip layer.
    static bool scalerChipAnswers(std::uint32_t command);
};

} // namespace wyb::platform
