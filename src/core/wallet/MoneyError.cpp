/*
 * Turns a failed reply into one flat record that screens can read without touching JSON. The base
 * failure gives the code, message and retry times, and small readers then pull each optional
 * detail by its key, leaving it empty when it is absent. Last come two decisions that depend on
 * the code: a replaced sentence for one refusal, and whether the reply carried words worth
 * showing.
 */
#include "core/wallet/MoneyError.h"

#include "core/account/AccountError.h"
#include "core/account/NVLegalLinks.h"
#include "core/base/JSONRead.h"
#include "core/l10n/NVText.h"

#include <QJsonArray>

namespace nv {

namespace {

const QString kEngineRefusal = QStringLiteral("The Norvale server refused this");

std::optional<QJsonValue> member(const ControlReply& reply, const char* key)
{
    return reply.value(QString::fromLatin1(key));
}

// Amounts are read as numbers and cut toward zero; one that does not fit
// 64 bits is absent, never wrapped.
std::optional<qint64> amount(const std::optional<QJsonValue>& v)
{
    return v ? JSONRead::int_(*v) : std::nullopt;
}

std::optional<QString> text(const std::optional<QJsonValue>& v)
{
    return v ? JSONRead::string(*v) : std::nullopt;
}

std::optional<QDateTime> time(const std::optional<QJsonValue>& v)
{
    return v ? JSONRead::date(*v) : std::nullopt;
}

// Numbers and numeric strings are both candidates; other JSON types are skipped, so one odd
// element does not lose the rest. A missing member and an empty array both give an empty list.
QList<qint64> allowedValues(const std::optional<QJsonValue>& v)
{
    QList<qint64> out;
    if (!v || !v->isArray())
        return out;
    for (const QJsonValue& element : v->toArray()) {
        if (!element.isDouble() && !element.isString())
            continue;
        if (const auto n = JSONRead::int_(element))
            out.append(*n);
    }
    return out;
}

} // namespace

// The names in brackets are the parameters, not the fields. A refusal made here with a sentence
// counts as having server words, so its message is treated like a server's own.
MoneyError::MoneyError(const QString& code, const QString& message)
    : code(code)
    , message(message)
    , hasServerWords(!message.isEmpty())
{
}

MoneyError::MoneyError(const ControlReply& reply)
{
    const AccountError failure = reply.failure(false);
    code = failure.code;
    message = failure.message;
    retryIn = failure.retryIn;
    retryInMs = failure.retryInMs;
    // A missing member is read as JSON null, so the one number reader covers both cases.
    retryInGiven = JSONRead::double_(member(reply, "retry_in").value_or(QJsonValue()));

    capMinor = amount(member(reply, "cap_minor"));
    spentMinor = amount(member(reply, "spent_minor"));
    smallestMinor = amount(member(reply, "smallest_minor"));
    period = text(member(reply, "period"));
    reason = text(member(reply, "reason"));
    resetsAt = time(member(reply, "resets_at"));
    allowed = allowedValues(member(reply, "allowed"));
    // Only an object is opened; a price of another type leaves both the amount and the currency
    // empty.
    if (const auto price = member(reply, "price"); price && price->isObject()) {
        const QJsonObject p = price->toObject();
        priceMinor = JSONRead::int_(p.value(QStringLiteral("minor")));
        currencyCode = JSONRead::string(p.value(QStringLiteral("currency")));
    }
    minVersion = text(member(reply, "min_version"));
    cancelUntil = time(member(reply, "cancel_until"));
    endsAt = time(member(reply, "ends_at"));
    openAt = time(member(reply, "open_at"));
    passUntil = time(member(reply, "until"));
    nextAt = time(member(reply, "next_at"));
    maxLength = amount(member(reply, "max_length"));
    // The longer key wins, and "max" is read only when "max_length" gave no usable number.
    if (!maxLength)
        maxLength = amount(member(reply, "max"));
    if (const auto agree = member(reply, "agree_url"))
        agreeURL = NVLegalLinks::https(*agree);
    if (const auto legal = member(reply, "legal_required"); legal && legal->isObject())
        legalRequired = NVLegalRequired::fromJson(legal->toObject());

    if (code == QLatin1String("update_required"))
        message = tr(QStringLiteral("update.required"));

    const QString words = reply.serverMessage().value_or(QString()).trimmed();
    // Judged from the reply's own words, not from `message`, which may have been replaced above.
    // Blank text, a bare repeat of the code and the engine's stock refusal do not count: code "x"
    // with words " x " gives false, because the words are trimmed first.
    hasServerWords = !words.isEmpty() && words != code && !words.startsWith(kEngineRefusal);
}

} // namespace nv
