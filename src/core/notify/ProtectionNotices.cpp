/*
 * Turns plain values (site names, minutes, end times, wallet amounts) into the title and body of a
 * Notice, and posts nothing itself. The site, pass, paid time, limit and uninstall texts are put
 * together from fixed English pieces, while the warnings and wallet texts are looked up by key.
 * The functions keep no state and read no clock of their own: where a text says how long is left,
 * the caller passes the present time. Lengths such as "2 minutes" and "of 3 passes" are part of
 * the wording and are not computed from the arguments, so a change to those rules has to be made
 * in the texts too.
 */
#include "core/notify/ProtectionNotices.h"

#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiVoice.h"
#include "core/money/MoneyFormat.h"

#include <cstdlib>

namespace nv::ProtectionNotices {

namespace {

// Gives the time of day without a date, so 09:15 today and 09:15 tomorrow read the same.
QString clock(const QDateTime& date)
{
    return NVFormat::hhmm(date);
}

// Plain digits without grouping or locale: 1500 gives "1500".
QString number(qint64 n)
{
    return QString::number(n);
}

} // namespace

// Ends the texts of the emergency, pass and extra openings, so these three word the closing alike.
QString thenText(const std::optional<QDateTime>& reset)
{
    if (!reset)
        return QStringLiteral("Then it closes again.");
    return QStringLiteral("Then it is closed until ") + clock(*reset) + u'.';
}

Notice siteStarted(const QString& site, qint64 minutes, const std::optional<QDateTime>& reset)
{
    // Left without its full stop, because each branch below ends the sentence in its own way. With
    // a reset at 18:40 it reads "They count only while you watch, and are back in full at 18:40,
    // 24 hours after this first use."
    QString body = QStringLiteral("They count only while you watch");
    if (reset)
        body += QStringLiteral(", and are back in full at ") + clock(*reset) + QStringLiteral(", 24 hours after this first use.");
    else
        body += u'.';
    return {site + QStringLiteral(": your ") + number(minutes) + QStringLiteral(" minutes have started."), body};
}

Notice siteWarn(const QString& site)
{
    return {site + QStringLiteral(": 5 minutes left."), QStringLiteral("The timer pauses when you close the site.")};
}

Notice siteEmergency(const QString& site, const QDateTime& until, const std::optional<QDateTime>& reset)
{
    // The stated 3 minutes and `until` are independent here; the caller has to pass an end that
    // fits the words.
    return {site + QStringLiteral(" is open for 3 minutes, until ") + clock(until) + u'.',
            QStringLiteral("Free, once a day. ") + thenText(reset)};
}

Notice sitePass(const QString& site, const QDateTime& until, const std::optional<QDateTime>& reset)
{
    return {site + QStringLiteral(" is open for 2 minutes, until ") + clock(until) + u'.', thenText(reset)};
}

Notice siteExtra(const QString& site, const QDateTime& until, const std::optional<QDateTime>& reset)
{
    return {site + QStringLiteral(" is open until ") + clock(until) + u'.', thenText(reset)};
}

// The wait is counted from `now` to `resetAt`: at 16:10 with a reset at 18:40, secsTo gives 9000
// seconds for the duration text. `resetAt` should lie after `now`, as secsTo turns negative
// otherwise.
Notice siteBlocked(const QString& site, qint64 minutes, const QDateTime& resetAt, const QDateTime& now)
{
    return {site + QStringLiteral(": time's up. Back at ") + clock(resetAt) + u'.',
            QStringLiteral("Your ") + number(minutes) + QStringLiteral(" minutes are used. ") + site
                + QStringLiteral(" is back at ") + clock(resetAt) + QStringLiteral(", in ")
                + NVFormat::duration(double(now.secsTo(resetAt))) + QStringLiteral(", 24 hours after its first use.")};
}

Notice verticalsExhausted(qint64 minutes, const QDateTime& resetAt, const QDateTime& now)
{
    return {QStringLiteral("Verticals used up. Back at ") + clock(resetAt) + u'.',
            QStringLiteral("Your ") + number(minutes) + QStringLiteral(" minutes of Shorts and Reels are used. They are back at ")
                + clock(resetAt) + QStringLiteral(", in ") + NVFormat::duration(double(now.secsTo(resetAt)))
                + QStringLiteral(", 24 hours after their first use.")};
}

Notice verticalsExtra(const QDateTime& until, const QDateTime& resetAt)
{
    return {QStringLiteral("Shorts and Reels are open until ") + clock(until) + u'.',
            QStringLiteral("Then they are closed until ") + clock(resetAt) + u'.'};
}

Notice passOpen(const QString& target, const QDateTime& until, qint64 passesLeft)
{
    // Takes no reset time, unlike the site openings, so the closing sentence is fixed.
    return {target + QStringLiteral(" is open for 2 minutes, until ") + clock(until) + u'.',
            QStringLiteral("Then it closes again. ") + number(passesLeft) + QStringLiteral(" of 3 passes left this week.")};
}

Notice passWaiting(const QString& target, const QDateTime& opensAt, qint64 passesLeft)
{
    return {QStringLiteral("Your pass is on its way."),
            target + QStringLiteral(" opens by itself at ") + clock(opensAt) + QStringLiteral(", for 2 minutes. ")
                + number(passesLeft) + QStringLiteral(" of 3 left this week.")};
}

Notice paidTime(const QString& target, const QDateTime& until)
{
    return {target + QStringLiteral(": paid time until ") + clock(until) + u'.',
            QStringLiteral("On all your devices. The clock runs whether you watch or not; then it closes again.")};
}

Notice dailyLimit(qint64 minutes, const QStringList& sites)
{
    // Each site brings its own "for": {"YouTube", "Instagram"} becomes "For YouTube and for
    // Instagram, each day."
    QStringList parts;
    for (const QString& site : sites)
        parts << QStringLiteral("for ") + site;
    QString body = parts.join(QStringLiteral(" and "));
    // Indexing needs at least one character. The letter raised is the "f" of the first "for", so
    // site names keep their spelling.
    if (!body.isEmpty())
        body[0] = body[0].toUpper();
    return {QStringLiteral("Daily limit is now ") + number(minutes) + QStringLiteral(" minutes"),
            body + QStringLiteral(", each day.")};
}

Notice uninstallOpen(const QDateTime& closesAt)
{
    return {QStringLiteral("The uninstall window is open until ") + clock(closesAt) + u'.',
            QStringLiteral("Confirm in Settings before ") + clock(closesAt) + QStringLiteral(", or cancel it there.")};
}

Notice ownerWarning(const QString& word, int minutesLeft)
{
    // A deadline already passed is told as 0 minutes, never as a negative number.
    const QList<QuobiWords::Arg> args{QuobiWords::Arg::integer(std::max(0, minutesLeft))};
    // Only "chase" is tested for; every other word gets the creeping text.
    const QuobiWords words = word == u"chase" ? QuobiWords{QStringLiteral("say.chase"), args}
                                              : QuobiWords{QStringLiteral("say.creeping"), args};
    return {QuobiVoice::say(words), tr(QStringLiteral("mac.notif.ownerBody"))};
}

// Tries the normal money format first, then builds the text by hand from the number of decimal
// digits. An empty result means the caller needs a wording without an amount.
std::optional<QString> amountText(qint64 minor, const MoneyCurrency& currency)
{
    if (auto text = MoneyFormat::text(minor, currency.code, currency.decimals, currency.symbol))
        return text;
    // A code we cannot write: its own table digits, else the wallet's, tell the
    // size of a minor unit. Without them the amount is left out.
    constexpr qint64 kMaxExact = 9007199254740991;
    // A missing or negative table entry falls through to the wallet's own decimals, which count
    // only from 0 to 4. That range also keeps a wallet's odd value from driving the power of ten
    // below.
    const std::optional<int> digits = MoneyFormat::tableDigits(currency.code).value_or(-1) >= 0
        ? MoneyFormat::tableDigits(currency.code)
        : (currency.decimals >= 0 && currency.decimals <= 4 ? std::optional<int>(int(currency.decimals)) : std::nullopt);
    // The limit is 2^53 - 1, up to which a double holds every whole number exactly. It also keeps
    // out the lowest qint64, whose magnitude llabs cannot represent.
    if (!digits || minor > kMaxExact || minor < -kMaxExact)
        return std::nullopt;
    qint64 unit = 1;
    for (int i = 0; i < *digits; ++i)
        unit *= 10;
    // Split without the sign, so the remainder is never negative. With 2 digits, -123405 gives
    // unit 100, whole part 1234 and remainder 5.
    const qint64 magnitude = std::llabs(minor);
    QString text = MoneyFormat::groupDigits(QString::number(magnitude / unit), false);
    // The padding keeps the value right: remainder 5 with 2 digits has to read ".05", not ".5".
    // With 0 digits there is no fraction at all.
    if (*digits > 0)
        text += u'.' + QString::number(magnitude % unit).rightJustified(*digits, u'0');
    // The minus stands before the symbol, not between symbol and digits.
    return (minor < 0 ? QStringLiteral("-") : QString()) + currency.symbol + text;
}

Notice balanceAdded(qint64 added, const WalletInfo& wallet, const QString& language)
{
    // Both amounts are in the wallet's currency but are worked out separately, so title and body
    // each fall back to their own wording without a number.
    const auto amount = amountText(added, wallet.currency);
    const auto balance = amountText(wallet.balanceMinor, wallet.currency);
    return {amount ? tr(QStringLiteral("wallet.notifAdded"), *amount, inLanguage(language))
                   : tr(QStringLiteral("wallet.notifAddedNoAmount"), inLanguage(language)),
            balance ? tr(QStringLiteral("recharge.addedText3"), *balance, inLanguage(language))
                    : tr(QStringLiteral("wallet.notifBalanceNoAmount"), inLanguage(language))};
}

} // namespace nv::ProtectionNotices
