/*
 * Checks the two ways a product text style becomes a drawable font setting. quobiStyle translates
 * it to a mascot style, which NVTypeModifier then scales by text size and sets in the faces of a
 * script; nvTextSetting keeps the product's own face and metrics. One test follows the first path
 * through real widgets, where the root supplies the script from the chosen languages. The last
 * test covers the list of text sizes offered to the user and their labels.
 */
#include "core/l10n/L10nFixture.h"
#include "gui/design/DynamicTypeSize.h"
#include "gui/design/NVEnvironment.h"
#include "gui/design/NVRootModifier.h"
#include "gui/design/NVTypeExtra.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

using namespace nv;
namespace P = NV::Typography;
namespace Q = QuobiTokens::Typography;

// Several product styles may share one mascot style: the four largest numerals all become
// numberXl. Where sizes differ, the target is resized, as with body at 15.
TEST(NVTypeModifierTest, ProductStylesMapOntoMascotStyles)
{
    struct Case {
        const char* name;
        NVTextStyle product;
        QuobiTextStyle mascot;
    } cases[] = {
        {"numeralHero", P::numeralHero, Q::numberXl},
        {"numeralXl", P::numeralXl, Q::numberXl},
        {"numeralL", P::numeralL, Q::numberXl},
        {"numeralM", P::numeralM, Q::numberXl},
        {"numeralS", P::numeralS, Q::numberLg},
        {"displayXl", P::displayXl, Q::titleHero.withSize(42)},
        {"displayL", P::displayL, Q::titleHero},
        {"displayM", P::displayM, Q::title},
        {"title", P::title, Q::sheetTitle},
        {"titleS", P::titleS, Q::section},
        {"headline", P::headline, Q::noteTitle},
        {"body", P::body, Q::body.withSize(15)},
        {"bodyDesktop", P::bodyDesktop, Q::body.withSize(15)},
        {"callout", P::callout, Q::small.withSize(13)},
        {"label", P::label, Q::label},
        {"eyebrow", P::eyebrow, Q::label},
        {"button", P::button, Q::row},
        {"buttonDesktop", P::buttonDesktop, Q::row},
        {"figure", P::figure, Q::row.withTabular()},
        {"figureL", P::figureL, Q::numberMd},
        {"ref", P::ref, Q::small.withSize(14).withTabular()},
        {"sectorName", NV::TypeExtra::sectorName, Q::subtitle},
        {"unit", NV::TypeExtra::unit, Q::row.withTabular()},
        {"scale", NV::TypeExtra::scale, Q::small.withSize(14).withTabular()},
        {"strong", NV::TypeExtra::strong, Q::row},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quobiStyle(c.product), c.mascot) << c.name;
    // The table has 25 rows, the extras included. A style added to either list without a row here
    // breaks the equality.
    EXPECT_EQ(std::size(P::all), std::size(cases) - std::size(NV::TypeExtra::all));
}

TEST(NVTypeModifierTest, StrengthComesFromWeightOrFaceName)
{
    NVTextStyle s = P::body; // 15 points, regular
    // The weight is left at regular, so the bold face name alone must turn body into the stronger
    // row style.
    s.face = QLatin1String("Inter-Bold");
    EXPECT_EQ(quobiStyle(s), Q::row);
    s.face = QLatin1String("Inter-Medium");
    // Even a light weight of 300 does not cancel the strength implied by "Medium" in the face
    // name.
    s.weight = 300;
    EXPECT_EQ(quobiStyle(s), Q::row);
    s = P::title;
    // 48 is the inclusive limit for the 42-point hero title; 47.9 still gets the hero title at its
    // usual size.
    s.size = 48;
    EXPECT_EQ(quobiStyle(s), Q::titleHero.withSize(42));
    s.size = 47.9;
    EXPECT_EQ(quobiStyle(s), Q::titleHero);
}

TEST(NVTypeModifierTest, DrawsTheMappedStyleAtTheTextSize)
{
    const NVTypeModifier body{P::body};
    const TypeSetting large = body.setting(DynamicTypeSize::large, QuobiScript::latn);
    EXPECT_EQ(large.face, "Nunito-Regular");
    EXPECT_EQ(large.size, 15);
    // Latin body text takes 0.25 of its size as line spacing: 0.25 * 15 = 3.75.
    EXPECT_NEAR(large.lineSpacing, 0.25 * 15, 1e-9);
    const TypeSetting hindi = body.setting(DynamicTypeSize::xxLarge, QuobiScript::deva);
    EXPECT_EQ(hindi.face, "Hind-Regular");
    // The size scales first, 15 * 1.24 = 18.6, and the spacing follows the scaled size: 0.4 * 18.6
    // = 7.44.
    EXPECT_NEAR(hindi.size, 15 * 1.24, 1e-9);
    EXPECT_NEAR(hindi.lineSpacing, 0.4 * 15 * 1.24, 1e-9);
    const TypeSetting eyebrow = NVTypeModifier{P::eyebrow}.setting(DynamicTypeSize::large, QuobiScript::latn);
    EXPECT_EQ(eyebrow.face, "Nunito-Bold");
    // The mapped label style decides the size, so the eyebrow is drawn at 12 here although its own
    // rendering below is 11.
    EXPECT_EQ(eyebrow.size, 12);
}

// Product text is set in the interface language's letters, not in those of
// the language chosen beside it nor of the mascot's.
TEST(NVTypeModifierTest, ProductTextTakesTheInterfaceLanguagesScript)
{
    test::L10nFixture l10n;
    l10n.threeLanguagesApart();
    QWidget window;
    // The first label is bound with nvType and the second is left plain, so both routes to a font
    // are checked for the script.
    auto* label = new QLabel(QStringLiteral("नमस्ते"), &window);
    auto* plain = new QLabel(QStringLiteral("नमस्ते"), &window);
    nvType(label, P::body);
    nvRoot(&window);
    const NVEnvironment env = NVEnvironment::of(label);
    // Three different scripts at once, so taking the wrong one of them shows up as a wrong value.
    EXPECT_EQ(env.script, QuobiScript::jpan);
    EXPECT_EQ(env.interfaceScript, QuobiScript::deva);
    EXPECT_EQ(env.mascotScript, QuobiScript::latn);
    const auto family = [](const NVTextStyle& style, QuobiScript script) {
        return NVTypeModifier{style}.setting(DynamicTypeSize::large, script).font().family();
    };
    // If both scripts shared a family, the checks below could not tell the interface script from
    // the other one.
    ASSERT_NE(family(P::body, QuobiScript::deva), family(P::body, QuobiScript::jpan));
    EXPECT_EQ(label->font().family(), family(P::body, QuobiScript::deva));
    EXPECT_EQ(plain->font().family(), family(P::bodyDesktop, QuobiScript::deva)) << "the window's own text";

    // Back to English, everything follows at once.
    test::L10nFixture::choose("en");
    // nvRoot and nvType are not called again; the existing binding has to react to the language
    // change by itself.
    EXPECT_EQ(label->font().family(), family(P::body, QuobiScript::latn));
}

TEST(NVTypeModifierTest, ProductOwnRenderingKeepsItsFacesAndCap)
{
    struct Case {
        // Tracking and line spacing are in points, already multiplied by the size: body's 4.5 is
        // 0.3 * 15.
        NVTextStyle style;
        double size, tracking, lineSpacing;
    } cases[] = {
        {P::numeralHero, 120, -2.4, 0},
        {P::body, 15, 0, 4.5},
        {P::callout, 13, 0, 3.25},
        {P::eyebrow, 11, 1.54, 1.1},
    };
    for (const Case& c : cases) {
        const TypeSetting t = nvTextSetting(c.style);
        EXPECT_EQ(t.face, QString(c.style.face));
        EXPECT_NEAR(t.size, c.size, 1e-9);
        EXPECT_NEAR(t.letterSpacing, c.tracking, 1e-9);
        EXPECT_NEAR(t.lineSpacing, c.lineSpacing, 1e-9);
    }
    // A cap below 1 shrinks the size, tracking and line spacing alike.
    NVTextStyle capped = P::body;
    // The cap applies even at the default scale of 1: 15 * 0.5 = 7.5, tracking 0.1 * 7.5 = 0.75,
    // and spacing 4.5 * 0.5 = 2.25.
    capped.maxScale = 0.5;
    capped.trackingEm = 0.1;
    const TypeSetting t = nvTextSetting(capped);
    EXPECT_EQ(t.size, 7.5);
    EXPECT_NEAR(t.letterSpacing, 0.75, 1e-9);
    EXPECT_NEAR(t.lineSpacing, 2.25, 1e-9);
}

TEST(DynamicTypeSizeTest, ChoicesAndLabels)
{
    // An ASSERT, so that a list of the wrong length stops the test before it is indexed.
    ASSERT_EQ(nvChoices().size(), 11);
    EXPECT_EQ(nvChoices().at(kDefaultTextSizeIndex), DynamicTypeSize::large);
    EXPECT_FALSE(nvChoices().contains(DynamicTypeSize::xSmall));
    EXPECT_EQ(nvLabel(DynamicTypeSize::large), QString::fromUtf8("Default \u00B7 100 %"));
    // Extra small is not among the choices but can still be the current size, so it needs a label
    // too.
    EXPECT_EQ(nvLabel(DynamicTypeSize::xSmall), "82 %");
    EXPECT_EQ(nvLabel(DynamicTypeSize::xLarge), "112 %");
    EXPECT_EQ(nvLabel(DynamicTypeSize::accessibility1), "165 %");
    EXPECT_EQ(nvLabel(DynamicTypeSize::accessibility5), "310 %");
}
