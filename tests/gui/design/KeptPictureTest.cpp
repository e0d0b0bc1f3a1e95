#include "gui/design/KeptPicture.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// A translucent picture as the window draws it: opaque, half and fully clear pixels.
QImage drawn(int w, int h)
{
    QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(0, 0, w / 2, h), QColor(200, 40, 90));
    p.fillRect(QRect(w / 2, 0, w - w / 2, h / 2), QColor(20, 180, 60, 128));
    return picture;
}

QByteArray withByte(QByteArray bytes, qsizetype at, char value)
{
    bytes[at] = value;
    return bytes;
}

} // namespace

// A copy reads back pixel for pixel, whatever format it was drawn in.
TEST(KeptPictureTest, ACopyReadsBackAsItWasDrawn)
{
    const QImage translucent = drawn(23, 7);
    QImage opaque(9, 5, QImage::Format_RGB32);
    opaque.fill(QColor(10, 120, 250));
    for (const QImage& picture : {translucent, opaque, translucent.convertToFormat(QImage::Format_ARGB32)}) {
        const QByteArray bytes = KeptPicture::encode(picture);
        ASSERT_EQ(bytes.size(), KeptPicture::bytesFor(picture.size()));
        const auto back = KeptPicture::decode(bytes, picture.size());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(*back, picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    const QSize largest(KeptPicture::kMaxSide, 1);
    EXPECT_TRUE(KeptPicture::decode(KeptPicture::encode(QImage(largest, QImage::Format_RGB32)), largest));
}

// Anything but a whole copy of the size asked for reads as nothing.
TEST(KeptPictureTest, AnythingElseReadsAsNothing)
{
    const QByteArray good = KeptPicture::encode(drawn(8, 6));
    ASSERT_TRUE(KeptPicture::decode(good, {8, 6}));
    const struct {
        const char* what;
        QByteArray bytes;
        QSize pixels;
    } cases[] = {
        {"empty", QByteArray(), {8, 6}},
        {"header only", good.left(16), {8, 6}},
        {"a row short", good.chopped(8 * 4), {8, 6}},
        {"a byte more", good + '\0', {8, 6}},
        {"another name", withByte(good, 0, 'N'), {8, 6}},
        {"another version", withByte(good, 7, '\2'), {8, 6}},
        {"another width", good, {6, 8}},
        {"another size, as long", withByte(withByte(good, 8, 6), 12, 8), {8, 6}},
        {"no pixels", KeptPicture::encode(QImage()), {0, 0}},
        {"too wide", QByteArray(), {KeptPicture::kMaxSide + 1, 1}},
        {"negative", QByteArray(), {-8, -6}},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(KeptPicture::decode(c.bytes, c.pixels)) << c.what;
    EXPECT_TRUE(KeptPicture::encode(QImage(KeptPicture::kMaxSide + 1, 1, QImage::Format_RGB32)).isEmpty());
    EXPECT_EQ(KeptPicture::bytesFor({KeptPicture::kMaxSide + 1, 1}), 0);
}

// A file changed by hand can hold colours no drawing makes (brighter than their
// alpha); they come back as the brightest the pixel's alpha allows.
TEST(KeptPictureTest, AColourBrighterThanItsAlphaIsBroughtDown)
{
    QByteArray bytes = KeptPicture::encode(drawn(2, 1));
    // The first pixel, little-endian B G R A: full colour at alpha 16.
    bytes.replace(16, 4, QByteArray("\xff\x80\xff\x10", 4));
    const auto back = KeptPicture::decode(bytes, {2, 1});
    ASSERT_TRUE(back);
    EXPECT_EQ(reinterpret_cast<const quint32*>(back->constScanLine(0))[0], 0x10101010u);
    EXPECT_EQ(back->pixel(1, 0), drawn(2, 1).pixel(1, 0)) << "a sound pixel stays as it was";
}
