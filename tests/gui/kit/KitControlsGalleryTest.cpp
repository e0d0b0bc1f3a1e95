// Renders every control in light and dark at twice the pixel density.
#include "KitControlsGallery.h"

#include "gui/design/NVFonts.h"
#include "gui/design/QuobiFonts.h"
#include "gui/kit/NVSymbols.h"

#include "support/Screens.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace nv {
namespace {

TEST(KitControlsGalleryTest, RendersEveryControlInLightAndDark)
{
    ASSERT_TRUE(QFile::exists(NVSymbols::folder() + QStringLiteral("/lock.svg")))
        << "run scripts/setup.sh to fetch the icons";
    NVFonts::registerFonts();
    QuobiFonts::registerFonts();
    std::unique_ptr<QWidget> gallery(test::kitControlsGallery());
    gallery->resize(gallery->sizeHint());
    gallery->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gallery.get()));
    EXPECT_FALSE(test::saveScreen(gallery.get(), QStringLiteral("kit-controls"), 2).isEmpty());
}

} // namespace
} // namespace nv
