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
    // desktopId: the desktop entry's file name without ".desktop"; componentId: the
    // AppStream id of its metainfo file (the desktop id when empty).
    virtual AppLocation locate(const QString &desktopId, const QString &componentId) const = 0;
};

} // namespace wyb::platform
