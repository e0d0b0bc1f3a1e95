/*
 * Holds the fixed words for deep focus on a device: the set of states to compare a report with,
 * and a table from reason to text key.
 */
#include "core/account/NVDeepDevice.h"

#include <QHash>

namespace nv::NVDeepDevice {

const QSet<QString>& states()
{
    static const QSet<QString> set = {QStringLiteral("on"), QStringLiteral("stopped"), QStringLiteral("not_confirmed")};
    return set;
}

std::optional<QString> reasonKey(const std::optional<QString>& reason)
{
    static const QHash<QString, QString> keys = {
        {QStringLiteral("needs_usage"), QStringLiteral("mac.deepDevice.reason.usage")},
        {QStringLiteral("advanced_protection"), QStringLiteral("mac.deepDevice.reason.advanced")},
        {QStringLiteral("protection_off"), QStringLiteral("mac.deepDevice.reason.protectionOff")},
    };
    // An unknown reason gives none, not an empty key, so a caller can leave the line out.
    if (!reason || !keys.contains(*reason))
        return std::nullopt;
    return keys.value(*reason);
}

} // namespace nv::NVDeepDevice
