// The buffer check of EDID import and export.
#include "EdidTimingTable.h"

#include "core/SdkStatus.h"

#include <wybsdk/WybLogger.h>

namespace WYBSDK::Device::Controller {

namespace {

// The warning goes out under the operation that checked, as if it had logged it itself.
void warnAs(const char *module, const char *function, int line, const char *text)
{
    constexpr auto kWarning = ::WYBSDK::Log::WybLogLevel::WARNING;
    if (static_cast<int>(kWarning) <= static_cast<int>(::WYBSDK::Log::Logger::getLogLevel()))
        ::WYBSDK::Log::Logger::writeFormatted(kWarning, module, function, line, "%s", text);
}

} // namespace

int checkEdidBuffer(const unsigned char *buffer, unsigned long size, unsigned long expected,
    const char *module, const char *function)
{
    if (!buffer) {
        warnAs(module, function, __LINE__, "Buffer is nullptr");
        return Status::kInvalidArgument;
    }
    if (size != expected) {
        warnAs(module, function, __LINE__, "Buffer size is not enough");
        return Status::kInvalidArgument;
    }
    return Status::kOk;
}

} // namespace WYBSDK::Device::Controller
