// AppLocator over the XDG data folders (user, system and flatpak exports).
#pragma once

#include "wybplatform/AppLocator.h"

#include <QStringList>

namespace wyb::platform {

// Reentrant; the folder list is fixed at construction.
class XdgAppLocator : public AppLocator
{
public:
    // dataDirs empty: $XDG_DATA_HOME (~/.local/share), the user's and the system's
    // flatpak exports, then $XDG_DATA_DIRS (/usr/local/share:/usr/share).
    explicit XdgAppLocator(QStringList dataDirs = {});
    AppLocation locate(const QString &desktopId, const QString &componentId) const override;
    static QStringList defaultDataDirs();

private:
    QStringList m_dataDirs;
};

} // namespace wyb::platform
