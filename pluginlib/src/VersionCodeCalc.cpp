// Version numbers of the library: 8 bits a numeric place, non-numeric places skipped.
#include "pluginlib/VersionCodeCalc.h"

#include <QStringList>

namespace Corvane {

int64_t VersionCodeCalc::calc(const QString &version)
{
    if (version.isEmpty())
        return 0;
    // Unsigned arithmetic so that more than eight places wrap instead of overflowing.
    uint64_t value = 0;
    const QStringList parts = version.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const qlonglong number = part.toLongLong(&ok, 10);
        if (!ok)
            continue;
        value = (value << 8) + static_cast<uint64_t>(number);
    }
    return static_cast<int64_t>(value);
}

int64_t VersionCodeCalc::calc(std::string version)
{
    return calc(QString::fromStdString(version));
}

int64_t VersionCodeCalc::calc(const char *version)
{
    return calc(QString::fromUtf8(version ? version : ""));
}

} // namespace Corvane
