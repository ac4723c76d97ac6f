// The application font chosen for the stored interface language.
#include "shell/mainwindow/ApplicationEntry.h"

#include <gtest/gtest.h>

namespace {

TEST(ApplicationEntryTest, FontByLanguageIndexInPixels)
{
    struct Case
    {
        int index;
        const char *family;
        int pixels;
    };
    // Only traditional Chinese has a face of its own; unknown indices are treated as English.
    const Case cases[] = { { 0, "Liberation Sans", 12 }, { 1, "Noto Sans CJK TC", 13 },
        { 3, "Liberation Sans", 12 }, { 9, "Liberation Sans", 12 }, { -1, "Liberation Sans", 12 },
        { 10, "Liberation Sans", 12 } };
    QFont base;
    base.setPointSize(20);
    base.setBold(true);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        const QFont font = ApplicationEntry::fontForLanguage(c.index, base);
        EXPECT_EQ(font.family().toStdString(), c.family);
        EXPECT_EQ(font.pixelSize(), c.pixels);
        EXPECT_TRUE(font.bold()); // the rest of the default font is kept
    }
}

} // namespace
