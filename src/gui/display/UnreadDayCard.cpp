/*
 * Fills an alert banner with a fixed lead and a sentence chosen by what could still be read. Both
 * come from static functions, because they are needed as base class arguments before the card
 * itself exists.
 */
#include "gui/display/UnreadDayCard.h"

#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"

namespace nv {

UnreadDayCard::UnreadDayCard(const UnreadDay& unread, const QDateTime& now, QWidget* parent)
    : NVAlertBanner(lead(), text(unread, now), std::nullopt, {}, parent)
{
    setObjectName(QStringLiteral("nv.day.unread"));
}

QString UnreadDayCard::lead()
{
    return trEn(QStringLiteral("day.unreadLead"), QStringLiteral("Today's use can't be read."));
}

QString UnreadDayCard::text(const UnreadDay& unread, const QDateTime& now)
{
    const QString since = NVFormat::since(unread.since, now);
    // Tested first, so unread limits win over kept times: those times cannot then be called the
    // person's own.
    if (unread.limitsUnread)
        return trEn(QStringLiteral("day.unreadNoLimits"),
                    QStringLiteral("Nothing read since %1$@, not even your limits, so the times shown are not yours."), since);
    return unread.kept ? trEn(QStringLiteral("day.unreadKept"), QStringLiteral("The times shown are as they were at %1$@."), since)
                       : trEn(QStringLiteral("day.unreadNone"),
                              QStringLiteral("Nothing read since %1$@, so the times shown are only your limits."), since);
}

} // namespace nv
