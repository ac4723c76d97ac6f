// Starts a desktop application from its .desktop file, keeping the caller's environment.
#pragma once

#include <QString>

namespace wyb::platform {

// Reentrant.
class DesktopLauncher
{
public:
    virtual ~DesktopLauncher() = default;
    // Starts the application detached; false when the entry cannot be read or started.
    virtual bool launch(const QString &desktopFile) = 0;
};

} // namespace wyb::platform
