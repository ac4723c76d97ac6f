// The system's region as the short code by which languages and regional rules are chosen.
#pragma once

#include <QString>

// The system locale's region in lower case: one of "tw", "jp", "kr", "de", "fr", "es", "th",
// "gb", "us", "ru"; "cn" for China, Hong Kong and Macao; "us" when the locale names no region;
// "others" for every other region.
QString getSystemCountryCode();
// The same rule for a locale name such as "zh_TW" (language and region joined by "_").
QString countryCodeForLocaleName(const QString &localeName);
// The interface language index chosen at the first start for a country code: 0 (English) for
// "us", "gb", "others" and any code without a language of its own.
int languageIndexForCountryCode(const QString &countryCode);
