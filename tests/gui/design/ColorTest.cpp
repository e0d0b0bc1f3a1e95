/*
 * Checks how colours are built from hex numbers and how they are picked for a scheme, from single
 * values up to the sets and roles made of them. The mascot's fixed light and dark sets are the
 * base: the adaptive sets must pair them field by field, and several roles must give the same
 * inks. The contrast flag is shared by the process, so the last test sets it and puts it back.
 */
#include "gui/design/Color.h"
#include "gui/design/NVAccessibility.h"
#include "gui/design/NVColors.h"
#include "gui/design/QuobiColors.h"
#include "gui/design/QuobiTokens.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(ColorTest, HexRuleKeepsLow24BitsAndTheOpacity)
{
    const QColor c = hexColor(0x1E6BFF, 1);
    EXPECT_EQ(c.red(), 30);
    EXPECT_EQ(c.green(), 107);
    EXPECT_EQ(c.blue(), 255);
    EXPECT_EQ(c.alpha(), 255);
    // The top byte is dropped: 0xFF1E6BFF keeps 1E, 6B and FF, which are 30, 107 and 255. The
    // opacity comes from the second argument only.
    EXPECT_EQ(hexColor(0xFF1E6BFF, 1), c);
    EXPECT_EQ(Color::nvHex(0xAB0B0B0C), Color::nvHex(0x0B0B0C));
    const QColor onyx = hexColor(0x0B0B0C, 1);
    EXPECT_EQ(onyx.red(), 11);
    EXPECT_EQ(onyx.blue(), 12);
    // QColor keeps its channels as whole numbers, so 0.45 does not come back exactly and is
    // compared with a tolerance.
    EXPECT_NEAR(hexColor(0x080A1E, 0.45).alphaF(), 0.45, 1e-3);
    EXPECT_EQ(QuobiTokens::Fixed::scrim.resolve(Scheme::light), hexColor(0x080A1E, 0.45));
}

TEST(ColorTest, MascotAdaptiveColourTakesDarkForBothDarkAppearances)
{
    const Color glow = QuobiColors::trapped.glow;
    for (Scheme s : {Scheme::dark, Scheme::darkContrast})
        EXPECT_EQ(glow.value(s), (HexColor{0x9B6BFF, 0.35}));
    // On the light side the glow is fully clear, so only the opacity is compared and the colour
    // beneath it does not matter.
    for (Scheme s : {Scheme::light, Scheme::lightContrast})
        EXPECT_EQ(glow.resolve(s).alpha(), 0);

    EXPECT_EQ(QuobiColors::free.appBg.value(Scheme::dark).rgb(), 0x0F1430u);
    EXPECT_EQ(QuobiColors::free.appBg.value(Scheme::light).rgb(), 0xF4F8FFu);
    EXPECT_TRUE(QuobiColors::free.accent.isConstant());
    // A fixed set gives its own value whatever scheme is asked for, while the adaptive set below
    // changes from white to the dark ink with the scheme.
    EXPECT_EQ(QuobiColors::fixed(QuobiWorld::trapped, QuobiMode::dark).onAccent.value(Scheme::dark).rgb(),
              0x0A0B1Cu);
    EXPECT_EQ(QuobiColors::trapped.onAccent.value(Scheme::light).rgb(), 0xFFFFFFu);
    EXPECT_EQ(QuobiColors::trapped.onAccent.value(Scheme::dark).rgb(), 0x0A0B1Cu);
}

TEST(ColorTest, AdaptiveSetsPairTheFixedSetsFieldByField)
{
    // The sets are held by reference, so the comparisons run on the shared tables themselves and
    // not on copies.
    struct Case {
        QuobiWorld world;
        const QuobiColors& light;
        const QuobiColors& dark;
    };
    for (const Case& c : {Case{QuobiWorld::free, QuobiColors::freeLight, QuobiColors::freeDark},
                          Case{QuobiWorld::trapped, QuobiColors::trappedLight, QuobiColors::trappedDark}}) {
        const QuobiColors set = QuobiColors::following(c.world);
        EXPECT_EQ(set.world, c.world);
        EXPECT_EQ(c.light.world, c.world);
        EXPECT_EQ(c.dark.world, c.world);
        EXPECT_EQ(QuobiColors::fixed(c.world, QuobiMode::light), c.light);
        EXPECT_EQ(QuobiColors::fixed(c.world, QuobiMode::dark), c.dark);
        // The table holds a name and a pointer to member for each colour, so one loop can read the
        // same field from all three sets. A colour is covered here once it is listed in that
        // table.
        for (const auto& [name, field] : QuobiColors::fields) {
            EXPECT_TRUE((c.light.*field).isConstant()) << name;
            EXPECT_EQ((set.*field).value(Scheme::light), (c.light.*field).value(Scheme::light)) << name;
            EXPECT_EQ((set.*field).value(Scheme::dark), (c.dark.*field).value(Scheme::dark)) << name;
        }
    }
    // The inks for bad news and for gold do not depend on the world, so both worlds must hold the
    // same values.
    EXPECT_EQ(QuobiColors::freeLight.badInk, QuobiColors::trappedLight.badInk);
    EXPECT_EQ(QuobiColors::freeDark.goldInk, QuobiColors::trappedDark.goldInk);
}

TEST(ColorTest, RawValuesAreExact)
{
    EXPECT_EQ(quobiWorldFromRaw(QStringLiteral("trapped")), QuobiWorld::trapped);
    // The match is exact: a capital letter or an empty string gives no value, not a default.
    EXPECT_EQ(quobiWorldFromRaw(QStringLiteral("Free")), std::nullopt);
    EXPECT_EQ(quobiModeFromRaw(QStringLiteral("dark")), QuobiMode::dark);
    EXPECT_EQ(quobiModeFromRaw(QStringLiteral("")), std::nullopt);
    EXPECT_EQ(rawValue(QuobiWorld::free), QStringLiteral("free"));
    EXPECT_EQ(rawValue(QuobiMode::light), QStringLiteral("light"));
}

// Role colours follow the appearance, and the system's increase-contrast
// setting forces the increased-contrast value whatever the appearance says.
TEST(ColorTest, RolesFollowAppearanceAndSystemContrast)
{
    // The expected inks are read from the mascot's sets and not written out, so the table below
    // tests which ink a role picks and not the numbers themselves.
    const HexColor lightInk = QuobiColors::freeLight.ink.value(Scheme::light);
    const HexColor darkInk = QuobiColors::freeDark.ink.value(Scheme::dark);
    const HexColor lightInk2 = QuobiColors::freeLight.ink2.value(Scheme::light);
    const HexColor darkLine = QuobiColors::freeDark.line.value(Scheme::dark);

    struct Case {
        Color role;
        Scheme scheme;
        bool systemContrast;
        HexColor expected;
    };
    // Either way of asking for contrast is enough: text2 in light is ink2, and becomes ink with
    // the system flag or with the lightContrast scheme. The canvas, money, button text and focus
    // rows show roles that keep their colour.
    const Case cases[] = {
        {NV::Role::text2, Scheme::light, false, lightInk2},
        {NV::Role::text2, Scheme::light, true, lightInk},
        {NV::Role::text2, Scheme::lightContrast, false, lightInk},
        {NV::Role::text3, Scheme::dark, true, darkInk},
        {NV::Role::hairline, Scheme::lightContrast, false, lightInk},
        {NV::Role::hairline, Scheme::dark, false, darkLine},
        {NV::Role::control, Scheme::darkContrast, false, darkInk},
        {NV::Role::canvas, Scheme::lightContrast, true, {0xF4F8FF}},
        {NV::Role::canvas, Scheme::light, false, {0xF4F8FF}},
        {NV::Role::money, Scheme::dark, true, {0xB98600}},
        {NV::Role::buttonText, Scheme::darkContrast, true, {0xFFFFFF}},
        {NV::Role::focus, Scheme::light, true, {0x1E6BFF}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.role.pick(c.scheme, c.systemContrast), c.expected)
            << schemeName(c.scheme) << " system contrast " << c.systemContrast;

    // The theme's own value does not move with the system setting.
    EXPECT_EQ(NV::Theme::text2.pick(Scheme::light, true).rgb(), 0x4A463Fu);
    // The other direction: the scheme alone raises the contrast of a theme colour even though the
    // system flag is off.
    EXPECT_EQ(NV::Theme::hairline.pick(Scheme::lightContrast, false).rgb(), 0xADA79Bu);

    // resolve() reads the cached flag each time it is called.
    NVAccessibility::systemIncreaseContrastCached = true;
    // The same colour is resolved twice with only the flag changed between, so a result remembered
    // from the first call would fail the second check.
    EXPECT_EQ(NV::Role::text2.resolve(Scheme::light), lightInk.toQColor());
    NVAccessibility::systemIncreaseContrastCached = false;
    EXPECT_EQ(NV::Role::text2.resolve(Scheme::light), lightInk2.toQColor());
}

} // namespace
} // namespace nv
