// DesktopLauncher that runs a desktop entry's Exec line without a shell.
#pragma once

#include "wybplatform/DesktopLauncher.h"

#include <QStringList>

namespace wyb::platform {

// Reentrant.
class XdgDesktopLauncher : public DesktopLauncher
{
public:
    bool launch(const QString &desktopFile) override;
    // The program and its arguments of the entry's Exec key, field codes removed;
    // empty when the entry has none or its quoting is broken.
    static QStringList execArguments(const QString &desktopFile);
    static QStringList splitExec(const QString &exec);
};

} // namespace wyb::platform
