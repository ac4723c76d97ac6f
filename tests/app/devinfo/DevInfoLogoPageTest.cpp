// The logo page: built by the factory under the model's name, the logo and nothing else.
#include "catalog/PageFactory.h"
#include "pages/devinfo/DevInfoLogoPage.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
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

TEST(DevInfoLogoPage, TheWordmarkFitsInsideTheLogo)
{
    // Drawn at the label's size, the picture leaves its edges clear: nothing of the wordmark
    // is cut off at the right, and the wordmark is there.
    const QPixmap logo = QPixmap(QStringLiteral(":/images/img_corvane.svg"));
    ASSERT_EQ(logo.size(), QSize(524, 212));
    const QImage image = logo.toImage().convertToFormat(QImage::Format_ARGB32);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = image.width() - 4; x < image.width(); ++x)
            EXPECT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
        for (int x = 260; x < image.width(); ++x)
            inked += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
    }
    EXPECT_GT(inked, 2000);
}
