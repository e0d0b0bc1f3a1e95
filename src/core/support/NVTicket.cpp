/*
 * Builds tickets with their messages from JSON. A ticket is rejected only when its id or ref is
 * missing; unreadable messages are skipped and the remaining fields get defaults or stay empty.
 */
#include "core/support/NVTicket.h"

#include "core/base/JSONRead.h"

#include <QJsonArray>
#include <QJsonObject>

namespace nv {

std::optional<NVTicket> NVTicket::fromJson(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    const auto text = [&o](const char* key) { return JSONRead::string(o.value(QLatin1String(key))); };
    const auto date = [&o](const char* key) { return JSONRead::date(o.value(QLatin1String(key))); };
    // Both are required: replies are sent by id, and the desk matches updated tickets by it.
    const std::optional<QString> id = text("id"), ref = text("ref");
    if (!value.isObject() || !id || !ref)
        return std::nullopt;
    NVTicket t;
    t.id = *id;
    t.ref = *ref;
    t.topic = text("topic").value_or(QStringLiteral("other"));
    t.status = text("status").value_or(QStringLiteral("open"));
    t.createdAt = date("created_at");
    t.replyDueAt = date("reply_due_at");
    t.closedAt = date("closed_at");
    // Messages are numbered among the objects only, so an id stays the same
    // whatever stray values sit between them.
    int number = 0;
    for (const QJsonValue& entry : o.value(QStringLiteral("messages")).toArray()) {
        if (!entry.isObject())
            continue;
        const QJsonObject m = entry.toObject();
        // Counted before the text is checked, so an object without text still uses a number. For
        // an object with text, the value 7, an object without text and another with text, none
        // having an id, the messages become m0 and m2.
        const int position = number++;
        const std::optional<QString> body = JSONRead::string(m.value(QStringLiteral("text")));
        if (!body)
            continue;
        NVTicketMessage message;
        message.id = JSONRead::string(m.value(QStringLiteral("id"))).value_or(QStringLiteral("m%1").arg(position));
        // A missing or unreadable sender compares unequal, so the message counts as not from the
        // person.
        message.fromYou = JSONRead::string(m.value(QStringLiteral("from"))) == QStringLiteral("you");
        message.text = *body;
        message.at = JSONRead::date(m.value(QStringLiteral("at")));
        t.messages.append(message);
    }
    return t;
}

QList<NVTicket> NVTicket::list(const QJsonValue& value)
{
    QList<NVTicket> tickets;
    // Unreadable tickets are skipped, and a value that is no array gives an empty list.
    for (const QJsonValue& entry : value.toArray())
        if (auto ticket = fromJson(entry))
            tickets.append(*ticket);
    return tickets;
}

} // namespace nv
