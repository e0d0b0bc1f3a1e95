/*
 * Checks that a chip's colours follow from its kind and the view environment around it, and that
 * its text is kept exactly as given. The colour test sets a scope on a widget with nvScope, reads
 * it back through NVViewEnv::of, and compares the static fill and ink with the design tokens. The
 * scope has to be set before the environment is read, because scheme and world come from it.
 */
#include "gui/kit/QuobiChip.h"

#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVScope.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(QuobiChipTest, StatusKindsTakeTheSchemesTableAndPlainFollowsTheWorld)
{
    namespace L = QuobiTokens::StatusLight;
    namespace D = QuobiTokens::StatusDark;
    struct Case {
        QuobiChipKind kind;
        Color lightBg, lightInk, darkBg, darkInk;
    };
    const Case cases[] = {
        {QuobiChipKind::ok, L::okBg, L::okInk, D::okBg, D::okInk},
        {QuobiChipKind::warn, L::warnBg, L::warnInk, D::warnBg, D::warnInk},
        {QuobiChipKind::bad, L::badBg, L::badInk, D::badBg, D::badInk},
    };
    for (const Case& c : cases) {
        for (bool dark : {false, true}) {
            QWidget top;
            // The world stays trapped in both schemes, so what changes between the two passes is
            // the scheme alone, and with it the expected table.
            nvScope(&top, {.dark = dark, .world = QuobiWorld::trapped});
            QuobiChip chip(QStringLiteral("x"), c.kind, &top);
            const NVViewEnv env = NVViewEnv::of(&chip);
            EXPECT_EQ(QuobiChip::fill(c.kind, env), (dark ? c.darkBg : c.lightBg).resolve(env.scheme()));
            EXPECT_EQ(QuobiChip::ink(c.kind, env), (dark ? c.darkInk : c.lightInk).resolve(env.scheme()));
        }
    }
    // The dark status background is see-through.
    QWidget night;
    nvScope(&night, {.dark = true});
    EXPECT_LT(QuobiChip::fill(QuobiChipKind::ok, NVViewEnv::of(&night)).alphaF(), 0.5);

    // The plain kind has no row in the table above. Its colours are surface2 and ink2 of the
    // world's own set, so both worlds are tried under one scheme.
    for (QuobiWorld world : {QuobiWorld::free, QuobiWorld::trapped}) {
        QWidget top;
        nvScope(&top, {.dark = false, .world = world});
        const QuobiColors set = QuobiColors::fixed(world, QuobiMode::light);
        const NVViewEnv env = NVViewEnv::of(&top);
        EXPECT_EQ(QuobiChip::fill(QuobiChipKind::plain, env), set.surface2.resolve(Scheme::light));
        EXPECT_EQ(QuobiChip::ink(QuobiChipKind::plain, env), set.ink2.resolve(Scheme::light));
    }
}

TEST(QuobiChipTest, TheTextIsShownAsGivenAndSizesThePill)
{
    QuobiChip shortChip(QStringLiteral("<b>On</b>"), QuobiChipKind::plain);
    QuobiChip longChip(QStringLiteral("wallet.x.loading"), QuobiChipKind::plain);
    EXPECT_EQ(shortChip.text(), QStringLiteral("<b>On</b>"));
    EXPECT_EQ(longChip.accessibleName(), QStringLiteral("wallet.x.loading")) << "never looked up";
    EXPECT_LT(shortChip.sizeHint().width(), longChip.sizeHint().width());
    // The height must cover the padding above and below and leave at least 10 for the text.
    EXPECT_GE(shortChip.sizeHint().height(), 2 * QuobiChip::kPadV + 10);
}

} // namespace
} // namespace nv
