/*
 * Reads the guard record from a server reply strictly where it matters: both main switches must be
 * readable or the whole result is none, while the other fields fall back to none or false.
 */
#include "core/wallet/WalletGuardInfo.h"

#include "core/base/JSONRead.h"

namespace nv {

namespace {

std::optional<QDateTime> seconds(const QJsonValue& v)
{
    // Whole seconds since the epoch, read as UTC: 86400 becomes 2 January 1970, 00:00.
    const auto s = JSONRead::int_(v);
    if (!s)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(*s, Qt::UTC);
}

} // namespace

std::optional<WalletGuardInfo> WalletGuardInfo::fromJson(const QJsonObject& reply)
{
    const QJsonValue guardValue = reply.value(QStringLiteral("guard"));
    if (!guardValue.isObject())
        return std::nullopt;
    const QJsonObject guard = guardValue.toObject();
    const auto buyingOff = JSONRead::bool_(guard.value(QStringLiteral("buying_off")));
    const auto osAuth = JSONRead::bool_(guard.value(QStringLiteral("os_auth")));
    // A missing switch must not pass for one that is off.
    if (!buyingOff || !osAuth)
        return std::nullopt;
    WalletGuardInfo info;
    info.buyingOff = *buyingOff;
    info.osAuth = *osAuth;
    info.buyingOnAt = seconds(guard.value(QStringLiteral("buying_on_at")));
    info.osAuthOffAt = seconds(guard.value(QStringLiteral("os_auth_off_at")));
    info.bad = JSONRead::bool_(guard.value(QStringLiteral("bad"))).value_or(false);
    info.osKey = JSONRead::string(guard.value(QStringLiteral("os_key")));
    info.osKeyRoot = JSONRead::bool_(guard.value(QStringLiteral("os_key_root"))).value_or(false);
    // Read from the reply itself, not from the guard object.
    info.challenge = JSONRead::string(reply.value(QStringLiteral("challenge")));
    return info;
}

} // namespace nv
