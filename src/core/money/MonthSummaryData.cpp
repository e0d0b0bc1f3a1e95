/*
 * Decides whether a summary of last month may be shown and builds its text. Gates on the wallet,
 * the day and the dismissed months come first; then the statement's spends inside the month are
 * added up by kind. Those sums must equal the server's total exactly, otherwise nothing is
 * offered, so the breakdown shown always adds up to the total beside it.
 */
#include "core/money/MonthSummaryData.h"

#include "core/base/WholeNumber.h"
#include "core/l10n/NVText.h"
#include "core/money/MoneyDates.h"
#include "core/money/MoneyWords.h"

#include <limits>

namespace nv {

namespace {

constexpr int kLastSummaryDay = 7;

} // namespace

std::optional<QDateTime> MonthSummaryData::monthStart(const QString& month, const QCalendar& calendar,
                                                      const QTimeZone& zone)
{
    QList<qint64> numbers;
    // Pieces that are not whole numbers are dropped before the count is checked: "2024-03" gives
    // 2024 and 3, while "2024-x" leaves one number and is refused.
    for (const QString& piece : month.split(u'-', Qt::SkipEmptyParts)) {
        if (const auto n = MoneyWords::wholeText(piece))
            numbers << *n;
    }
    // The range check must precede the casts below, since a qint64 outside the int range would be
    // narrowed to another year.
    if (numbers.size() != 2 || numbers[0] < -1'000'000 || numbers[0] > 1'000'000 || numbers[1] < 1 || numbers[1] > 12)
        return std::nullopt;
    const QDate day{int(numbers[0]), int(numbers[1]), 1, calendar};
    if (!day.isValid())
        return std::nullopt;
    return QDateTime(day, QTime(0, 0), zone);
}

std::optional<MonthSummaryData> MonthSummaryData::make(const WalletInfo& wallet, const QList<MoneyRow>& rows,
                                                       bool rowsComplete, const QDateTime& now,
                                                       const QSet<QString>& seen, const QString& language,
                                                       const QCalendar& calendar, const QTimeZone& zone)
{
    if (!wallet.walletActive || !wallet.lastMonth)
        return std::nullopt;
    const WalletInfo::LastMonth& last = *wallet.lastMonth;
    if (last.spentMinor <= 0 || !rowsComplete || seen.contains(last.month))
        return std::nullopt;
    // The day is taken in the given zone and calendar, not in the zone of now, so the offer
    // follows the local date: still made on the 7th, gone on the 8th.
    if (now.toTimeZone(zone).date().day(calendar) > kLastSummaryDay)
        return std::nullopt;
    const auto start = monthStart(last.month, calendar, zone);
    if (!start)
        return std::nullopt;
    // The end is the first midnight of the next month and is exclusive, so a row at that very
    // moment belongs to the next month. Adding a calendar month handles the differing month
    // lengths.
    const QDateTime end(start->date().addMonths(1, calendar), QTime(0, 0), zone);
    if (!end.isValid())
        return std::nullopt;

    qint64 breaks = 0, passes = 0, minutes = 0;
    for (const MoneyRow& row : rows) {
        if (row.kind != u"spend" || row.returned || !row.item || !row.at || *row.at < *start || *row.at >= end)
            continue;
        // A spend of some other kind is left out of the sums here; if the server's total includes
        // it, the comparison below fails and no summary appears.
        qint64* sum = *row.item == u"break"              ? &breaks
                      : row.item->startsWith(u"pass.")    ? &passes
                      : row.item->startsWith(u"minutes.") ? &minutes
                                                          : nullptr;
        // Amounts come from the server: a sum past the range cannot match the total.
        if (!sum)
            continue;
        // Spends are negative in the statement, so the amount is negated: -500 adds 500. The
        // minimum value has no positive counterpart and is treated like an overflow.
        const std::optional<qint64> added = row.amountMinor == std::numeric_limits<qint64>::min()
                                                ? std::nullopt
                                                : WholeNumber::checkedAdd(*sum, -row.amountMinor);
        if (!added)
            return std::nullopt;
        *sum = *added;
    }
    // Three sums that each fit can still overflow together, so the additions that join them are
    // checked too.
    const std::optional<qint64> two = WholeNumber::checkedAdd(breaks, passes);
    const std::optional<qint64> total = two ? WholeNumber::checkedAdd(*two, minutes) : std::nullopt;
    // With breaks 300, passes 500 and minutes 200, only a reported total of 1000 passes.
    if (!total || *total != last.spentMinor)
        return std::nullopt;

    const MoneyCurrency& c = wallet.currency;
    MonthSummaryData out;
    out.month = last.month;
    out.text = nv::tr(QStringLiteral("wallet.monthSummary"), MoneyDates::monthName(*start, language, zone),
                      c.text(last.spentMinor), c.text(breaks), c.text(passes), c.text(minutes), inLanguage(language));
    out.done = nv::tr(QStringLiteral("common.done"), inLanguage(language));
    return out;
}

} // namespace nv
