// Renders every control in light and dark at twice the pixel density.
#include "KitControlsGallery.h"
#include "KitGallery.h"

#include <gtest/gtest.h>

#include <memory>

namespace nv {
namespace {

TEST(KitControlsGalleryTest, RendersEveryControlInLightAndDark)
{
    std::unique_ptr<QWidget> gallery(test::kitControlsGallery());
    EXPECT_TRUE(test::saveGallery(gallery.get(), QStringLiteral("kit-controls")))
        << "the icons come from scripts/setup.sh";
}

} // namespace
} // namespace nv
