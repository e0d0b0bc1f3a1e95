/*
 * Checks how a text style and a writing script together give a font face, a size, line spacing and
 * letter spacing. The script tests cover the codes, the choice of face and the table of rules; the
 * style tests then cover the results built on those rules. A style's setting() keeps the style's
 * own size, while macSetting() scales it by the system text size first and derives the spacing
 * from the scaled size.
 */
#include "gui/design/QuobiScript.h"
#include "gui/design/QuobiTextStyle.h"

#include <gtest/gtest.h>

#include <set>

using namespace nv;
namespace T = QuobiTokens::Typography;

// Parsing is strict about case and spaces. Callers that need some script in any event use
// quobiScriptOrLatin, which turns a refused code such as "Deva" into Latin.
TEST(QuobiScriptTest, CodesMatchExactlyAndUnknownOnesFallBackToLatin)
{
    for (QuobiScript s : kAllQuobiScripts)
        EXPECT_EQ(quobiScript(rawValue(s)), s);
    EXPECT_EQ(rawValue(QuobiScript::hant), QLatin1String("hant"));
    for (const char* code : {"Latn", "deva ", " deva", "", "zzzz"})
        EXPECT_EQ(quobiScript(code), std::nullopt) << code;
    EXPECT_EQ(quobiScriptOrLatin("Deva"), QuobiScript::latn);
    EXPECT_EQ(quobiScriptOrLatin("deva"), QuobiScript::deva);
}

TEST(QuobiScriptTest, FacesByRoleWeightAndScript)
{
    // Weights fall into bands whose lower bounds belong to the band: 599 is still regular, 600 to
    // 699 is semibold, and 700 upwards is bold. A weight below zero lands in the regular band. The
    // display face Fredoka appears for Latin alone; Cyrillic display text takes Nunito.
    struct Case {
        QuobiFontRole role;
        int weight;
        QuobiScript script;
        const char* face;
    } cases[] = {
        {QuobiFontRole::display, 599, QuobiScript::latn, "Fredoka-Regular"},
        {QuobiFontRole::display, 600, QuobiScript::latn, "Fredoka-SemiBold"},
        {QuobiFontRole::display, 699, QuobiScript::latn, "Fredoka-SemiBold"},
        {QuobiFontRole::display, 700, QuobiScript::latn, "Fredoka-Bold"},
        {QuobiFontRole::display, 900, QuobiScript::latn, "Fredoka-Bold"},
        {QuobiFontRole::body, -5, QuobiScript::latn, "Nunito-Regular"},
        {QuobiFontRole::display, 700, QuobiScript::cyrl, "Nunito-Bold"},
        {QuobiFontRole::display, 600, QuobiScript::deva, "Baloo2-SemiBold"},
        {QuobiFontRole::body, 400, QuobiScript::deva, "Hind-Regular"},
        {QuobiFontRole::body, 900, QuobiScript::beng, "Hind Siliguri"},
        {QuobiFontRole::display, 400, QuobiScript::jpan, "M PLUS Rounded 1c"},
        {QuobiFontRole::body, 700, QuobiScript::jpan, "M PLUS Rounded 1c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuobiTokens::fontFace(c.role, c.weight, c.script), QString(c.face)) << c.face;
}

TEST(QuobiScriptTest, RulesTable)
{
    // The flags are added up as 0 or 1, so these are counts of scripts. A new script or a changed
    // flag shows up in the totals below.
    int rtl = 0, tracking = 0, bundled = 0;
    for (QuobiScript s : kAllQuobiScripts) {
        const QuobiScriptRules& r = QuobiTokens::Scripts::rules(s);
        rtl += r.rtl;
        tracking += r.allowsTracking;
        bundled += r.bundled;
        EXPECT_EQ(r.bundled, !r.provisional);
        EXPECT_EQ(r.displayFallback.has_value(), s == QuobiScript::latn);
    }
    EXPECT_EQ(rtl, 1);
    EXPECT_TRUE(QuobiTokens::Scripts::rules(QuobiScript::arab).rtl);
    EXPECT_EQ(tracking, 2);
    EXPECT_EQ(bundled, 3);
    EXPECT_EQ(QuobiTokens::Scripts::rules(QuobiScript::arab).lineText, 2.1);
    EXPECT_EQ(QuobiTokens::Scripts::rules(QuobiScript::telu).lineText, 2.0);
    EXPECT_EQ(QuobiTokens::Scripts::rules(QuobiScript::deva).languages, QLatin1String("hi mr"));
    // The mascot faces are the twelve the registration tests for.
    std::set<QString> faces;
    // The set drops repeated values, so 12 means twelve different faces and not merely twelve
    // entries.
    for (const auto& f : QuobiTokens::FontFace::all)
        faces.insert(f.value);
    EXPECT_EQ(faces.size(), 12u);
}

TEST(QuobiTextStyleTest, TableIsCompleteAndBoldBandsShareAFace)
{
    EXPECT_EQ(std::size(T::all), 22u);
    std::set<std::string> names;
    for (const auto& s : T::all)
        EXPECT_TRUE(names.insert(s.name).second) << s.name;
    // These styles must share the bold Latin face, so a weight moved out of the bold band is
    // caught here.
    for (const auto& s : {T::label, T::tabLabel, T::button, T::buttonSm, T::doorTitle, T::caps})
        EXPECT_EQ(QuobiTokens::fontFace(s.role, s.weight, QuobiScript::latn), "Nunito-Bold");
    EXPECT_EQ(T::clock.minSize, 30.0);
    EXPECT_EQ(T::numberXl.maxScale, 1.3);
}

TEST(QuobiTextStyleTest, LineAndLetterSpacingByScript)
{
    // Spacing is a share of the size. Body is 16 points, so 4.0 is a quarter of it and the
    // Devanagari 6.4 is 0.4 of it. For caps, 0.12 of 11.5 gives 1.38. Scripts that do not allow
    // tracking get a letter spacing of 0 whatever the style asks for.
    struct Case {
        QuobiTextStyle style;
        QuobiScript script;
        double lineSpacing;
        double letterSpacing;
    } cases[] = {
        {T::body, QuobiScript::latn, 4.0, 0},
        {T::body, QuobiScript::deva, 6.4, 0},
        {T::titleHero, QuobiScript::latn, 0, -0.0088 * 34},
        {T::titleHero, QuobiScript::deva, 0.12 * 34, 0},
        {T::numberXl, QuobiScript::deva, 0, 0},
        {T::caps, QuobiScript::latn, 0, 1.38},
        {T::caps, QuobiScript::cyrl, 0, 1.38},
        {T::caps, QuobiScript::deva, 0, 0},
        {T::caps, QuobiScript::thai, 0, 0},
    };
    for (const Case& c : cases) {
        const TypeSetting t = c.style.setting(c.script);
        EXPECT_NEAR(t.lineSpacing, c.lineSpacing, 1e-9) << rawValue(c.script).data();
        EXPECT_NEAR(t.letterSpacing, c.letterSpacing, 1e-9) << rawValue(c.script).data();
    }
    // The tall Arabic text lines, 2.1 in the rules, do not apply to this number style, which keeps
    // a line height of 1.
    EXPECT_EQ(T::numberXl.lineHeightFor(QuobiScript::arab), 1.0);
    EXPECT_TRUE(T::caps.setting(QuobiScript::latn).uppercase);
    const TypeSetting bn = T::button.setting(QuobiScript::beng);
    EXPECT_EQ(bn.face, "Hind Siliguri");
    EXPECT_EQ(bn.size, 16.5);
}

TEST(QuobiTextStyleTest, OwnSizeIgnoresTheTextSizeButMacSizeFollowsIt)
{
    for (const auto& [style, size] : {std::pair{T::numberXl, 46.0}, {T::numberLg, 23.0}, {T::numberMd, 19.0},
                                      {T::clock, 44.0}})
        EXPECT_EQ(style.setting(QuobiScript::latn).size, size);

    // The factor is 0.82 at xSmall, 1.24 at xxLarge and 3.1 at accessibility5: body goes from 16
    // to 13.12 and to 49.6. numberXl stops at its maximum scale of 1.3, so 46 never passes 59.8.
    // The clock at xSmall gives 36.08, still above its minimum of 30.
    struct Case {
        QuobiTextStyle style;
        DynamicTypeSize textSize;
        double points;
    } cases[] = {
        {T::body, DynamicTypeSize::xSmall, 13.12},
        {T::body, DynamicTypeSize::large, 16},
        {T::body, DynamicTypeSize::accessibility5, 49.6},
        {T::numberXl, DynamicTypeSize::xSmall, 37.72},
        {T::numberXl, DynamicTypeSize::xxLarge, 57.04},
        {T::numberXl, DynamicTypeSize::xxxLarge, 59.8},
        {T::numberXl, DynamicTypeSize::accessibility5, 59.8},
        {T::clock, DynamicTypeSize::xSmall, 36.08},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.style.macPointSize(c.textSize), c.points, 1e-9);

    // Spacing grows with the scaled size.
    const TypeSetting big = T::body.macSetting(DynamicTypeSize::accessibility5, QuobiScript::latn);
    // The line spacing is 12.4 here against 4 at the normal size: the same quarter, taken from
    // 49.6 points.
    EXPECT_NEAR(big.lineSpacing, 0.25 * 49.6, 1e-9);
    const TypeSetting caps = T::caps.macSetting(DynamicTypeSize::xxLarge, QuobiScript::latn);
    EXPECT_NEAR(caps.letterSpacing, 0.12 * 11.5 * 1.24, 1e-9);
    // A minimum size binds when the scaled size would fall below it.
    EXPECT_EQ(T::body.withSize(10).macPointSize(DynamicTypeSize::large), 10);
    // Works on a copy, so the shared style keeps its own minimum for other tests.
    QuobiTextStyle floored = T::body;
    floored.minSize = 20;
    EXPECT_EQ(floored.macPointSize(DynamicTypeSize::small), 20);
}
