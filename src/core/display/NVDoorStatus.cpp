/*
 * Maps the two door kinds to their text codes and back; other text, even in different case, gives
 * none.
 */
#include "core/display/NVDoorStatus.h"

namespace nv {

QString rawValue(NVDoorKind kind)
{
    return kind == NVDoorKind::now ? QStringLiteral("now") : QStringLiteral("later");
}

std::optional<NVDoorKind> doorKindFromRaw(const QString& raw)
{
    if (raw == u"now")
        return NVDoorKind::now;
    if (raw == u"later")
        return NVDoorKind::later;
    return std::nullopt;
}

} // namespace nv
