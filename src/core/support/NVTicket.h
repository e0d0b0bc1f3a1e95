// A support ticket and its conversation, as the server sends them through the
// engine. Readers are lenient: what does not read is left out or defaulted.
#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct NVTicketMessage {
    QString id;
    bool fromYou = false;
    QString text;
    std::optional<QDateTime> at;

    bool operator==(const NVTicketMessage&) const = default;
};

struct NVTicket {
    QString id;
    QString ref;
    QString topic = QStringLiteral("other");
    QString status = QStringLiteral("open");
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> replyDueAt;
    std::optional<QDateTime> closedAt;
    QList<NVTicketMessage> messages;

    bool closed() const { return closedAt.has_value() || status == u"closed"; }

    // Nothing unless "id" and "ref" read as text.
    static std::optional<NVTicket> fromJson(const QJsonValue& value);
    static QList<NVTicket> list(const QJsonValue& value);

    bool operator==(const NVTicket&) const = default;
};

} // namespace nv
