// Finds installed desktop applications by their desktop-entry id.
#pragma once

#include <QString>

namespace wyb::platform {

struct AppLocation
{
    QString desktopFile;  // absolute path of the .desktop file; empty when not installed
    QString metainfoFile; // AppStream metainfo of the application; empty when none
    bool found() const { return !desktopFile.isEmpty(); }
};

// Reentrant: implementations read the file system on every call.
class AppLocator
{
public:
    virtual ~AppLocator() = default;
    // desktopId: reverse-domain id without the ".desktop" suffix.
    virtual AppLocation locate(const QString &desktopId) const = 0;
};

} // namespace wyb::platform
