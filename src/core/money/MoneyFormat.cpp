/*
 * Writes minor units as money text with integer arithmetic only. text() is the guarded entry: it
 * checks the range, the code and the decimals, then passes the table's digits to writeAmount,
 * which splits the magnitude and has groupDigits separate the whole part. writeAmount checks
 * nothing itself, so a direct caller must keep its preconditions. The digit table is shared by all
 * callers and is only read once built.
 */
#include "core/money/MoneyFormat.h"

#include "core/l10n/QuobiStrings.h"

#include <QHash>
#include <QStringList>

namespace nv::MoneyFormat {

namespace {

constexpr qint64 kMaxExact = 9007199254740991; // 2^53 - 1

const QHash<QString, int>& digitTable()
{
    // Filled on the first call and kept for the life of the program; initialization of a local
    // static runs once even when threads arrive together.
    static const QHash<QString, int> table = [] {
        const struct {
            int digits;
            const char* codes;
        } lists[] = {
            {0, "BIF CLP DJF GNF ISK JPY KMF KRW PYG RWF UGX UYI VND VUV XAF XOF XPF"},
            {2, "AED AFN ALL AMD ANG AOA ARS AUD AWG AZN BAM BBD BDT BGN BMD BND BOB BOV BRL BSD BTN BWP BYN "
                "BZD CAD CDF CHE CHF CHW CNY COP COU CRC CUP CVE CZK DKK DOP DZD EGP ERN ETB EUR FJD FKP GBP "
                "GEL GHS GIP GMD GTQ GYD HKD HNL HTG HUF IDR ILS INR IRR JMD KES KGS KHR KPW KYD KZT LAK LBP "
                "LKR LRD LSL MAD MDL MGA MKD MMK MNT MOP MRU MUR MVR MWK MXN MXV MYR MZN NAD NGN NIO NOK NPR "
                "NZD PAB PEN PGK PHP PKR PLN QAR RON RSD RUB SAR SBD SCR SDG SEK SGD SHP SLE SOS SRD SSP STN "
                "SVC SYP SZL THB TJS TMT TOP TRY TTD TWD TZS UAH USD USN UYU UZS VED VES WST XCD XCG YER ZAR "
                "ZMW ZWG"},
            {3, "BHD IQD JOD KWD LYD OMR TND"},
            {4, "CLF UYW"},
        };
        QHash<QString, int> t;
        for (const auto& list : lists) {
            for (const QString& code : QString::fromLatin1(list.codes).split(u' ', Qt::SkipEmptyParts))
                t.insert(code, list.digits);
        }
        return t;
    }();
    return table;
}

// Zero or less gives 1. The largest power that fits a qint64 is 10^18, which bounds the digits a
// caller may pass.
qint64 powerOfTen(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

bool endsWithAsciiLetter(const QString& s)
{
    if (s.isEmpty())
        return false;
    const QChar c = s.back();
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

} // namespace

std::optional<int> tableDigits(const QString& code)
{
    const auto it = digitTable().constFind(code);
    if (it == digitTable().constEnd())
        return std::nullopt;
    return *it;
}

std::optional<QString> text(qint64 minor, const QString& currency, qint64 decimals, const QString& symbol)
{
    // Also keeps the most negative value, whose magnitude has no qint64, away.
    if (minor > kMaxExact || minor < -kMaxExact)
        return std::nullopt;
    const auto digits = tableDigits(currency);
    if (!digits || decimals < 0 || decimals > *digits)
        return std::nullopt;
    // Only a symbol ending in an ASCII letter is set apart from the number: "AED" gives "AED 12",
    // "C$" gives "C$12".
    const QString separator = endsWithAsciiLetter(symbol) ? QStringLiteral(" ") : QString();
    return writeAmount(minor, *digits, decimals, symbol, separator, currency == u"INR");
}

QString writeAmount(qint64 minor, int digits, qint64 decimals, const QString& symbol, const QString& separator,
                    bool indian)
{
    // The magnitude without negating minor, which has no positive form at its minimum.
    const quint64 magnitude = minor < 0 ? quint64(-(minor + 1)) + 1 : quint64(minor);
    const quint64 unit = quint64(powerOfTen(digits));
    // The step is the worth of the last digit asked for. With 2 digits and 0 decimals it is 100:
    // 1200 divides evenly and shows "12", but 1250 leaves 50, so all the currency's digits appear
    // as "12.50".
    const quint64 step = quint64(powerOfTen(digits - int(decimals)));
    const int shown = magnitude % step != 0 ? digits : int(decimals);
    QString fraction;
    // Padding to the full digits before cutting keeps leading zeros: 1205 leaves 5, written "05".
    // The cut removes nothing but zeros, because fewer digits are shown only when the remainder
    // divides by the step.
    if (shown > 0)
        fraction = u'.' + QString::number(magnitude % unit).rightJustified(digits, u'0').left(shown);
    const QString whole = groupDigits(QString::number(magnitude / unit), indian);
    return (minor < 0 ? QStringLiteral("-") : QString()) + symbol + separator + whole + fraction;
}

QString groupDigits(const QString& digits, bool indian)
{
    if (digits.size() < 4)
        return digits;
    // The last three digits form a group in both styles. For "1234567" with Indian grouping the
    // tail is "567" and the head "1234", from which the loop takes "34" and leaves "12". The input
    // must be bare digits, since a sign would be counted as one.
    const QString tail = digits.right(3);
    QString head = digits.left(digits.size() - 3);
    const int size = indian ? 2 : 3;
    QStringList groups;
    // Strictly greater, so the head left over always holds at least one digit and no empty group
    // gets a comma.
    while (head.size() > size) {
        groups.prepend(head.right(size));
        head.chop(size);
    }
    groups.prepend(head);
    groups.append(tail);
    return groups.join(u',');
}

QString usdPair(qint64 usdMinor, const QString& localText)
{
    // 499 becomes "US$4.99". An amount text() refuses leaves the dollar part empty, and a failed
    // render returns the key itself.
    const QString dollars = text(usdMinor, QStringLiteral("USD"), 2, QStringLiteral("US$")).value_or(QString());
    const QString key = QStringLiteral("price.usdLocal");
    return QuobiStrings::render(key, QStringLiteral("en"),
                                {QuobiStrings::Arg::text(dollars), QuobiStrings::Arg::text(localText)})
        .value_or(key);
}

} // namespace nv::MoneyFormat
