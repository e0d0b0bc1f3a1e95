#include "tools/engine-sim/SimStory.h"

namespace nv::sim {

namespace {

// Turned away twice on each day over the limit.
constexpr qint64 kBlockedWhenOver = 2;
// The streak's minute past each limit.
constexpr qint64 kGraceSeconds = 60;
// Days back, in the seventeen-day round that starts a week ago.
constexpr qint64 kRound = 17;
constexpr qint64 kFirstOver = 7;
constexpr qint64 kAtTheLimit = 2;
constexpr qint64 kPaid = 4;

bool inRound(qint64 back, qint64 first, qint64 length = 1)
{
    return back >= first && (back - first) % kRound < length;
}

} // namespace

bool StoryDay::within() const
{
    return ytSeconds < SimStory::kSiteLimitSeconds && igSeconds < SimStory::kSiteLimitSeconds && paidSeconds == 0;
}

bool StoryDay::onTrack() const
{
    const qint64 most = SimStory::kSiteLimitSeconds + kGraceSeconds;
    return ytSeconds <= most && igSeconds <= most && paidSeconds == 0;
}

namespace SimStory {

QDate firstDay(const QDate& today, const std::optional<QDate>& first)
{
    return first.value_or(today.addDays(-kDefaultHistoryDays));
}

StoryDay past(const QDate& today, const QDate& day, const std::optional<QDate>& first)
{
    const qint64 back = day.daysTo(today);
    if (back < 1 || day < firstDay(today, first))
        return {};
    if (inRound(back, kFirstOver, 2)) {
        // YouTube well past its 15 minutes, Instagram a little.
        const qint64 minutes = 34 + back % 7;
        return {true, (minutes - 8) * 60, 8 * 60, 0, kBlockedWhenOver};
    }
    if (inRound(back, kAtTheLimit))
        return {true, kSiteLimitSeconds, 5 * 60, 0, 0};
    if (back == kPaid)
        return {true, kSiteLimitSeconds + 10 * 60, 3 * 60, 10 * 60, 0};
    // 11 to 26 minutes, halved between the sites: each stays under 15.
    const qint64 minutes = 11 + (back * 7) % 16;
    return {true, minutes / 2 * 60, (minutes - minutes / 2) * 60, 0, 0};
}

QJsonObject entry(const StoryDay& day)
{
    // Each day keeps the limits it was judged by, whatever the limits are now.
    QJsonObject e{{QStringLiteral("yt"), day.ytSeconds},
                  {QStringLiteral("ig"), day.igSeconds},
                  {QStringLiteral("limit"), kSiteLimitSeconds},
                  {QStringLiteral("yt_limit"), kSiteLimitSeconds},
                  {QStringLiteral("ig_limit"), kSiteLimitSeconds}};
    // The engine notes the day a site reached its limit.
    if (day.ytSeconds >= kSiteLimitSeconds)
        e.insert(QStringLiteral("yt_hit"), true);
    if (day.igSeconds >= kSiteLimitSeconds)
        e.insert(QStringLiteral("ig_hit"), true);
    if (day.paidSeconds > 0)
        e.insert(QStringLiteral("paid_seconds"), day.paidSeconds);
    if (day.blocked > 0)
        e.insert(QStringLiteral("blocks"), QJsonObject{{QStringLiteral("yt"), day.blocked}});
    return e;
}

} // namespace SimStory

} // namespace nv::sim
