// Whole-block reads and writes of the maker's extension unit.
#include "ExtensionBlock.h"

#include "core/SdkStatus.h"
#include "device/controller/ExtensionLayout.h"

#include <wybsdk/WybLogger.h>

namespace WYBSDK::Device::Controller {

using namespace ::WYBSDK::Status;

namespace {

// The blocks are the controller implementation's; its log readers know this module name.
const char *const MODULE_NAME = "WYBDeviceControllerImpl";

constexpr auto kWarning = ::WYBSDK::Log::WybLogLevel::WARNING;

} // namespace

int readExtensionBlock(UVC::XUControl *xu, int selector, std::size_t needed, ExtensionBlock &block,
    const char *sizeText, const char *readText, const char *function)
{
    if (!xu) {
        WYB_LOG_AS_FUNCTION(function, kWarning, "Device is not opened.");
        return kNotOpened;
    }
    int size = 0;
    int rc = xu->getXUSize(selector, size);
    if (rc == kOk && (size <= 0 || size > Layout::kMaxBlockLength))
        rc = kRequestFailed;
    if (rc != kOk) {
        WYB_LOG_AS_FUNCTION(function, kWarning, "%s", sizeText);
        return rc;
    }
    auto data = std::make_unique<unsigned char[]>(static_cast<std::size_t>(size));
    rc = xu->getXU(selector, data.get(), size);
    if (rc != kOk) {
        WYB_LOG_AS_FUNCTION(function, kWarning, "%s", readText);
        return rc;
    }
    block.adopt(data.release(), size);
    if (static_cast<std::size_t>(size) < needed) {
        WYB_LOG_AS_FUNCTION(function, kWarning,
            "Extension block too short. [Selector: %d Size: %d Needed: %zu]", selector, size,
            needed);
        return kRequestFailed;
    }
    return kOk;
}

int writeExtensionBlock(UVC::XUControl &xu, int selector, ExtensionBlock &block,
    const char *failText, const char *function)
{
    const int rc = xu.setXU(selector, block.data(), block.size());
    if (rc != kOk)
        WYB_LOG_AS_FUNCTION(function, kWarning, "%s", failText);
    return rc;
}

} // namespace WYBSDK::Device::Controller
