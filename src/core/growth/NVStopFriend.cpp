/*
 * Reads the engine's stop-friend reply into one record, with a default for each missing field and
 * a limit on each text it keeps, and looks up the wording for it. A reply that is turned down
 * gives no record at all, while a faulty friend or text is left out or replaced on its own.
 */
#include "core/growth/NVStopFriend.h"

#include "core/base/JSONRead.h"
#include "core/base/TextCut.h"
#include "core/l10n/NVText.h"

namespace nv {

namespace {
// What the form lets a person type, and what the server can say of a friend.
constexpr qsizetype kMaxFriendEmail = 254;
constexpr qsizetype kMaxFriendName = 40;
constexpr qsizetype kMaxFriendStatus = 32;
constexpr qsizetype kMaxFriendTexts = 50;
} // namespace

std::optional<NVStopFriend> NVStopFriend::fromJson(const QJsonObject& json)
{
    const std::optional<bool> ok = JSONRead::bool_(json.value(QStringLiteral("ok")));
    // True only when "ok" was read and is false; an absent "ok" goes on to the next test, where
    // the mere presence of "enabled" is enough.
    if (ok == false)
        return std::nullopt;
    if (!ok && !json.contains(QStringLiteral("enabled")))
        return std::nullopt;

    NVStopFriend state;
    // The defaults differ: a missing "enabled" or "friend_available" means no, a missing
    // "notices_on" means yes.
    state.enabled = JSONRead::bool_(json.value(QStringLiteral("enabled"))).value_or(false);
    state.friendAvailable = JSONRead::bool_(json.value(QStringLiteral("friend_available"))).value_or(false);
    state.noticesOn = JSONRead::bool_(json.value(QStringLiteral("notices_on"))).value_or(true);
    const QJsonObject who = json.value(QStringLiteral("friend")).toObject();
    // The e-mail decides whether there is a friend: without one, or with one over the limit, name
    // and status are dropped too.
    if (const std::optional<QString> email = JSONRead::string(who.value(QStringLiteral("email")));
        email && email->size() <= kMaxFriendEmail) {
        Friend f;
        f.email = *email;
        const std::optional<QString> status = JSONRead::string(who.value(QStringLiteral("status")));
        // An overlong status is replaced, not cut, since a cut word would be a different status.
        f.status = status && status->size() <= kMaxFriendStatus ? *status : QStringLiteral("invited");
        f.name = graphemePrefix(JSONRead::string(who.value(QStringLiteral("name"))).value_or(QString()), kMaxFriendName);
        state.friend_ = f;
    }
    state.friendLine = NVTextLine::fromJson(json.value(QStringLiteral("friend_line")));
    const QJsonObject texts = json.value(QStringLiteral("texts")).toObject();
    // The limit counts texts that parsed, and the object is walked in the order of its keys.
    for (auto it = texts.begin(); it != texts.end() && state.texts.size() < kMaxFriendTexts; ++it) {
        if (auto line = NVTextLine::fromJson(it.value()))
            state.texts.insert(it.key(), *line);
    }
    return state;
}

QString NVStopFriend::text(const QString& name, const QString& fallback, const QString& language) const
{
    const auto it = texts.constFind(name);
    if (it != texts.constEnd())
        return it->text(language);
    return tr(fallback, inLanguage(language));
}

} // namespace nv
