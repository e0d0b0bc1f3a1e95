/*
 * Turns error codes into finished sentences in the current language. A code is looked up in a
 * table of text-making functions, then falls back to the server's text and last to a generic
 * sentence, and offline codes override whatever was chosen. Rate limits have their own wording
 * function, which the table calls without a wait; a caller that knows the wait has to call it
 * directly to get the time into the sentence.
 */
#include "core/account/AccountError.h"

#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"

#include <cmath>
#include <functional>

namespace nv {

namespace {

// The last second of year 9999: a wait beyond it names no clock time.
constexpr double kLatestSeconds = 253402300799.0;

// Opens the rate-limit sentence for anything but code requests, for both short and long waits, so
// the two forms begin alike.
QString tooManyRequests()
{
    return trEn(QStringLiteral("mac.acct.err.tooManyRequests"), QStringLiteral("Too many requests in a short time."));
}

// Gives nothing for a code the table lacks, which is what lets make() go on to the server's text.
// The match is exact, including case.
std::optional<QString> tableText(const QString& code)
{
    // Two codes share each of these lambdas. They capture nothing and are copied into the static
    // table, so the entries stay valid after this first call returns.
    const auto signedOutHere = [] {
        return trEn(QStringLiteral("mac.acct.err.signedOutHere"), QStringLiteral("You were signed out on this computer. Sign in again."));
    };
    const auto signInFirst = [] {
        return trEn(QStringLiteral("mac.acct.err.signInFirst"), QStringLiteral("Sign in to Norvale first."));
    };
    // Looked up on every call, so the texts follow the current language.
    static const QHash<QString, std::function<QString()>> table = {
        {QStringLiteral("rate_limited"), [] { return AccountError::rateLimitedMessage(std::nullopt, false, QDateTime()); }},
        {QStringLiteral("bad_number"), [] { return trEn(QStringLiteral("mac.del.badPhone"), QStringLiteral("That phone number doesn't look right.")); }},
        {QStringLiteral("bad_email"), [] { return trEn(QStringLiteral("mac.del.badEmail"), QStringLiteral("That email address doesn't look right.")); }},
        {QStringLiteral("premium_number"), [] { return trEn(QStringLiteral("mac.acct.err.premiumNumber"), QStringLiteral("Codes can't be sent to that number.")); }},
        {QStringLiteral("bad_code"), [] { return trEn(QStringLiteral("mac.acct.err.badCode"), QStringLiteral("That code isn't right.")); }},
        {QStringLiteral("expired"), [] { return trEn(QStringLiteral("mac.acct.err.expired"), QStringLiteral("That code has expired. Send a new one.")); }},
        {QStringLiteral("bad_proof"), [] { return trEn(QStringLiteral("mac.acct.err.badProof"), QStringLiteral("This computer's device key could not be checked. Try again — if it keeps happening, update the engine in Settings.")); }},
        {QStringLiteral("invalid_refresh"), signedOutHere},
        {QStringLiteral("session_revoked"), signedOutHere},
        {QStringLiteral("not_linked"), signInFirst},
        {QStringLiteral("not_signed_in"), signInFirst},
        {QStringLiteral("wallet_disabled"), [] { return tr(QStringLiteral("mac.wallet.disabled")); }},
        {QStringLiteral("pack_unavailable"), [] { return trEn(QStringLiteral("mac.acct.err.packGone"), QStringLiteral("That pack isn't on sale any more. Pick another one.")); }},
        {QStringLiteral("daily_cap_reached"), [] { return trEn(QStringLiteral("mac.acct.err.dailyCap"), QStringLiteral("Daily purchase limit reached — try again tomorrow.")); }},
        {QStringLiteral("target_not_allowed"), [] { return trEn(QStringLiteral("mac.acct.err.targetNotAllowed"), QStringLiteral("The wallet can't open that right now.")); }},
        {QStringLiteral("bad_minutes"), [] { return trEn(QStringLiteral("mac.acct.err.badMinutes"), QStringLiteral("That number of minutes isn't available.")); }},
        {QStringLiteral("insufficient_balance"), [] { return trEn(QStringLiteral("mac.acct.err.notEnoughMoney"), QStringLiteral("There isn't enough money in your wallet for that.")); }},
        {QStringLiteral("too_early"), [] { return trEn(QStringLiteral("mac.acct.err.tooEarly"), QStringLiteral("Wait for the countdown to finish.")); }},
        {QStringLiteral("intent_expired"), [] { return trEn(QStringLiteral("mac.acct.err.intentExpired"), QStringLiteral("The question expired after 2 minutes. Start again if you still want to.")); }},
        {QStringLiteral("intent_used"), [] { return trEn(QStringLiteral("mac.acct.err.intentUsed"), QStringLiteral("That spend has already gone through.")); }},
        {QStringLiteral("under_18"), [] { return trEn(QStringLiteral("mac.acct.err.under18"), QStringLiteral("Norvale accounts are for adults (18+). Nothing was saved.")); }},
        {QStringLiteral("device_limit"), [] { return trEn(QStringLiteral("mac.acct.err.deviceLimit"), QStringLiteral("This account is on the most devices it can have.")); }},
        {QStringLiteral("engine_unreachable"), [] { return trEn(QStringLiteral("mac.acct.err.engineUnreachable"), QStringLiteral("The engine did not answer. Is Norvale running?")); }},
        {QStringLiteral("engine_outdated"), [] { return trEn(QStringLiteral("mac.acct.err.engineOutdated"), QStringLiteral("Update the engine in Settings to use your account and wallet.")); }},
        {QStringLiteral("not_authorised"), [] { return trEn(QStringLiteral("mac.acct.err.notAuthorised"), QStringLiteral("Not authorised (app token missing — update the engine in Settings).")); }},
        {QStringLiteral("not_available"), [] { return trEn(QStringLiteral("mac.acct.err.notAvailable"), QStringLiteral("Sign-in and the wallet aren't available in this build of Norvale.")); }},
        {QStringLiteral("signed_out"), [] { return tr(QStringLiteral("wallet.signedOut")); }},
        {QStringLiteral("intent_unknown"), [] { return trEn(QStringLiteral("mac.acct.err.intentUnknown"), QStringLiteral("This spend is no longer valid. Start again if you still want to.")); }},
    };
    const auto it = table.constFind(code);
    if (it == table.constEnd())
        return std::nullopt;
    return (*it)();
}

} // namespace

// None of these codes has an entry in the table above. The similar "engine_unreachable" is not
// among them: it concerns the local engine and keeps its own sentence.
bool AccountError::isOfflineCode(const QString& code)
{
    static const QSet<QString> codes = {
        QStringLiteral("offline"), QStringLiteral("server_unreachable"), QStringLiteral("unreachable"),
        QStringLiteral("network"), QStringLiteral("network_error"),      QStringLiteral("no_network"),
        QStringLiteral("timeout"),
    };
    return codes.contains(code);
}

// For example, "bad_code" gives the table's sentence even if the server sent a text, an unlisted
// code with a server text gives that text, and an unlisted code alone gives the generic sentence
// with the code in it.
AccountError AccountError::make(const QString& code, const std::optional<QString>& server)
{
    AccountError e;
    e.code = code;
    if (auto text = tableText(code))
        e.message = *text;
    else if (server)
        e.message = *server;
    else
        e.message = trEn(QStringLiteral("mac.acct.err.generic"), QStringLiteral("It did not go through. Error code: %1$@."), code);
    // Comes last because it has to win over the server's text: "timeout" with a server message
    // first takes that message and then has it replaced here.
    if (isOfflineCode(code))
        e.message = trEn(QStringLiteral("mac.acct.err.offline"),
                         QStringLiteral("Norvale couldn't reach its server. Check the internet connection and try again."));
    return e;
}

// Chooses between three forms: a count of seconds for waits of 1 to 59, a clock time for longer
// ones, and a fixed wait when no usable one is given. With no wait and sendingCode false, as the
// table calls it, the result is "Too many requests in a short time. Try again in 10 minutes."
QString AccountError::rateLimitedMessage(std::optional<double> retryAfter, bool sendingCode, const QDateTime& now)
{
    // Stays empty for a missing, non-finite or unrepresentable wait, and each later test then
    // treats it as no wait.
    std::optional<qint64> seconds;
    if (retryAfter && std::isfinite(*retryAfter)) {
        // Rounded up so that the text doesn't invite a retry too early: 0.2 becomes 1 second, and
        // 59.2 becomes 60, which moves it from the seconds form to the clock-time form.
        const double ceiling = std::ceil(*retryAfter);
        // The bounds are minus and plus 2^63. Converting a double outside the qint64 range is
        // undefined behaviour, and 2^63 itself is already one too large, hence the strict upper
        // comparison.
        if (ceiling >= -9223372036854775808.0 && ceiling < 9223372036854775808.0)
            seconds = qint64(ceiling);
    }

    // Zero and negative waits don't match here and end in the fixed wait below: -0.5 rounds up to
    // 0 and reads as if no wait had been given.
    if (seconds && *seconds >= 1 && *seconds <= 59) {
        // One second has its own text because the counted form is plural.
        const QString duration = *seconds == 1
            ? trEn(QStringLiteral("mac.acct.err.oneSecond"), QStringLiteral("1 second"))
            : trEn(QStringLiteral("mac.acct.err.seconds"), QStringLiteral("%1$@ seconds"), *seconds);
        // A code request gets one complete sentence here, without the opening about too many codes
        // that longer waits use.
        if (sendingCode)
            return trEn(QStringLiteral("mac.acct.err.waitForCode"), QStringLiteral("Wait %1$@ before asking for another code."), duration);
        return tooManyRequests() + u' ' + trEn(QStringLiteral("mac.acct.err.tryAgainIn"), QStringLiteral("Try again in %1$@."), duration);
    }

    // From here on the message is two sentences, the limit that was hit and then when to try
    // again.
    const QString head = sendingCode
        ? trEn(QStringLiteral("mac.acct.err.tooManyCodes"),
               QStringLiteral("Too many codes were asked for: at most 5 an hour and 10 a day for one number or email."))
        : tooManyRequests();
    // A wait so long that it names no clock time reads like no wait at all.
    const QDateTime later = seconds && *seconds >= 60 && double(*seconds) <= kLatestSeconds && now.isValid()
                                ? now.addSecs(*seconds) : QDateTime();
    // With now at 14:00:00 and a wait of 90 seconds, the time formatted is that of 14:01:30.
    // Without a valid later time, a code request names an hour and anything else 10 minutes.
    QString tail;
    if (later.isValid())
        tail = trEn(QStringLiteral("mac.acct.err.tryAgainAt"), QStringLiteral("Try again at %1$@."), NVFormat::hhmm(later));
    else if (sendingCode)
        tail = trEn(QStringLiteral("mac.acct.err.inAnHour"), QStringLiteral("Try again in an hour."));
    else
        tail = trEn(QStringLiteral("mac.acct.err.in10Minutes"), QStringLiteral("Try again in 10 minutes."));
    return head + u' ' + tail;
}

} // namespace nv
