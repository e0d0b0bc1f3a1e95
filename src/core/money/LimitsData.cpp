/*
 * Builds the spending-limit texts from a wallet, with the day and month rows sharing one helper.
 * The texts are fixed in the given language, so another language needs a new make() call.
 */
#include "core/money/LimitsData.h"

#include "core/l10n/NVText.h"
#include "core/money/MoneyDates.h"

namespace nv {

namespace {

LimitsData::Row limitRow(const char* title, qint64 inForce, const QList<qint64>& options,
                         const std::optional<qint64>& pendingMinor, const std::optional<QDateTime>& pendingAt,
                         const MoneyCurrency& currency, const QString& language)
{
    LimitsData::Row row;
    row.title = nv::tr(QString::fromLatin1(title), inLanguage(language));
    row.current = currency.text(inForce);
    // With 5000 in force, options 2000 and 5000 mark the second; an amount in force that is not
    // among the options marks none.
    for (qint64 minor : options)
        row.choices << LimitsData::Choice{minor, currency.text(minor), minor == inForce};
    // The pending text names both amount and day, so either one missing leaves it unset.
    if (pendingMinor && pendingAt)
        row.pending = nv::tr(QStringLiteral("settings.spendPending"), currency.text(*pendingMinor),
                             MoneyDates::dayMonth(*pendingAt, language), inLanguage(language));
    return row;
}

} // namespace

LimitsData LimitsData::make(const WalletInfo& wallet, const QString& language)
{
    const WalletLimits& l = wallet.limits;
    LimitsData d;
    d.day = limitRow("settings.spendDay", l.dayInForce(), l.dayOptions, l.pendingDayLimitMinor, l.pendingDayAt,
                     wallet.currency, language);
    // The pending fields without "Day" in their names belong to the month.
    d.month = limitRow("settings.spendMonth", l.monthInForce(), l.monthOptions, l.pendingLimitMinor, l.pendingAt,
                       wallet.currency, language);
    d.note = nv::tr(QStringLiteral("settings.spendNote2"), inLanguage(language));
    d.title = nv::tr(QStringLiteral("settings.spendLimits"), inLanguage(language));
    return d;
}

} // namespace nv
