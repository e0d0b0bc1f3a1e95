/*
 * Reads the server's answer to a complaint and its list of earlier ones, then turns both into text
 * for the screen. Only the ticket of a receipt and the id of a summary are required; other members
 * may be missing, and the display methods leave out or reword what is absent. Reading is kept
 * apart from wording, so the records hold plain values and the labels are looked up when a line is
 * built.
 */
#include "core/account/NVComplaintReceipt.h"

#include "core/base/JSONRead.h"
#include "core/base/TextCut.h"
#include "core/engine/EFDay.h"
#include "core/l10n/NVText.h"

#include <QJsonArray>

namespace nv {

namespace {

// Server texts shown on the receipt; long ones are cut rather than refused.
constexpr qsizetype kMaxReceiptText = 8000;

// Shared by the receipt's text members, the ticket included, so the length limit holds for each of
// them; a member that does not read as text stays absent.
std::optional<QString> textAt(const QJsonObject& o, const char* key)
{
    const std::optional<QString> v = JSONRead::string(o.value(QLatin1String(key)));
    return v ? std::optional(graphemePrefix(*v, kMaxReceiptText)) : std::nullopt;
}

} // namespace

std::optional<NVComplaintReceipt> NVComplaintReceipt::fromJson(const QJsonObject& o)
{
    const std::optional<QString> ticket = textAt(o, "ticket");
    if (!ticket)
        return std::nullopt;
    // From here nothing can fail the receipt: a date or text that cannot be read just leaves its
    // field empty.
    NVComplaintReceipt r;
    r.ticket = *ticket;
    r.receivedAt = JSONRead::date(o.value(QStringLiteral("received_at")));
    r.replyBy = JSONRead::date(o.value(QStringLiteral("reply_by")));
    r.acknowledgement = textAt(o, "acknowledgement");
    r.categoryLabel = textAt(o, "category_label");
    r.text = textAt(o, "text");
    r.name = textAt(o, "name");
    r.reference = textAt(o, "reference");
    r.contactMasked = textAt(o, "contact_masked");
    r.ackSentTo = textAt(o, "ack_sent_to");
    return r;
}

QList<QPair<QString, QString>> NVComplaintReceipt::copyLines() const
{
    QList<QPair<QString, QString>> lines;
    // Skips absent values, so the list holds between zero and five pairs, in the order of the
    // calls below. Each label passes its key together with the English text.
    const auto add = [&lines](const char* key, const char* label, const std::optional<QString>& value) {
        if (value)
            lines.append({trEn(QString::fromLatin1(key), QString::fromLatin1(label)), *value});
    };
    add("complaint.recorded.about", "About", categoryLabel);
    add("complaint.recorded.name", "Your name", name);
    add("complaint.recorded.contact", "We answer to", contactMasked);
    add("complaint.recorded.reference", "Reference", reference);
    add("complaint.recorded.text", "Your complaint", text);
    return lines;
}

std::optional<NVComplaintSummary> NVComplaintSummary::fromJson(const QJsonValue& value)
{
    // For a value that is not an object, toObject gives an empty one, so reading the id first does
    // no harm and the test below refuses both cases together.
    const QJsonObject o = value.toObject();
    const std::optional<QString> id = JSONRead::string(o.value(QStringLiteral("id")));
    if (!value.isObject() || !id)
        return std::nullopt;
    NVComplaintSummary s;
    s.id = graphemePrefix(*id, 100);
    s.receivedAt = JSONRead::date(o.value(QStringLiteral("received_at")));
    // A missing status becomes "received", the earliest state that line() words, so an entry
    // without one is still listed.
    s.status = JSONRead::string(o.value(QStringLiteral("status"))).value_or(QStringLiteral("received"));
    s.replyBy = JSONRead::date(o.value(QStringLiteral("reply_by")));
    s.resolvedAt = JSONRead::date(o.value(QStringLiteral("resolved_at")));
    return s;
}

QList<NVComplaintSummary> NVComplaintSummary::list(const QJsonValue& value)
{
    QList<NVComplaintSummary> all;
    // Entries that cannot be read are skipped and the others keep the server's order. A value that
    // is not an array gives an empty list.
    for (const QJsonValue& entry : value.toArray())
        if (auto s = fromJson(entry))
            all.append(*s);
    return all;
}

QString NVComplaintSummary::line() const
{
    const QString pattern = QStringLiteral("d MMMM yyyy");
    // A resolved complaint returns here, so its reply-by date is not shown even when the server
    // still sends one.
    if (status == u"resolved")
        return resolvedAt ? trEn(QStringLiteral("complaint.line.answeredOn"), QStringLiteral("Answered on %1$@"),
                                 EFDay::format(*resolvedAt, pattern))
                          : trEn(QStringLiteral("complaint.line.answered"), QStringLiteral("Answered"));
    // Any status other than "resolved" and "acknowledged" is worded as received, including one
    // this code does not know.
    const QString state = status == u"acknowledged"
        ? trEn(QStringLiteral("complaint.line.acknowledged"), QStringLiteral("Acknowledged"))
        : trEn(QStringLiteral("complaint.line.received"), QStringLiteral("Received"));
    if (!replyBy)
        return state;
    return trEn(QStringLiteral("complaint.line.replyBy"), QStringLiteral("%1$@ · we reply by %2$@"), state,
                EFDay::format(*replyBy, pattern));
}

} // namespace nv
