/*
 * Checks the mood table from its JSON to the line shown. Decoding either accepts a whole table or
 * refuses it; signalsOf turns the usage input into signals for the conditions and numbers for the
 * placeholders; pick then chooses a mood and one of its lines from the signals, the day, the hour,
 * the language and the cheeky setting. Most tests build small tables from the text helpers below,
 * and one reads the shipped table and checks its pictures and placeholders. Day and hour are
 * passed in as values, so the rotation can be checked exactly.
 */
#include "core/todaydesks/NVWidgetMoods.h"

#include "core/base/FileRead.h"
#include "core/base/Resources.h"
#include "support/TempDir.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace nv;
namespace M = NVWidgetMoods;

namespace {

// One line in both languages. The Hindi text differs from the English one by its prefix, so a
// mix-up of languages would show.
QByteArray lines(const char* en)
{
    return QByteArray(R"([{"en": ")") + en + R"(", "hi": "हि )" + en + R"("}])";
}

// Builds one complete mood as JSON text. The id doubles as the short line and, unless longLines is
// given, as the long one. The refusal test replaces exact pieces of this text, so its spelling and
// spacing matter there.
QByteArray mood(const char* id, int priority, const char* group, const char* when, bool cheeky = false,
                QByteArray longLines = {})
{
    if (longLines.isEmpty())
        longLines = lines(id);
    return QByteArray(R"({"id": ")") + id + R"(", "priority": )" + QByteArray::number(priority) + R"(, "group": ")"
        + group + R"(", "image": "x.webp", "fallback": {"image": "y"}, "when": )" + when + R"(, "lock": false, "cheeky": )"
        + (cheeky ? "true" : "false") + R"(, "short": )" + lines(id) + R"(, "lines": )" + longLines + "}";
}

// A table that fails to decode is reported here, and an empty one is returned so the caller can go
// on without reading an empty optional. ASSERT is no option, as it needs a function that returns
// void.
M::Table table(const QList<QByteArray>& moods)
{
    const auto t = M::decode("{\"version\": 1, \"moods\": [" + moods.join(',') + "]}");
    EXPECT_TRUE(t);
    return t.value_or(M::Table{});
}

// An "all" without children holds for any signals, so this mood is always a candidate.
const char* kAlways = R"({"all": []})";
const char* kOver = R"({"signal": "overToday", "eq": true})";

M::Signals over(bool value)
{
    return {{QStringLiteral("overToday"), value}};
}

// The defaults are day number 0 and day part 0, the start of every rotation. A missing pick
// becomes "none", so it can be compared like an id.
QString picked(const M::Table& t, const M::Signals& s, const QString& day = "2026-01-01", int hour = 8,
               bool cheekyOn = true)
{
    const auto p = M::pick(s, day, hour, "en", cheekyOn, {}, t);
    return p ? p->id : QStringLiteral("none");
}

} // namespace

TEST(NVWidgetMoodsTest, ReadsConditionsInTheirOrderAndRefusesABadTable)
{
    // Puts the condition into an otherwise valid table, so a refusal can only come from the
    // condition.
    const auto cond = [](const char* when) {
        const auto t = M::decode("{\"version\": 1, \"moods\": [" + mood("m", 1, "g", when) + "]}");
        return t ? std::optional<M::Cond>(t->moods.first().when) : std::nullopt;
    };
    // Only the first operator key counts.
    const auto leaf = cond(R"({"signal": "usePct", "gte": 80, "lt": 10})");
    ASSERT_TRUE(leaf);
    EXPECT_EQ(leaf->kind, M::Cond::Kind::leaf);
    EXPECT_EQ(leaf->op, "gte");
    // An "all" that does not read gives way to the leaf beside it.
    const auto fallback = cond(R"({"all": [{"signal": 3}], "signal": "hour", "gte": 5})");
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->kind, M::Cond::Kind::leaf);
    EXPECT_EQ(fallback->signal, "hour");
    // The operand of "in" may mix text, numbers and null.
    ASSERT_TRUE(cond(R"({"not": {"any": [{"signal": "a", "in": ["x", 1, null]}]}})"));
    EXPECT_EQ(cond(R"({"not": {"signal": "a", "eq": 1}})")->kind, M::Cond::Kind::not_);
    // A leaf without an operator, a signal that is no text, an object operand: the whole table is gone.
    EXPECT_FALSE(cond(R"({"signal": "hour"})"));
    EXPECT_FALSE(cond(R"({"signal": 4, "eq": 1})"));
    EXPECT_FALSE(cond(R"({"signal": "hour", "eq": {"a": 1}})"));
    // The innermost leaf is valid by itself; only the 40 levels of "not" around it make the table
    // unreadable.
    QByteArray deep = R"({"signal": "hour", "eq": 1})";
    for (int i = 0; i < 40; ++i)
        deep = "{\"not\": " + deep + "}";
    EXPECT_FALSE(cond(deep.constData())) << "nesting has a floor";

    const QByteArray good = mood("m", 1, "g", kAlways);
    EXPECT_TRUE(M::decode(QByteArray("{\"version\": 1, \"moods\": [") + good + "]}"));
    const auto wrapped = [](const QByteArray& one) -> QByteArray { return QByteArray("{\"version\": 1, \"moods\": [") + one + "]}"; };
    // In order: no version, a version that is no whole number, a number for a boolean, a number
    // for a Hindi text, no fallback, and a root that is no object. If mood() changed its wording,
    // a replace would find nothing and the table would wrongly decode, failing the check below.
    const QList<QByteArray> bads{QByteArray(R"({"moods": []})"), QByteArray(R"({"version": 1.5, "moods": []})"),
                                 wrapped(QByteArray(good).replace("\"lock\": false", "\"lock\": 0")),
                                 wrapped(QByteArray(good).replace(R"("hi": "हि m")", R"("hi": 5)")),
                                 wrapped(QByteArray(good).replace(R"("fallback": {"image": "y"}, )", "")),
                                 QByteArray("[1]")};
    for (const QByteArray& bad : bads)
        EXPECT_FALSE(M::decode(bad)) << bad.constData();
}

TEST(NVWidgetMoodsTest, LeavesHoldByOperandAndOperator)
{
    const auto leaf = [](const char* signal, const char* op, M::JSONValue value) {
        M::Cond c;
        c.kind = M::Cond::Kind::leaf;
        c.signal = signal;
        c.op = op;
        c.value = std::move(value);
        return c;
    };
    const auto number = [](double n) { return M::JSONValue{M::JSONValue::Kind::number, false, n, {}, {}}; };
    const auto boolean = [](bool b) { return M::JSONValue{M::JSONValue::Kind::boolean, b, 0, {}, {}}; };
    // A default-constructed value is the JSON null, used below as an operand.
    const M::JSONValue null;
    M::JSONValue numbers{M::JSONValue::Kind::list, false, 0, {}, {number(6), number(7)}};
    // The signals cover a double, a whole number and a boolean, because the operand must suit the
    // signal's type; the whole number 3 still equals the JSON number 3.
    const M::Signals s{{"usePct", 50.0}, {"weekday", 7.0}, {"overToday", true}, {"count", qint64(3)}};
    struct Case {
        M::Cond cond;
        bool holds;
    };
    // Operands of another type make a leaf fail whichever way it asks: overToday is neither "eq"
    // nor "ne" to the number 1. A boolean has no order, so "gte" fails even on equal values. A
    // number signal does not hold under "in", not even with 7 in the list. A missing signal equals
    // null and fails the comparison with a number.
    const QList<Case> cases{
        {leaf("usePct", "gte", number(50)), true},   {leaf("usePct", "gt", number(50)), false},
        {leaf("usePct", "lte", number(50)), true},   {leaf("usePct", "lt", number(50)), false},
        {leaf("usePct", "ne", number(40)), true},    {leaf("usePct", "in", number(50)), false},
        {leaf("count", "eq", number(3)), true},      {leaf("overToday", "eq", number(1)), false},
        {leaf("overToday", "ne", number(1)), false}, {leaf("overToday", "eq", boolean(true)), true},
        {leaf("overToday", "ne", boolean(true)), false}, {leaf("overToday", "gte", boolean(true)), false},
        {leaf("weekday", "in", numbers), false},     {leaf("missing", "eq", null), true},
        {leaf("missing", "ne", null), false},        {leaf("usePct", "eq", null), false},
        {leaf("missing", "lt", number(1)), false},
    };
    for (qsizetype i = 0; i < cases.size(); ++i)
        EXPECT_EQ(M::holds(cases[i].cond, s), cases[i].holds) << i;
    // A default Cond behaves as an "all" without children and holds. An "any" without children
    // does not, and "not" turns the empty "all" into false.
    M::Cond all, any, notAll;
    any.kind = M::Cond::Kind::any;
    notAll.kind = M::Cond::Kind::not_;
    notAll.children = {all};
    EXPECT_TRUE(M::holds(all, s));
    EXPECT_FALSE(M::holds(any, s));
    EXPECT_FALSE(M::holds(notAll, s));
}

TEST(NVWidgetMoodsTest, DayPartsAndDayNumbers)
{
    // The hours are the edges of each part: 5 to 10 is part 0, 11 to 16 part 1, 17 to 21 part 2,
    // and 22 to 4 part 3, across midnight.
    const QList<QPair<int, int>> parts{{4, 3}, {5, 0}, {10, 0}, {11, 1}, {16, 1}, {17, 2}, {21, 2}, {22, 3}, {0, 3}};
    for (const auto& [hour, part] : parts)
        EXPECT_EQ(M::dayPart(hour), part) << hour;
    // Days are counted from 2026-01-01. An earlier date and a key that is no date both give 0, so
    // the number is never negative when it is used to rotate.
    EXPECT_EQ(M::dayNumber("2026-01-01"), 0);
    EXPECT_EQ(M::dayNumber("2026-01-02"), 1);
    EXPECT_EQ(M::dayNumber("2025-12-31"), 0);
    EXPECT_EQ(M::dayNumber("someday"), 0);
}

TEST(NVWidgetMoodsTest, SignalsOfTheMoment)
{
    // Yesterday has no limit of its own and is measured against the daily 900, so its 1000 seconds
    // are over. Today's 1800 seconds against its own 3600 give 50 percent; against 900 they would
    // be 200 percent and over.
    NVImprovementInput in;
    in.daily = 900;
    DayUsage yesterday, today;
    yesterday.id = "2026-01-03";
    yesterday.yt = 1000;
    today.id = "2026-01-04";
    today.yt = 1800;
    today.limit = 3600;
    in.week = {yesterday, today};
    in.firstDay = "2026-01-01";
    in.streak = 4;
    in.wonBackTodaySeconds = 125;
    // Sunday 2026-01-04 and Monday 2026-01-05, at noon in the machine's zone.
    const QDateTime sunday(QDate(2026, 1, 4), QTime(12, 0));
    const auto [s, numbers] = M::signalsOf(in, sunday, true);
    EXPECT_EQ(s["weekday"].toDouble(), 7);
    EXPECT_EQ(M::signalsOf(in, sunday.addDays(1), false).first["weekday"].toDouble(), 1);
    EXPECT_EQ(s["hour"].toDouble(), 12);
    EXPECT_EQ(s["focusRunning"].toBool(), true);
    EXPECT_EQ(s["streakDays"].toDouble(), 4);
    EXPECT_EQ(s["usePct"].toDouble(), 50) << "the day's own limit before the daily one";
    EXPECT_EQ(s["overToday"].toBool(), false);
    EXPECT_EQ(s["yesterdayOver"].toBool(), true);
    // From 1 to 4 January three days have passed, while the number for the texts counts the first
    // day as 1 and so says 4.
    EXPECT_EQ(s["daysSinceInstall"].toDouble(), 3);
    EXPECT_EQ(s["wonBackTodayMin"].toDouble(), 2);
    // The input has no reclaimed figures, so the signal and its number are left out and not set to
    // zero.
    EXPECT_FALSE(s.contains("wonBackWeekMin"));
    EXPECT_EQ(numbers["day"], "4");
    EXPECT_FALSE(numbers.contains("won_week"));
    // An empty week leaves the day's signals out.
    in.week.clear();
    const auto empty = M::signalsOf(in, sunday, false).first;
    EXPECT_FALSE(empty.contains("usePct") || empty.contains("overToday") || empty.contains("daysSinceInstall"));
}

TEST(NVWidgetMoodsTest, PickOrderEverydayPairAndFallback)
{
    // The lower priority number wins: side-eye with 5 beats over with 10. The okay-steady mood has
    // a condition that never holds here, so it stays out of the everyday choice.
    const M::Table t = table({mood("side-eye", 5, "cheeky", kOver, true), mood("over", 10, "hard", kOver),
                              mood("first", 50, "everyday", kAlways), mood("second", 50, "everyday", kAlways),
                              mood("third", 50, "everyday", kAlways),
                              mood("okay-steady", 100, "everyday", R"({"signal": "never", "eq": 1})", true)});
    EXPECT_EQ(picked(t, over(true)), "side-eye");
    EXPECT_EQ(picked(t, over(true), "2026-01-01", 8, false), "over") << "cheeky moods wait for the setting";
    // The everyday pair alternates with day and day part; the third is never chosen.
    EXPECT_EQ(picked(t, over(false), "2026-01-01", 8), "first");
    // The choice follows day number plus day part: 0 + 0 gives the first, 0 + 1 and 1 + 0 the
    // second, and 1 + 1 the first again.
    EXPECT_EQ(picked(t, over(false), "2026-01-01", 12), "second");
    EXPECT_EQ(picked(t, over(false), "2026-01-02", 8), "second");
    EXPECT_EQ(picked(t, over(false), "2026-01-02", 12), "first");
    for (int h = 0; h < 24; ++h)
        EXPECT_NE(picked(t, over(false), "2026-01-05", h), "third");

    // No candidate: "okay-steady" whatever its condition and cheeky flag; without one, no pick.
    const M::Table none = table({mood("over", 10, "hard", kOver), mood("okay-steady", 100, "x", kOver, true)});
    EXPECT_EQ(picked(none, over(false), "2026-01-01", 8, false), "okay-steady");
    // Two ways to have no fallback: a table without okay-steady, and an empty table. The line
    // after them passes no table at all, as when it could not be read.
    EXPECT_EQ(picked(table({mood("over", 10, "hard", kOver)}), over(false)), "none");
    EXPECT_EQ(picked(M::Table{}, over(false)), "none");
    EXPECT_EQ(M::pick(over(false), "2026-01-01", 8, "en", true, {}, std::nullopt), std::nullopt);
    // Equal priorities outside the everyday group: the earlier in the file.
    EXPECT_EQ(picked(table({mood("a", 20, "g", kAlways), mood("b", 20, "g", kAlways), mood("c", 10, "h", kOver)}),
                     over(false)),
              "a");
}

TEST(NVWidgetMoodsTest, LinesRotateAndSkipPlaceholdersWithoutANumber)
{
    // Three entries with different needs: one wants n, one wants no number, one wants day. The
    // result shows which entry the rotation reached and whether it was skipped.
    const QByteArray rotation = R"([{"en": "{n} days", "hi": "{n} दिन"}, {"en": "plain", "hi": "सादा"}, {"en": "day {day}", "hi": "दिन {day}"}])";
    const M::Table t = table({mood("okay-steady", 1, "g", kAlways, false, rotation)});
    // The pick is dereferenced unchecked, which works because the table's only mood is the
    // okay-steady fallback.
    const auto line = [&](const QString& day, int hour, const M::Numbers& numbers, const QString& language = "en") {
        return M::pick({}, day, hour, language, true, numbers, t)->line;
    };
    // Start 4d + p + index: day 0, morning gives entry 0.
    EXPECT_EQ(line("2026-01-01", 8, {{"n", "3"}}), "3 days");
    EXPECT_EQ(line("2026-01-01", 8, {}), "plain") << "a line whose number is missing gives way";
    EXPECT_EQ(line("2026-01-01", 12, {{"day", "9"}}), "plain");
    // Hour 18 is day part 2, so the start is entry 2, whose number is present.
    EXPECT_EQ(line("2026-01-01", 18, {{"day", "9"}}), "day 9");
    EXPECT_EQ(line("2026-01-01", 8, {{"n", "3"}}, "hi"), "3 दिन");
    EXPECT_EQ(line("2026-01-01", 8, {{"n", "3"}}, "hi-IN"), "3 days") << "only exactly hi is Hindi";
    // When no line can be filled, the mood is still picked and its line is empty.
    const M::Table stuck = table({mood("okay-steady", 1, "g", kAlways, false, R"([{"en": "{n}", "hi": "{n}"}])")});
    EXPECT_EQ(M::pick({}, "2026-01-01", 8, "en", true, {}, stuck)->line, "");
    // Only lower-case letters and '_' in braces name a number; other braces are text.
    const M::Table braces =
        table({mood("okay-steady", 1, "g", kAlways, false, R"([{"en": "{} {N} {a b} {a", "hi": "x"}])")});
    EXPECT_EQ(M::pick({}, "2026-01-01", 8, "en", true, {}, braces)->line, "{} {N} {a b} {a");
    // The inner braces still name won_week despite the extra brace before them. With no such
    // number the only line is skipped.
    const M::Table nested = table({mood("okay-steady", 1, "g", kAlways, false, R"([{"en": "{{won_week}", "hi": "x"}])")});
    EXPECT_EQ(M::pick({}, "2026-01-01", 8, "en", true, {}, nested)->line, "");
    const auto p = M::pick({}, "2026-01-01", 8, "en", true, {}, t);
    // The picture's name is built from the mood's id; the table's own "image", here x.webp, is not
    // what comes out.
    EXPECT_EQ(p->image, "quobi-okay-steady.webp");
    EXPECT_EQ(p->shortLine, "okay-steady");
}

TEST(NVWidgetMoodsTest, ShippedTableReadsAndNamesPicturesThatExist)
{
    const auto& shipped = M::table();
    ASSERT_TRUE(shipped) << "MoodsV3/widget-moods.json beside the program";
    ASSERT_FALSE(shipped->moods.isEmpty());
    // The same form of placeholder that pick fills: lower-case letters and underscores. A name
    // outside the known list would have no number, and its line would be skipped each time.
    const QRegularExpression placeholder(QStringLiteral("\\{([a-z_]+)\\}"));
    const QStringList known{"n", "won_week", "won_today", "day"};
    bool steady = false;
    for (const M::Mood& m : shipped->moods) {
        steady = steady || m.id == "okay-steady";
        // The path is put together from the id, as pick does it, so a new mood needs a picture
        // file of that name.
        const QString picture = QStringLiteral("MoodsV3/quobi-") + m.id + QStringLiteral(".webp");
        EXPECT_TRUE(QFileInfo(Resources::file(picture)).isFile()) << picture.toStdString();
        EXPECT_FALSE(m.lines.isEmpty() || m.shortLines.isEmpty()) << m.id.toStdString();
        for (const QList<M::Line>& list : {m.lines, m.shortLines})
            for (const M::Line& l : list)
                for (const QString& text : {l.en, l.hi}) {
                    EXPECT_FALSE(text.isEmpty()) << m.id.toStdString();
                    auto it = placeholder.globalMatch(text);
                    while (it.hasNext())
                        EXPECT_TRUE(known.contains(it.next().captured(1))) << text.toStdString();
                }
    }
    EXPECT_TRUE(steady) << "the fallback mood";
    // A deep-focus session picks the focus mood, over the limit the hard one.
    M::Signals focus{{"focusRunning", true}, {"hour", 9.0}, {"weekday", 2.0}, {"streakDays", 0.0}};
    // These two picks rest on the conditions and priorities in the shipped file, so editing a mood
    // there can change them.
    EXPECT_EQ(M::pick(focus, "2026-01-06", 9, "en", true, {}, shipped)->id, "focus-zen");
    M::Signals overDay{{"focusRunning", false}, {"overToday", true}, {"usePct", 120.0}, {"hour", 21.0}};
    EXPECT_EQ(M::pick(overDay, "2026-01-06", 21, "en", true, {}, shipped)->id, "over-today");
}

TEST(NVWidgetMoodsTest, CheekyIsOnUnlessTurnedOff)
{
    test::TempDir dir;
    Prefs prefs(dir.filePath("prefs.json"));
    EXPECT_TRUE(M::cheekyOn(prefs));
    // Text under the key counts as not set, so the default of on applies; only a stored boolean
    // false turns it off.
    prefs.setText(M::kCheekyKey, "no");
    EXPECT_TRUE(M::cheekyOn(prefs)) << "a value that is no boolean";
    prefs.setBool(M::kCheekyKey, false);
    EXPECT_FALSE(M::cheekyOn(prefs));
}
