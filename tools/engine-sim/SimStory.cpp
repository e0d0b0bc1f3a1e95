#include "tools/engine-sim/SimStory.h"

namespace nv::sim::SimStory {

namespace {

// Turned away twice on each day over the limit.
constexpr qint64 kBlockedWhenOver = 2;

bool over(qint64 back)
{
    return back >= 7 && (back - 7) % 17 <= 1;
}

} // namespace

QDate firstDay(const QDate& today, const std::optional<QDate>& first)
{
    return first.value_or(today.addDays(-kDefaultHistoryDays));
}

StoryDay past(const QDate& today, const QDate& day, const std::optional<QDate>& first)
{
    const qint64 back = day.daysTo(today);
    if (back < 1 || day < firstDay(today, first))
        return {};
    if (over(back)) {
        // YouTube well past its 15 minutes, Instagram a little.
        const qint64 minutes = 34 + back % 7;
        return {true, (minutes - 8) * 60, 8 * 60, false, kBlockedWhenOver};
    }
    // 11 to 26 minutes, halved between the sites: each stays under 15.
    const qint64 minutes = 11 + (back * 7) % 16;
    return {true, minutes / 2 * 60, (minutes - minutes / 2) * 60, true, 0};
}

QJsonObject entry(const StoryDay& day)
{
    QJsonObject e{{QStringLiteral("yt"), day.ytSeconds}, {QStringLiteral("ig"), day.igSeconds}};
    if (!day.within)
        e.insert(QStringLiteral("yt_hit"), true);
    if (day.blocked > 0)
        e.insert(QStringLiteral("blocks"), QJsonObject{{QStringLiteral("yt"), day.blocked}});
    return e;
}

} // namespace nv::sim::SimStory
