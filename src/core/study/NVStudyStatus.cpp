/*
 * Works out what a plan blocks at an instant and when that next changes. status turns the plan
 * into a weekly mask with one byte of target bits per minute, reads the byte for the current local
 * minute and searches forward from there for the times it reports. examOn gives the exam lock to
 * both status and view, and grants parses the list that status consults when a single target is
 * asked about. Nothing is kept between calls, so the result depends only on the arguments.
 */
#include "core/study/NVStudyStatus.h"

#include "core/study/NVStudyClock.h"

namespace nv::NVStudy {

namespace {

QJsonValue orNull(const std::optional<qint64>& t)
{
    return t ? QJsonValue(*t) : QJsonValue(QJsonValue::Null);
}

QJsonValue examJson(const std::optional<std::pair<QString, qint64>>& exam)
{
    if (!exam)
        return QJsonValue::Null;
    return QJsonObject{{QStringLiteral("day"), exam->first}, {QStringLiteral("until"), exam->second}};
}

// Picks the latest end among the grants open now: at 400, grants ending at 500 and 800 give 800.
// From 500 on the first no longer counts.
std::optional<qint64> grantOpenUntil(const QList<Grant>& grants, const QString& target, qint64 now)
{
    std::optional<qint64> best;
    for (const Grant& g : grants) {
        const bool opens = g.typ == u"paid" || (g.typ == u"scroll" && target == u"vert");
        if (g.tgt == target && g.at <= now && now < g.until && opens)
            best = std::max(best.value_or(g.until), g.until);
    }
    return best;
}

} // namespace

const QStringList& targets()
{
    static const QStringList list{QStringLiteral("yt"), QStringLiteral("ig"), QStringLiteral("vert"),
                                  QStringLiteral("pack")};
    return list;
}

std::optional<std::pair<QString, qint64>> examOn(const Plan& plan, qint64 now, const QTimeZone& tz)
{
    if (!plan.examDay)
        return std::nullopt;
    // Only the end of the day is tested, so the exam already counts on the days before it.
    const qint64 end = dayEndOf(*plan.examDay, tz);
    if (now >= end)
        return std::nullopt;
    return std::pair{*plan.examDay, end};
}

Refused<QJsonObject> status(const State& state, const QList<Grant>& grants, qint64 now, const QTimeZone& tz,
                            const QJsonValue& target)
{
    const auto exam = examOn(state.plan, now, tz);
    const Mask mask = maskOf(state.plan);
    const LocalTime lt = localTime(now, tz);
    // Weekdays count from 1 here: weekday 2 at 08:30 reads index kDayMinutes + 510.
    const quint8 cur = quint8(mask[(lt.weekday - 1) * kDayMinutes + lt.hour * 60 + lt.minute]);
    // Looks for any different byte, not just an empty one. Where a yt window runs straight into
    // one for yt and ig, this finds the border, while ends_at finds the end of the second.
    const auto change = nextInstant(mask, now, tz, [cur](quint8 b) { return b != cur; });

    std::optional<qint64> endsAt;
    std::optional<qint64> nextStart;
    if (cur != 0)
        endsAt = nextInstant(mask, now, tz, [](quint8 b) { return b == 0; });
    else
        nextStart = change;

    QList<qint64> candidates;
    if (change)
        candidates.append(*change);
    if (exam)
        candidates.append(exam->second);
    // A waiting plan cannot start before the exam day is over: at 100 with an exam end of 250, the
    // change is reported for 250.
    if (state.pending)
        candidates.append(exam ? std::max(state.pending->at, exam->second) : state.pending->at);
    std::optional<qint64> changesAt;
    for (qint64 t : candidates)
        if (now < t && t <= now + kHorizon)
            changesAt = std::min(changesAt.value_or(t), t);

    // vert is reported as blocked in every window, whichever other targets the window names.
    QJsonObject out{
        {QStringLiteral("active"), true},
        {QStringLiteral("reason"), exam ? QJsonValue(QStringLiteral("exam")) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("in_window"), cur != 0},
        {QStringLiteral("blocks"),
         QJsonObject{{QStringLiteral("yt"), bool(cur & kYt)},
                     {QStringLiteral("ig"), bool(cur & kIg)},
                     {QStringLiteral("pack"), bool(cur & kPack)},
                     {QStringLiteral("vert"), cur != 0}}},
        {QStringLiteral("doors_open"), cur == 0},
        {QStringLiteral("ends_at"), orNull(endsAt)},
        {QStringLiteral("next_start"), orNull(nextStart)},
        {QStringLiteral("changes_at"), orNull(changesAt)},
        {QStringLiteral("exam"), examJson(exam)},
    };

    if (!target.isUndefined()) {
        const QString name = target.toString();
        if (!target.isString() || !targets().contains(name))
            return err(Refusal{QStringLiteral("bad_args"), {{QStringLiteral("field"), QStringLiteral("target")}}});
        const quint8 bit = name == u"yt" ? kYt : name == u"ig" ? kIg : name == u"pack" ? kPack : kWindow;
        bool blocked = false;
        std::optional<qint64> openUntil;
        if (cur & bit) {
            // No grant opens pack; for the others an open grant lifts the block and its end
            // becomes open_until.
            openUntil = name == u"pack" ? std::nullopt : grantOpenUntil(grants, name, now);
            blocked = !openUntil;
        }
        out.insert(QStringLiteral("target"), QJsonObject{{QStringLiteral("target"), name},
                                                         {QStringLiteral("blocked"), blocked},
                                                         {QStringLiteral("open_until"), orNull(openUntil)}});
    }
    return out;
}

QJsonObject view(const State& state, qint64 now, const QTimeZone& tz)
{
    QJsonObject o = state.json();
    o.insert(QStringLiteral("exam"), examJson(examOn(state.plan, now, tz)));
    o.insert(QStringLiteral("active"), true);
    return o;
}

QList<Grant> grants(const QJsonValue& value)
{
    QList<Grant> out;
    if (!value.isArray())
        return out;
    for (const QJsonValue& item : value.toArray()) {
        const QJsonObject o = item.toObject();
        const QJsonValue typ = o.value(QStringLiteral("typ"));
        const QJsonValue tgt = o.value(QStringLiteral("tgt"));
        const auto at = int_(o.value(QStringLiteral("at")));
        const auto until = int_(o.value(QStringLiteral("until")));
        // Unknown names in typ or tgt are kept, but grantOpenUntil never matches them.
        if (item.isObject() && typ.isString() && tgt.isString() && at && until)
            out.append({typ.toString(), tgt.toString(), *at, *until});
    }
    return out;
}

} // namespace nv::NVStudy
