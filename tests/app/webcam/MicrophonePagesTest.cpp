// The microphone pages: the logo page under each microphone's own name.
#include "catalog/PageFactory.h"

#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

#include <memory>

namespace {

// For each type the factory must build a different class, and the page's object name must equal
// its class name. The logo is found by the object name "label".
TEST(MicrophonePages, ShowTheLogoUnderTheirOwnNames)
{
    const std::pair<int, const char *> models[] = { { CORV_DEVICE_VAROND, "WidgetVarondDevInfo" },
        { CORV_DEVICE_TISOND, "WidgetTisondDevInfo" },
        { CORV_DEVICE_VARONDG2, "WidgetVarondG2DevInfo" } };
    for (const auto &[type, name] : models) {
        // With a null parent the page belongs to this pointer and is freed after each round.
        std::unique_ptr<QWidget> page(
            PageFactory::instance().create(type, PageRole::DevInfo, nullptr));
        ASSERT_NE(page, nullptr);
        EXPECT_STREQ(page->metaObject()->className(), name);
        EXPECT_EQ(page->objectName(), QLatin1String(name));
        auto *logo = page->findChild<QLabel *>(QStringLiteral("label"));
        ASSERT_NE(logo, nullptr);
        EXPECT_FALSE(logo->pixmap().isNull());
    }
}

} // namespace
