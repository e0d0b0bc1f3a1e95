/*
 * Names each state through one switch, and finds a state from its name by running that same switch
 * over the listed kinds, so the two directions agree.
 */
#include "core/kit/NVStateGlyphKind.h"

namespace nv {

QString rawValue(NVStateGlyphKind kind)
{
    switch (kind) {
    case NVStateGlyphKind::open: return QStringLiteral("open");
    case NVStateGlyphKind::closed: return QStringLiteral("closed");
    case NVStateGlyphKind::door: return QStringLiteral("door");
    case NVStateGlyphKind::paid: return QStringLiteral("paid");
    case NVStateGlyphKind::pending: return QStringLiteral("pending");
    case NVStateGlyphKind::check: return QStringLiteral("check");
    case NVStateGlyphKind::lock: return QStringLiteral("lock");
    case NVStateGlyphKind::warning: return QStringLiteral("warning");
    }
    return {};
}

std::optional<NVStateGlyphKind> stateGlyphKindFromRaw(const QString& raw)
{
    // A kind left out of `kAllStateGlyphKinds` would have a name but could not be found by it.
    // Empty text matches none of the listed kinds.
    for (NVStateGlyphKind kind : kAllStateGlyphKinds)
        if (rawValue(kind) == raw)
            return kind;
    return std::nullopt;
}

} // namespace nv
