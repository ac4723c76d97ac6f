// Reports the optional modules; this platform loads none of them.
#include "wybsdk/WybModuleInfo.h"

#include "core/SdkStatus.h"

#include "SDKModule.h"
#include "wybsdk/WybLogger.h"

namespace WYBSDK {

using namespace ::WYBSDK::Status;

namespace {

const char *const MODULE_NAME = "WybModuleInfo";

// Modules known to the SDK that this platform does not provide.
constexpr int32_t kUnavailableModules[] = {30, 50};

} // namespace

WybList<WybModule> *WybModuleInfo::getSupportedModules()
{
    auto *modules = new WybList<WybModule>();
    for (const WybModule module : SDKModule::mModules)
        modules->pushBack(module);
    return modules;
}

bool WybModuleInfo::isNVIDIAMaxineVideoEffectsSupported(const wchar_t *)
{
    return false;
}

bool WybModuleInfo::isNVIDIAMaxineAudioEffectsSupported()
{
    return false;
}

int32_t WybModuleInfo::loadModule(WybModule module, const wchar_t *)
{
    for (const int32_t known : kUnavailableModules) {
        if (static_cast<int32_t>(module) == known) {
            WYB_LOG_WARNING("Unloaded module");
            return kNotImplemented;
        }
    }
    return kInvalidArgument;
}

void WybModuleInfo::unloadModule(WybModule)
{
}

} // namespace WYBSDK
