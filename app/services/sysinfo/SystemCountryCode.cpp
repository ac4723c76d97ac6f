// Region codes from the system locale.
#include "services/sysinfo/SystemCountryCode.h"

#include <QLocale>
#include <QStringList>

#include <array>

namespace {
// Regions the application has a rule for; any other region is "others".
constexpr std::array<const char *, 10> kKnownRegions
    = { "tw", "jp", "kr", "de", "fr", "es", "th", "gb", "us", "ru" };

// Index = interface language index; only these countries choose a language of their own.
constexpr std::array<const char *, 10> kLanguageCountries
    = { "us", "tw", "jp", "cn", "de", "es", "ru", "fr", "kr", "th" };
} // namespace

QString countryCodeForLocaleName(const QString &localeName)
{
    QString region = QStringLiteral("us");
    const QStringList parts = localeName.toLower().split(QLatin1Char('_'), Qt::KeepEmptyParts);
    if (parts.size() >= 2)
        region = parts.at(1);
    for (const char *known : kKnownRegions) {
        if (region == QLatin1String(known))
            return region;
    }
    if (region == QLatin1String("cn") || region == QLatin1String("hk")
        || region == QLatin1String("mo"))
        return QStringLiteral("cn");
    return QStringLiteral("others");
}

QString getSystemCountryCode()
{
    return countryCodeForLocaleName(QLocale::system().name());
}

int languageIndexForCountryCode(const QString &countryCode)
{
    for (size_t i = 0; i < kLanguageCountries.size(); ++i) {
        if (countryCode == QLatin1String(kLanguageCountries[i]))
            return static_cast<int>(i);
    }
    return 0;
}
