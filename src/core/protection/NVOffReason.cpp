/*
 * Maps the many reason codes to a few kinds through one lookup table, then gives each kind a name
 * and a text key. The code "usage_access_revoked", for example, becomes permission and then
 * "mac.alert.reason.permission".
 */
#include "core/protection/NVOffReason.h"

#include <QHash>

namespace nv::OffReason {

NVOffReason of(const std::optional<QString>& code)
{
    // Built once, on the first call, and only read afterwards.
    static const QHash<QString, NVOffReason> table = [] {
        QHash<QString, NVOffReason> t;
        const auto add = [&t](NVOffReason r, std::initializer_list<const char*> codes) {
            for (const char* c : codes)
                t.insert(QString::fromLatin1(c), r);
        };
        // Codes must be entered here in lower case, because the lookup lowers the incoming code
        // first; an entry with a capital would never match.
        add(NVOffReason::silent, {"no_heartbeat", "silent"});
        add(NVOffReason::noCheckIn, {"no_check_in"});
        add(NVOffReason::service, {"service_disabled", "accessibility_off", "advanced_protection", "vpn_disabled",
                                   "extension_disabled"});
        add(NVOffReason::permission, {"permission_revoked", "usage_access_revoked", "authorization_revoked",
                                      "screen_time_revoked", "consent_missing"});
        add(NVOffReason::removed, {"extension_removed", "app_removed", "uninstalled", "removed"});
        add(NVOffReason::selfCheck, {"self_check"});
        return t;
    }();
    return table.value(code.value_or(QString()).toLower(), NVOffReason::unknown);
}

// These strings end up in the text keys, so changing one also changes which text key() asks for.
QString name(NVOffReason reason)
{
    switch (reason) {
    case NVOffReason::silent: return QStringLiteral("silent");
    case NVOffReason::noCheckIn: return QStringLiteral("noCheckIn");
    case NVOffReason::service: return QStringLiteral("service");
    case NVOffReason::permission: return QStringLiteral("permission");
    case NVOffReason::removed: return QStringLiteral("removed");
    case NVOffReason::selfCheck: return QStringLiteral("selfCheck");
    case NVOffReason::unknown: return QStringLiteral("unknown");
    }
    // Reached only by a value outside the enumerators. With no default label in the switch, a
    // compiler can warn when a new kind is left out.
    return QStringLiteral("unknown");
}

QString key(NVOffReason reason)
{
    return QStringLiteral("mac.alert.reason.") + name(reason);
}

} // namespace nv::OffReason
