// Makes the platform services the library needs (application lookup, launching,
// archives, system facts).
#pragma once

#include <memory>

namespace wyb::platform {
class AppLocator;
class Archiver;
class DesktopLauncher;
class SystemInfo;
} // namespace wyb::platform

namespace Corvane {

// Stateless factory; every call makes a new object owned by the caller.
class PlatformServices
{
public:
    static std::unique_ptr<wyb::platform::AppLocator> appLocator();
    static std::unique_ptr<wyb::platform::DesktopLauncher> desktopLauncher();
    static std::unique_ptr<wyb::platform::Archiver> archiver();
    static std::unique_ptr<wyb::platform::SystemInfo> systemInfo();
};

} // namespace Corvane
