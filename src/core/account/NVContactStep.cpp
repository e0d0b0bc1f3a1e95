/*
 * Turns engine replies about an e-mail change into one typed step. Successful replies go through
 * fromJson, which picks the variant from the "step" word; a failed reply that demands proof goes
 * through proofNeeded, which works from the error code and loose members. Both return nothing when
 * the input describes no step they know, and the caller has to handle that.
 */
#include "core/account/NVContactStep.h"

#include "core/account/OTPChallenge.h"
#include "core/engine/EFRead.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>

namespace nv {

namespace {

constexpr double kResendFloor = 30;
constexpr double kDefaultExpiry = 600;

bool isContactKind(const QString& kind)
{
    return kind == u"phone" || kind == u"email";
}

} // namespace

std::optional<NVContactStep> NVContactStep::fromJson(const QJsonObject& o)
{
    const auto text = [&](const char* key) { return EFRead::string(o.value(QLatin1String(key))); };
    const auto number = [&](const char* key) { return EFRead::number(o.value(QLatin1String(key))); };
    const auto seconds = [&](const char* key) { return number(key); };
    const QString step = text("step").value_or(QString());

    if (step == u"code_sent" || step == u"current_code_sent") {
        static const QRegularExpression shape(QStringLiteral("\\A[A-Za-z0-9_-]{1,64}\\z"));
        // "challenge" is read only when "challenge_id" gives no text. An id that is present but
        // badly shaped is refused below without trying the other name.
        std::optional<QString> challenge = text("challenge_id");
        if (!challenge)
            challenge = text("challenge");
        if (!challenge || !shape.match(*challenge).hasMatch())
            return std::nullopt;
        // The server can lengthen the wait but not shorten it: 10 becomes 30, 90 stays 90, and a
        // missing value becomes 30.
        const double resend = std::max(seconds("resend_after").value_or(kResendFloor), kResendFloor);
        const auto given = seconds("expires_in");
        // Zero, a negative or a missing lifetime becomes 600 seconds; a positive one such as 120
        // is kept.
        const double expires = given && *given > 0 ? *given : kDefaultExpiry;
        if (step == u"code_sent") {
            return NVContactStep{CodeSent{*challenge, text("sent_to"), resend, expires,
                                          EFRead::bool_(o.value(QStringLiteral("replaces"))).value_or(false)}};
        }
        return NVContactStep{ProofCodeSent{*challenge, text("sent_to"), resend, expires}};
    }
    // The lifetime of the proof stays optional: without "valid_for" the step still counts as
    // proved.
    if (step == u"current_verified")
        return NVContactStep{Proved{number("valid_for")}};
    if (step == u"done") {
        const QJsonValue userValue = o.value(QStringLiteral("user"));
        // A missing or odd "user" becomes an empty object, so the change still reads as done, only
        // without masked contacts.
        const QJsonObject user = userValue.isObject() ? userValue.toObject() : QJsonObject();
        Done done;
        // Passing the field itself as the fallback keeps the defaults, "added" and "email",
        // declared once in the struct.
        done.change = text("change").value_or(done.change);
        done.type = text("type").value_or(done.type);
        done.emailMasked = EFRead::string(user.value(QStringLiteral("email_masked")));
        done.phoneMasked = EFRead::string(user.value(QStringLiteral("phone_masked")));
        return NVContactStep{done};
    }
    return std::nullopt;
}

std::optional<NVContactStep> NVContactStep::proofNeeded(const std::optional<QString>& code,
                                                        const std::optional<QJsonValue>& verifyValue,
                                                        const std::optional<QJsonValue>& masked,
                                                        const std::optional<QString>& message,
                                                        const std::optional<QJsonValue>& needsValue)
{
    // An absent code compares unequal as well, so other failures leave here and remain ordinary
    // errors.
    if (code != u"other_contact_code_required")
        return std::nullopt;
    const auto verify = EFRead::string(verifyValue.value_or(QJsonValue()));
    // Without a known contact kind there is nothing to send a proof code to, so the demand is not
    // turned into a step.
    if (!verify || !isContactKind(*verify))
        return std::nullopt;
    ProofNeeded p;
    p.verify = *verify;
    const QString trimmed = message.value_or(QString()).trimmed();
    if (!trimmed.isEmpty())
        p.message = trimmed;
    // The demanded contact goes in first and the loop skips repeats and unknown kinds. With verify
    // "email" and needs "phone", "email", "fax", the result is "email", "phone".
    p.needs = {*verify};
    if (needsValue && needsValue->isArray()) {
        for (const QJsonValue& e : needsValue->toArray()) {
            if (!e.isString())
                continue;
            const QString kind = e.toString().trimmed();
            if (isContactKind(kind) && !p.needs.contains(kind))
                p.needs.append(kind);
        }
    }
    p.masked = EFRead::string(masked.value_or(QJsonValue()));
    return NVContactStep{p};
}

} // namespace nv
