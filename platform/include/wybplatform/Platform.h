// Composition root of the platform layer: the active implementation of each
// platform interface. The simulator is active when TAVRIN_SIMULATE names a
// scenario file or a test installed a simulated bus; otherwise the Linux one.
// Code above the platform layer asks here and never learns which one it got.
//
// Adding an interface: declare its accessor below and define it in Platform.cpp
// with one line: `Foo &Platform::foo() { return pick<Foo, LinuxFoo, SimFoo>(); }`
#pragma once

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

    // True when the simulator serves the platform interfaces.
    static bool simulated();
};

} // namespace wyb::platform
