// Lists the attached devices through the SDK's public device manager, with their ids, paths
// and USB or PCI information; with TAVRIN_SIMULATE=<scenario> it lists the simulated ones.
// Standard output carries the listing only: the SDK's log goes to standard error.
#include "wybplatform/Platform.h"
#include "wybsdk/WybCore.h"
#include "wybsdk/WybDeviceManager.h"
#include "wybsdk/WybLogger.h"

#include <cstdio>
#include <cstring>
#include <string>

using namespace WYBSDK::Device;
using namespace WYBSDK::Device::Manager;

namespace {

// Prints the part common to all three lists. Callers pad kind to six characters ("video ",
// "serial") so that the display names line up.
void printDevice(const char *kind, const WybDevice &device)
{
    std::printf("%s  %s\n  id:          %s\n  containerId: %s\n  path:        %s\n", kind,
                device.displayName.getString(), device.id.getString(), device.containerId.getString(),
                device.path.getString());
}

// Adds at most one line below printDevice's block, as a device has a single transport value. A
// query that returns nonzero prints nothing, and the device stays listed without bus details. The
// type must be that of the list the device came from, since it goes into the query along with the
// id.
void printBusInfo(const WybDevice &device, WybDeviceType type)
{
    WybUSBDeviceInfo info{};
    // The transport test comes first, so the query runs for USB devices only.
    if (device.transport == WybTransportType::USB
        && WybDeviceManager::getUSBDeviceInfo(device.id.getString(), type, info) == 0)
        std::printf("  usb:         %04x:%04x version %s speed %d\n", info.vid, info.pid,
                    info.version.getString(), static_cast<int>(info.transferSpeed));
    WybPCIDeviceInfo pci{};
    // Audio inputs with PCI transport get no bus line, because only video sources pass this test.
    if (type == WybDeviceType::VideoSource && device.transport == WybTransportType::PCI
        && WybDeviceManager::getPCIDeviceInfo(device.id.getString(), type, pci) == 0)
        std::printf("  pci:         %04x:%04x subsystem %08x link gen %d x%d\n", pci.vendor, pci.device,
                    static_cast<unsigned>(pci.subsystem), pci.currentLinkSpeed, pci.currentLinkWidth);
}

// Printed to standard output for --help and to standard error after a bad argument. The exit
// statuses listed here must be kept in step with the return values in main.
const char kUsage[]
    = "Usage: wyb-list [--help]\n"
      "Lists the video capture devices, audio inputs and serial debug ports of the maker's\n"
      "devices that are attached now, as the device SDK sees them. For each one it prints\n"
      "the kind (video, audio or serial) and display name, the SDK's id, container id and\n"
      "path; for USB video and audio devices also the USB vendor and product ids,\n"
      "firmware version and speed, for PCIe cards the PCI ids and link instead.\n"
      "\n"
      "Environment:\n"
      "  TAVRIN_SIMULATE=<scenario.json>  list simulated devices instead of real ones\n"
      "\n"
      "The listing goes to standard output, the SDK's log and every error to standard\n"
      "error.\n"
      "\n"
      "Exit status: 0 when the list was read, 1 when the SDK did not start or the scenario\n"
      "file did not load, 2 on a bad argument.\n";

// Output sink for the SDK's logger. It adds the line end itself and passes the text as an
// argument, so a percent sign in a message is not read as a format.
void logToStandardError(const std::string &line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace

int main(int argc, char **argv)
{
    // The program takes no operands, so only the first argument is looked at: it is either a help
    // request or an error. Both end the run before the SDK is touched.
    if (argc > 1) {
        if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        std::fprintf(stderr, "wyb-list: unknown argument %s\n%s", argv[1], kUsage);
        return 2;
    }
    // The scenario is read before the SDK starts, so a missing or broken file ends the run
    // before anything is listed; the platform layer has said why under this program's name.
    if (!wyb::platform::Platform::scenarioError().empty())
        return 1;
    // Set before init so that messages logged during startup already go to standard error and stay
    // out of the listing.
    WYBSDK::Log::Logger::setOutputSink(logToStandardError);
    // Zero means success. On failure the run ends here, without a call to uninit.
    if (WYBSDK::WybCore::init(WYBSDK::Log::WybLogLevel::WARNING, WYBSDK::Log::WybLogType::REALTIME, nullptr) != 0) {
        std::fprintf(stderr, "wyb-list: the SDK did not start\n");
        return 1;
    }
    WYBSDK::WybList<WybVideoSourceDevice> videos;
    WybDeviceManager::getVideoSourceDeviceList(videos);
    // An empty list prints nothing and is no error; with no devices at all the output is empty and
    // the exit status 0.
    for (unsigned long i = 0; i < videos.size(); ++i) {
        printDevice("video ", videos.at(i));
        printBusInfo(videos.at(i), WybDeviceType::VideoSource);
    }
    WYBSDK::WybList<WybAudioSourceDevice> audios;
    WybDeviceManager::getAudioSourceDeviceList(audios);
    for (unsigned long i = 0; i < audios.size(); ++i) {
        printDevice("audio ", audios.at(i));
        printBusInfo(audios.at(i), WybDeviceType::AudioSource);
    }
    WYBSDK::WybList<WybSerialDevice> serials;
    WybDeviceManager::getSerialDeviceList(serials);
    // Serial ports get the common block only, whatever their transport.
    for (unsigned long i = 0; i < serials.size(); ++i)
        printDevice("serial", serials.at(i));
    // Follows the last query; printBusInfo also calls the device manager, so the loops above need
    // the SDK running.
    WYBSDK::WybCore::uninit();
    return 0;
}
