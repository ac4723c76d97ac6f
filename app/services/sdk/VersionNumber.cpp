// Version numbers of dotted firmware versions.
#include "services/sdk/VersionNumber.h"

#include <QStringList>

#include <cstdint>

int VersionNumber::versionToVerionNumber(const QString &version)
{
    const QStringList parts = version.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    qint64 weight = 0;
    if (parts.size() == 4)
        weight = 1000000;
    else if (parts.size() == 3)
        weight = 10000;
    else
        return 0;
    qint64 sum = 0;
    for (const QString &part : parts) {
        sum += weight * static_cast<qint64>(part.toInt(nullptr, 10)); // unreadable: 0
        weight /= 100;
    }
    // Firmware comparisons were made on a 32-bit sum; its wrap-around is kept, now defined.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(sum)));
}
