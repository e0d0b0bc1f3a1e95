// The mascot look's text styles: a role (display or body family), weight,
// size, line height, letter spacing, figures, case and the kind of line; the
// script then picks the face, the line height and whether letter spacing
// applies. QuobiTokens::Typography holds the 22 styles of the look.
#pragma once

#include "gui/design/DynamicTypeSize.h"
#include "gui/design/NVTextStyle.h"
#include "gui/design/QuobiScript.h"
#include "gui/design/TypeSetting.h"

#include <QFont>

#include <optional>

namespace nv {

enum class QuobiLineRole { title, text, control, fixed };

struct QuobiTextStyle {
    QuobiFontRole role = QuobiFontRole::body;
    int weight = 400;
    double size = 0;
    double lineHeight = 1.2;
    double trackingEm = 0;
    bool tabular = false;
    bool uppercase = false;
    QuobiLineRole lineRole = QuobiLineRole::text;
    FontTextStyle relativeTo = FontTextStyle::body;
    std::optional<double> maxScale;
    std::optional<double> minSize;

    constexpr bool operator==(const QuobiTextStyle&) const = default;

    // A copy with one field changed.
    constexpr QuobiTextStyle withSize(double s) const { QuobiTextStyle c = *this; c.size = s; return c; }
    constexpr QuobiTextStyle withTabular() const { QuobiTextStyle c = *this; c.tabular = true; return c; }

    // The script's line height for this style's kind of line, else its own.
    double lineHeightFor(QuobiScript script) const;
    // The letter spacing in em; 0 in scripts that take no tracking.
    double trackingEmFor(QuobiScript script) const;
    // The size with the style's cap: min(size, size x maxScale).
    double pointSize() const;
    QFont font(QuobiScript script) const;

    // The style drawn in a script at its own (capped) size.
    TypeSetting setting(QuobiScript script) const;

    // At a text size, in the current language's script: the size times the
    // text-size factor (capped by maxScale, not below minSize), with line and
    // letter spacing following that size.
    double macPointSize(DynamicTypeSize size) const;
    TypeSetting macSetting(DynamicTypeSize size, QuobiScript script) const;
    TypeSetting macSetting(DynamicTypeSize size) const;
    QFont macFont(DynamicTypeSize size) const;

private:
    TypeSetting settingAt(double pointSize, QuobiScript script) const;
};

namespace QuobiTokens::Typography {

// style: role, weight, size, line height, tracking (em), line role, scales
// with, tabular, upper case, max scale, min size.
#define NV_QUOBI_TYPOGRAPHY(X)                                                                            \
    X(titleHero, display, 700, 34, 1.1, -0.0088, title, largeTitle, false, false, std::nullopt, std::nullopt) \
    X(title, display, 700, 30, 1.1, -0.01, title, largeTitle, false, false, std::nullopt, std::nullopt)        \
    X(sheetTitle, display, 700, 22, 1.25, 0, title, title2, false, false, std::nullopt, std::nullopt)          \
    X(noticeTitle, display, 700, 22, 1.15, 0, title, title2, false, false, std::nullopt, std::nullopt)         \
    X(section, display, 700, 19, 1.2, 0, title, title3, false, false, std::nullopt, std::nullopt)              \
    X(storyText, display, 600, 21, 1.4, 0, title, title3, false, false, std::nullopt, std::nullopt)            \
    X(noteTitle, display, 600, 17, 1.3, 0, title, headline, false, false, std::nullopt, std::nullopt)          \
    X(numberXl, display, 700, 46, 1.0, -0.0217, fixed, largeTitle, true, false, 1.3, std::nullopt)              \
    X(numberLg, display, 700, 23, 1.1, 0, fixed, title2, true, false, 1.3, std::nullopt)                        \
    X(numberMd, display, 700, 19, 1.1, 0, fixed, title3, true, false, 1.3, std::nullopt)                        \
    X(price, display, 700, 17, 1.2, 0, fixed, headline, true, false, std::nullopt, std::nullopt)                \
    X(clock, display, 700, 44, 1.05, 0.0114, fixed, largeTitle, true, false, 1.3, 30.0)                         \
    X(button, body, 900, 16.5, 1.25, 0.01, control, body, false, false, std::nullopt, std::nullopt)             \
    X(buttonSm, body, 900, 14, 1.25, 0.01, control, subheadline, false, false, std::nullopt, std::nullopt)      \
    X(row, body, 700, 15, 1.4, 0, control, body, false, false, std::nullopt, std::nullopt)                      \
    X(doorTitle, body, 900, 15.5, 1.35, 0, control, body, false, false, std::nullopt, std::nullopt)             \
    X(body, body, 400, 16, 1.45, 0, text, body, false, false, std::nullopt, std::nullopt)                       \
    X(subtitle, body, 700, 14, 1.35, 0, text, subheadline, false, false, std::nullopt, std::nullopt)            \
    X(small, body, 400, 12.5, 1.45, 0, text, footnote, false, false, std::nullopt, std::nullopt)                \
    X(label, body, 800, 12, 1.35, 0, control, caption, false, false, std::nullopt, std::nullopt)                \
    X(tabLabel, body, 800, 11, 1.15, 0, control, caption2, false, false, std::nullopt, std::nullopt)            \
    X(caps, body, 900, 11.5, 1.2, 0.12, fixed, caption2, false, true, std::nullopt, std::nullopt)

#define NV_QUOBI_TEXT_STYLE(name, role, weight, size, line, track, lineRole, rel, tab, upper, max, min)        \
    inline constexpr ::nv::QuobiTextStyle name{::nv::QuobiFontRole::role, weight, size, line, track, tab,      \
                                               upper, ::nv::QuobiLineRole::lineRole,                           \
                                               ::nv::FontTextStyle::rel, max, min};
#define NV_QUOBI_TEXT_STYLE_ENTRY(name, ...) ::nv::Token<::nv::QuobiTextStyle>{#name, name},

NV_QUOBI_TYPOGRAPHY(NV_QUOBI_TEXT_STYLE)
inline constexpr Token<QuobiTextStyle> all[] = {NV_QUOBI_TYPOGRAPHY(NV_QUOBI_TEXT_STYLE_ENTRY)};

} // namespace QuobiTokens::Typography

} // namespace nv
