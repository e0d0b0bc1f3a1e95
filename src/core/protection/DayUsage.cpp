/*
 * Decodes one history entry into a DayUsage and judges it against the caps. from() reads each
 * member leniently, so a missing number becomes zero or an absent limit. The caps then fall back
 * from the site's own limit to the day's, and then to the daily values passed in.
 */
#include "core/protection/DayUsage.h"

#include "core/base/JSONRead.h"
#include "core/protection/EngineFile.h"
#include "core/protection/EngineTime.h"

namespace nv {

namespace {

std::optional<double> number(const QJsonObject& o, const char* key)
{
    return JSONRead::double_(o.value(QLatin1String(key)));
}

// Whole counts add themselves, fractions drop, anything else adds nothing;
// the sum stops at the largest count rather than wrapping.
qint64 blockedSum(const QJsonValue& blocks)
{
    qint64 sum = 0;
    const QJsonObject o = blocks.toObject();
    for (const QJsonValue& v : o) {
        // Text is not a number here, so {"a": 2.9, "b": "3", "c": 4} sums to 2 + 0 + 4 = 6.
        const auto n = EngineTime::number(v);
        const auto w = n ? EngineTime::whole(*n) : std::nullopt;
        if (!w)
            continue;
        sum = EngineTime::saturatingAdd(sum, *w);
    }
    return sum;
}

} // namespace

DayUsage DayUsage::from(const QString& id, const QString& label, const QJsonObject& entry)
{
    DayUsage d;
    d.id = id;
    d.label = label;
    d.yt = number(entry, "yt").value_or(0);
    d.ig = number(entry, "ig").value_or(0);
    d.vert = number(entry, "vert").value_or(0);
    d.blocked = blockedSum(entry.value(QStringLiteral("blocks")));
    d.limit = number(entry, "limit");
    d.ytLimit = number(entry, "yt_limit");
    d.igLimit = number(entry, "ig_limit");
    const double paidSeconds = number(entry, "paid_seconds").value_or(0);
    d.protectionOff = EngineFile::flag(entry, "protection_off");
    d.paid = paidSeconds > 0;
    d.paidScroll = EngineFile::flag(entry, "paid_scroll");
    // Any one of these marks the day as over, whatever the seconds say; paid_scroll alone does
    // not.
    d.flaggedOver = EngineFile::flag(entry, "yt_hit") || EngineFile::flag(entry, "ig_hit") || d.paid || d.protectionOff;
    return d;
}

double DayUsage::ytCap(double daily) const
{
    // With ytLimit 1200, limit 1800 and daily 3600 the cap is 1200; without ytLimit it is 1800. A
    // recorded 0 still counts as a limit.
    return ytLimit.value_or(limit.value_or(daily));
}

double DayUsage::igCap(double daily, std::optional<double> igDaily) const
{
    return igLimit.value_or(limit.value_or(igDaily.value_or(daily)));
}

bool DayUsage::within(double daily, std::optional<double> igDaily) const
{
    return yt < ytCap(daily) && ig < igCap(daily, igDaily) && !flaggedOver;
}

NVOnTrack::Day DayUsage::onTrackDay() const
{
    NVOnTrack::Day d;
    d.yt = yt;
    d.ig = ig;
    d.limit = limit;
    d.ytLimit = ytLimit;
    d.igLimit = igLimit;
    // from() kept only whether anything was paid, so 1 stands for any amount above zero.
    d.paidSeconds = paid ? 1 : 0;
    d.paidScroll = paidScroll;
    d.protectionOff = protectionOff;
    return d;
}

} // namespace nv
