/*
 * Turns each support operation into a named engine call with text items, and its reply into a
 * typed result or an AccountError. All four methods follow one path: send, return the failure if
 * the reply is not ok, then read the JSON. They keep no state between calls beyond m_send, which
 * can be replaced to answer without an engine.
 */
#include "core/support/SupportBackend.h"

#include "core/account/EngineAccount.h"
#include "core/base/JSONRead.h"

#include <cmath>

namespace nv {

namespace {

AccountError unexpected()
{
    // For a reply that reports success but holds no readable ticket.
    return AccountError::make(QStringLiteral("unexpected"));
}

std::optional<NVTicket> ticketIn(const ControlReply& reply)
{
    const QJsonValue t = reply.json.value(QStringLiteral("ticket"));
    return t.isObject() ? NVTicket::fromJson(t) : std::nullopt;
}

} // namespace

SupportBackend::~SupportBackend() = default;

std::optional<qint64> SupportBackend::hoursIn(const QJsonObject& reply)
{
    const std::optional<double> hours = JSONRead::double_(reply.value(QStringLiteral("reply_within_hours")));
    // Beyond ±2^63 no whole number holds it.
    if (!hours || !std::isfinite(*hours) || std::fabs(*hours) >= 9223372036854775808.0)
        return std::nullopt;
    return qint64(std::trunc(*hours));
}

LiveSupportBackend::LiveSupportBackend(Send send)
    : m_send(std::move(send))
{
    if (!m_send)
        m_send = [](const QString& op, const QMap<QString, QString>& items) {
            // No timeout of its own is passed here.
            return Engine::accountAction(op, items, std::nullopt, true);
        };
}

SupportResult<SupportBackend::Topics> LiveSupportBackend::topics() const
{
    const ControlReply reply = m_send(QStringLiteral("support-topics"), {});
    if (!reply.ok())
        return err(reply.failure(false));
    // Unreadable topics do not make this an error: the list is then short or empty, and
    // HelpDesk::open() ignores an empty one.
    return Topics{NVSupportTopic::list(reply.json.value(QStringLiteral("topics"))), hoursIn(reply.json)};
}

SupportResult<QList<NVTicket>> LiveSupportBackend::tickets() const
{
    const ControlReply reply = m_send(QStringLiteral("support-tickets"), {});
    if (!reply.ok())
        return err(reply.failure(false));
    return NVTicket::list(reply.json.value(QStringLiteral("tickets")));
}

SupportResult<SupportBackend::Created> LiveSupportBackend::create(const QString& topic, const QString& text,
                                                                  const std::optional<QString>& email,
                                                                  const QString& language) const
{
    QMap<QString, QString> items{{QStringLiteral("topic"), topic},
                                 {QStringLiteral("text"), text},
                                 {QStringLiteral("language"), language}};
    // An empty address is treated like none, so the item is left out rather than sent blank.
    if (email && !email->isEmpty())
        items.insert(QStringLiteral("email"), *email);
    const ControlReply reply = m_send(QStringLiteral("support-create"), items);
    if (!reply.ok())
        return err(reply.failure(false));
    const std::optional<NVTicket> ticket = ticketIn(reply);
    // Without a ticket there is nothing to show as sent, so success is turned into an error. Its
    // code is not among those that keep the person in the form, so HelpDesk falls back to mail.
    if (!ticket)
        return err(unexpected());
    return Created{*ticket, hoursIn(reply.json)};
}

SupportResult<NVTicket> LiveSupportBackend::reply(const QString& ticket, const QString& text) const
{
    const ControlReply reply =
        m_send(QStringLiteral("support-reply"), {{QStringLiteral("id"), ticket}, {QStringLiteral("text"), text}});
    if (!reply.ok())
        return err(reply.failure(false));
    // The answer must hold the ticket itself, as the caller puts it in place of its old copy.
    const std::optional<NVTicket> updated = ticketIn(reply);
    if (!updated)
        return err(unexpected());
    return *updated;
}

} // namespace nv
