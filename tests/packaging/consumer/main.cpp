// Prints the display name of every attached video capture device.
#include <wybsdk/WybCore.h>
#include <wybsdk/WybDeviceManager.h>

#include <cstdio>

int main()
{
    using namespace WYBSDK;
    // A nonzero result from init ends the program with status 1 before any device is listed, and
    // uninit is not called on that path.
    if (WybCore::init(Log::WybLogLevel::WARNING, Log::WybLogType::REALTIME, nullptr) != 0)
        return 1;
    WybList<Device::WybVideoSourceDevice> videos;
    Device::Manager::WybDeviceManager::getVideoSourceDeviceList(videos);
    for (unsigned long i = 0; i < videos.size(); ++i)
        std::printf("%s\n", videos.at(i).displayName.getString());
    WybCore::uninit();
    return 0;
}
