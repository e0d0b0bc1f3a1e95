/*
 * Pins the colours, order and ids of the category styles, reading the shared fixed and slider
 * lists directly.
 */
#include "gui/design/NVCategoryStyle.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(NVCategoryStyleTest, HuesFollowTheAppearanceOnly)
{
    const Color hue = NV::Category::social().hue;
    // The contrast schemes must repeat the plain values, so raising contrast leaves a category's
    // hue alone.
    EXPECT_EQ(hue.value(Scheme::light).hex, 0x0B67A9u);
    EXPECT_EQ(hue.value(Scheme::lightContrast).hex, 0x0B67A9u);
    EXPECT_EQ(hue.value(Scheme::dark).hex, 0x5DA4E5u);
    EXPECT_EQ(hue.value(Scheme::darkContrast).hex, 0x5DA4E5u);
}

TEST(NVCategoryStyleTest, ListsAndRamps)
{
    QStringList ids;
    for (const auto* list : {&NV::Category::fixed(), &NV::Category::sliders()}) {
        for (const NVCategoryStyle& s : *list) {
            ids << s.id;
            // Comparing addresses works because fixed() returns a reference to one lasting list.
            EXPECT_EQ(s.isFixed, list == &NV::Category::fixed()) << s.id.toStdString();
            EXPECT_EQ(s.ramp.back(), s.hue) << s.id.toStdString();
        }
    }
    // The joined string fixes the order too, fixed categories first.
    EXPECT_EQ(ids.join(u','), u"yt-ig,shorts,adult,social,movies,shopping,gaming,betting,news");
    EXPECT_EQ(NV::Category::ytIg().ramp[0].value(Scheme::dark).hex, 0x7F6F69u);
    EXPECT_EQ(NV::Category::byId(QStringLiteral("news"))->name, u"News & browsing");
    EXPECT_FALSE(NV::Category::byId(QStringLiteral("News")));
}

} // namespace
} // namespace nv
