// The library carries a translation file for each of its ten languages.
#include <QTranslator>

#include <gtest/gtest.h>

// Loads each embedded language file and looks up one known key. QTranslator returns an empty
// string for a key it does not have, so the comparison fails if the file loads but lacks this
// entry or its context.
TEST(PluginLibTranslations, EveryLanguageIsCarriedAndTranslatesTheSettingsTitle)
{
    const char *const locales[] = {"de_DE", "en_US", "es_ES", "fr_FR", "ja_JP",
                                   "ko_KR", "ru_RU", "th_TH", "zh_CN", "zh_TW"};
    for (const char *locale : locales) {
        QTranslator translator;
        const QString file = QStringLiteral(":/wyb-obs-plubin-core/i18n/lang_%1.qm")
                                     .arg(QLatin1String(locale));
        ASSERT_TRUE(translator.load(file)) << locale;
        EXPECT_EQ(translator.translate("Corvane::AssetManager", "LAB_JASORN_DEVICE_SETTING"),
                  QStringLiteral("Jasorn Settings"))
                << locale;
    }
}
