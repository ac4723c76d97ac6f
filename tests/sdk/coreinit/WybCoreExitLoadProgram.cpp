// A client that loads the SDK library at run time (dlopen) after registering an exit handler
// that starts the SDK, run by WybCoreExitTest on a simulated scenario (TAVRIN_SIMULATE). At
// exit, everything the library registered runs before that handler, its own exit hook and the
// destructors of its statics included; the start made then (init, then the device registry's
// first build) must still find what it reads. It ends with status 3 and says on standard error
// what init and a lookup through the registry answered:
//   exit      main calls exit(3)
//   return    main returns 3
#include "wybsdk/WybCore.h"
#include "wybsdk/WybDeviceManager.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kStatus = 3;
constexpr int kUsage = 2;
constexpr int kNotLoaded = 90;

// The id the registry gives the video function of the scenario's card.
const char *const kCardVideo = "MTk5NC01Mzk1LUExQjJDMw==";

// Not linked: the library is loaded after the handler is registered, as a plug-in host would.
using Init = decltype(&WYBSDK::WybCore::init);
using IsAvailable = decltype(&WYBSDK::Device::Manager::WybDeviceManager::isDeviceAvailable);
Init gInit = nullptr;
IsAvailable gIsAvailable = nullptr;

void startTheSdk()
{
    std::fprintf(stderr, "init answered %d\n",
        gInit(WYBSDK::Log::WybLogLevel::WARNING, WYBSDK::Log::WybLogType::REALTIME, nullptr));
    bool available = false;
    std::fprintf(stderr, "the registry answered %d\n",
        gIsAvailable(kCardVideo, WYBSDK::Device::WybDeviceType::VideoSource, available));
}

void *symbol(void *library, const char *name)
{
    void *found = ::dlsym(library, name);
    if (!found) {
        std::fprintf(stderr, "%s\n", ::dlerror());
        std::_Exit(kNotLoaded);
    }
    return found;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 || (std::strcmp(argv[1], "exit") != 0 && std::strcmp(argv[1], "return") != 0))
        return kUsage;
    std::atexit(startTheSdk);
    void *library = ::dlopen(WYB_SDK_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "%s\n", ::dlerror());
        std::_Exit(kNotLoaded);
    }
    // WybCore::init(WybLogLevel, WybLogType, const char *)
    gInit = reinterpret_cast<Init>(
        symbol(library, "_ZN6WYBSDK7WybCore4initENS_3Log11WybLogLevelENS1_10WybLogTypeEPKc"));
    // WybDeviceManager::isDeviceAvailable(const char *, WybDeviceType, bool &)
    gIsAvailable = reinterpret_cast<IsAvailable>(symbol(library,
        "_ZN6WYBSDK6Device7Manager16WybDeviceManager17isDeviceAvailableEPKcNS0_"
        "13WybDeviceTypeERb"));
    if (std::strcmp(argv[1], "exit") == 0)
        std::exit(kStatus);
    return kStatus;
}
