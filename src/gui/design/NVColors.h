// The product's own colours: the named palette, the four appearance tables of
// the 21 colour roles with `NV::Theme` following the appearance, the twelve
// `NV::Role` colours views draw with (the mascot's free-world colours, which
// also follow the system's increase-contrast setting), the notice colours and
// the category colours of the protection display.
#pragma once

#include "gui/design/QuobiColors.h"
#include "gui/design/TokenMacros.h"

#include <array>

namespace nv::NV {

// Each entry is a name, a 0xRRGGBB value and an opacity. The role table below repeats these hex
// values instead of naming the entries: bullion is 0xCDAA68 and so is the dark money role, but
// changing one leaves the other as it was.
#define NV_PALETTE(X)                                                                          \
    X(onyx, 0x0B0B0C, 1) X(carbon, 0x141416, 1) X(graphite, 0x1D1D20, 1) X(seam, 0x2B2B2F, 1)  \
    X(steel, 0x6E6B65, 1) X(platinum, 0xEDEAE3, 1) X(silver, 0xB4B0A7, 1)                      \
    X(pewter, 0x928E85, 1) X(bullion, 0xCDAA68, 1) X(bullionHi, 0xEBD7A6, 1)                   \
    X(bullionDeep, 0x8F7444, 1) X(caution, 0xF6C453, 1) X(ink, 0x15120C, 1)                    \
    X(inkSoft, 0x4D3F1A, 1) X(inkPaper, 0xFFF8E6, 1) X(ivory, 0xF4F1EA, 1)                     \
    X(vellum, 0xFBFAF7, 1) X(linen, 0xEAE6DC, 1) X(paperSeam, 0xD9D4C8, 1)                     \
    X(paperSteel, 0x858076, 1) X(paperInk, 0x16150F, 1) X(paperGrey2, 0x4A463F, 1)             \
    X(paperGrey, 0x5F5B52, 1) X(paperGold, 0x735826, 1) X(hcSilver, 0xD3CFC6, 1)               \
    X(hcSteel, 0x9A968D, 1) X(hcSeam, 0x46464C, 1) X(hcBullion, 0xDDBF83, 1)                   \
    X(hcPaperGrey, 0x3A3731, 1) X(hcPaperSteel, 0x5F5B52, 1) X(hcPaperGold, 0x5C4519, 1)       \
    X(titaniumHi, 0x34343A, 1) X(titaniumLo, 0x121214, 1) X(white, 0xFFFFFF, 1)                \
    X(black, 0x000000, 1) X(hcPaperSeam, 0xADA79B, 1) X(bullionStruck, 0xB8955A, 1)
namespace Palette {
NV_COLOR_GROUP(NV_PALETTE)
}

// Role: dark, light, dark with increased contrast, light with increased
// contrast; each a hex value and its opacity.
#define NV_ROLES(X)                                                                            \
    X(canvas, 0x0B0B0C, 1, 0xF4F1EA, 1, 0x0B0B0C, 1, 0xF4F1EA, 1)                              \
    X(surface, 0x141416, 1, 0xFBFAF7, 1, 0x141416, 1, 0xFBFAF7, 1)                             \
    X(raised, 0x1D1D20, 1, 0xEAE6DC, 1, 0x1D1D20, 1, 0xEAE6DC, 1)                              \
    X(hairline, 0x2B2B2F, 1, 0xD9D4C8, 1, 0x46464C, 1, 0xADA79B, 1)                            \
    X(control, 0x6E6B65, 1, 0x858076, 1, 0x9A968D, 1, 0x5F5B52, 1)                             \
    X(text, 0xEDEAE3, 1, 0x16150F, 1, 0xEDEAE3, 1, 0x16150F, 1)                                \
    X(text2, 0xB4B0A7, 1, 0x4A463F, 1, 0xD3CFC6, 1, 0x3A3731, 1)                               \
    X(text3, 0x928E85, 1, 0x5F5B52, 1, 0xB4B0A7, 1, 0x4A463F, 1)                               \
    X(time, 0xEDEAE3, 1, 0x16150F, 1, 0xEDEAE3, 1, 0x16150F, 1)                                \
    X(money, 0xCDAA68, 1, 0x735826, 1, 0xDDBF83, 1, 0x5C4519, 1)                               \
    X(moneyHi, 0xEBD7A6, 1, 0x9C7B3E, 1, 0xEBD7A6, 1, 0x9C7B3E, 1)                             \
    X(moneyLine, 0x8F7444, 1, 0x8F7444, 1, 0xCDAA68, 1, 0x735826, 1)                           \
    X(hatch, 0xEDEAE3, 0.3, 0x16150F, 0.35, 0xEDEAE3, 0.55, 0x16150F, 0.6)                     \
    X(hatchFaint, 0xEDEAE3, 0.07, 0x16150F, 0.06, 0xEDEAE3, 0.07, 0x16150F, 0.06)              \
    X(meterGone, 0xEDEAE3, 0.16, 0x16150F, 0.2, 0xEDEAE3, 0.45, 0x16150F, 0.5)                 \
    X(focus, 0xEDEAE3, 1, 0x16150F, 1, 0xEDEAE3, 1, 0x16150F, 1)                               \
    X(buttonBg, 0xEDEAE3, 1, 0x16150F, 1, 0xEDEAE3, 1, 0x16150F, 1)                            \
    X(buttonText, 0x0B0B0C, 1, 0xF4F1EA, 1, 0x0B0B0C, 1, 0xF4F1EA, 1)                          \
    X(scrim, 0x0B0B0C, 0.72, 0x16150F, 0.4, 0x0B0B0C, 0.72, 0x16150F, 0.4)                     \
    X(cardHi, 0x34343A, 1, 0x34343A, 1, 0x34343A, 1, 0x34343A, 1)                              \
    X(cardLo, 0x121214, 1, 0x121214, 1, 0x121214, 1, 0x121214, 1)

// Each picker receives a whole row of NV_ROLES and keeps the name with one value and its opacity.
// For hatch, the dark picker keeps 0xEDEAE3 at 0.3, the light one 0x16150F at 0.35, the dark
// contrast one 0xEDEAE3 at 0.55 and the light contrast one 0x16150F at 0.6. The parameters must
// stay in the order of the rows, since a swapped pair would still compile and only show as a wrong
// colour.
#define NV_ROLE_PICK_DARK(n, d, da, l, la, dc, dca, lc, lca) NV_TOKEN_COLOR(n, d, da)
#define NV_ROLE_PICK_LIGHT(n, d, da, l, la, dc, dca, lc, lca) NV_TOKEN_COLOR(n, l, la)
#define NV_ROLE_PICK_DARK_CONTRAST(n, d, da, l, la, dc, dca, lc, lca) NV_TOKEN_COLOR(n, dc, dca)
#define NV_ROLE_PICK_LIGHT_CONTRAST(n, d, da, l, la, dc, dca, lc, lca) NV_TOKEN_COLOR(n, lc, lca)
// Hands over all four pairs in row order, dark first, so that a single constant carries them. The
// leading :: makes the names resolve the same way in whatever namespace the macro is expanded.
#define NV_ROLE_DYNAMIC(n, d, da, l, la, dc, dca, lc, lca)                                      \
    inline constexpr ::nv::Color n = ::nv::Color::nvDynamic(d, da, l, la, dc, dca, lc, lca);
// Pairs the role's name as a string with the constant of that name in the namespace where the
// macro is expanded, so the same line lists dark values in Dark and light ones in Light. The
// constants must be declared before it. The row's other eight arguments are dropped, and the comma
// after the last entry is allowed in a braced list.
#define NV_ROLE_ENTRY(n, ...) ::nv::Token<::nv::Color>{#n, n},

namespace Dark {
// All the role tables come from the same rows, so a position means the same role in each of them:
// index 0 is canvas and index 9 is money.
NV_ROLES(NV_ROLE_PICK_DARK)
inline constexpr Token<Color> all[] = {NV_ROLES(NV_ROLE_ENTRY)};
} // namespace Dark
namespace Light {
NV_ROLES(NV_ROLE_PICK_LIGHT)
inline constexpr Token<Color> all[] = {NV_ROLES(NV_ROLE_ENTRY)};
} // namespace Light
namespace DarkContrast {
// Only some roles differ from Dark: hairline goes from 0x2B2B2F to 0x46464C and meterGone from
// opacity 0.16 to 0.45, while canvas and text stay the same.
NV_ROLES(NV_ROLE_PICK_DARK_CONTRAST)
inline constexpr Token<Color> all[] = {NV_ROLES(NV_ROLE_ENTRY)};
} // namespace DarkContrast
namespace LightContrast {
// Compared with Light, hairline darkens from 0xD9D4C8 to 0xADA79B and meterGone rises from opacity
// 0.2 to 0.5.
NV_ROLES(NV_ROLE_PICK_LIGHT_CONTRAST)
inline constexpr Token<Color> all[] = {NV_ROLES(NV_ROLE_ENTRY)};
} // namespace LightContrast
// Each role as one colour that follows the appearance it is drawn in.
namespace Theme {
// Here money alone carries 0xCDAA68 for dark, 0x735826 for light, 0xDDBF83 for dark with contrast
// and 0x5C4519 for light with contrast.
NV_ROLES(NV_ROLE_DYNAMIC)
inline constexpr Token<Color> all[] = {NV_ROLES(NV_ROLE_ENTRY)};
} // namespace Theme

// The roles most views draw with: the mascot's free-world colours. Under
// increased contrast (the appearance's or the system setting's), hairlines,
// controls and secondary texts turn into full-strength ink.
namespace Role {
namespace detail {
// The pointer to member lets one argument pick the same field from both freeLight and freeDark.
// Each field is resolved for its own scheme before it is passed on. The light colour comes first
// here, the reverse of Color::nvDynamic, which takes dark first.
constexpr Color role(Color QuobiColors::*field)
{
    return Color::role((QuobiColors::freeLight.*field).value(Scheme::light),
                       (QuobiColors::freeDark.*field).value(Scheme::dark));
}
// Adds a second field for increased contrast, also resolved light first. With line and ink, a
// colour is the world's line normally and its ink under contrast.
constexpr Color role(Color QuobiColors::*field, Color QuobiColors::*contrastField)
{
    return Color::role((QuobiColors::freeLight.*field).value(Scheme::light),
                       (QuobiColors::freeDark.*field).value(Scheme::dark),
                       std::pair{(QuobiColors::freeLight.*contrastField).value(Scheme::light),
                                 (QuobiColors::freeDark.*contrastField).value(Scheme::dark)});
}
} // namespace detail

inline constexpr Color canvas = detail::role(&QuobiColors::appBg);
inline constexpr Color surface = detail::role(&QuobiColors::surface);
inline constexpr Color raised = detail::role(&QuobiColors::surface2);
// hairline and control are built from the same two fields, so they are equal; giving one its own
// look means giving it another field.
inline constexpr Color hairline = detail::role(&QuobiColors::line, &QuobiColors::ink);
inline constexpr Color control = detail::role(&QuobiColors::line, &QuobiColors::ink);
// Needs no contrast field because it is ink already. text2 and text3 share ink2 and both reach
// this same ink under contrast, so the three levels of text then look alike.
inline constexpr Color text = detail::role(&QuobiColors::ink);
inline constexpr Color text2 = detail::role(&QuobiColors::ink2, &QuobiColors::ink);
inline constexpr Color text3 = detail::role(&QuobiColors::ink2, &QuobiColors::ink);
// From here on the roles name no contrast field. focus and buttonBg both take accent, so a change
// to that field moves both.
inline constexpr Color money = detail::role(&QuobiColors::goldInk);
inline constexpr Color focus = detail::role(&QuobiColors::accent);
inline constexpr Color buttonBg = detail::role(&QuobiColors::accent);
inline constexpr Color buttonText = detail::role(&QuobiColors::onAccent);

// Written by hand, unlike the tables made from NV_ROLES, so a role added above has to be added
// here as well. The names are a subset of the Theme roles: time, moneyHi, moneyLine, hatch,
// hatchFaint, meterGone, scrim, cardHi and cardLo have no counterpart.
inline constexpr Token<Color> all[] = {
    {"canvas", canvas}, {"surface", surface}, {"raised", raised},   {"hairline", hairline},
    {"control", control}, {"text", text},     {"text2", text2},     {"text3", text3},
    {"money", money},   {"focus", focus},     {"buttonBg", buttonBg}, {"buttonText", buttonText},
};
} // namespace Role

// The yellow notice sheet; the same in every appearance.
#define NV_NOTICE(X)                                                                           \
    X(surface, 0xF6C453, 1) X(text, 0x15120C, 1) X(text2, 0x4D3F1A, 1) X(rule, 0x15120C, 1)    \
    X(safeBg, 0x15120C, 1) X(safeText, 0xFFF8E6, 1) X(lockedBorder, 0x15120C, 1)               \
    X(focus, 0x15120C, 1) X(perforation, 0x15120C, 0.08)
namespace Notice {
// text, rule, safeBg, lockedBorder and focus are all the ink 0x15120C, and perforation is that ink
// at opacity 0.08.
NV_COLOR_GROUP(NV_NOTICE)
}

// The colours of one category style: its hue, its chip and a six-step ramp
// whose last step is the hue. Light values also serve increased-contrast
// light, dark values increased-contrast dark.
struct NVCategoryColors {
    Color hue;
    Color chip;
    // Index 0 is the greyest step and index 5 equals the hue. The values below keep this by
    // repeating the hue's hex; no code enforces it.
    std::array<Color, 6> ramp;

    constexpr bool operator==(const NVCategoryColors&) const = default;
};

namespace CategoryColors {
namespace detail {
constexpr Color pair(quint32 light, quint32 dark)
{
    // The arguments arrive light first, while nvDynamic wants dark first, hence the swap. Each
    // value is passed twice, for the plain and the contrast look, and always opaque.
    return Color::nvDynamic(dark, 1, light, 1, dark, 1, light, 1);
}
// Light comes before dark in each pair of arguments. All of them are plain numbers, so a swapped
// pair compiles without complaint.
constexpr NVCategoryColors make(quint32 hueLight, quint32 hueDark, quint32 chipLight, quint32 chipDark,
                                std::array<quint32, 6> rampLight, std::array<quint32, 6> rampDark)
{
    // The empty braces give the ramp default colours, which the loop then replaces one by one.
    NVCategoryColors c{pair(hueLight, hueDark), pair(chipLight, chipDark), {}};
    // Joins the two ramps step by step: for ytIg, step 0 becomes 0x8B776F light with 0x7F6F69
    // dark, and step 5 becomes 0xA03E46 with 0xDF7E82, the hue again.
    for (size_t i = 0; i < 6; ++i)
        c.ramp[i] = pair(rampLight[i], rampDark[i]);
    return c;
}
} // namespace detail

// A new hue also needs new last values in both ramps, and usually new middle steps: in the light
// ramp here green falls evenly from 0x77 to 0x3E while red climbs from 0x8B to 0xA0.
inline constexpr NVCategoryColors ytIg = detail::make(
    0xA03E46, 0xDF7E82, 0xFEE2E1, 0x472022,
    {0x8B776F, 0x916D66, 0x96635E, 0x9A5756, 0x9D4B4E, 0xA03E46},
    {0x7F6F69, 0x93726E, 0xA67673, 0xB97978, 0xCC7C7D, 0xDF7E82});
inline constexpr NVCategoryColors shorts = detail::make(
    0x88458A, 0xC583C6, 0xF6E2F6, 0x3D223E,
    {0x86787A, 0x876F7E, 0x886581, 0x885B84, 0x885087, 0x88458A},
    {0x7B6F73, 0x8A7484, 0x987894, 0xA77CA4, 0xB680B5, 0xC583C6});
inline constexpr NVCategoryColors adult = detail::make(
    0x4A5BAC, 0x8499E9, 0xE2E9FE, 0x232B4C,
    {0x7C7B80, 0x71768A, 0x677093, 0x5D6A9C, 0x5363A4, 0x4A5BAC},
    {0x717279, 0x757A8F, 0x7982A5, 0x7C8ABB, 0x8092D2, 0x8499E9});
inline constexpr NVCategoryColors social = detail::make(
    0x0B67A9, 0x5DA4E5, 0xD9ECFE, 0x12304A,
    {0x777D7F, 0x677A88, 0x577691, 0x447199, 0x2F6DA1, 0x0B67A9},
    {0x6D7478, 0x6C7E8D, 0x6A88A3, 0x6691B9, 0x629BCF, 0x5DA4E5});
inline constexpr NVCategoryColors movies = detail::make(
    0x6D50A3, 0xA88DDF, 0xECE5FF, 0x322748,
    {0x817A7E, 0x7C7286, 0x786A8E, 0x746296, 0x705A9C, 0x6D50A3},
    {0x767177, 0x80778C, 0x897DA0, 0x9382B5, 0x9E88CA, 0xA88DDF});
inline constexpr NVCategoryColors shopping = detail::make(
    0x993E68, 0xD87EA3, 0xFEE0EB, 0x452030,
    {0x8A7774, 0x8E6D72, 0x92626F, 0x95576D, 0x974B6A, 0x993E68},
    {0x7E6E6E, 0x907278, 0xA27683, 0xB4798D, 0xC67B98, 0xD87EA3});
inline constexpr NVCategoryColors gaming = detail::make(
    0x047743, 0x59B47D, 0xD8F1DF, 0x0F3620,
    {0x787F6E, 0x697E66, 0x597D5D, 0x467B55, 0x30794C, 0x047743},
    {0x6D7669, 0x6C826D, 0x698F71, 0x669B75, 0x60A779, 0x59B47D});
inline constexpr NVCategoryColors betting = detail::make(
    0x9D4613, 0xDB855C, 0xFFE3D6, 0x462312,
    {0x8A7869, 0x8F6F5B, 0x94664C, 0x975C3C, 0x9A522B, 0x9D4613},
    {0x7F6F65, 0x917464, 0xA47963, 0xB67D61, 0xC8815F, 0xDB855C});
inline constexpr NVCategoryColors news = detail::make(
    0x017176, 0x14B4BB, 0xD0F1F3, 0x023538,
    {0x787E76, 0x687C76, 0x587976, 0x457776, 0x2E7476, 0x017176},
    {0x6A7671, 0x648280, 0x5B8F8E, 0x4F9B9D, 0x3CA8AC, 0x14B4BB});

// The keys are the constants' names, not the style ids: "ytIg" here is "yt-ig" for
// Category::byId(). The order is that of Category::fixed() followed by Category::sliders().
inline constexpr Token<NVCategoryColors> all[] = {
    {"ytIg", ytIg},     {"shorts", shorts},     {"adult", adult},   {"social", social},
    {"movies", movies}, {"shopping", shopping}, {"gaming", gaming}, {"betting", betting},
    {"news", news},
};
} // namespace CategoryColors

} // namespace nv::NV
