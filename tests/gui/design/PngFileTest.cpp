#include "support/PngFile.h"

#include <QColor>
#include <QColorSpace>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Straight-alpha pixels, without the colour space a file may name.
QImage pixels(QImage image)
{
    image.setColorSpace(QColorSpace());
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// What is written reads back pixel for pixel: translucent pictures (held
// premultiplied while drawn) with their alpha, opaque ones without a channel.
TEST(PngFileTest, PicturesReadBackAsTheyWereDrawn)
{
    QImage translucent(23, 7, QImage::Format_ARGB32_Premultiplied);
    translucent.fill(Qt::transparent);
    {
        QPainter p(&translucent);
        p.fillRect(QRect(0, 0, 23, 7), QColor(200, 40, 90, 255));
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(QRect(5, 0, 9, 7), QColor(20, 180, 60, 128));
        p.fillRect(QRect(14, 0, 9, 7), QColor(0, 0, 0, 0));
    }
    QImage opaque(9, 5, QImage::Format_RGB32);
    opaque.fill(QColor(10, 120, 250));
    opaque.setPixelColor(8, 4, QColor(250, 250, 0));

    for (const QImage& picture : {translucent, opaque}) {
        const auto bytes = PngFile::encode(picture);
        ASSERT_TRUE(bytes);
        const QImage back = QImage::fromData(*bytes, "PNG");
        ASSERT_EQ(back.size(), picture.size());
        EXPECT_EQ(back.hasAlphaChannel(), picture.hasAlphaChannel());
        EXPECT_EQ(pixels(back), pixels(picture));
    }
    EXPECT_FALSE(PngFile::encode(QImage()));
}
