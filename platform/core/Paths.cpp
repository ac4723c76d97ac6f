// The data folder is found from the executable's own path (not the working directory), so
// it does not matter where the program is started from.
#include "wybplatform/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace wyb::platform {

QString Paths::dataDir()
{
    const QString overridden = qEnvironmentVariable("TAVRIN_DATA_DIR");
    if (!overridden.isEmpty())
        return QDir::cleanPath(overridden);
    // /proc/self/exe works without a Qt application object, unlike applicationDirPath().
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QDir::cleanPath(QFileInfo(exe).absolutePath() + QStringLiteral("/../share/tavrin"));
}

QString Paths::usbDir()
{
    return dataFile(QStringLiteral("usb"));
}

QString Paths::dataFile(const QString &relative)
{
    return dataDir() + QLatin1Char('/') + relative;
}

} // namespace wyb::platform
