/*
 * Holds the built-in topics, reads those the server sends, and picks the title to show for either
 * kind.
 */
#include "core/support/NVSupportTopic.h"

#include "core/base/JSONRead.h"
#include "core/l10n/NVText.h"

#include <QJsonArray>
#include <QJsonObject>

namespace nv {

const QStringList& NVSupportTopic::known()
{
    // Each key also ends the name of a translated text, so a key added here needs its
    // "mac.help.topic." text.
    static const QStringList keys{QStringLiteral("sign_in"), QStringLiteral("payment"), QStringLiteral("refund"),
                                  QStringLiteral("blocking"), QStringLiteral("device"), QStringLiteral("account"),
                                  QStringLiteral("other")};
    return keys;
}

QList<NVSupportTopic> NVSupportTopic::builtIn()
{
    QList<NVSupportTopic> topics;
    // No label is needed, since title() finds words for these keys.
    for (const QString& key : known())
        topics.append({key, std::nullopt});
    return topics;
}

std::optional<NVSupportTopic> NVSupportTopic::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    const std::optional<QString> id = JSONRead::string(o.value(QStringLiteral("id")));
    if (!id)
        return std::nullopt;
    // A missing label does not reject the topic; title() then falls back to the id.
    return NVSupportTopic{*id, JSONRead::string(o.value(QStringLiteral("label")))};
}

QList<NVSupportTopic> NVSupportTopic::list(const QJsonValue& value)
{
    QList<NVSupportTopic> topics;
    for (const QJsonValue& entry : value.toArray())
        if (auto topic = fromJson(entry))
            topics.append(*topic);
    return topics;
}

QString NVSupportTopic::title(const QString& language) const
{
    // A known id ignores the server's label: "refund" looks up "mac.help.topic.refund". An unknown
    // "gift" shows its label, or "gift" without one.
    if (known().contains(id))
        return nv::tr(QStringLiteral("mac.help.topic.") + id, InLanguage{language});
    return label.value_or(id);
}

} // namespace nv
