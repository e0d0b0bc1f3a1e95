/*
 * Builds the whole spend notice from one Input. model() first settles the price text and the
 * balances, then adds the month row, the payment row and a row for the kind of spend, and last
 * sets the two deadlines. Values the intent carries win over those worked out here. The deadlines
 * come from the intent's timing, counted from the moment the notice is shown.
 */
#include "core/money/NoticeLines.h"

#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/money/MoneyFormat.h"
#include "core/money/MoneyWords.h"

#include <algorithm>

namespace nv::NoticeLines {

namespace {

using Arg = QuobiStrings::Arg;

QDateTime after(const QDateTime& at, double seconds)
{
    return at.addMSecs(qint64(std::llround(seconds * 1000.0)));
}

} // namespace

// Separators are dropped before the last four characters are taken: "ab-12-x9" ends in "12X9". A
// shorter id gives what it has.
QString reference(const QString& intentID)
{
    QString kept;
    for (const QChar c : intentID)
        if (c.isLetterOrNumber())
            kept += c;
    return QStringLiteral("NV\u00B7SPEND\u00B7") + kept.right(4).toUpper();
}

NVNoticeModel model(const Input& in)
{
    const MoneyIntent& intent = in.intent;
    const auto t = [&](const char* key, const QuobiStrings::Args& args = {}) {
        return trArgs(QString::fromLatin1(key), args, in.language);
    };
    const auto money = [&](qint64 minor) { return intent.currency.text(minor); };

    NVNoticeModel m;
    m.kind = in.kind;
    m.fromWallet = intent.pay == MoneyIntent::kPayWallet;

    QString price = money(intent.priceMinor);
    // Only a price paid outside the wallet gets the tax wording. The longer text then goes into
    // m.price and the rows; the balances are worked out from priceMinor.
    if (in.plusTax && !m.fromWallet)
        price = QuobiStrings::render(QStringLiteral("price.plusTax"), in.language, {Arg::text(price)})
                    .value_or(QStringLiteral("price.plusTax"));
    m.price = price;

    // The intent's balances come first, then the balance known here, then 0. A derived balance
    // stops at 0: 300 before and a price of 500 gives 0, not -200.
    const qint64 before = intent.balanceBeforeMinor.value_or(in.balanceNow.value_or(0));
    const qint64 afterPaying = intent.balanceAfterMinor.value_or(std::max<qint64>(before - intent.priceMinor, 0));

    const QString monthSpent = money(intent.monthSpentMinor);
    m.rows.append({t("notice.month"),
                   t("notice.monthText2", {Arg::text(monthSpent), Arg::text(QString::number(intent.monthMinutes))}),
                   monthSpent, std::nullopt, std::nullopt});

    if (m.fromWallet) {
        QString text = t("notice.fromWallet2",
                         {Arg::text(price), Arg::text(money(before) + QStringLiteral(" \u2192 ") + money(afterPaying))});
        // Tax is named only for rupees and only above 0; other wallet spends keep the plain
        // sentence.
        if (intent.gstMinor && *intent.gstMinor > 0 && intent.currency.code == u"INR") {
            const QString tax = MoneyFormat::text(*intent.gstMinor, intent.currency.code, intent.currency.decimals, {})
                                    .value_or(QString::number(*intent.gstMinor));
            text += u' ' + t("notice.gstIncl", {Arg::text(tax)});
        }
        // The figure is the balance after paying, with the balance before as the struck one.
        m.rows.append({t("notice.spend"), text, money(afterPaying), money(before), std::nullopt});
    } else {
        m.rows.append({t("notice.spend"), t("notice.payNow", {Arg::text(price), Arg::text(money(before))}), price,
                       std::nullopt, std::nullopt});
    }

    switch (in.kind) {
    case NVNoticeModel::Kind::minutes: {
        const qint64 minutes = MoneyWords::minutes(intent.item);
        // Without an opening end the clock is empty, both in the sentence and as the row's figure.
        const QString clock = in.opensUntil ? NVFormat::hhmm(*in.opensUntil) : QString();
        m.text = t("notice.text2");
        m.rows.append({t("notice.opens"),
                       t("notice.opensFor", {Arg::text(in.appName), Arg::number(minutes), Arg::text(clock)}), clock,
                       std::nullopt, std::nullopt});
        break;
    }
    case NVNoticeModel::Kind::pass:
        m.text = t("pass.noticeText");
        // Without a pass number the row is left out and the notice has two rows. With one, a
        // missing maximum counts as 3, so pass 2 shows "2/3".
        if (intent.passN) {
            const QString n = QString::number(*intent.passN);
            const QString max = QString::number(intent.passMax.value_or(3));
            m.rows.append({t("pass.noticeToday"), t("pass.noticeCount2", {Arg::text(n), Arg::text(max), Arg::number(2)}),
                           n + u'/' + max, std::nullopt, std::nullopt});
        }
        break;
    case NVNoticeModel::Kind::breakEarly:
        m.text = t("mac.item.break", {Arg::text(price)});
        m.rows.append({t("deep.breakEnds"), in.breakEnds.value_or(t("deep.breakEndsText")), QString(), std::nullopt,
                       std::nullopt});
        break;
    }

    // The server's own heading is written in English only.
    const QString serverTitle = intent.warningTitle.value_or(QString()).trimmed();
    // The server's heading is used only when the language is "en" and it isn't blank; otherwise
    // the catalog's title stands.
    m.title = in.language == u"en" && !serverTitle.isEmpty() ? serverTitle : t("notice.title");

    if (!m.fromWallet) {
        // Both the rail and an exact dollar amount are needed to name dollars; if either is
        // missing, the general wording for the payment service is used. A wallet spend leaves
        // payVia empty.
        if (intent.exactRail == u"paddle-usd" && intent.exactUsdMinor) {
            const QString usd = MoneyFormat::text(*intent.exactUsdMinor, QStringLiteral("USD"), 2, QStringLiteral("US$"))
                                    .value_or(QString());
            m.payVia = t("pay.via.webPaddleUsd", {Arg::text(usd), Arg::text(money(intent.priceMinor))});
        } else {
            m.payVia = in.razorpay ? t("pay.via.webRazorpay") : t("pay.via.webPaddle");
        }
    }

    m.reference = reference(intent.id);
    // The catalog text may hold a warning sign, which is taken out so the badge is words only.
    m.badge = t("notice.badge").remove(QStringLiteral("\u26A0 "));
    m.noLabel = in.kind == NVNoticeModel::Kind::breakEarly ? t("deep.keepGoing") : t("pass.no");
    m.foot = t("spend.foot");
    m.refundURL = in.refundURL;

    // Both moments are uptimes, so a change of the wall clock while the reply waits doesn't alter
    // the difference.
    const double shownAfterArrival = in.shownUptime - intent.receivedUptime;
    const double lock = intent.timing.lockAfterShown(shownAfterArrival);
    // The lapse counts from arrival, so the time already gone is taken off: 60 s shown after 2 s
    // leaves 58. Shown after 58 s, 2 would be left, but the 5 s lock wins, so the offer never
    // lapses before yes unlocks. A negative gap counts as 0, as in lockAfterShown.
    const double expiry =
        std::max(lock, intent.timing.expiresAfterArrival() - std::max(shownAfterArrival, 0.0));
    // The same two durations are added to the wall clock and the uptime of the showing, so both
    // pairs of deadlines describe the same moments. shownAt and shownUptime must therefore be
    // taken together.
    m.unlockAt = after(in.shownAt, lock);
    m.expiresAt = after(in.shownAt, expiry);
    m.unlockUptime = in.shownUptime + lock;
    m.expiresUptime = in.shownUptime + expiry;
    m.warningSeconds = intent.timing.warning();
    return m;
}

} // namespace nv::NoticeLines
