// Renders the kit gallery at twice the pixel density for people to look at.
#include "KitGallery.h"

#include "gui/design/NVFonts.h"
#include "gui/design/QuobiFonts.h"
#include "gui/kit/NVSymbols.h"

#include "support/Screens.h"

#include <QDir>
#include <QFile>
#include <QPixmap>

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

    QPixmap picture(gallery->size() * 2);
    picture.setDevicePixelRatio(2);
    picture.fill(Qt::transparent);
    gallery->render(&picture);
    const QString path = test::screensDir() + QStringLiteral("/kit-gallery.png");
    EXPECT_TRUE(picture.save(path, "PNG"));
    EXPECT_GT(gallery->width(), 600);
}

} // namespace
} // namespace nv
