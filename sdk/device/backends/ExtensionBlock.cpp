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

namespace {

// Sets `size` and `buffer` only on success; on every failure both keep the caller's values. On
// success the buffer is a new array that the caller owns.
int fetch(UVC::XUControl *xu, int selector, int &size, unsigned char *&buffer, const char *function,
    const char *sizeText, const char *readText)
{
    if (!xu) {
        WYB_LOG_AS_FUNCTION(function, kWarning, "Device is not opened.");
        return kNotOpened;
    }
    int length = 0;
    int rc = xu->getXUSize(selector, length);
    // A reported length of zero, below zero or above kMaxBlockLength counts as a failed request.
    // Without this a negative length would turn into a huge size_t in the allocation below.
    if (rc == kOk && (length <= 0 || length > Layout::kMaxBlockLength))
        rc = kRequestFailed;
    if (rc != kOk) {
        WYB_LOG_AS_FUNCTION(function, kWarning, "%s", sizeText);
        return rc;
    }
    // Held by a unique_ptr until the read has succeeded, so the early return after a failed getXU
    // frees it.
    auto data = std::make_unique<unsigned char[]>(static_cast<std::size_t>(length));
    rc = xu->getXU(selector, data.get(), length);
    if (rc != kOk) {
        WYB_LOG_AS_FUNCTION(function, kWarning, "%s", readText);
        return rc;
    }
    size = length;
    buffer = data.release();
    return kOk;
}

// Takes the buffer into the block; a block shorter than the bytes the feature touches fails.
int adopt(ExtensionBlock &block, unsigned char *buffer, int size, std::size_t needed, int selector,
    const char *function)
{
    // Ownership moves before the length check, so a block that is too short is still freed by its
    // ExtensionBlock. The block then holds the short data, and a caller must look at the return
    // code before indexing it.
    block.adopt(buffer, size);
    if (static_cast<std::size_t>(size) < needed) {
        WYB_LOG_AS_FUNCTION(function, kWarning,
            "Extension block too short. [Selector: %d Size: %d Needed: %zu]", selector, size,
            needed);
        return kRequestFailed;
    }
    return kOk;
}

} // namespace

int readExtensionBlock(UVC::XUControl *xu, int selector, std::size_t needed, ExtensionBlock &block,
    const char *sizeText, const char *readText, const char *function)
{
    int size = 0;
    unsigned char *buffer = nullptr;
    const int rc = fetch(xu, selector, size, buffer, function, sizeText, readText);
    if (rc != kOk)
        return rc;
    return adopt(block, buffer, size, needed, selector, function);
}

int fetchExtension(UVC::XUControl *xu, int selector, int &size, unsigned char *&buffer)
{
    return fetch(xu, selector, size, buffer, "getExtension", "Failed to get extension size",
        "Failed to get extension value.");
}

int readSettingsBlock(UVC::XUControl *xu, int selector, std::size_t needed, ExtensionBlock &block,
    const char *function, const char *failText)
{
    int size = 0;
    unsigned char *buffer = nullptr;
    int rc = fetchExtension(xu, selector, size, buffer);
    if (rc == kOk)
        rc = adopt(block, buffer, size, needed, selector, function);
    // Logged in addition to the warning that the failing step has already written, so one failure
    // leaves two entries: the step's cause and the feature's own text.
    if (rc != kOk)
        WYB_LOG_AS_FUNCTION(function, kWarning, "%s", failText);
    return rc;
}

int writeExtensionBlock(UVC::XUControl &xu, int selector, ExtensionBlock &block,
    const char *failText, const char *function)
{
    // The size sent is the one the block was read with, so bytes the feature did not change go
    // back as they were read.
    const int rc = xu.setXU(selector, block.data(), block.size());
    if (rc != kOk)
        WYB_LOG_AS_FUNCTION(function, kWarning, "%s", failText);
    return rc;
}

} // namespace WYBSDK::Device::Controller
