/*
 * Reads the switch from the engine's JSON and moves its turn-off time from the engine's clock to
 * this machine's.
 */
#include "core/setup/NVAdjustSwitch.h"

#include "core/setup/NVDayAdjust.h"

#include <QTimeZone>

#include <cmath>

namespace nv {

std::optional<NVAdjustSwitch> NVAdjustSwitch::fromJson(const QJsonObject& json, double clockOffset)
{
    const QJsonValue inner = json.value(QStringLiteral("adjustments"));
    // A reply without an "adjustments" object is read as the switch itself.
    const QJsonObject o = inner.isObject() ? inner.toObject() : json;
    const QJsonValue enabled = o.value(QStringLiteral("enabled"));
    if (!enabled.isBool())
        return std::nullopt;
    NVAdjustSwitch s;
    s.enabled = enabled.toBool();
    if (s.enabled) {
        if (const auto at = NVDayAdjust::number(o.value(QStringLiteral("off_at")))) {
            // The offset is how far the engine's clock runs ahead, in seconds: 1000 with an offset
            // of 5 becomes 995, stored as 995,000 ms.
            const double local = *at - clockOffset;
            // Beyond what a date can hold it tells us nothing.
            if (std::isfinite(local) && std::fabs(local) < 1e14)
                s.offAt = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(local * 1000.0)), Qt::UTC);
        }
    }
    const QJsonValue requested = o.value(QStringLiteral("off_requested"));
    // A usable time wins over the request flag, so offAt and offUndrawn are never both set. A
    // switch that is off has neither.
    s.offUndrawn = s.enabled && requested.isBool() && requested.toBool() && !s.offAt;
    return s;
}

} // namespace nv
