// The colours of one widget drawing, the same in the widget program and in
// the application's previews: the mascot's free-world colour set by the
// snapshot's appearance (or the desktop's scheme when it follows the system),
// with increased contrast folded in; or white tones only in the accented look.
#pragma once

#include "core/widgets/NVWidgetFamily.h"
#include "core/widgets/NVWidgetSnapshot.h"

#include <QColor>

#include <optional>

namespace nv {

struct NVWidgetPalette {
    QColor surface, text, text2, text3, time, money, moneyHi, hairline, control, hatch, meterGone, buttonBg,
        buttonText, accent, accentInk, track;
    bool accented = false;
    // Drawn on a dark ground (the accented look's white tones too): the widget's menus follow.
    bool dark = true;

    bool operator==(const NVWidgetPalette&) const = default;

    // No appearance (no snapshot) draws dark, whatever the scheme.
    static NVWidgetPalette resolve(std::optional<NVWidgetSnapshot::Appearance> appearance, bool schemeDark,
                                   bool increasedContrast, NVWidgetLook look);
};

} // namespace nv
