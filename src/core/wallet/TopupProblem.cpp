/*
 * Turns a failed payment into the texts and remedy to show for it. A checkout page that did not
 * open goes straight to browserFailed; otherwise make walks a chain of refusal codes, and the
 * first match sets the message, the retry flag, the remedy and the picture. Several branches
 * prefer the server's own wording and fall back to a translated text. Nothing is remembered
 * between calls: the moment and the time zone come in as arguments.
 */
#include "core/wallet/TopupProblem.h"

#include "core/l10n/NVText.h"

#include <QLocale>

const QString nv::TopupProblem::kWorried = QStringLiteral("quobi_20_worried_thinking");
const QString nv::TopupProblem::kReading = QStringLiteral("quobi_32_reading_letter");

namespace nv {

namespace {

QString keyed(const char* key, const QString& language)
{
    return nv::tr(QString::fromLatin1(key), inLanguage(language));
}

} // namespace

const QSet<QString>& TopupProblem::networkCodes()
{
    // Built once, on the first call, and shared by later calls.
    static const QSet<QString> codes{
        QStringLiteral("offline"),       QStringLiteral("server_down"),   QStringLiteral("server_unreachable"),
        QStringLiteral("unreachable"),   QStringLiteral("network"),       QStringLiteral("network_error"),
        QStringLiteral("no_network"),    QStringLiteral("timeout"),       QStringLiteral("engine_unreachable"),
        QStringLiteral("service_unavailable"),
    };
    return codes;
}

QString TopupProblem::when(const QDateTime& date, const QDateTime& now, const QTimeZone& zone)
{
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    // Both moments move into the zone before their dates are compared, because the day can differ
    // there. At UTC+2, 23:30 UTC reads 01:30 and belongs to the next day, so it gets the weekday
    // and date in front.
    const QDateTime local = date.toTimeZone(zone);
    const QString time = english.toString(local.time(), QStringLiteral("HH:mm"));
    if (local.date() == now.toTimeZone(zone).date())
        return time;
    return english.toString(local.date(), QStringLiteral("ddd d MMM")) + QStringLiteral(", ") + time;
}

TopupProblem TopupProblem::browserFailed(const QUrl& url, const QString& language)
{
    TopupProblem p;
    p.title = keyed("pay.err.browserTitle", language);
    p.message = keyed("pay.err.browserText", language);
    // retry stays false, so copying the link is the only remedy offered.
    p.action.value = Action::CopyLink{url};
    p.art = kReading;
    return p;
}

TopupProblem TopupProblem::make(const MoneyError& error, const std::optional<MoneyCurrency>& currency,
                                const QString& language, const QDateTime& now, const QTimeZone& zone)
{
    const QString& code = error.code;
    // Tested before any code, so an unopened page wins over whatever code the error carries. The
    // dereference relies on checkoutUnopened() being true only when checkoutURL is set.
    if (error.checkoutUnopened())
        return browserFailed(*error.checkoutURL, language);

    TopupProblem p;
    p.title = keyed("pay.err.title", language);
    // Blank server text counts as none, so a message of spaces cannot leave the sheet without
    // words.
    const std::optional<QString> server = error.hasServerWords && !error.message.trimmed().isEmpty()
                                              ? std::optional<QString>(error.message)
                                              : std::nullopt;
    const auto serverElse = [&](const char* key) { return server.value_or(keyed(key, language)); };

    // Uses the app's own text even when the error carries server words.
    if (networkCodes().contains(code)) {
        p.message = keyed("pay.err.network", language);
        p.retry = true;
    } else if (code == u"payments_unavailable") {
        p.message = serverElse("pay.err.paymentsUnavailable");
        p.retry = true;
    } else if (code == u"pricing_unavailable") {
        p.message = serverElse("pay.err.pricingUnavailable");
        p.retry = true;
    } else if (code == u"legal_outdated") {
        p.retry = true;
        // The terms record takes precedence over a link to them when the error has both. With
        // neither, only retry is offered.
        if (error.legalRequired) {
            p.message = serverElse("pay.err.legalOutdated");
            p.action.value = Action::Agree{*error.legalRequired};
            p.art = kReading;
        } else if (error.agreeURL) {
            p.message = serverElse("pay.err.legalOutdated");
            p.action.value = Action::AgreePage{*error.agreeURL};
            p.art = kReading;
        } else {
            p.message = serverElse("pay.err.legalNotReady");
        }
    } else if (code == u"price_changed") {
        p.refreshPrices = true;
        // Told with its amount only in the wallet's own currency.
        const bool priced = error.priceMinor && currency && (!error.currencyCode || error.currencyCode->toUpper() == currency->code.toUpper());
        // A missing currency code counts as the wallet's own, and case is ignored, so "usd"
        // matches "USD". An amount in another currency must not be formatted with this one, hence
        // the plain text.
        p.message = priced ? nv::tr(QStringLiteral("pay.err.priceChanged"), currency->text(*error.priceMinor),
                                    inLanguage(language))
                           : serverElse("pay.err.priceChangedPlain");
    } else if (code == u"balance_cap") {
        // The server's words win; the cap amount can be told only when the currency is known too.
        if (server)
            p.message = *server;
        else if (error.capMinor && currency)
            p.message = nv::tr(QStringLiteral("recharge.capReason"), currency->text(*error.capMinor),
                                inLanguage(language));
        else
            p.message = keyed("pay.err.balanceCap", language);
    } else if (code == u"daily_cap_reached") {
        p.message = serverElse("pay.err.dailyCap");
        if (error.resetsAt)
            p.detail = nv::tr(QStringLiteral("pay.err.resetsAt"), when(*error.resetsAt, now, zone), inLanguage(language));
    } else if (code == u"item_not_sold") {
        p.message = serverElse("pay.err.itemNotSold");
    } else if (code == u"adult_required") {
        p.message = serverElse("pay.err.adultRequired");
    } else if (code == u"account_review") {
        p.message = keyed("mac.wallet.accountReview", language);
    } else {
        // An unknown code still gets a message and may be retried.
        p.message = serverElse("pay.err.generic");
        p.retry = true;
    }
    return p;
}

} // namespace nv
