/*
 * Turns a refused engine reply into a code and a sentence. failure finds the code from the status,
 * the reply's own code or, without one, the message text; make then chooses the sentence for that
 * code. refused builds on failure and changes the result for an op the engine does not know.
 */
#include "core/settings/FeatureError.h"

#include "core/l10n/NVText.h"

namespace nv {

namespace {

bool isOfflineCode(const QString& code)
{
    static const QStringList kOffline = {QStringLiteral("offline"),    QStringLiteral("server_unreachable"),
                                         QStringLiteral("unreachable"), QStringLiteral("network"),
                                         QStringLiteral("network_error"), QStringLiteral("no_network"),
                                         QStringLiteral("timeout")};
    return kOffline.contains(code);
}

std::optional<QString> tableText(const QString& code)
{
    if (code == u"engine_outdated")
        return trEn(QStringLiteral("mac.acct.err.engineOutdated"),
                    QStringLiteral("Update the engine in Settings to use your account and wallet."));
    if (code == u"engine_unreachable")
        return trEn(QStringLiteral("mac.acct.err.engineUnreachable"),
                    QStringLiteral("The engine did not answer. Is Norvale running?"));
    if (code == u"not_authorised")
        return trEn(QStringLiteral("mac.acct.err.notAuthorised"),
                    QStringLiteral("Not authorised (app token missing — update the engine in Settings)."));
    return std::nullopt;
}

} // namespace

FeatureError FeatureError::make(const QString& code, const std::optional<QString>& server)
{
    QString message;
    // The fixed sentence wins over the server's text, so the message that failure passes along
    // with engine_outdated or not_authorised is not shown.
    if (const auto text = tableText(code))
        message = *text;
    else if (server)
        message = *server;
    else
        message = trEn(QStringLiteral("mac.acct.err.generic"), QStringLiteral("It did not go through. Error code: %1$@."),
                       code);
    // Comes last so that an offline code replaces even a server text: "timeout" with the text "x"
    // gives the offline sentence, "failed" with "x" gives "x".
    if (isOfflineCode(code))
        message = trEn(QStringLiteral("mac.acct.err.offline"),
                       QStringLiteral("Norvale couldn't reach its server. Check the internet connection and try again."));
    return {code, message};
}

FeatureError FeatureError::failure(const ControlReply& reply)
{
    if (reply.status == 0)
        return make(QStringLiteral("engine_unreachable"), std::nullopt);
    if (reply.json.isEmpty()) {
        // Without a body only the status is left to judge by: 503 reads as offline, 500 as
        // unexpected with its number in the sentence.
        if (reply.status >= 502 && reply.status <= 504)
            return make(QStringLiteral("offline"), std::nullopt);
        return make(QStringLiteral("unexpected"),
                    trEn(QStringLiteral("mac.acct.err.unexpected"), QStringLiteral("Unexpected reply from the engine (HTTP %1$@)."),
                         QString::number(reply.status)));
    }
    std::optional<QString> code = reply.errorCode();
    const QString message = reply.serverMessage().value_or(QString());
    bool unknownOp = false;
    if (!code) {
        // The text is tested before the status, so a 403 whose message says "does not support"
        // gives engine_outdated, not not_authorised.
        if (message.contains(QStringLiteral("does not support")))
            return make(QStringLiteral("engine_outdated"), message);
        if (reply.status == 403)
            return make(QStringLiteral("not_authorised"), message);
        unknownOp = message.toLower().contains(QStringLiteral("unknown operation"));
        if (!unknownOp)
            code = QStringLiteral("failed");
    }
    // unknownOp must be tested first: when it is true, code is still empty and can't be
    // dereferenced.
    if (unknownOp || *code == u"unknown_op" || *code == u"unknown_operation" || *code == u"bad_op")
        return make(QStringLiteral("unknown_operation"),
                    trEn(QStringLiteral("mac.acct.err.engineCantYet"),
                         QStringLiteral("The engine on this Mac can't do that yet — update the engine in Settings.")));
    // An empty message is passed as none, so that make falls back to the generic sentence instead
    // of showing a blank one.
    return make(*code, message.isEmpty() ? std::nullopt : std::optional<QString>(message));
}

FeatureError FeatureError::refused(const ControlReply& reply)
{
    FeatureError error = failure(reply);
    if (error.code == u"unknown_operation")
        return make(QStringLiteral("engine_outdated"), std::nullopt);
    return error;
}

} // namespace nv
