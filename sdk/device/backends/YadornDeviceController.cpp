// Stand-in YadornDeviceController: reaches no hardware yet.
#include "YadornDeviceController.h"

namespace WYBSDK::Device::Backend {

namespace {
constexpr int kUnreachable = -11;
}

YadornDeviceController::YadornDeviceController(const WYBDeviceInfo &info) : WYBDeviceControllerBase(info)
{
}

YadornDeviceController::~YadornDeviceController() = default;

int YadornDeviceController::openDevice(const WybDevice &device)
{
    return 0;
}

void YadornDeviceController::closeDevice()
{
}

int YadornDeviceController::getThirdVersion(std::string &version, int offset, int length)
{
    return kUnreachable;
}

int YadornDeviceController::setHDCPMode(const bool &enabled)
{
    return kUnreachable;
}

int YadornDeviceController::getHDCPMode(bool &enabled)
{
    return kUnreachable;
}

int YadornDeviceController::setHDMIVersion(const WybHDMIVersion &version)
{
    return kUnreachable;
}

int YadornDeviceController::getHDMIVersion(WybHDMIVersion &version)
{
    return kUnreachable;
}

int YadornDeviceController::getSupportedEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings, WybList<WybEDIDDetailedTiming> &extra)
{
    return kUnreachable;
}

int YadornDeviceController::restoreEDIDDetailedTimings()
{
    return kUnreachable;
}

int YadornDeviceController::setEDIDDetailedTimings(const WybList<WybEDIDDetailedTiming> &timings, int width, int height, WybList<WybEDIDDetailedTiming> extra)
{
    return kUnreachable;
}

int YadornDeviceController::getEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &timings, int &width, int &height, bool &vrr, WybList<WybEDIDDetailedTiming> &extra)
{
    return kUnreachable;
}

int YadornDeviceController::getEDIDSplitterMode(WybEDIDSplitterMode &mode)
{
    return kUnreachable;
}

int YadornDeviceController::setEDIDSplitterMode(const WybEDIDSplitterMode &mode)
{
    return kUnreachable;
}

int YadornDeviceController::setDebugState(const bool &enabled)
{
    return kUnreachable;
}

int YadornDeviceController::getYadornSourceMode(WybYadornSourceMode &mode)
{
    return kUnreachable;
}

int YadornDeviceController::setYadornSourceMode(const WybYadornSourceMode &mode)
{
    return kUnreachable;
}

} // namespace WYBSDK::Device::Backend
