// Renders the kit gallery at twice the pixel density for people to look at.
#include "KitGallery.h"

#include "gui/design/NVFonts.h"
#include "gui/design/QuobiFonts.h"
#include "gui/kit/NVSymbols.h"

#include "support/Screens.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace nv {
namespace {

TEST(KitGalleryTest, RendersEveryComponentInLightAndDark)
{
    ASSERT_TRUE(QFile::exists(NVSymbols::folder() + QStringLiteral("/lock.svg")))
        << "run scripts/setup.sh to fetch the icons";
    NVFonts::registerFonts();
    QuobiFonts::registerFonts();
    std::unique_ptr<QWidget> gallery(test::kitGallery());
    gallery->resize(gallery->sizeHint());
    gallery->show();
    gallery->ensurePolished();

    EXPECT_FALSE(test::saveScreen(gallery.get(), QStringLiteral("kit-gallery"), 2).isEmpty());
    EXPECT_GT(gallery->width(), 600);
}

} // namespace
} // namespace nv
