// Stand-in DavornProDeviceController: reaches no hardware yet.
#include "DavornProDeviceController.h"

namespace WYBSDK::Device::Backend {

namespace {
constexpr int kUnreachable = -11;
}

DavornProDeviceController::DavornProDeviceController(const WYBDeviceInfo &info) : WYBDeviceControllerBase(info)
{
}

DavornProDeviceController::~DavornProDeviceController() = default;

int DavornProDeviceController::openDevice(const WybDevice &device)
{
    return 0;
}

void DavornProDeviceController::closeDevice()
{
}

int DavornProDeviceController::getAPVersion(std::string &version)
{
    return kUnreachable;
}

int DavornProDeviceController::setHDCPMode(const bool &enabled)
{
    return kUnreachable;
}

int DavornProDeviceController::getHDCPMode(bool &enabled)
{
    return kUnreachable;
}

} // namespace WYBSDK::Device::Backend
