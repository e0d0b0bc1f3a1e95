/*
 * Words a refund row from a parsed top-up: title names it by what was paid, and lines adds a
 * detail only where the top-up has one. The caller passes in the current time and the zone, so the
 * window line follows from the arguments.
 */
#include "core/money/NVRefundCopy.h"

#include "core/l10n/NVText.h"
#include "core/money/MoneyDates.h"

namespace nv::NVRefundCopy {

QString title(const NVRefundTopup& topup, const QString& language)
{
    // The server's own "paid" text is shown as it came; without it the refundable amount stands
    // in.
    return nv::tr(QStringLiteral("mac.refund.topup"),
                  topup.paid.value_or(refundMoneyText(topup.refundableMinor, topup.currency)), inLanguage(language));
}

QStringList lines(const NVRefundTopup& t, const QDateTime& now, const QString& language, const QTimeZone& zone)
{
    const auto money = [&](qint64 minor) { return refundMoneyText(minor, t.currency); };
    QStringList out{nv::tr(QStringLiteral("mac.refund.amount"), money(t.refundableMinor), inLanguage(language))};
    if (t.removesMinor && *t.removesMinor >= 1)
        out << nv::tr(QStringLiteral("mac.refund.removes"), money(*t.removesMinor), inLanguage(language));
    if (t.bonusMinor && *t.bonusMinor >= 1)
        out << nv::tr(QStringLiteral("mac.refund.bonus"), money(*t.bonusMinor), inLanguage(language));
    if (t.kind == u"withdrawal")
        out << nv::tr(QStringLiteral("mac.refund.withdrawal"), inLanguage(language));
    // At most one of these is added. An open request hides the date, an end equal to `now` already
    // counts as closed, and with neither request nor date nothing is said.
    if (t.openRequest)
        out << nv::tr(QStringLiteral("mac.refund.asked"), inLanguage(language));
    else if (t.until && *t.until > now)
        out << nv::tr(QStringLiteral("mac.refund.until"), MoneyDates::dayMonth(*t.until, language, zone),
                      inLanguage(language));
    else if (t.until)
        out << nv::tr(QStringLiteral("mac.refund.closed"), inLanguage(language));
    return out;
}

} // namespace nv::NVRefundCopy
