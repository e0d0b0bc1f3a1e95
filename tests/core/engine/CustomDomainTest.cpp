/*
 * Checks the two ways a custom domain entry is read: parse takes a line of the file, and list
 * takes the JSON array from the engine. Both lower-case the domain and treat an unreadable field
 * as absent without losing the entry, but an entry with no usable domain is dropped. Times are
 * compared in UTC, so the results do not depend on the machine's zone.
 */
#include "core/engine/CustomDomain.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;
using Engine::CustomDomain;

namespace {
QDateTime at(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}
} // namespace

TEST(CustomDomainTest, ReadsFileLines)
{
    const auto example = CustomDomain::parse(u"news.example.org until=1767225600 allow=15");
    ASSERT_TRUE(example);
    // The values go by position: domain, until, removeAt, allowPerDay, peekUntil, peekDay.
    // Reordering the fields would silently change what these comparisons mean where the types
    // agree.
    EXPECT_EQ(*example, (CustomDomain{"news.example.org", at(1767225600), std::nullopt, 15, std::nullopt, std::nullopt}));

    EXPECT_FALSE(CustomDomain::parse(u"# a comment"));
    EXPECT_FALSE(CustomDomain::parse(u"#example.com allow=5"));
    EXPECT_FALSE(CustomDomain::parse(u""));
    EXPECT_FALSE(CustomDomain::parse(u"    "));

    const auto spaced = CustomDomain::parse(u"   Example.COM    allow=5   ");
    ASSERT_TRUE(spaced);
    EXPECT_EQ(spaced->domain, "example.com");
    EXPECT_EQ(spaced->allowPerDay, 5);

    // A line of the file keeps the fraction, here 500 milliseconds. In the engine's entries
    // further down, until is cut to whole seconds.
    const auto fraction = CustomDomain::parse(u"a.com remove_at=1767225600.5 peek_until=1767225700");
    ASSERT_TRUE(fraction);
    EXPECT_EQ(fraction->removeAt, QDateTime::fromMSecsSinceEpoch(1767225600500, Qt::UTC));
    EXPECT_EQ(fraction->peekUntil, at(1767225700));
}

TEST(CustomDomainTest, BadFieldsFallBackOneByOne)
{
    // Fields are split at spaces, and a value is all that follows the first equals sign, so
    // peek_day=a=b gives "a=b". An equals sign at the very start is skipped, which is why =allow=3
    // still gives 3. An allowance that is no whole number, or too large for 64 bits, falls back to
    // 0.
    const struct {
        const char16_t* line;
        std::optional<QDateTime> until;
        qint64 allow;
        std::optional<QString> peekDay;
    } cases[] = {
        {u"a.com until=abc", std::nullopt, 0, std::nullopt},
        {u"a.com allow=x", std::nullopt, 0, std::nullopt},
        {u"a.com allow=2.5", std::nullopt, 0, std::nullopt},
        {u"a.com foo=1 until", std::nullopt, 0, std::nullopt},
        {u"a.com until=100 until=abc", std::nullopt, 0, std::nullopt}, // a bad value clears a good one
        {u"a.com until=abc until=100", at(100), 0, std::nullopt},      // the last one wins
        {u"a.com peek_day=2026-01-05", std::nullopt, 0, QString("2026-01-05")},
        {u"a.com peek_day=a=b", std::nullopt, 0, QString("a=b")},
        {u"a.com peek_day==x", std::nullopt, 0, QString("=x")},
        {u"a.com =allow=3", std::nullopt, 3, std::nullopt},
        {u"a.com allow=", std::nullopt, 0, std::nullopt},
        {u"a.com\tallow=3", std::nullopt, 0, std::nullopt}, // a tab is no separator
        // Numbers that are not finite, or lie beyond any date, read as absent.
        {u"a.com until=inf", std::nullopt, 0, std::nullopt},
        {u"a.com until=nan", std::nullopt, 0, std::nullopt},
        {u"a.com until=1e300", std::nullopt, 0, std::nullopt},
        {u"a.com until=-1e300", std::nullopt, 0, std::nullopt},
        {u"a.com allow=99999999999999999999", std::nullopt, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto entry = CustomDomain::parse(QStringView(c.line));
        ASSERT_TRUE(entry) << QString::fromUtf16(c.line).toStdString();
        EXPECT_EQ(entry->until, c.until) << QString::fromUtf16(c.line).toStdString();
        EXPECT_EQ(entry->allowPerDay, c.allow) << QString::fromUtf16(c.line).toStdString();
        EXPECT_EQ(entry->peekDay, c.peekDay) << QString::fromUtf16(c.line).toStdString();
    }
    // With no space to split at, the tab and the field become part of the domain, which explains
    // the allowance of 0 for this line above.
    EXPECT_EQ(CustomDomain::parse(u"a.com\tallow=3")->domain, "a.com\tallow=3");
}

TEST(CustomDomainTest, ReadsTheEnginesEntries)
{
    const QJsonArray entries = QJsonDocument::fromJson(R"([
        {"domain": "a.com", "until": 1767225600.9, "allow": "15"},
        {"domain": "b c.com"},
        {"domain": 5},
        {"domain": ""},
        "d.com",
        {"domain": "E.com", "remove_at": "1767225600", "peek_day": "2026-01-05", "peek_until": true},
        {"domain": "f.com", "until": 1e300, "peek_until": "1e400", "allow": "1 2", "remove_at": -1e30},
        {"domain": "g.com", "peek_day": "a b", "until": ""}
    ])").array();
    const QList<CustomDomain> list = CustomDomain::list(entries);
    // Four of the eight entries remain, in their order. Dropped are the domain with a space, the
    // number, the empty text and the bare string that is no object.
    ASSERT_EQ(list.size(), 4);
    // The .9 is cut, not rounded up to the next second, and an allowance given as text counts like
    // a number.
    EXPECT_EQ(list[0], (CustomDomain{"a.com", at(1767225600), std::nullopt, 15, std::nullopt, std::nullopt}));
    // The time in remove_at may be text too, but true is no time and leaves peekUntil empty.
    EXPECT_EQ(list[1], (CustomDomain{"e.com", std::nullopt, at(1767225600), 0, std::nullopt, QString("2026-01-05")}));
    // Out of range numbers are left out rather than turned into nonsense.
    EXPECT_EQ(list[2], (CustomDomain{"f.com", std::nullopt, std::nullopt, 0, std::nullopt, std::nullopt}));
    // A peek_day with a space in it is left out, and so is an empty until; the entry itself stays.
    EXPECT_EQ(list[3], (CustomDomain{"g.com", std::nullopt, std::nullopt, 0, std::nullopt, std::nullopt}));
}
