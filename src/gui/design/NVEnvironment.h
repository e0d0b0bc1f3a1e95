// What a window's root puts around its content: the text size, the scripts
// of the languages texts follow and the writing direction, dark or light, increased
// contrast and the language revision. Views read it for the window they are
// in, at the time they lay out or draw.
#pragma once

#include "gui/design/Color.h"
#include "gui/design/DynamicTypeSize.h"
#include "gui/design/QuobiScript.h"

#include <QtCore/qnamespace.h>

#include <optional>

class QWidget;

namespace nv {

struct NVEnvironment {
    DynamicTypeSize textSize = DynamicTypeSize::large;
    // The script of each language a text may follow: the chosen one (the
    // skin's own type and the writing direction), the interface's (the kit's
    // product text) and the mascot's (the scene pages).
    QuobiScript script = QuobiScript::latn;
    QuobiScript interfaceScript = QuobiScript::latn;
    QuobiScript mascotScript = QuobiScript::latn;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    bool dark = false;
    bool increasedContrast = false;
    qint64 quobiRevision = 0;
    // A root always hands its content both switches off, whatever is outside it.
    bool forceReduceMotion = false;
    bool forceIncreaseContrast = false;

    Scheme scheme() const { return schemeFor(dark, increasedContrast); }
    bool operator==(const NVEnvironment&) const = default;

    // The environment of the window a widget is in (a root's text-size
    // override included); a widget outside any root gets the stores' values.
    static NVEnvironment of(const QWidget* widget);
    // The stores' values, with an optional text size in place of the user's.
    static NVEnvironment current(std::optional<DynamicTypeSize> textSizeOverride = std::nullopt);

    // Whether the system's own look is dark, read from the application palette.
    static bool systemIsDark();
};

} // namespace nv
