#include "gui/kit/NVTextLink.h"

#include "gui/design/NVColors.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVScope.h"
#include "support/Pixels.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

using test::draws;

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

// A screen reader announces a link, with its hint, and can follow it.
TEST(NVTextLinkTest, ReadsAsALinkWithItsHintAndCanBeFollowed)
{
    QWidget top;
    nvScope(&top, {});
    int followed = 0;
    auto* link = new NVTextLink(QStringLiteral("Read the terms"), QUrl(), &NVPalette::text2, NV::Typography::callout,
                                [&] { ++followed; }, QStringLiteral("Opens in your browser"), &top);
    top.show();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(link);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Link);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Read the terms"));
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("Opens in your browser"));
    ASSERT_NE(face->actionInterface(), nullptr);
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(followed, 1);

    // A title that comes after the link was made (a figure, a price) names it
    // too; a name set on purpose still wins.
    auto* later = new NVTextLink(QString(), QUrl(), &NVPalette::text2, NV::Typography::callout, {},
                                 QStringLiteral("Opens the spending limits"), &top);
    later->setText(QStringLiteral("Change the limits"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(later)->text(QAccessible::Name), QStringLiteral("Change the limits"));
    later->setAccessibleName(QStringLiteral("Spending limits"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(later)->text(QAccessible::Name), QStringLiteral("Spending limits"));
}

} // namespace
} // namespace nv
