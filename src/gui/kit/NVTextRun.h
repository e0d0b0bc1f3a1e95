// One run of a text shown as one paragraph: its words and, when it differs
// from the text around it, its own style and colour. Runs join edge to edge.
#pragma once

#include "gui/design/Color.h"
#include "gui/design/NVTextStyle.h"
#include "gui/kit/NVPalette.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace nv {

// A colour: a fixed token, or a field of the skin palette looked up where it
// is drawn (so it follows the appearance and the contrast).
using NVInk = std::variant<Color, Color NVPalette::*>;

struct NVTextRun {
    QString text;
    std::optional<NVTextStyle> style = std::nullopt; // drawn through the skin at the user's text size
    std::optional<NVInk> color = std::nullopt;

    bool operator==(const NVTextRun&) const = default;
};

using NVTextRuns = QList<NVTextRun>;

// The runs' words joined, as a screen reader reads them.
QString plainText(const NVTextRuns& runs);

} // namespace nv
