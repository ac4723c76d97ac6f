// Stand-in EDIDController: reaches no HID device yet.
#include "EDIDController.h"

#include <wybsdk/WybLogger.h>

namespace WYBSDK::Device::Backend {

namespace {
const char *const MODULE_NAME = "EDIDController";
constexpr int kInvalidArgument = -10;
constexpr int kUnreachable = -11;
constexpr unsigned long kEdidSize = 256;
} // namespace

EDIDController::EDIDController() = default;

EDIDController::~EDIDController() = default;

int EDIDController::openDevice(int, int, const std::string &, bool vrrSupported)
{
    m_vrrSupported = vrrSupported;
    return 0;
}

int EDIDController::getSupportedEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &)
{
    return kUnreachable;
}

int EDIDController::restoreEDIDDetailedTimings()
{
    return kUnreachable;
}

int EDIDController::setEDIDDetailedTimings(const WybList<WybEDIDDetailedTiming> &, int, int)
{
    return kUnreachable;
}

int EDIDController::getEDIDDetailedTimings(WybList<WybEDIDDetailedTiming> &, int &, int &, bool &)
{
    return kUnreachable;
}

int EDIDController::getEDIDSize(unsigned long &size)
{
    size = kEdidSize;
    return 0;
}

int EDIDController::importEDID(unsigned char *buffer, unsigned long size)
{
    if (!buffer) {
        WYB_LOG_WARNING("Buffer is nullptr");
        return kInvalidArgument;
    }
    if (size != kEdidSize) {
        WYB_LOG_WARNING("Buffer size is not enough");
        return kInvalidArgument;
    }
    return kUnreachable;
}

int EDIDController::exportEDID(unsigned char *buffer, unsigned long size)
{
    if (!buffer) {
        WYB_LOG_WARNING("Buffer is nullptr");
        return kInvalidArgument;
    }
    if (size != kEdidSize) {
        WYB_LOG_WARNING("Buffer size is not enough");
        return kInvalidArgument;
    }
    return kUnreachable;
}

} // namespace WYBSDK::Device::Backend
