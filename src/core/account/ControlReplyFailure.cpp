// ControlReply::failure lives with AccountError, the type it makes.
#include "core/account/AccountError.h"
#include "core/base/Clock.h"
#include "core/base/JSONRead.h"
#include "core/engine/ControlReply.h"
#include "core/l10n/NVText.h"

namespace nv {

// Turns a refused or missing engine reply into an AccountError with a technical code and a text. A
// reply without a body is settled from the HTTP status alone; the others use their own code, or
// one inferred from the server message when they carry none. Retry times and tries left are then
// copied in, and "rate_limited" and "bad_code" can get a message built from those values in place
// of the server's.
AccountError ControlReply::failure(bool sendingCode) const
{
    if (status == 0)
        return AccountError::make(QStringLiteral("engine_unreachable"));
    if (json.isEmpty()) {
        // With no JSON only the status is left to go on: 503 becomes "offline", 500 becomes
        // "unexpected" with 500 in its text.
        if (status == 502 || status == 503 || status == 504)
            return AccountError::make(QStringLiteral("offline"));
        return AccountError::make(QStringLiteral("unexpected"),
                                  trEn(QStringLiteral("mac.acct.err.unexpected"),
                                       QStringLiteral("Unexpected reply from the engine (HTTP %1$@)."), status));
    }

    std::optional<QString> code = errorCode();
    const QString message = serverMessage().value_or(QString());
    bool unknownOperation = false;
    if (!code) {
        // The order decides: this wording wins over a 403, and "failed" is the last resort.
        if (message.contains(u"does not support"))
            return AccountError::make(QStringLiteral("engine_outdated"), message);
        if (status == 403)
            return AccountError::make(QStringLiteral("not_authorised"), message);
        if (message.toLower().contains(u"unknown operation"))
            unknownOperation = true;
        else
            code = QStringLiteral("failed");
    }
    // The flag is tested first because code is still empty when it is set, and must not be
    // dereferenced then.
    if (unknownOperation || *code == u"unknown_op" || *code == u"unknown_operation" || *code == u"bad_op") {
        return AccountError::make(QStringLiteral("unknown_operation"),
                                  trEn(QStringLiteral("mac.acct.err.engineCantYet"),
                                       QStringLiteral("The engine on this computer can't do that yet — update the engine in Settings.")));
    }

    AccountError e = AccountError::make(*code, message.isEmpty() ? std::nullopt : std::optional(message));
    const auto member = [this](const char* key) { return value(QLatin1String(key)).value_or(QJsonValue()); };
    e.triesLeft = JSONRead::int_(member("tries_left"));
    e.retryIn = JSONRead::double_(member("retry_in"));
    // retry_in wins; retry_after is read only when the first gave no number.
    if (!e.retryIn)
        e.retryIn = JSONRead::double_(member("retry_after"));
    e.retryInMs = JSONRead::double_(member("retry_in_ms"));
    e.otherChannel = JSONRead::string(member("other_channel"));

    if (e.code == u"rate_limited")
        e.message = AccountError::rateLimitedMessage(e.retryIn, sendingCode, Clock::now());
    // Without a readable count the earlier message stays. A count of 3 goes into the text, 1 has
    // its own singular wording, and 0 or less asks for a new code.
    if (e.code == u"bad_code" && e.triesLeft) {
        if (*e.triesLeft >= 2)
            e.message = trEn(QStringLiteral("mac.acct.err.triesLeft"), QStringLiteral("That code isn't right — %1$@ tries left."),
                             *e.triesLeft);
        else if (*e.triesLeft == 1)
            e.message = trEn(QStringLiteral("mac.acct.err.oneTryLeft"), QStringLiteral("That code isn't right — 1 try left."));
        else
            e.message = trEn(QStringLiteral("mac.acct.err.noTriesLeft"),
                             QStringLiteral("That code isn't right, and there are no tries left. Send a new code."));
    }
    return e;
}

} // namespace nv
