/*
 * Measures how long saving has failed, against the moment the ping was answered.
 */
#include "core/protection/DiskFull.h"

#include "core/base/JSONRead.h"
#include "core/protection/EngineTime.h"

namespace nv::DiskFull {

namespace {
constexpr double kUnsavedFor = 600;
} // namespace

bool fromPing(bool pingOk, const std::optional<QJsonObject>& reply, double answeredAt)
{
    if (!pingOk || !reply)
        return false;
    const auto since = JSONRead::double_(reply->value(QStringLiteral("unsaved_since")));
    if (!since || !EngineTime::isTime(*since))
        return false;
    // isTime has bounded the value, so whole() has a result here; 0.5 becomes 0 and is refused
    // below.
    const qint64 whole = *EngineTime::whole(*since);
    return whole >= 1 && answeredAt - double(whole) >= kUnsavedFor;
}

} // namespace nv::DiskFull
