/*
 * Fills a palette from one fixed colour set and lets its fields be reached by position as well as
 * by name. The `fields` table pairs each field's name with its member pointer, and operator[] uses
 * a role key as an index into that table, so the table's order is part of the lookup.
 */
#include "gui/kit/NVPalette.h"

#include "gui/design/QuobiColors.h"
#include "gui/design/QuobiTokens.h"

namespace nv {

#define NV_PALETTE_FIELD(name) FieldEntry{#name, &NVPalette::name}
// The first sixteen entries, canvas to scrim, must stay in the order of the role keys: swapping
// two still compiles but gives each role the other's colour.
const std::array<NVPalette::FieldEntry, 23> NVPalette::fields{{
    NV_PALETTE_FIELD(canvas),   NV_PALETTE_FIELD(surface),    NV_PALETTE_FIELD(raised),
    NV_PALETTE_FIELD(hairline), NV_PALETTE_FIELD(control),    NV_PALETTE_FIELD(text),
    NV_PALETTE_FIELD(text2),    NV_PALETTE_FIELD(text3),      NV_PALETTE_FIELD(time),
    NV_PALETTE_FIELD(money),    NV_PALETTE_FIELD(moneyHi),    NV_PALETTE_FIELD(moneyLine),
    NV_PALETTE_FIELD(focus),    NV_PALETTE_FIELD(buttonBg),   NV_PALETTE_FIELD(buttonText),
    NV_PALETTE_FIELD(scrim),    NV_PALETTE_FIELD(accent),     NV_PALETTE_FIELD(accentDeep),
    NV_PALETTE_FIELD(accentInk), NV_PALETTE_FIELD(soft),      NV_PALETTE_FIELD(pink),
    NV_PALETTE_FIELD(okInk),    NV_PALETTE_FIELD(badInk),
}};
#undef NV_PALETTE_FIELD

NVPalette NVPalette::quobi(bool increasedContrast)
{
    // Always the free world's set, also on screens that show the trapped world.
    const QuobiColors& c = QuobiColors::free;
    // `quiet` serves hairline and control, `soft` serves text2 and text3; with increased contrast
    // all four equal the text colour.
    const Color& quiet = increasedContrast ? c.ink : c.line;
    const Color& soft = increasedContrast ? c.ink : c.ink2;
    return NVPalette{
        .canvas = c.appBg,
        .surface = c.surface,
        .raised = c.surface2,
        .hairline = quiet,
        .control = quiet,
        .text = c.ink,
        .text2 = soft,
        .text3 = soft,
        .time = c.ink,
        .money = c.goldInk,
        .moneyHi = QuobiTokens::Palette::gold,
        .moneyLine = c.goldInk,
        .focus = c.accent,
        .buttonBg = c.accent,
        .buttonText = c.onAccent,
        .scrim = QuobiTokens::Fixed::scrim,
        .accent = c.accent,
        .accentDeep = c.accentDeep,
        .accentInk = c.accentInk,
        .soft = c.softBlue,
        .pink = c.softPink,
        .okInk = c.okInk,
        .badInk = c.badInk,
    };
}

// Key value 0 gives canvas and 15 gives scrim; the index is not range-checked, so a key must stay
// below the table's size.
const Color& NVPalette::operator[](NVRoleKey role) const
{
    // The role keys name the first sixteen fields, in order.
    return this->*fields[static_cast<std::size_t>(role)].field;
}

} // namespace nv
