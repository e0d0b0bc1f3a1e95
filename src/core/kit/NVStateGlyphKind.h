// The states a short line of text can be marked with: open, shut, a door,
// paid time, waiting, done, locked or a warning. Toasts carry one; the view
// layer draws it as a small bold glyph.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace nv {

enum class NVStateGlyphKind { open, closed, door, paid, pending, check, lock, warning };

inline constexpr std::array<NVStateGlyphKind, 8> kAllStateGlyphKinds{
    NVStateGlyphKind::open,    NVStateGlyphKind::closed, NVStateGlyphKind::door, NVStateGlyphKind::paid,
    NVStateGlyphKind::pending, NVStateGlyphKind::check,  NVStateGlyphKind::lock, NVStateGlyphKind::warning,
};

// The case name ("open", "closed", ...).
QString rawValue(NVStateGlyphKind kind);
// Only the exact case names give a kind.
std::optional<NVStateGlyphKind> stateGlyphKindFromRaw(const QString& raw);

} // namespace nv
