// Region codes of locale names and the first-start language each one chooses.
#include "services/sysinfo/SystemCountryCode.h"

#include <gtest/gtest.h>

namespace {

struct LocaleCase
{
    const char *localeName;
    const char *countryCode;
    int languageIndex;
};

const LocaleCase kLocaleCases[] = {
    { "en_US", "us", 0 },
    { "zh_TW", "tw", 1 },
    { "ja_JP", "jp", 2 },
    { "zh_CN", "cn", 3 },
    { "zh_HK", "cn", 3 },
    { "zh_MO", "cn", 3 },
    { "de_DE", "de", 4 },
    { "es_ES", "es", 5 },
    { "ru_RU", "ru", 6 },
    { "fr_FR", "fr", 7 },
    { "ko_KR", "kr", 8 },
    { "th_TH", "th", 9 },
    // English-speaking and unlisted regions, and names without a region, fall back to English.
    { "en_GB", "gb", 0 },
    { "pt_BR", "others", 0 },
    { "de_AT", "others", 0 },
    { "C", "us", 0 },
    { "en", "us", 0 },
    { "", "us", 0 },
    // The region is the second part whatever follows it; an empty region is not a known one.
    { "DE_de", "de", 4 },
    { "sr_RS_Latin", "others", 0 },
    { "de_", "others", 0 },
};

TEST(SystemCountryCodeTest, RegionAndFirstStartLanguageOfEachLocale)
{
    for (const LocaleCase &c : kLocaleCases) {
        SCOPED_TRACE(c.localeName);
        const QString code = countryCodeForLocaleName(QString::fromLatin1(c.localeName));
        EXPECT_EQ(code.toStdString(), c.countryCode);
        EXPECT_EQ(languageIndexForCountryCode(code), c.languageIndex);
    }
}

} // namespace
