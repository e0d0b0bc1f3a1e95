/*
 * Checks how daily limits are read from JSON, combined across the two sites and adjusted for
 * today. A site without a valid limit of its own takes the top-level one, and that in turn falls
 * back to a default. The combined value is the stricter of the two sites, while a combined raise
 * takes the smaller amount and the later date. The last test covers which folder the file is read
 * from for a given engine version.
 */
#include "core/protection/LimitSet.h"

#include "support/EngineFolder.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Text that does not parse gives an empty object, so a typo in a case would look like a test of
// the defaults.
QJsonObject obj(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

QDateTime limitAt(qint64 s)
{
    return QDateTime::fromSecsSinceEpoch(s, Qt::UTC);
}

} // namespace

TEST(LimitSetTest, ParsesTheLimitsFile)
{
    struct Case {
        const char* json;
        double yt;
        double ig;
        double daily;
        double verticals;
    };
    // With {"yt": {"daily": 300}, "daily": 900}, yt keeps 300, ig inherits 900 and the combined
    // limit is the smaller, 300. A bad site value such as 310 falls back to the top-level 900, not
    // to a rounded number. Text such as "300" is accepted, while 630, 1200 and negative values are
    // refused.
    const QList<Case> cases{
        {"{}", 900, 900, 900, 120},
        {R"({"daily": 600})", 600, 600, 600, 120},
        {R"({"daily": "300"})", 300, 300, 300, 120},
        {R"({"daily": 630})", 900, 900, 900, 120},
        {R"({"daily": 1200})", 900, 900, 900, 120},
        {R"({"daily": -600})", 900, 900, 900, 120},
        // 60 * (2^32 + 5) seconds: 5 minutes only once cut to 32 bits.
        {R"({"daily": 257698038060})", 900, 900, 900, 120},
        {R"({"yt": {"daily": 300}, "daily": 900})", 300, 900, 300, 120},
        {R"({"yt": {"daily": 310}, "ig": {"daily": 600}, "daily": 900})", 900, 600, 600, 120},
        {R"({"yt": 300, "daily": 600})", 600, 600, 600, 120},
        {R"({"vert": 0})", 900, 900, 900, 120},
        {R"({"vert": 45})", 900, 900, 900, 45},
        {R"({"vert": 121})", 900, 900, 900, 120},
    };
    for (const Case& c : cases) {
        const LimitSet s = LimitSet::parse(obj(c.json));
        EXPECT_EQ(s.yt.daily, c.yt) << c.json;
        EXPECT_EQ(s.ig.daily, c.ig) << c.json;
        EXPECT_EQ(s.daily, c.daily) << c.json;
        EXPECT_EQ(s.verticals, c.verticals) << c.json;
    }
}

TEST(LimitSetTest, PendingRaises)
{
    // A raise for both sites from the top level: the smaller raise, the later date.
    LimitSet s = LimitSet::parse(obj(R"({"daily": 300, "pending": {"daily": 900, "at": 2000},
                                         "ig": {"daily": 300, "pending": {"daily": 600, "at": 3000}}})"));
    // yt has no block of its own, so it inherits both the limit of 300 and the raise to 900 at
    // 2000. ig keeps its own raise to 600 at 3000, and the combined raise is min(900, 600) at
    // max(2000, 3000).
    EXPECT_EQ(s.yt.pendingDaily, 900);
    EXPECT_EQ(s.yt.pendingAt, limitAt(2000));
    EXPECT_EQ(s.ig.pendingDaily, 600);
    EXPECT_EQ(s.pendingDaily, 600);
    EXPECT_EQ(s.pendingAt, limitAt(3000));

    // Not strictly above the limit: dropped.
    s = LimitSet::parse(obj(R"({"daily": 600, "pending": {"daily": 600, "at": 2000}})"));
    EXPECT_FALSE(s.yt.pendingDaily);
    EXPECT_FALSE(s.pendingDaily);

    // Only one site raising: nothing at the top.
    s = LimitSet::parse(obj(R"({"daily": 300, "yt": {"daily": 300, "pending": {"daily": 600, "at": 10}}})"));
    // ig inherits 300 with no raise, so the smaller of the two limits would stay at 300 after yt
    // goes up.
    EXPECT_EQ(s.yt.pendingDaily, 600);
    EXPECT_FALSE(s.ig.pendingDaily);
    EXPECT_FALSE(s.pendingDaily);

    // A time no date can hold, or none at all, is no raise.
    for (const char* json : {R"({"daily": 300, "pending": {"daily": 600, "at": 1e300}})",
                             R"({"daily": 300, "pending": {"daily": 600, "at": 0}})",
                             R"({"daily": 300, "pending": {"daily": 600}})"}) {
        // The amount is valid in all three texts, so it is the time alone that makes the raise
        // disappear.
        s = LimitSet::parse(obj(json));
        EXPECT_FALSE(s.yt.pendingDaily) << json;
        EXPECT_FALSE(s.pendingAt) << json;
    }
}

TEST(LimitSetTest, OnlyAndTodaysBudget)
{
    const LimitSet s = LimitSet::parse(obj(R"({"daily": 900, "yt": {"daily": 600}})"));
    // For one site, `daily` becomes that site's own limit of 900. For "vert" it stays the stricter
    // of both, 600.
    EXPECT_EQ(s.only(QStringLiteral("ig")).daily, 900);
    EXPECT_EQ(s.only(QStringLiteral("vert")).daily, 600);
    // Narrowing to one site leaves the other site's stored limit untouched.
    EXPECT_EQ(s.only(QStringLiteral("yt")).ig.daily, 900);

    // A tightening of 400 s never takes a limit below 300.
    const auto tighten = [](double d) { return std::max(300.0, d - 400); };
    // yt goes from 600 to 200 and is lifted to 300; ig goes from 900 to 500. The combined limit
    // follows the stricter site.
    const LimitSet today = s.withBudget(tighten);
    EXPECT_EQ(today.yt.daily, 300);
    EXPECT_EQ(today.ig.daily, 500);
    EXPECT_EQ(today.daily, 300);
    EXPECT_EQ(today.verticals, s.verticals);
    // An empty adjustment returns an equal set.
    EXPECT_EQ(s.withBudget({}), s);
}

TEST(LimitSetTest, FreeShortsSecondsFromTheRules)
{
    struct Case {
        const char* json;
        double expected;
    };
    // Whole values from 0 to 120 are kept, also as text. Unlike `vert` in the limits file, 0 is a
    // real value here and does not fall back to 120.
    for (const Case& c : QList<Case>{{R"({"vert_free_seconds": 0})", 0},
                                     {R"({"vert_free_seconds": "60"})", 60},
                                     {R"({"vert_free_seconds": 30.5})", 120},
                                     {R"({"vert_free_seconds": 121})", 120},
                                     {R"({"vert_free_seconds": -1})", 120},
                                     {R"({})", 120}})
        EXPECT_EQ(Limits::vertFreeSeconds(obj(c.json)), c.expected) << c.json;
    // Rules that are not an object at all also give the default.
    EXPECT_EQ(Limits::vertFreeSeconds(QJsonValue(5)), 120);
}

TEST(LimitSetTest, LoadsFromTheDataFolderForNewerEngines)
{
    test::EngineFolder folder;
    EXPECT_EQ(LimitSet::load(folder.paths(), std::nullopt), LimitSet{}) << "no file: defaults";

    folder.json(QStringLiteral("limits.json"), obj(R"({"daily": 600})"));
    // Different limits in the two folders show which file was read. Version 36 and an unknown
    // version use the data folder, while 35 uses the top one.
    folder.dataJson(QStringLiteral("limits.json"), obj(R"({"daily": 300})"));
    EXPECT_EQ(LimitSet::load(folder.paths(), std::nullopt).daily, 300);
    EXPECT_EQ(LimitSet::load(folder.paths(), 36).daily, 300);
    EXPECT_EQ(LimitSet::load(folder.paths(), 35).daily, 600);

    // The top folder still holds a valid limit of 600, so getting the defaults shows that a bad
    // data file does not fall back to it.
    folder.dataFile(QStringLiteral("limits.json"), "[1, 2]");
    EXPECT_EQ(LimitSet::load(folder.paths(), 40), LimitSet{}) << "not an object: defaults";
}
