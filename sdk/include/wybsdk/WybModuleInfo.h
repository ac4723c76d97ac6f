// Which optional SDK modules this platform provides.
#pragma once

#include "wybsdk/WybList.h"
#include "wybsdk/WybModule.h"

#include <cstdint>

namespace WYBSDK {

// Thread-safe after WybCore::init has returned (reads tables filled during init).
class WybModuleInfo
{
public:
    // A new list (the caller deletes it) of the supported modules, in order.
    static WybList<WybModule> *getSupportedModules();
    static bool isNVIDIAMaxineVideoEffectsSupported(const wchar_t *path);
    static bool isNVIDIAMaxineAudioEffectsSupported();
    // -3 for a known module this platform does not provide, -10 for any other; nothing loads.
    static int32_t loadModule(WybModule module, const wchar_t *path);
    static void unloadModule(WybModule module);
};

} // namespace WYBSDK
