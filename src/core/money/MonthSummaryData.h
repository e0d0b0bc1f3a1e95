// The once-a-month summary of what last month's spending bought: breaks,
// passes and minutes. Offered in the first seven days of a month, only when
// the loaded statement accounts for the whole of the total the server
// reports, and only until its month is dismissed.
#pragma once

#include "core/money/MoneyRow.h"
#include "core/money/WalletInfo.h"

#include <QCalendar>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace nv {

struct MonthSummaryData {
    QString month; // the id it is dismissed under, as the wallet names it
    QString text;
    QString done;

    // The first day of a month named "year-month" (empty pieces dropped,
    // exactly two whole numbers); none otherwise.
    static std::optional<QDateTime> monthStart(const QString& month, const QCalendar& calendar = QCalendar(),
                                               const QTimeZone& zone = QTimeZone::systemTimeZone());

    static std::optional<MonthSummaryData> make(const WalletInfo& wallet, const QList<MoneyRow>& rows,
                                                bool rowsComplete, const QDateTime& now, const QSet<QString>& seen,
                                                const QString& language, const QCalendar& calendar = QCalendar(),
                                                const QTimeZone& zone = QTimeZone::systemTimeZone());

    bool operator==(const MonthSummaryData&) const = default;
};

} // namespace nv
