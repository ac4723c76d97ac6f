// The logo page: built by the factory under the model's name, the logo and nothing else.
#include "pages/devinfo/DevInfoLogoPage.h"
#include "core/PageFactory.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <memory>

TEST(DevInfoLogoPage, TheDavornShowsTheLogoUnderItsName)
{
    std::unique_ptr<QWidget> page(
        PageFactory::instance().create(CORV_DEVICE_DAVORN, PageRole::DevInfo, nullptr, {}));
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(page->metaObject()->className(), "WidgetDavornDevInfo");
    EXPECT_EQ(page->objectName(), "WidgetDavornDevInfo");
    EXPECT_EQ(page->size(), QSize(614, 432));
    auto *logo = qobject_cast<DevInfoLogoPage *>(page.get())->logo();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->geometry(), QRect(45, 45, 524, 212));
    EXPECT_TRUE(logo->text().isEmpty());
    ASSERT_FALSE(logo->pixmap().isNull()) << "the logo picture is in the resources";
    // The only child widget is the logo: no controls, no texts.
    EXPECT_EQ(page->findChildren<QWidget *>().size(), 1);
}
