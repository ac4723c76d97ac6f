// Where the application's installed data lives: <prefix>/share/tavrin next to <prefix>/bin.
// The build tree mirrors that layout (bin/ and share/tavrin/), so an uninstalled binary
// finds its data the same way. TAVRIN_DATA_DIR overrides the folder (tests, packaging).
#pragma once

#include <QString>

namespace wyb::platform {

// Reentrant: the environment and the executable's path are read at each call.
class Paths
{
public:
    // The data folder, without a trailing slash.
    static QString dataDir();
    // USB descriptor and EDID files.
    static QString usbDir();
    // dataDir() + "/" + relative.
    static QString dataFile(const QString &relative);
};

} // namespace wyb::platform
