// The fonts the interface languages need resolve to themselves, not to a fallback.
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>

TEST(FontsTest, LanguageFontsResolve)
{
    for (const char *family : { "Liberation Sans", "Noto Sans CJK TC" }) {
        if (!QFontDatabase::families().contains(family)) {
            GTEST_SKIP() << family << " is not installed (scripts/install-deps adds it)";
        }
        QFont font(family);
        font.setPixelSize(13);
        EXPECT_EQ(QFontInfo(font).family(), QString(family));
    }
}
