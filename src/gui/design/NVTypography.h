// The product's families, faces and type scale. Views draw these styles
// through the type layer, which maps each onto the skin's own faces.
#pragma once

#include "gui/design/Color.h"
#include "gui/design/NVTextStyle.h"

namespace nv::NV {

namespace FontFamily {
// quobiStyle looks for "Serif" in the family, with this capital, to choose between its serif and
// sans branches. Renaming the family can therefore change the look of every numeral, display and
// title style below.
inline constexpr QLatin1String serif{"Noto Serif Display"};
inline constexpr QLatin1String sans{"Inter"};
// Without "Serif" in its name, this family is mapped like the sans one: ref, at 12 points with
// tabular digits and weight 400, is drawn as the small style at 14.
inline constexpr QLatin1String mono{"IBM Plex Mono"};
// Kept by hand: a family added above appears here only if it is entered too.
inline constexpr Token<QLatin1String> all[] = {{"serif", serif}, {"sans", sans}, {"mono", mono}};
} // namespace FontFamily

// PostScript names. The medium mono face really is "IBMPlexMono-Medm", not
// the "IBMPlexMono-Medium" of its file name; the regular one has no suffix.
namespace FontFace {
// The "Semi" here belongs to the width. quobiStyle tests for "SemiBold", so the serif faces do not
// count as strong by name.
inline constexpr QLatin1String serifLight{"NotoSerifDisplay-SemiCondensedLight"};
inline constexpr QLatin1String serifRegular{"NotoSerifDisplay-SemiCondensed"};
inline constexpr QLatin1String serifLightItalic{"NotoSerifDisplay-SemiCondensedLightItalic"};
inline constexpr QLatin1String serifItalic{"NotoSerifDisplay-SemiCondensedItalic"};
inline constexpr QLatin1String sansRegular{"Inter-Regular"};
// "Medium" in the name makes a style strong for quobiStyle whatever its weight says. The figure
// style is strong on both counts, as its weight is 500.
inline constexpr QLatin1String sansMedium{"Inter-Medium"};
inline constexpr QLatin1String sansSemibold{"Inter-SemiBold"};
inline constexpr QLatin1String monoRegular{"IBMPlexMono"};
inline constexpr QLatin1String monoMedium{"IBMPlexMono-Medm"};
// Also kept by hand, unlike the style table at the end, which is generated from the rows.
inline constexpr Token<QLatin1String> all[] = {
    {"serifLight", serifLight},   {"serifRegular", serifRegular}, {"serifLightItalic", serifLightItalic},
    {"serifItalic", serifItalic}, {"sansRegular", sansRegular},   {"sansMedium", sansMedium},
    {"sansSemibold", sansSemibold}, {"monoRegular", monoRegular}, {"monoMedium", monoMedium},
};
} // namespace FontFace

// style: face, family, size, weight, line height, tracking (em), tabular,
// upper case, scales with, max scale.
#define NV_TYPOGRAPHY(X)                                                                                 \
    X(numeralHero, serifLight, serif, 120, 300, 0.9, -0.02, true, false, largeTitle, 1.0)                \
    X(numeralXl, serifLight, serif, 80, 300, 0.92, -0.015, true, false, largeTitle, 1.3)                 \
    X(numeralL, serifLight, serif, 56, 300, 0.95, -0.01, true, false, largeTitle, 1.3)                   \
    X(numeralM, serifLight, serif, 44, 300, 1.0, -0.01, true, false, title, 1.4)                         \
    X(numeralS, serifRegular, serif, 28, 400, 1.05, 0, true, false, title2, 1.6)                         \
    X(displayXl, serifLight, serif, 64, 300, 1.0, -0.02, false, false, largeTitle, 1.3)                  \
    X(displayL, serifLight, serif, 44, 300, 1.04, -0.015, false, false, largeTitle, 1.5)                 \
    X(displayM, serifRegular, serif, 32, 400, 1.08, -0.01, false, false, title, std::nullopt)            \
    X(title, serifRegular, serif, 24, 400, 1.15, 0, false, false, title2, std::nullopt)                  \
    X(titleS, serifRegular, serif, 20, 400, 1.2, 0, false, false, title3, std::nullopt)                  \
    X(headline, sansSemibold, sans, 17, 600, 1.35, -0.005, false, false, headline, std::nullopt)         \
    X(body, sansRegular, sans, 15, 400, 1.5, 0, false, false, body, std::nullopt)                        \
    X(bodyDesktop, sansRegular, sans, 14, 400, 1.5, 0, false, false, body, std::nullopt)                 \
    X(callout, sansRegular, sans, 13, 400, 1.45, 0, false, false, callout, std::nullopt)                 \
    X(label, sansSemibold, sans, 12, 600, 1.3, 0.02, false, false, footnote, std::nullopt)               \
    X(eyebrow, sansSemibold, sans, 11, 600, 1.3, 0.14, false, true, caption2, std::nullopt)              \
    X(button, sansSemibold, sans, 15, 600, 1.2, 0.005, false, false, body, std::nullopt)                 \
    X(buttonDesktop, sansSemibold, sans, 14, 600, 1.2, 0.005, false, false, body, std::nullopt)          \
    X(figure, sansMedium, sans, 15, 500, 1.3, 0, true, false, body, std::nullopt)                        \
    X(figureL, sansRegular, sans, 22, 400, 1.15, -0.01, true, false, title3, std::nullopt)               \
    X(ref, monoRegular, mono, 12, 400, 1.4, 0.02, true, false, caption, std::nullopt)

// Declares one constant per row. The bare words of a row are looked up in their own scopes: in the
// body row, sansRegular becomes FontFace::sansRegular and the second "body" becomes
// FontTextStyle::body. The values fill NVTextStyle by position, so its fields, the columns and
// this list must keep the same order. A swap of two columns of like type, such as tabular and
// upper case, would still compile.
#define NV_TEXT_STYLE(name, face, family, size, weight, line, track, tab, upper, rel, max)    \
    inline constexpr ::nv::NVTextStyle name{FontFace::face, FontFamily::family, size, weight,   \
                                            line, track, tab, upper,                            \
                                            ::nv::FontTextStyle::rel, max};
// Uses only the first column, once as text and once as the constant, and lets the variadic part
// swallow the rest. The trailing comma separates the entries of the table.
#define NV_TEXT_STYLE_ENTRY(name, ...) ::nv::Token<::nv::NVTextStyle>{#name, name},

namespace Typography {
// The same rows are expanded twice, first into the constants and then into the table that refers
// to them, so a new row shows up in both. A row's name does not decide how it is drawn: displayM,
// serif at 32, maps to the skin's title, while title, serif at 24, maps to sheetTitle. NVTypeExtra
// copies label, figure and headline and replaces only the size, so edits to those rows carry over
// to it.
NV_TYPOGRAPHY(NV_TEXT_STYLE)
inline constexpr Token<NVTextStyle> all[] = {NV_TYPOGRAPHY(NV_TEXT_STYLE_ENTRY)};
} // namespace Typography

} // namespace nv::NV
