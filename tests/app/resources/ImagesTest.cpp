// The generated images: each listed image is in the resources at its size, and the palette
// wheel shows the colour the lighting page reads from it.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

TEST(ImagesTest, EveryListedImageHasItsSize)
{
    QFile list(qEnvironmentVariable("TAVRIN_SOURCE_DIR") + "/tools/imagegen/images.list");
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    int checked = 0;
    for (const QString &line : QString::fromUtf8(list.readAll()).split('\n')) {
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        const QStringList fields = line.split('|');
        ASSERT_EQ(fields.size(), 5) << qPrintable(line);
        QString name = fields.at(0);
        name.chop(1); // the separator's padding; blanks inside names stay
        const QStringList size = fields.at(1).trimmed().split('x');
        const QString path = ":/images/" + name;
        QImageReader reader(path);
        ASSERT_TRUE(reader.canRead()) << qPrintable(path);
        EXPECT_EQ(reader.size(), QSize(size.at(0).toInt(), size.at(1).toInt())) << qPrintable(path);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(ImagesTest, PaletteWheelPixelIsTheColourShown)
{
    const QImage wheel(":/images/color_edit_palette_n.png");
    ASSERT_EQ(wheel.size(), QSize(180, 180));
    // Hue follows the clockwise angle from straight up, saturation the distance from the
    // centre, value is full.
    const struct
    {
        QPoint at;
        int hue; // -1: no hue (white)
        double saturation;
    } cases[] = {
        { { 90, 90 }, -1, 0.0 },
        { { 90, 5 }, 0, 0.94 },
        { { 175, 90 }, 90, 0.94 },
        { { 90, 175 }, 180, 0.94 },
        { { 5, 90 }, 270, 0.94 },
        { { 135, 90 }, 90, 0.5 },
    };
    for (const auto &c : cases) {
        const QColor colour = wheel.pixelColor(c.at);
        EXPECT_EQ(colour.alpha(), 255) << c.at.x() << "," << c.at.y();
        EXPECT_NEAR(colour.valueF(), 1.0, 0.01) << c.at.x() << "," << c.at.y();
        EXPECT_NEAR(colour.hsvSaturationF(), c.saturation, 0.02) << c.at.x() << "," << c.at.y();
        if (c.hue >= 0) {
            const int diff = qAbs(colour.hsvHue() - c.hue);
            EXPECT_LE(qMin(diff, 360 - diff), 3) << c.at.x() << "," << c.at.y();
        }
    }
    // Outside the wheel the picture is transparent.
    EXPECT_EQ(wheel.pixelColor(2, 2).alpha(), 0);
}
