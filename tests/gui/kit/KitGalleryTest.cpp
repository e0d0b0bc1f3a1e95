// Renders the kit gallery at twice the pixel density for people to look at.
#include "KitGallery.h"

#include <gtest/gtest.h>

#include <memory>

namespace nv {
namespace {

TEST(KitGalleryTest, RendersEveryComponentInLightAndDark)
{
    std::unique_ptr<QWidget> gallery(test::kitGallery());
    EXPECT_TRUE(test::saveGallery(gallery.get(), QStringLiteral("kit-gallery")))
        << "the icons come from scripts/setup.sh";
    EXPECT_GT(gallery->width(), 600);
}

} // namespace
} // namespace nv
