#include "core/focus/EngineFocusLock.h"

namespace nv::Engine {

namespace {
constexpr int kFocusLockTimeout = 8;
}

Items startFocusItems(const QDateTime& until)
{
    const qint64 ms = until.toMSecsSinceEpoch();
    // Ceiling for either sign: whole seconds up, a part of one up to the next.
    const qint64 seconds = ms / 1000 + ((ms % 1000) > 0 ? 1 : 0);
    return {{QStringLiteral("op"), QStringLiteral("start")}, {QStringLiteral("until"), QString::number(seconds)}};
}

EngineResult startFocus(const QDateTime& until)
{
    if (!until.isValid())
        return {false, Text::failed, std::nullopt};
    return control(QStringLiteral("focus"), startFocusItems(until), QStringLiteral("yt"), kFocusLockTimeout);
}

} // namespace nv::Engine
