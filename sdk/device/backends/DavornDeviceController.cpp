// Stand-in DavornDeviceController: reaches no hardware yet.
#include "DavornDeviceController.h"

namespace WYBSDK::Device::Backend {

namespace {
constexpr int kUnreachable = -11;
}

DavornDeviceController::DavornDeviceController(const WYBDeviceInfo &info) : WYBDeviceControllerBase(info)
{
}

DavornDeviceController::~DavornDeviceController() = default;

int DavornDeviceController::openDevice(const WybDevice &device)
{
    return 0;
}

void DavornDeviceController::closeDevice()
{
}

int DavornDeviceController::getAPVersion(std::string &version)
{
    return kUnreachable;
}

} // namespace WYBSDK::Device::Backend
