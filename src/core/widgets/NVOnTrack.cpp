/*
 * Judges recorded days against the limits and counts the clean ones. The engine's JSON becomes Day
 * records through days and day, and status gives the verdict on one of them, on which the counts
 * here rest. Walk ties that verdict to one history so that run can step back from today for the
 * streak, the seven-day count and the listed days, while daysAllTime steps forward from the first
 * day. A day without a record is on track, so the first day is what keeps the time before the
 * record out of the counts.
 */
#include "core/widgets/NVOnTrack.h"

#include "core/base/IsoDate.h"
#include "core/base/JSONRead.h"

#include <QDate>

#include <algorithm>

namespace nv::NVOnTrack {

namespace {

// Added to a cap before the comparison, which is strict: with a limit of 1800, a use of 1860 is
// still within it and 1861 is over.
constexpr double kGrace = 60;
// Bounds the days examined, today included, so a streak cannot exceed 400.
constexpr int kStreakDays = 400;
constexpr int kAllTimeDays = 36600;
// A span far beyond any screen's needs would only make the walk slow.
constexpr int kMaxSpan = 36600;

// Each app's cap is the day's own limit for it, else the day's shared limit, else the caller's. A
// day with limit 1800 and ytLimit 2700 allows 2700 for yt and 1800 for ig.
bool isOver(const Day& d, double limit, double igLimit)
{
    const double ytCap = d.ytLimit.value_or(d.limit.value_or(limit));
    const double igCap = d.igLimit.value_or(d.limit.value_or(igLimit));
    return d.yt > ytCap + kGrace || d.ig > igCap + kGrace;
}

std::optional<Day> find(const History& days, const QString& key)
{
    const auto it = days.constFind(key);
    if (it == days.constEnd())
        return std::nullopt;
    return *it;
}

// Holds the history by reference, so it must not outlive the map it was given; the day keys are
// copied.
class Walk {
public:
    Walk(const History& days, const QString& firstDay, const QString& today, double limit, double igLimit)
        : m_days(days), m_first(firstDay), m_today(today), m_limit(limit), m_igLimit(igLimit)
    {
    }

    Status statusOf(const QString& key) const { return status(find(m_days, key), m_limit, m_igLimit); }
    bool clean(const QString& key) const { return statusOf(key) == Status::onTrack; }
    bool beforeFirst(const QString& key) const { return key < m_first; }
    QString back(int w) const { return addDays(m_today, -w); }

    // A bad day is forgiven when it lies before today, inside the record,
    // and the six days before it are recorded-or-not clean days since the first day.
    bool isRest(const QString& day) const
    {
        if (!(day < m_today) || beforeFirst(day))
            return false;
        // Paid days fail this test, so a day with paid time is never forgiven and ends the streak
        // unless it is today.
        const Status s = statusOf(day);
        if (s != Status::over && s != Status::off)
            return false;
        // For a bad 10th, the 4th to the 9th must all be clean. An earlier rest day among them is
        // not clean, so two rest days need at least six clean days between them. A first day on
        // the 5th also fails, because the 4th lies before it.
        for (int i = 1; i <= 6; ++i) {
            const QString k = addDays(day, -i);
            if (beforeFirst(k) || !clean(k))
                return false;
        }
        return true;
    }

private:
    const History& m_days;
    QString m_first;
    QString m_today;
    double m_limit;
    double m_igLimit;
};

} // namespace

QString rawValue(Status status)
{
    switch (status) {
    case Status::onTrack: return QStringLiteral("on_track");
    case Status::over: return QStringLiteral("over");
    case Status::paid: return QStringLiteral("paid");
    case Status::off: return QStringLiteral("off");
    case Status::rest: return QStringLiteral("rest");
    case Status::none: return QStringLiteral("none");
    }
    return {};
}

// Inverts rawValue by trying the statuses listed here, so a new status has to join this list as
// well as the switch. The match is exact, case included.
std::optional<Status> statusFromRaw(const QString& raw)
{
    for (Status s : {Status::onTrack, Status::over, Status::paid, Status::off, Status::rest, Status::none}) {
        if (rawValue(s) == raw)
            return s;
    }
    return std::nullopt;
}

// The order decides days that fit several verdicts: paid time outranks protection being off, which
// outranks an exceeded limit. A day over its limit with paid time is therefore paid, which isRest
// does not forgive.
Status status(const std::optional<Day>& day, double limit, double igLimit)
{
    if (!day)
        return Status::onTrack;
    if (day->paidSeconds > 0 || day->paidScroll)
        return Status::paid;
    if (day->protectionOff)
        return Status::off;
    if (isOver(*day, limit, igLimit))
        return Status::over;
    return Status::onTrack;
}

Result run(const History& days, const QString& firstDay, const QString& today, double limit, double igLimit, int span)
{
    const Walk walk(days, firstDay, today, limit, igLimit);
    Result result;

    // A rest day adds nothing to the streak but lets the walk go on. A clean today, a bad
    // yesterday and six clean days before it, the earliest being the first day, give a streak of 7
    // and one rest day.
    for (int w = 0; w < kStreakDays; ++w) {
        const QString k = walk.back(w);
        if (walk.beforeFirst(k))
            break;
        if (walk.clean(k)) {
            ++result.streak;
            continue;
        }
        // A bad today neither counts nor ends the streak: the day is not over yet.
        if (w == 0)
            continue;
        if (walk.isRest(k)) {
            result.restDays.append(k);
            continue;
        }
        break;
    }

    span = std::min(span, kMaxSpan);
    // At least seven days are walked, because onTrack7 needs them even for a short span. With a
    // span of 3, w runs from 6 to 0, but only 2, 1 and 0 are listed.
    for (int w = std::max(span, 7) - 1; w >= 0; --w) {
        const QString k = walk.back(w);
        if (walk.beforeFirst(k)) {
            // Days before the first are listed as none, so the list keeps one entry for each day
            // of the span.
            if (w < span)
                result.days.append({k, Status::none});
            continue;
        }
        Status s = walk.statusOf(k);
        if (w <= 6 && s == Status::onTrack)
            ++result.onTrack7;
        if (w >= span)
            continue;
        // Resting changes only the listed verdict; the day has not been added to onTrack7.
        if ((s == Status::over || s == Status::off) && walk.isRest(k))
            s = Status::rest;
        result.days.append({k, s});
    }
    return result;
}

History days(const QJsonObject& history)
{
    History out;
    for (auto it = history.constBegin(); it != history.constEnd(); ++it) {
        // An entry that is not an object is dropped, and its day is then judged like an unrecorded
        // one, on track.
        if (const auto d = day(it.value()))
            out.insert(it.key(), *d);
    }
    return out;
}

std::optional<Day> day(const QJsonValue& entry)
{
    if (!entry.isObject())
        return std::nullopt;
    const QJsonObject e = entry.toObject();
    Day d;
    d.yt = JSONRead::double_(e.value(QStringLiteral("yt"))).value_or(0);
    d.ig = JSONRead::double_(e.value(QStringLiteral("ig"))).value_or(0);
    // Limits stay empty when absent, unlike the usage figures, so that isOver can tell a missing
    // limit from a limit of 0.
    d.limit = JSONRead::double_(e.value(QStringLiteral("limit")));
    d.ytLimit = JSONRead::double_(e.value(QStringLiteral("yt_limit")));
    d.igLimit = JSONRead::double_(e.value(QStringLiteral("ig_limit")));
    d.paidSeconds = JSONRead::double_(e.value(QStringLiteral("paid_seconds"))).value_or(0);
    d.paidScroll = e.value(QStringLiteral("paid_scroll")).toBool(false);
    d.protectionOff = e.value(QStringLiteral("protection_off")).toBool(false);
    return d;
}

QString addDays(const QString& day, qint64 n)
{
    const QDate date = IsoDate::parse(day);
    if (!date.isValid())
        return day;
    const QDate moved = date.addDays(n);
    // Four-digit years keep the keys the same length, which comparing them as text depends on.
    if (!moved.isValid() || moved.year() < 1 || moved.year() > 9999)
        return day;
    return IsoDate::text(moved);
}

// From 2024-05-01 with today 2024-05-04, the 1st, 2nd and 3rd are judged; if the 2nd is over, the
// count is 2. A first day after today gives 0, which noteLocal relies on when its ledger is
// already up to date.
int daysAllTime(const History& days, const QString& firstDay, const QString& today, double limit, double igLimit)
{
    if (firstDay == today)
        return 0;
    int count = 0;
    QString k = firstDay;
    // The bound also ends the walk when addDays hands back the same key and k stops moving.
    for (int examined = 0; examined < kAllTimeDays; ++examined) {
        if (!(k < today))
            break;
        if (status(find(days, k), limit, igLimit) == Status::onTrack)
            ++count;
        k = addDays(k, 1);
        if (k == today)
            break;
    }
    return count;
}

} // namespace nv::NVOnTrack
