/*
 * Gathers the week's figures from the guard state, the statistics summary and the invitation into
 * one plain record, then reads that record out as sentences. make settles every limit and
 * fallback, so spoken only has to leave out the optional figures that are absent.
 */
#include "core/growth/NVWeekCardModel.h"

#include "core/growth/NVInviteInfo.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/protection/GuardState.h"
#include "core/todaydesks/NVHowDoing.h"
#include "core/todaydesks/ProgressFacts.h"

#include <algorithm>

namespace nv {

qint64 NVWeekCardModel::daysFrom(const std::optional<NVStatsSummary>& stats, qint64 withinThisWeek)
{
    qint64 days = withinThisWeek;
    // A figure in the summary wins even when it is 0. The clamp covers both sources: 9 becomes 7
    // and -1 becomes 0.
    if (stats && stats->improvement && stats->improvement->daysOnTrack7)
        days = *stats->improvement->daysOnTrack7;
    return std::clamp<qint64>(days, 0, 7);
}

std::optional<qint64> NVWeekCardModel::wonBackFrom(const std::optional<NVStatsSummary>& stats)
{
    std::optional<qint64> minutes;
    // Whole minutes only: 3599 seconds give 59, and 59 seconds give 0, which counts as nothing.
    // Once the seconds are there, reclaimed is not consulted, even if they come to 0.
    if (stats && stats->improvement && stats->improvement->wonBackWeekSeconds)
        minutes = *stats->improvement->wonBackWeekSeconds / 60;
    else if (stats && stats->reclaimed)
        minutes = stats->reclaimed->reclaimedMinutes;
    if (minutes && *minutes > 0)
        return minutes;
    return std::nullopt;
}

NVWeekCardModel NVWeekCardModel::make(const GuardState& state, const std::optional<NVStatsSummary>& stats,
                                      const std::optional<NVInviteInfo>& invite, const QString& language,
                                      const QDateTime& now)
{
    // The days and the range come from the same facts and the same now, so they describe the same
    // week.
    const ProgressFacts facts(ProgressFacts::Source::of(state, stats), stats, now, QuobiLocale::current());
    NVWeekCardModel model;
    model.daysOnTrack = daysFrom(stats, facts.withinThisWeek().within);
    model.wonBackMinutes = wonBackFrom(stats);
    model.weekRange = facts.weekRange();
    model.shortsClosed = std::max<qint64>(0, state.blockedWeek());
    // Without an invitation the link stays unset and spoken leaves its sentence out.
    if (invite)
        model.inviteLink = NVInviteInfo::bareLink(invite->link);
    model.language = language;
    return model;
}

QString NVWeekCardModel::spoken() const
{
    // Uses the language stored in the record, so the sentences match the card and not a later
    // change of setting.
    const InLanguage in = inLanguage(language);
    QStringList parts{
        tr(QStringLiteral("growth.mac.card.title"), in) + QStringLiteral(", ") + weekRange + u'.',
        tr(QStringLiteral("growth.mac.card.daysOnTrack"), daysOnTrack, in) + u'.',
        tr(QStringLiteral("growth.mac.card.closed"), shortsClosed, in) + u'.',
    };
    if (wonBackMinutes)
        parts << tr(QStringLiteral("growth.mac.card.wonBack"), NVHowDoing::duration(*wonBackMinutes), in) + u'.';
    // No full stop follows this part, as it could be taken for a piece of the address.
    if (inviteLink)
        parts << tr(QStringLiteral("growth.mac.card.join"), *inviteLink, in);
    return parts.join(u' ');
}

} // namespace nv
