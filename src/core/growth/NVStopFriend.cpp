#include "core/growth/NVStopFriend.h"

#include "core/base/JSONRead.h"
#include "core/l10n/NVText.h"

namespace nv {

std::optional<NVStopFriend> NVStopFriend::fromJson(const QJsonObject& json)
{
    const std::optional<bool> ok = JSONRead::bool_(json.value(QStringLiteral("ok")));
    if (ok == false)
        return std::nullopt;
    if (!ok && !json.contains(QStringLiteral("enabled")))
        return std::nullopt;

    NVStopFriend state;
    state.enabled = JSONRead::bool_(json.value(QStringLiteral("enabled"))).value_or(false);
    state.friendAvailable = JSONRead::bool_(json.value(QStringLiteral("friend_available"))).value_or(false);
    state.noticesOn = JSONRead::bool_(json.value(QStringLiteral("notices_on"))).value_or(true);
    const QJsonObject who = json.value(QStringLiteral("friend")).toObject();
    if (const std::optional<QString> email = JSONRead::string(who.value(QStringLiteral("email")))) {
        Friend f;
        f.email = *email;
        f.status = JSONRead::string(who.value(QStringLiteral("status"))).value_or(QStringLiteral("invited"));
        f.name = JSONRead::string(who.value(QStringLiteral("name"))).value_or(QString());
        state.friend_ = f;
    }
    state.friendLine = NVTextLine::fromJson(json.value(QStringLiteral("friend_line")));
    const QJsonObject texts = json.value(QStringLiteral("texts")).toObject();
    for (auto it = texts.begin(); it != texts.end(); ++it) {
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
