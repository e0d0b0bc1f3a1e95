// The product's colour roles painted in the mascot's colours: every screen
// asks for `surface`, `text`, `money` and the rest, and gets the free-world
// mascot colour behind that role. Only four roles change with increased
// contrast. The colours stay unresolved: each resolves to its light or dark
// value where it is drawn.
#pragma once

#include "gui/design/Color.h"
#include "gui/design/NVRoleKey.h"

#include <array>

namespace nv {

struct NVPalette {
    Color canvas, surface, raised, hairline, control, text, text2, text3, time, money, moneyHi, moneyLine,
        focus, buttonBg, buttonText, scrim, accent, accentDeep, accentInk, soft, pink, okInk, badInk;

    constexpr bool operator==(const NVPalette&) const = default;

    static NVPalette quobi(bool increasedContrast);

    // The colour of a role: the palette field of the same name.
    const Color& operator[](NVRoleKey role) const;

    struct FieldEntry {
        const char* name;
        Color NVPalette::*field;
    };
    static const std::array<FieldEntry, 23> fields;
};

} // namespace nv
