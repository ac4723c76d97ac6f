// Reads the version of an installed application or plug-in.
#pragma once

#include <QString>

namespace Corvane {

// Stateless; may be called from any thread.
class PlatformBinaryUtils
{
public:
    // The short version of a bundle folder (Contents/Info.plist), else the newest
    // release of an AppStream metainfo file inside it; "1.0.0" when the folder exists
    // but declares none; empty when nothing exists at the path.
    static QString macosBundleVersion(const QString &bundlePath);
    // The newest release version of an AppStream metainfo file; "1.0.0" when the file
    // declares none or cannot be read.
    static QString appStreamVersion(const QString &metainfoPath);
    // No version resource exists on this platform: always empty.
    static QString windowsFileVersion(const QString &path);
};

} // namespace Corvane
