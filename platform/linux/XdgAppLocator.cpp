// Looks up <dir>/applications/<id>.desktop and the matching AppStream metainfo.
#include "linux/XdgAppLocator.h"

#include <QDir>
#include <QFileInfo>

namespace wyb::platform {

namespace {

// Finds an application's desktop file, then its metainfo file, by trying fixed paths under an
// ordered list of data folders. Each id becomes part of a path, so locate() passes it through this
// check first. The first folder that has a file wins, which lets a user's entry hide a system one
// of the same name.
bool safeId(const QString &id)
{
    // A desktop id is a file name: no separators, no parent references.
    return !id.isEmpty() && !id.contains(QLatin1Char('/')) && id != QLatin1String(".")
           && id != QLatin1String("..");
}

} // namespace

XdgAppLocator::XdgAppLocator(QStringList dataDirs)
    : m_dataDirs(dataDirs.isEmpty() ? defaultDataDirs() : std::move(dataDirs))
{
}

QStringList XdgAppLocator::defaultDataDirs()
{
    QStringList dirs;
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + QLatin1String("/.local/share");
    // The order is the search priority: user folder, user flatpak, system flatpak, then the system
    // folders.
    dirs << home << QDir::homePath() + QLatin1String("/.local/share/flatpak/exports/share")
         << QStringLiteral("/var/lib/flatpak/exports/share");
    QString system = qEnvironmentVariable("XDG_DATA_DIRS");
    if (system.isEmpty())
        system = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString &dir : system.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        dirs << dir;
    return dirs;
}

AppLocation XdgAppLocator::locate(const QString &desktopId, const QString &componentId) const
{
    const QString metaId = componentId.isEmpty() ? desktopId : componentId;
    AppLocation location;
    if (!safeId(desktopId))
        return location;
    for (const QString &dir : m_dataDirs) {
        const QString desktop = dir + QLatin1String("/applications/") + desktopId
                                + QLatin1String(".desktop");
        if (QFileInfo(desktop).isFile()) {
            location.desktopFile = QFileInfo(desktop).absoluteFilePath();
            break;
        }
    }
    // The component id may differ from the desktop id, so it is checked apart; an unusable one
    // still returns the desktop file.
    if (!location.found() || !safeId(metaId))
        return location;
    // The search starts again from the first folder, so the two files may come from different
    // ones. Within a folder the .metainfo.xml name is preferred to .appdata.xml.
    for (const QString &dir : m_dataDirs) {
        for (const QString &candidate :
             {dir + QLatin1String("/metainfo/") + metaId + QLatin1String(".metainfo.xml"),
              dir + QLatin1String("/metainfo/") + metaId + QLatin1String(".appdata.xml"),
              dir + QLatin1String("/appdata/") + metaId + QLatin1String(".appdata.xml")}) {
            if (QFileInfo(candidate).isFile()) {
                location.metainfoFile = QFileInfo(candidate).absoluteFilePath();
                return location;
            }
        }
    }
    return location;
}

} // namespace wyb::platform
