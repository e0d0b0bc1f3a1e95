#include "core/todaydesks/FreeFailure.h"

#include "core/l10n/NVText.h"
#include "core/setup/NVAdjustCopy.h"

#include <QJsonObject>

namespace nv {

namespace {
bool among(const QString& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (code == QLatin1String(c))
            return true;
    return false;
}
} // namespace

FreeFailure FreeFailure::of(const EngineResult& result, std::optional<qint64> hardDays)
{
    QString code;
    if (result.reply) {
        const QJsonValue v = result.reply->json.value(QStringLiteral("code"));
        if (v.isString())
            code = v.toString();
    }
    const QString& detail = result.output;
    if (among(code, {"offline", "server_unreachable", "server_unavailable", "network", "no_internet", "timeout",
                     "upstream_unreachable"}))
        return {Kind::offline, {}, 0};
    if (among(code, {"session_revoked", "invalid_refresh", "signup_required", "unauthorized", "not_signed_in",
                     "signed_out", "auth_required", "auth_lost", "no_session", "sign_in_required", "session_expired",
                     "not_linked"}))
        return {Kind::signIn, {}, 0};
    if (code == u"used_today")
        return {Kind::used, {}, 0};
    if (among(code, {"none_left", "no_pass"}))
        return {Kind::noneLeft, {}, 0};
    if (code == u"pass_pending")
        return {Kind::pending, detail, 0};
    if (among(code, {"focus_locked", "deep_focus"}))
        return {Kind::focus, {}, 0};
    if (code == u"door1_closed")
        return {Kind::closedToday, {}, hardDays.value_or(2)};
    return {Kind::other, detail, 0};
}

QString FreeFailure::reason() const
{
    switch (kind) {
    case Kind::pending: return detail.isEmpty() ? tr(QStringLiteral("free.err.other")) : detail;
    case Kind::closedToday:
        return QStringLiteral("Closed today after ") + NVAdjustCopy::days(hardDays, QStringLiteral("hard")) + u'.';
    case Kind::other: return tr(QStringLiteral("free.err.other"));
    case Kind::offline: return tr(QStringLiteral("free.err.offline"));
    case Kind::signIn: return tr(QStringLiteral("free.err.signin"));
    case Kind::used: return tr(QStringLiteral("free.err.used"));
    case Kind::noneLeft: return tr(QStringLiteral("free.opt.laterNone"));
    case Kind::focus: return tr(QStringLiteral("free.err.focus"));
    }
    return {};
}

std::optional<QString> FreeFailure::line() const
{
    if (kind == Kind::other && !detail.isEmpty())
        return detail;
    return std::nullopt;
}

FreeFailure::Fix FreeFailure::fix(bool wallet) const
{
    switch (kind) {
    case Kind::other:
    case Kind::offline: return Fix::askAgain;
    case Kind::signIn: return Fix::signIn;
    case Kind::focus: return Fix::close;
    case Kind::pending:
    case Kind::closedToday:
    case Kind::used:
    case Kind::noneLeft: break;
    }
    return wallet ? Fix::useWallet : Fix::close;
}

QString FreeFailure::fixTitle(bool wallet) const
{
    switch (fix(wallet)) {
    case Fix::askAgain: return tr(QStringLiteral("common.try_again"));
    case Fix::signIn: return tr(QStringLiteral("settings.signIn"));
    case Fix::useWallet: return tr(QStringLiteral("free.opt.buy"));
    case Fix::close: break;
    }
    return tr(QStringLiteral("common.close"));
}

} // namespace nv
