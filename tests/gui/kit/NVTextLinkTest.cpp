#include "gui/kit/NVTextLink.h"

#include "gui/design/NVColors.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVScope.h"

#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

bool draws(QWidget* w, const QColor& ink)
{
    const QImage image = w->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == ink)
                return true;
    return false;
}

// Callers pass colours the product's look overrides: a link reads as a link,
// in the palette's accent ink, except on the notice, whose text colour it keeps.
TEST(NVTextLinkTest, DrawsInTheAccentInkWhateverColourItIsGivenButTheNoticesText)
{
    for (const bool dark : {false, true}) {
        QWidget top;
        nvScope(&top, {.dark = dark});
        auto* grey = new NVTextLink(QStringLiteral("Open the wallet"), QUrl(), &NVPalette::text2,
                                    NV::Typography::callout, [] {}, {}, &top);
        auto* fixed = new NVTextLink(QStringLiteral("Open the wallet"), QUrl(), Color(NV::Palette::bullion),
                                     NV::Typography::callout, [] {}, {}, &top);
        auto* notice = new NVTextLink(QStringLiteral("Ask for a refund"), QUrl(), NV::Notice::text,
                                      NV::Typography::callout, [] {}, {}, &top);
        fixed->move(0, 40);
        notice->move(0, 80);
        top.show();
        const NVViewEnv env = NVViewEnv::of(grey);
        const QColor accent = env.resolve(env.palette.accentInk);
        EXPECT_TRUE(draws(grey, accent)) << dark;
        EXPECT_FALSE(draws(grey, env.resolve(env.palette.text2))) << dark;
        EXPECT_TRUE(draws(fixed, accent)) << dark;
        EXPECT_TRUE(draws(notice, env.resolve(NV::Notice::text))) << dark;
        EXPECT_FALSE(draws(notice, accent)) << dark;
        EXPECT_TRUE(NVTextLink::isNoticeInk(NV::Notice::text));
        EXPECT_FALSE(NVTextLink::isNoticeInk(&NVPalette::text));
    }
}

} // namespace
} // namespace nv
