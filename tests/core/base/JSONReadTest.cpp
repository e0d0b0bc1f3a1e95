/*
 * Checks the readers in JSONRead against small JSON texts. The json helper turns each text into a
 * QJsonValue, a reader takes it, and the result is compared with an expected value, or with
 * nullopt where the reader must refuse. The first test puts one table through five readers, so
 * their different views of the same value stand side by side; the later tests take number texts,
 * integer range, dates, addresses and lists in turn. They share no changing state and can run in
 * any order.
 */
#include "core/base/JSONRead.h"
#include "support/JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>

using namespace nv;

using test::absent;
using test::json;

TEST(JSONReadTest, ExamplesAcrossTheReaders)
{
    // One input and what five readers must make of it. A nullopt means the value is refused, which
    // is not the same as reading it as false or 0.
    struct Case {
        QJsonValue value;
        std::optional<bool> b;
        std::optional<QString> s;
        std::optional<double> d;
        std::optional<qint64> i;
        std::optional<qint64> dateMs;
    };
    // The text " 12.7 " shows how far the readers differ: the string keeps its blanks, the double
    // is 12.7, the integer is cut to 12, and the date is 12.7 seconds after the epoch, 12700 ms. A
    // bare 2 is no bool, yet the texts here other than "Yes" read as false, even the empty one.
    const Case cases[] = {
        {json("true"), true, "1", 1, 1, 1000},
        {json("0"), false, "0", 0, 0, std::nullopt},
        {json("2"), std::nullopt, "2", 2, 2, 2000},
        {json("\"Yes\""), true, "Yes", std::nullopt, std::nullopt, std::nullopt},
        {json("\"no\""), false, "no", std::nullopt, std::nullopt, std::nullopt},
        {json("\" 12.7 \""), false, " 12.7 ", 12.7, 12, 12700},
        {json("\"\""), false, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {json("\"2026-11-06T08:00:00Z\""), false, "2026-11-06T08:00:00Z", std::nullopt, std::nullopt, 1793952000000},
        {json("null"), std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {json("{}"), std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {json("[]"), std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {absent, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {json("1.5"), std::nullopt, "1.5", 1.5, 1, 1500},
        {json("1.0"), true, "1", 1, 1, 1000},
    };
    for (const Case& c : cases) {
        // A JSON document holds an array or an object at its top, so the value is wrapped in an
        // array to be printed.
        SCOPED_TRACE(QJsonDocument(QJsonArray{c.value}).toJson(QJsonDocument::Compact).toStdString());
        EXPECT_EQ(JSONRead::bool_(c.value), c.b);
        EXPECT_EQ(JSONRead::string(c.value), c.s);
        EXPECT_EQ(JSONRead::double_(c.value), c.d);
        EXPECT_EQ(JSONRead::int_(c.value), c.i);
        const auto date = JSONRead::date(c.value);
        // An absent date stays nullopt here instead of becoming 0, which would be the epoch
        // itself.
        EXPECT_EQ(date ? std::optional(date->toMSecsSinceEpoch()) : std::nullopt, c.dateMs);
    }
}

TEST(JSONReadTest, NumbersInTextFollowTheCLibraryButOnlyWhole)
{
    // The doubled backslashes leave the escapes to the JSON parser, so the first text reaches the
    // reader as a real tab and 42. "12,5" and "5 min" begin with a number but have something left
    // over, and 1e400 is beyond the largest double, about 1.8e308.
    const struct {
        const char* text;
        std::optional<double> d;
    } cases[] = {
        {"\"\\t42\"", 42},          // a tab is trimmed
        {"\"\\u00a042\\u2003\"", 42}, // so are other space separators
        {"\"42\\n\"", std::nullopt}, // line ends are not
        {"\"\\n42\"", std::nullopt},
        {"\"1e3\"", 1000},
        {"\"-2.5E-1\"", -0.25},
        {"\"0x10\"", 16},
        {"\"12,5\"", std::nullopt},
        {"\"5 min\"", std::nullopt},
        {"\"inf\"", std::nullopt},     // not finite: never reaches an integer or a time
        {"\"NaN\"", std::nullopt},
        {"\"1e400\"", std::nullopt},
        {"\"+\"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(JSONRead::double_(json(c.text)), c.d);
    }
}

TEST(JSONReadTest, WholeNumbersOutsideTheRangeAreAbsent)
{
    // Finite, but far outside 64 bits. The range has to be checked before the conversion, as C++
    // leaves casting such a double to an integer undefined.
    EXPECT_EQ(JSONRead::int_(json("1e300")), std::nullopt);
    EXPECT_EQ(JSONRead::int_(json("\"inf\"")), std::nullopt);
    EXPECT_EQ(JSONRead::int_(json("\"nan\"")), std::nullopt);
    // 2^63 - 1 becomes 2^63 as a double, which does not fit.
    EXPECT_EQ(JSONRead::int_(json("9223372036854775807")), std::nullopt);
    // A double holds -2^63 exactly and it fits, so the lowest value is accepted although 2^63 at
    // the other end is not.
    EXPECT_EQ(JSONRead::int_(json("-9223372036854775808")), std::numeric_limits<qint64>::min());
    EXPECT_EQ(JSONRead::int_(json("4.9")), 4);
    // The fraction is cut towards zero; rounding down would give -5.
    EXPECT_EQ(JSONRead::int_(json("-4.9")), -4);
    EXPECT_EQ(JSONRead::int_(json("\"1e3\"")), 1000);
}

TEST(JSONReadTest, Dates)
{
    const auto at = [](const char* text) { return JSONRead::date(json(text)); };
    // An offset is taken off to reach UTC: 09:00 at +01:00 is 08:00, and below, 06:30 at -01:30 is
    // 08:00 too.
    EXPECT_EQ(at("\"2026-11-06T09:00:00+01:00\""), QDateTime(QDate(2026, 11, 6), QTime(8, 0), Qt::UTC));
    EXPECT_EQ(at("\"2026-11-06T06:30:00-01:30\""), QDateTime(QDate(2026, 11, 6), QTime(8, 0), Qt::UTC));
    EXPECT_EQ(at("\"1700000000\""), QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    EXPECT_EQ(at("1700000000.25")->toMSecsSinceEpoch(), 1700000000250);
    // The date texts fail on a fraction of a second, a blank for the T, no zone, a day that does
    // not exist, a line end after the Z and an offset of a whole day. The numbers are zero,
    // negative or past the year 9999.
    for (const char* bad : {"\"2026-11-06T08:00:00.5Z\"", "\"2026-11-06 08:00:00Z\"", "\"2026-11-06T08:00:00\"",
                            "\"2026-02-30T08:00:00Z\"", "\"2026-11-06T08:00:00Z\\n\"", "\"2026-11-06T08:00:00+24:00\"",
                            "0", "-5", "\"-5\"", "1e300", "253402300800"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(at(bad), std::nullopt);
    }
    // The last second of year 9999 still reads.
    EXPECT_TRUE(at("253402300799").has_value());
}

TEST(JSONReadTest, Urls)
{
    EXPECT_EQ(JSONRead::url(json("\"https://norvale.app/x?y=1\"")), "https://norvale.app/x?y=1");
    // The scheme is compared in any case and kept as written.
    EXPECT_EQ(JSONRead::url(json("\"HTTP://norvale.app\"")), "HTTP://norvale.app");
    EXPECT_EQ(JSONRead::url(json("\"HttpS://norvale.app/A\"")), "HttpS://norvale.app/A");
    EXPECT_EQ(JSONRead::url(json("\"FTP://norvale.app\"")), std::nullopt);
    // As an address to open, the scheme is the URL's own, in lower case.
    EXPECT_EQ(JSONRead::link(json("\"HTTPS://norvale.app/A\"")), QUrl("https://norvale.app/A"));
    EXPECT_EQ(JSONRead::link(json("\"javascript:alert(1)\"")), std::nullopt);
    EXPECT_TRUE(JSONRead::url(json("\"http:relative\"")).has_value()); // the host plays no part
    EXPECT_EQ(JSONRead::url(json("\"ftp://norvale.app\"")), std::nullopt);
    EXPECT_EQ(JSONRead::url(json("\"mailto:a@b.c\"")), std::nullopt);
    // No number becomes an address, though the string reader gives a text for one.
    EXPECT_EQ(JSONRead::url(json("42")), std::nullopt);
    EXPECT_EQ(JSONRead::url(json("\"\"")), std::nullopt);
    EXPECT_EQ(JSONRead::url(json("\"https://exa mple.com\"")), std::nullopt);
}

namespace {

// A record that only accepts objects with a whole "n".
struct Numbered {
    qint64 n = 0;
    // Returning nullopt is how a record refuses an object, and the list is expected to leave it
    // out.
    static std::optional<Numbered> fromJson(const QJsonObject& o)
    {
        // A missing key gives an undefined value, which int_ reads as nullopt, so {"x": 1} makes
        // no record.
        const auto n = JSONRead::int_(o.value(QStringLiteral("n")));
        return n ? std::optional(Numbered{*n}) : std::nullopt;
    }
};

} // namespace

TEST(JSONReadTest, ListsKeepTheUsableRecordsInOrder)
{
    const auto ns = [](const QJsonValue& v) {
        QList<qint64> out;
        for (const Numbered& r : JSONRead::list<Numbered>(v))
            out << r.n;
        return out;
    };
    // Of the six elements, 7 and null are no objects, {"x": 1} has no "n", and the inner array is
    // not searched for records. The text "1" passes because int_ reads number texts, which leaves
    // 3 and 1.
    EXPECT_EQ(ns(json(R"([{"n": 3}, 7, {"x": 1}, null, {"n": "1"}, [{"n": 9}]])")), (QList<qint64>{3, 1}));
    // A single object is not taken for a list of one.
    EXPECT_TRUE(ns(json(R"({"n": 3})")).isEmpty());
    EXPECT_TRUE(ns(absent).isEmpty());
}
