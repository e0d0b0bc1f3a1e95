/*
 * Reads the account's own fields from the JSON object and words its identity through AccountUser.
 * Absent flags read as available, reachable and not linked, so a sparse record neither reports an
 * outage nor counts as signed in.
 */
#include "core/account/AccountInfo.h"

#include "core/account/AccountUser.h"
#include "core/base/JSONRead.h"

namespace nv {

AccountInfo AccountInfo::fromJson(const QJsonObject& o)
{
    AccountInfo a;
    a.present = true;
    a.available = JSONRead::bool_(o.value(QStringLiteral("available"))).value_or(true);
    a.linked = JSONRead::bool_(o.value(QStringLiteral("linked"))).value_or(false);
    const QJsonValue user = o.value(QStringLiteral("user"));
    // Without a user object both masked contacts stay empty, and identityLine() then gives its
    // general wording.
    if (user.isObject()) {
        const AccountUser u = AccountUser::fromJson(user.toObject());
        a.phoneMasked = u.phoneMasked;
        a.emailMasked = u.emailMasked;
    }
    a.deviceID = JSONRead::string(o.value(QStringLiteral("device_id")));
    a.updatedAt = JSONRead::date(o.value(QStringLiteral("updated_at")));
    a.serverReachable = JSONRead::bool_(o.value(QStringLiteral("server_reachable"))).value_or(true);
    a.clockOffset = JSONRead::double_(o.value(QStringLiteral("clock_offset"))).value_or(0);
    return a;
}

QString AccountInfo::identityLine() const
{
    return AccountUser::identityLine(phoneMasked, emailMasked);
}

} // namespace nv
