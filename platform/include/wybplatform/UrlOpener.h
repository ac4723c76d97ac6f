// Hands web links and local files to the desktop: the browser, the file manager, the
// default application of a file type. Platform::urlOpener() gives the active one; tests
// install a recording fake in its place.
#pragma once

#include <QString>
#include <QUrl>

namespace wyb::platform {

// Reentrant.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    // Opens an http or https URL in the browser; false for any other scheme or a failed start.
    virtual bool openUrl(const QUrl &url) = 0;
    // Shows the file selected in the file manager, or at least its folder; false when the
    // file does not exist or nothing could be started.
    virtual bool revealFile(const QString &path) = 0;
    // Opens an existing local file with the default application for its type.
    virtual bool openFile(const QString &path) = 0;
};

} // namespace wyb::platform
