/*
 * Turns icon kinds into names and back, and picks the symbol a kind is drawn as. The names sit in
 * a table read by enum value, the reverse lookup tries each listed kind against it, and a kind
 * without a symbol counts as a line figure.
 */
#include "core/kit/NVIconKind.h"

namespace nv {

namespace {
// The order must follow the enum: `today` has the value 14, so its name must stand at index 14.
constexpr const char* kNames[] = {
    "youtube", "instagram", "verticals", "shorts",   "site",     "wallet",    "lock",
    "info",    "warning",   "check",     "chevron",  "plus",     "external",  "share",
    "today",   "progress",  "blocklist", "settings", "adjMore",  "adjLess",   "doorShut",
};
// Compares the counts only; two swapped names would still compile.
static_assert(std::size(kNames) == kAllIconKinds.size());
} // namespace

QString rawValue(NVIconKind kind) { return QString::fromLatin1(kNames[static_cast<int>(kind)]); }

std::optional<NVIconKind> iconKindFromRaw(const QString& raw)
{
    for (NVIconKind kind : kAllIconKinds)
        if (rawValue(kind) == raw)
            return kind;
    return std::nullopt;
}

QString symbolOf(NVIconKind kind, bool filled)
{
    const char* name = nullptr;
    switch (kind) {
    case NVIconKind::info: name = filled ? "info.circle.fill" : "info.circle"; break;
    case NVIconKind::warning: name = "exclamationmark.triangle"; break;
    case NVIconKind::check: name = "checkmark"; break;
    case NVIconKind::chevron: name = "chevron.right"; break;
    case NVIconKind::plus: name = "plus"; break;
    case NVIconKind::external: name = "arrow.up.right.square"; break;
    case NVIconKind::share: name = "square.and.arrow.up"; break;
    case NVIconKind::today: name = filled ? "doc.text.fill" : "doc.text"; break;
    case NVIconKind::progress: name = filled ? "chart.bar.fill" : "chart.bar"; break;
    case NVIconKind::blocklist: name = filled ? "slash.circle.fill" : "slash.circle"; break;
    case NVIconKind::settings: name = "slider.horizontal.3"; break;
    // The line figures end here and give an empty string, as would a new kind added without a
    // case.
    default: break;
    }
    return name ? QString::fromLatin1(name) : QString();
}

bool isLineFigure(NVIconKind kind) { return symbolOf(kind, false).isEmpty(); }

} // namespace nv
