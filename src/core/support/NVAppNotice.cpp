/*
 * Reads notices from JSON leniently: an entry without its two required texts is dropped, while
 * other gaps become empty values. list() passes each array entry through fromJson().
 */
#include "core/support/NVAppNotice.h"

#include "core/base/JSONRead.h"

#include <QJsonArray>
#include <QJsonObject>

const QString nv::NVAppNotice::kSupportReply = QStringLiteral("support.reply");

namespace nv {

std::optional<NVAppNotice> NVAppNotice::fromJson(const QJsonValue& value)
{
    // A value that is no object gives an empty one here, so the lookups below find nothing and the
    // check can follow them.
    const QJsonObject o = value.toObject();
    const auto text = [&o](const char* key) { return JSONRead::string(o.value(QLatin1String(key))); };
    const auto date = [&o](const char* key) { return JSONRead::date(o.value(QLatin1String(key))); };
    const std::optional<QString> id = text("id"), kind = text("kind");
    if (!value.isObject() || !id || !kind)
        return std::nullopt;
    NVAppNotice n;
    n.id = *id;
    n.kind = *kind;
    n.title = text("title").value_or(QString());
    n.body = text("body").value_or(QString());
    n.createdAt = date("created_at");
    n.readAt = date("read_at");
    n.expiresAt = date("expires_at");
    const QJsonObject data = o.value(QStringLiteral("data")).toObject();
    // Entries that do not read as text are left out singly; the rest of the data is kept.
    for (auto it = data.begin(); it != data.end(); ++it)
        if (const auto v = JSONRead::string(it.value()))
            n.data.insert(it.key(), *v);
    return n;
}

QList<NVAppNotice> NVAppNotice::list(const QJsonValue& value)
{
    QList<NVAppNotice> notices;
    // A value that is no array gives an empty list, and one unreadable entry does not cost the
    // others.
    for (const QJsonValue& entry : value.toArray())
        if (auto notice = fromJson(entry))
            notices.append(*notice);
    return notices;
}

} // namespace nv
