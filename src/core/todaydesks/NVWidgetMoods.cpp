/*
 * Picks the mascot's mood for a widget from a JSON table of moods, each with a condition, a
 * priority and lines in two languages. The table is decoded once and kept. signalsOf turns the
 * progress input into signals, which the conditions test, and numbers, which fill the placeholders
 * in the lines. pick then filters the moods by condition, takes the best by priority and rotates
 * through its lines by date and part of the day. With the same table, the same arguments give the
 * same pick, as no chance or clock is involved there.
 */
#include "core/todaydesks/NVWidgetMoods.h"

#include "core/base/FileRead.h"
#include "core/base/Resources.h"
#include "core/base/StrictJSON.h"
#include "core/todaydesks/NVImprovementBuilder.h"
#include "core/widgets/NVOnTrack.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <mutex>

const QString nv::NVWidgetMoods::kCheekyKey = QStringLiteral("nv.quobi.cheekyLines");
const QString nv::NVWidgetMoods::kTableFile = QStringLiteral("MoodsV3/widget-moods.json");

namespace nv::NVWidgetMoods {

namespace {

constexpr qint64 kMoodTableCap = 1024 * 1024;
// Depth starts at 0 and is shared by conditions and their operands, so levels 0 to 32 read and a
// deeper one is refused. This bounds the recursion on a nested table.
constexpr int kMaxCondDepth = 32;
constexpr qsizetype kMaxMoodList = 512;

// Reads the table strictly; `ok` turns false at the first value that does not fit.
struct MoodReader : StrictJSON {
    MoodReader() : StrictJSON(kMaxMoodList) {}

    QList<Line> lines(const QJsonValue& v)
    {
        QList<Line> out;
        for (const QJsonValue& e : array(v)) {
            const QJsonObject o = object(e);
            out.append({text(need(o, "en")), text(need(o, "hi"))});
        }
        return out;
    }

    // Copies a JSON value into the form leafHolds compares. Null is a valid operand, while an
    // object is refused, and one refused item refuses the whole list. The reader's `ok` is not
    // touched here; the caller decides what a failure means.
    std::optional<JSONValue> operand(const QJsonValue& v, int depth)
    {
        JSONValue out;
        if (depth > kMaxCondDepth)
            return std::nullopt;
        switch (v.type()) {
        case QJsonValue::Null:
            return out;
        case QJsonValue::Bool:
            out.kind = JSONValue::Kind::boolean;
            out.flag = v.toBool();
            return out;
        case QJsonValue::Double:
            out.kind = JSONValue::Kind::number;
            out.number = v.toDouble();
            return out;
        case QJsonValue::String:
            out.kind = JSONValue::Kind::string;
            out.text = v.toString();
            return out;
        case QJsonValue::Array:
            out.kind = JSONValue::Kind::list;
            if (v.toArray().size() > kMaxMoodList)
                return std::nullopt;
            for (const QJsonValue& e : v.toArray()) {
                auto item = operand(e, depth + 1);
                if (!item)
                    return std::nullopt;
                out.items.push_back(std::move(*item));
            }
            return out;
        default:
            return std::nullopt;
        }
    }

    // The forms are tried in order: all, any, not, then a leaf; a form that
    // does not read gives way to the next without a word.
    std::optional<Cond> cond(const QJsonValue& v, int depth)
    {
        if (!v.isObject() || depth > kMaxCondDepth)
            return std::nullopt;
        const QJsonObject o = v.toObject();
        // One unreadable child discards the whole list, and the next form is then tried on the
        // same object. An empty list does read: an empty "all" holds for every input, an empty
        // "any" for none.
        for (const auto& [key, kind] : {std::pair{"all", Cond::Kind::all}, std::pair{"any", Cond::Kind::any}}) {
            const QJsonValue list = o.value(QLatin1String(key));
            if (!list.isArray() || list.toArray().size() > kMaxMoodList)
                continue;
            Cond c;
            c.kind = kind;
            bool whole = true;
            for (const QJsonValue& e : list.toArray()) {
                auto child = cond(e, depth + 1);
                if (!child) {
                    whole = false;
                    break;
                }
                c.children.push_back(std::move(*child));
            }
            if (whole)
                return c;
        }
        if (o.contains(QLatin1String("not"))) {
            if (auto child = cond(o.value(QLatin1String("not")), depth + 1)) {
                Cond c;
                c.kind = Cond::Kind::not_;
                c.children.push_back(std::move(*child));
                return c;
            }
        }
        const QJsonValue signal = o.value(QLatin1String("signal"));
        if (!signal.isString())
            return std::nullopt;
        // Only the first operator found in this order counts. {"signal": "hour", "gte": 5, "lt":
        // 11} reads as hour >= 5 alone, so a range has to be an "all" of two leaves. If that
        // operator's operand does not read, the leaf fails without trying the others.
        for (const char* op : {"eq", "ne", "gte", "gt", "lte", "lt", "in"}) {
            if (!o.contains(QLatin1String(op)))
                continue;
            auto value = operand(o.value(QLatin1String(op)), depth + 1);
            if (!value)
                return std::nullopt;
            Cond c;
            c.kind = Cond::Kind::leaf;
            c.signal = signal.toString();
            c.op = QString::fromLatin1(op);
            c.value = std::move(*value);
            return c;
        }
        return std::nullopt;
    }

    Mood mood(const QJsonObject& o)
    {
        Mood m;
        m.id = text(need(o, "id"));
        m.priority = integer(need(o, "priority"));
        m.group = text(need(o, "group"));
        m.image = text(need(o, "image"));
        m.fallbackImage = text(need(object(need(o, "fallback")), "image"));
        // Here the leniency of cond ends: a mood whose condition has no readable form clears `ok`,
        // and decode then rejects the entire table.
        if (auto when = cond(need(o, "when"), 0))
            m.when = std::move(*when);
        else
            ok = false;
        m.lock = boolean(need(o, "lock"));
        m.cheeky = boolean(need(o, "cheeky"));
        m.shortLines = lines(need(o, "short"));
        m.lines = lines(need(o, "lines"));
        return m;
    }
};

// Booleans and text are not numbers here, so a signal of true never equals the operand 1.
std::optional<double> asNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return v.toDouble();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return double(v.toLongLong());
    default:
        return std::nullopt;
    }
}

bool leafHolds(const Cond& c, const Signals& values)
{
    const auto found = values.find(c.signal);
    // A signal that was left out matches only "eq" null; every other leaf on it is false, "ne"
    // included. A "not" around such a leaf therefore holds when the signal is missing.
    if (found == values.end())
        return c.op == QLatin1String("eq") && c.value.kind == JSONValue::Kind::null;
    const QVariant& signal = *found;
    switch (c.value.kind) {
    case JSONValue::Kind::number: {
        const auto n = asNumber(signal);
        if (!n)
            return false;
        const double v = c.value.number;
        if (c.op == QLatin1String("eq")) return *n == v;
        if (c.op == QLatin1String("ne")) return *n != v;
        if (c.op == QLatin1String("gte")) return *n >= v;
        if (c.op == QLatin1String("gt")) return *n > v;
        if (c.op == QLatin1String("lte")) return *n <= v;
        if (c.op == QLatin1String("lt")) return *n < v;
        return false;
    }
    // Text compares by equality only; inequality is expressed by wrapping the leaf in "not".
    case JSONValue::Kind::string:
        return c.op == QLatin1String("eq") && signal.typeId() == QMetaType::QString && signal.toString() == c.value.text;
    case JSONValue::Kind::boolean:
        if (signal.typeId() != QMetaType::Bool)
            return false;
        if (c.op == QLatin1String("eq")) return signal.toBool() == c.value.flag;
        if (c.op == QLatin1String("ne")) return signal.toBool() != c.value.flag;
        return false;
    case JSONValue::Kind::list:
        if (c.op != QLatin1String("in") || signal.typeId() != QMetaType::QString)
            return false;
        return std::any_of(c.value.items.begin(), c.value.items.end(), [&](const JSONValue& item) {
            return item.kind == JSONValue::Kind::string && item.text == signal.toString();
        });
    // The signal was found above, so it is not null, whatever the operator.
    case JSONValue::Kind::null:
        return false;
    }
    return false;
}

// Without a separate second limit the daily one stands in for it.
bool overOf(const DayUsage& d, const NVImprovementInput& in)
{
    return NVOnTrack::status(d.onTrackDay(), in.daily, in.igDaily.value_or(in.daily)) != NVOnTrack::Status::onTrack;
}

// The larger of the two shares of their caps, in whole percent. With caps of 900 and 600, uses of
// 450 and 540 give 0.5 and 0.9, so 90. The result goes past 100 once a cap is exceeded, and a cap
// of 0 or less adds nothing.
qint64 usePercent(const DayUsage& d, const NVImprovementInput& in)
{
    const double ytCap = d.ytCap(in.daily);
    const double igCap = d.igCap(in.daily, in.igDaily);
    double share = 0;
    if (ytCap > 0)
        share = std::max(share, d.yt / ytCap);
    if (igCap > 0)
        share = std::max(share, d.ig / igCap);
    // A share that is not a number (or beyond any day) stays out of the integer cast.
    if (!std::isfinite(share) || share < 0)
        share = 0;
    // The ceiling keeps the product at 1e14 at most, well inside qint64, where casting a larger
    // double would be undefined.
    return qint64(std::round(std::min(share, 1e12) * 100));
}

// Whether a "{name}" no number filled is left; read by hand, so the first
// widget snapshot compiles no pattern.
bool hasPlaceholder(const QString& text)
{
    for (qsizetype open = text.indexOf(u'{'); open >= 0; open = text.indexOf(u'{', open + 1)) {
        qsizetype i = open + 1;
        while (i < text.size() && ((text[i] >= u'a' && text[i] <= u'z') || text[i] == u'_'))
            ++i;
        // At least one lower-case letter or underscore must stand between the braces, so "{}" and
        // "{N}" count as plain text.
        if (i > open + 1 && i < text.size() && text[i] == u'}')
            return true;
    }
    return false;
}

// Tries the lines from `start` onwards, wrapping round, and returns the first one whose
// placeholders are all filled. With 3 lines and start 7 the order is 1, 2, 0. An empty list, or
// one where each line lacks a number, gives a null string. Any language but "hi" gets the English
// text.
QString lineOf(const QList<Line>& lines, qint64 start, const QString& language, const Numbers& numbers)
{
    const qint64 n = lines.size();
    for (qint64 k = 0; k < n; ++k) {
        // The second modulo keeps the index in range even for a negative start, since % keeps the
        // sign in C++.
        const Line& l = lines[qsizetype(((start + k) % n + n) % n)];
        QString text = language == QLatin1String("hi") ? l.hi : l.en;
        for (auto it = numbers.begin(); it != numbers.end(); ++it)
            text.replace(u'{' + it.key() + u'}', it.value());
        if (!hasPlaceholder(text))
            return text;
    }
    return {};
}

} // namespace

// All or nothing: one value of the wrong shape gives no table, so callers never see a partly read
// one.
std::optional<Table> decode(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    MoodReader r;
    const QJsonObject o = doc.object();
    Table t;
    t.version = r.integer(r.need(o, "version"));
    for (const QJsonValue& e : r.array(r.need(o, "moods"))) {
        if (!r.ok)
            break;
        t.moods.append(r.mood(r.object(e)));
    }
    if (!r.ok)
        return std::nullopt;
    return t;
}

// call_once lets concurrent first callers wait for a single load. A failed load is remembered as
// well and is not retried while the process runs. The reference stays valid because the table is
// static and not changed afterwards.
const std::optional<Table>& table()
{
    static std::once_flag once;
    static std::optional<Table> loaded;
    std::call_once(once, [] {
        if (const auto bytes = FileRead::capped(Resources::file(kTableFile), kMoodTableCap))
            loaded = decode(*bytes);
    });
    return loaded;
}

// A preference that was never set counts as on.
bool cheekyOn(const Prefs& prefs)
{
    return prefs.boolValue(kCheekyKey).value_or(true);
}

// A fact that is unknown is left out and not stored as zero: leaves on it then fail, and lines
// that mention it are passed over. Numeric signals are all stored as double, the type asNumber
// hands to the comparisons.
std::pair<Signals, Numbers> signalsOf(const NVImprovementInput& in, const QDateTime& now, bool focusRunning)
{
    Signals s;
    Numbers numbers;
    const QDateTime local = now.toLocalTime();
    s.insert(QStringLiteral("hour"), double(local.time().hour()));
    s.insert(QStringLiteral("weekday"), double(local.date().dayOfWeek()));
    s.insert(QStringLiteral("focusRunning"), focusRunning);
    s.insert(QStringLiteral("streakDays"), double(in.streak));
    if (!in.week.isEmpty()) {
        const DayUsage& last = in.week.last();
        s.insert(QStringLiteral("usePct"), double(usePercent(last, in)));
        s.insert(QStringLiteral("overToday"), overOf(last, in));
        // The day before today is judged only if it is not before the user's first day; otherwise
        // the signal is absent.
        if (in.week.size() >= 2 && in.fromFirstDay(in.week[in.week.size() - 2]))
            s.insert(QStringLiteral("yesterdayOver"), overOf(in.week[in.week.size() - 2], in));
        if (in.firstDay) {
            // The signal counts from 0 and the text from 1: with a first day of 2026-03-01 and
            // today 2026-03-04 the signal is 3 and {day} reads 4. The floor covers a first day
            // later than today.
            const qint64 since = std::max<qint64>(0, dayNumber(last.id) - dayNumber(*in.firstDay));
            s.insert(QStringLiteral("daysSinceInstall"), double(since));
            numbers.insert(QStringLiteral("day"), QString::number(since + 1));
        }
    }
    // Under one minute the signal and the number are both absent, so no line can boast of zero
    // minutes.
    if (in.reclaimed && in.reclaimed->reclaimedMinutes >= 1) {
        const qint64 m = in.reclaimed->reclaimedMinutes;
        s.insert(QStringLiteral("wonBackWeekMin"), double(m));
        numbers.insert(QStringLiteral("won_week"), NVImprovementBuilder::duration(double(m) * 60, in.language));
    }
    if (in.wonBackTodaySeconds && *in.wonBackTodaySeconds >= 60) {
        // Whole minutes rounded down for the conditions, while the text rounds to the nearest: 150
        // seconds give the signal 2 but a duration of 3 minutes.
        s.insert(QStringLiteral("wonBackTodayMin"), double(*in.wonBackTodaySeconds / 60));
        numbers.insert(QStringLiteral("won_today"),
                       NVImprovementBuilder::duration(double(*in.wonBackTodaySeconds), in.language));
    }
    // Goes into the texts only; no condition can test it.
    const qint64 d = NVImprovementBuilder::daysOnTrack(in);
    if (d >= 1)
        numbers.insert(QStringLiteral("n"), QString::number(d));
    return {s, numbers};
}

bool holds(const Cond& c, const Signals& values)
{
    switch (c.kind) {
    case Cond::Kind::all:
        return std::all_of(c.children.begin(), c.children.end(), [&](const Cond& x) { return holds(x, values); });
    case Cond::Kind::any:
        return std::any_of(c.children.begin(), c.children.end(), [&](const Cond& x) { return holds(x, values); });
    case Cond::Kind::not_:
        // A "not" without a child is false, which also keeps front() off an empty list.
        return !c.children.empty() && !holds(c.children.front(), values);
    case Cond::Kind::leaf:
        return leafHolds(c, values);
    }
    return false;
}

// Days since 1 January 2026, so 2026-01-31 is 30. Earlier dates and unreadable text both give 0,
// which keeps the rotation in pick from going negative.
qint64 dayNumber(const QString& day)
{
    const QDate base(2026, 1, 1);
    const QDate date = QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return 0;
    return std::max<qint64>(0, base.daysTo(date));
}

// The last part runs from 22 to 4 and so crosses midnight: the date changes there while the part
// stays 3.
int dayPart(int hour)
{
    if (hour >= 5 && hour <= 10)
        return 0;
    if (hour >= 11 && hour <= 16)
        return 1;
    if (hour >= 17 && hour <= 21)
        return 2;
    return 3;
}

// Returns nothing if there is no table, if it is empty, or if no mood applies and the fallback
// mood is missing. `day` and `hour` drive only the rotation; the conditions see the time through
// `values`, so both should describe the same moment.
std::optional<Pick> pick(const Signals& values, const QString& day, int hour, const QString& language, bool cheekyOn,
                         const Numbers& numbers, const std::optional<Table>& table)
{
    if (!table || table->moods.isEmpty())
        return std::nullopt;
    // Positions are sorted in place of the moods, because the position in the table is needed
    // again for the line rotation.
    QList<qsizetype> order;
    for (qsizetype i = 0; i < table->moods.size(); ++i)
        order.append(i);
    // The lowest priority number comes first, and the stable sort lets table order settle ties.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return table->moods[a].priority < table->moods[b].priority;
    });
    QList<qsizetype> candidates;
    for (const qsizetype i : order) {
        const Mood& m = table->moods[i];
        if ((!m.cheeky || cheekyOn) && holds(m.when, values))
            candidates.append(i);
    }
    const qint64 d = dayNumber(day);
    const int p = dayPart(hour);
    std::optional<qsizetype> chosen;
    if (!candidates.isEmpty()) {
        chosen = candidates.first();
        const QString everyday = QStringLiteral("everyday");
        // Alternation applies only when the winner itself is an everyday mood; a winner from
        // another group is kept as it is.
        if (table->moods[candidates.first()].group == everyday) {
            QList<qsizetype> same;
            for (const qsizetype i : candidates)
                if (table->moods[i].group == everyday)
                    same.append(i);
            // Only the first two everyday candidates take turns. On day 10 parts 0 to 3 give
            // first, second, first, second; after midnight, day 11 with part 3 sums to 14 and
            // gives the first again.
            if (same.size() >= 2)
                chosen = (d + p) % 2 == 0 ? same[0] : same[1];
        }
    } else {
        // The fallback is found by its id, without testing its condition or the cheeky setting.
        for (qsizetype i = 0; i < table->moods.size() && !chosen; ++i)
            if (table->moods[i].id == QLatin1String("okay-steady"))
                chosen = i;
    }
    if (!chosen)
        return std::nullopt;
    const Mood& m = table->moods[*chosen];
    // Moves the lines on with the day and its part, and shifts them by the mood's position. Day
    // 10, part 2, position 3 gives 45, which is index 1 of 4 lines; part 3 gives 46 and index 2.
    // Moving a mood in the table therefore changes which line it shows.
    const qint64 start = 4 * d + p + *chosen;
    return Pick{m.id,
                QStringLiteral("quobi-") + m.id + QStringLiteral(".webp"),
                lineOf(m.lines, start, language, numbers),
                lineOf(m.shortLines, start, language, numbers),
                m.lock,
                m.cheeky};
}

} // namespace nv::NVWidgetMoods
