/*
 * Reduces a refused reply to one code and maps codes to message keys. fromReply() tries the
 * specific signs of trouble before the general ones, and key() has a message for every code,
 * listed or not.
 */
#include "core/growth/NVGrowthIssue.h"

#include <QHash>

namespace nv {

NVGrowthIssue NVGrowthIssue::fromReply(const ControlReply& reply)
{
    if (reply.status == 0)
        return {QStringLiteral("engine_unreachable")};
    const std::optional<QString> code = reply.errorCode();
    // The message text is consulted only without a code, lower-cased so that the match ignores
    // case.
    if (!code) {
        const QString message = reply.serverMessage().value_or(QString()).toLower();
        if (message.contains(u"unknown operation") || message.contains(u"does not support"))
            return {QStringLiteral("unknown_op")};
    }
    // Needs an empty JSON body: a bare 503 becomes offline, while a 503 with JSON but neither a
    // code nor a known message becomes failed.
    if ((reply.status == 502 || reply.status == 503 || reply.status == 504) && reply.json.isEmpty())
        return {QStringLiteral("offline")};
    return {code.value_or(QStringLiteral("failed"))};
}

QString NVGrowthIssue::key() const
{
    // Built once, on the first call, and only read afterwards.
    static const QHash<QString, QString> keys = [] {
        QHash<QString, QString> table;
        const auto put = [&table](std::initializer_list<const char*> codes, const char* key) {
            for (const char* c : codes)
                table.insert(QString::fromLatin1(c), QString::fromLatin1(key));
        };
        put({"offline", "server_unreachable", "unreachable", "network", "network_error", "no_network", "timeout"},
            "growth.mac.err.offline");
        put({"engine_outdated", "unknown_operation", "unknown_op", "bad_op", "engine_unreachable", "update_required"},
            "growth.mac.err.engine");
        put({"not_linked", "not_signed_in", "signed_out", "session_revoked", "invalid_refresh"}, "growth.mac.err.signIn");
        put({"test_account"}, "growth.mac.err.test");
        put({"rate_limited", "too_many_invites"}, "growth.mac.err.busy");
        put({"bad_email"}, "growth.mac.err.email");
        put({"bad_name"}, "growth.mac.err.name");
        put({"friend_off", "invites_disabled", "referrals_disabled"}, "growth.mac.err.off");
        put({"friend_exists"}, "growth.mac.err.friendExists");
        put({"invited_recently"}, "growth.mac.err.invitedRecently");
        return table;
    }();
    // failed and unexpected are not in the table and land here, as does any other unlisted code.
    return keys.value(code, QStringLiteral("growth.mac.err.other"));
}

} // namespace nv
