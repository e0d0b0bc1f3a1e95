// The engine's ping answer carries extras beside "ok": the running version,
// a full disk, the focus lock and the day's adjustment. A refusal may carry
// them too, so every shape must decode to a value or to nothing. The Focus
// Lock command's answer carries the same "focus" object, read the same way.
#include "FuzzInput.h"
#include "core/engine/RunningEngine.h"
#include "core/protection/DiskFull.h"
#include "core/protection/GuardState.h"
#include "core/setup/NVDayAdjust.h"

#include <QDateTime>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonObject o = nv::fuzz::objectOf(nv::fuzz::bytesOf(data, size));
    const std::optional<QJsonObject> reply(o);
    const double answered = 1'767'268'800.25;
    (void)nv::RunningEngine::versionFromPing(reply);
    (void)nv::DiskFull::fromPing(true, reply, answered);
    (void)nv::DiskFull::fromPing(false, reply, answered);
    (void)nv::GuardState::focusUntil(o.value(QStringLiteral("focus")), answered);
    (void)nv::NVDayAdjust::parse(o.value(QStringLiteral("adjust")), QDateTime::fromSecsSinceEpoch(1'767'268'800, Qt::UTC),
                                 0.0, std::nullopt, std::nullopt);
    return 0;
}
