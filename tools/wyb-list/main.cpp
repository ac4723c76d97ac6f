// Lists the attached devices through the SDK's public device manager, with their ids, paths
// and USB information; with TAVRIN_SIMULATE=<scenario> it lists the simulated ones.
#include "wybsdk/WybCore.h"
#include "wybsdk/WybDeviceManager.h"

#include <cstdio>

using namespace WYBSDK::Device;
using namespace WYBSDK::Device::Manager;

namespace {

void printDevice(const char *kind, const WybDevice &device)
{
    std::printf("%s  %s\n  id:          %s\n  containerId: %s\n  path:        %s\n", kind,
                device.displayName.getString(), device.id.getString(), device.containerId.getString(),
                device.path.getString());
}

void printUsb(const WybDevice &device, WybDeviceType type)
{
    WybUSBDeviceInfo info{};
    if (WybDeviceManager::getUSBDeviceInfo(device.id.getString(), type, info) == 0)
        std::printf("  usb:         %04x:%04x version %s speed %d\n", info.vid, info.pid,
                    info.version.getString(), static_cast<int>(info.transferSpeed));
    WybPCIDeviceInfo pci{};
    if (type == WybDeviceType::VideoSource && device.transport == WybTransportType::PCI
        && WybDeviceManager::getPCIDeviceInfo(device.id.getString(), type, pci) == 0)
        std::printf("  pci:         %04x:%04x subsystem %08x link gen %d x%d\n", pci.vendor, pci.device,
                    static_cast<unsigned>(pci.subsystem), pci.currentLinkSpeed, pci.currentLinkWidth);
}

} // namespace

int main()
{
    if (WYBSDK::WybCore::init(WYBSDK::Log::WybLogLevel::WARNING, WYBSDK::Log::WybLogType::REALTIME, nullptr) != 0) {
        std::fprintf(stderr, "wyb-list: the SDK did not start\n");
        return 1;
    }
    WYBSDK::WybList<WybVideoSourceDevice> videos;
    WybDeviceManager::getVideoSourceDeviceList(videos);
    for (unsigned long i = 0; i < videos.size(); ++i) {
        printDevice("video ", videos.at(i));
        printUsb(videos.at(i), WybDeviceType::VideoSource);
    }
    WYBSDK::WybList<WybAudioSourceDevice> audios;
    WybDeviceManager::getAudioSourceDeviceList(audios);
    for (unsigned long i = 0; i < audios.size(); ++i) {
        printDevice("audio ", audios.at(i));
        printUsb(audios.at(i), WybDeviceType::AudioSource);
    }
    WYBSDK::WybList<WybSerialDevice> serials;
    WybDeviceManager::getSerialDeviceList(serials);
    for (unsigned long i = 0; i < serials.size(); ++i)
        printDevice("serial", serials.at(i));
    WYBSDK::WybCore::uninit();
    return 0;
}
