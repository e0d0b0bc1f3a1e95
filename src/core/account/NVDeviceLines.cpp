/*
 * Words one device's state in the requested language, choosing between a plain line and one with a
 * start time. The time is formatted relative to the caller's now, so a shown line has to be built
 * again as time passes.
 */
#include "core/account/NVDeviceLines.h"

#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"

namespace nv {

QString NVAsleep::row(const std::optional<QDateTime>& since, const QDateTime& now, const QString& language)
{
    if (!since)
        return tr(QStringLiteral("mac.device.asleep"), inLanguage(language));
    return tr(QStringLiteral("mac.device.asleepSince"), NVFormat::since(*since, now), inLanguage(language));
}

QString NVUnconfirmed::row(const std::optional<QDateTime>& since, const QDateTime& now, const QString& language)
{
    if (!since)
        return tr(QStringLiteral("mac.device.notConfirmed"), inLanguage(language));
    return tr(QStringLiteral("mac.device.notConfirmedSince"), NVFormat::since(*since, now), inLanguage(language));
}

} // namespace nv
