// UrlOpener through xdg-open and the file manager's D-Bus interface.
#pragma once

#include "wybplatform/UrlOpener.h"

namespace wyb::platform {

// Reentrant: each call starts its own detached process or D-Bus call.
class XdgUrlOpener : public UrlOpener
{
public:
    explicit XdgUrlOpener(QString openProgram = QStringLiteral("xdg-open"));
    bool openUrl(const QUrl &url) override;
    bool revealFile(const QString &path) override;
    bool openFile(const QString &path) override;

private:
    bool start(const QUrl &url);
    QString m_program;
};

} // namespace wyb::platform
