/*
 * Checks which paid windows count as open now, how windows for one target are joined and when a
 * clock offset is applied. The helpers build the JSON object of purchases, and openWindows returns
 * a map from target to a single window. The last test covers the checkout id rule and the names
 * shown for targets.
 */
#include "core/money/NVCheckout.h"
#include "core/money/PaidGrants.h"
#include "core/money/TargetName.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace nv;

namespace {

constexpr double kNow = 1'700'000'000; // server time unless a test shifts it

// Takes raw JSON values so that a case can pass a number as the target or text as a time.
QJsonObject window(const QJsonValue& target, const QJsonValue& at, const QJsonValue& until)
{
    return {{"tgt", target}, {"at", at}, {"until", until}};
}

// The keys p0, p1 and so on only keep the entries apart; the result is keyed by target.
QJsonObject paid(std::initializer_list<QJsonObject> windows)
{
    QJsonObject out;
    int n = 0;
    for (const QJsonObject& w : windows)
        out.insert(QStringLiteral("p%1").arg(n++), w);
    return out;
}

} // namespace

TEST(PaidGrantsTest, KeepsOnlyWindowsOpenNowAndAtMostThreeHours)
{
    // The end is exclusive and the longest length inclusive: 10800 s, three hours, counts and
    // 10801 does not. The padded text 1.7e9 equals kNow, so that window has just begun.
    const struct {
        const char* name;
        QJsonObject entry;
        bool counts;
    } cases[] = {
        {"ends exactly now", window("yt", kNow - 60, kNow), false},
        {"ends a millisecond later", window("yt", kNow - 60, kNow + 0.001), true},
        {"exactly three hours", window("yt", kNow - 100, kNow - 100 + 10800), true},
        {"a second longer", window("yt", kNow - 100, kNow - 100 + 10801), false},
        {"ends before it starts", window("yt", kNow + 10, kNow + 5), false},
        {"not begun yet", window("yt", kNow + 60, kNow + 600), false},
        {"target as a number", window(7, kNow - 1, kNow + 1), true},
        {"start as padded text", window("yt", " 1.7e9 ", kNow + 1), true},
        {"no end", QJsonObject{{"tgt", "yt"}, {"at", kNow}}, false},
    };
    for (const auto& c : cases) {
        const auto open = PaidGrants::openWindows(paid({c.entry}), kNow, 0);
        EXPECT_EQ(open.size(), c.counts ? 1 : 0) << c.name;
    }
    EXPECT_EQ(PaidGrants::openWindows(paid({window(7, kNow - 1, kNow + 1)}), kNow, 0).firstKey(), "7");
    // An array or a missing value gives no windows and no error, even if the array holds a good
    // one.
    EXPECT_TRUE(PaidGrants::openWindows(QJsonArray{window("yt", kNow - 1, kNow + 1)}, kNow, 0).isEmpty());
    EXPECT_TRUE(PaidGrants::openWindows(QJsonValue(), kNow, 0).isEmpty());
}

TEST(PaidGrantsTest, JoinsBackToBackWindowsWithinOneSecond)
{
    const double t14 = kNow - 300; // 14:00 with now at 14:05
    // Listed out of order on purpose. The later window starts at 14:10:01, after now, and would
    // not count alone; joined over the 1 s gap it extends the open one to 14:20.
    const auto joined = PaidGrants::openWindows(
        paid({window("yt", t14 + 601, t14 + 1200), window("yt", t14, t14 + 600)}), kNow, 0);
    EXPECT_EQ(joined.value("yt"), (PaidWindow{t14, t14 + 1200}));

    // A gap of 2 s keeps them apart, so only the window open at 14:05 is returned.
    const auto apart = PaidGrants::openWindows(
        paid({window("yt", t14, t14 + 600), window("yt", t14 + 602, t14 + 1200)}), kNow, 0);
    EXPECT_EQ(apart.value("yt"), (PaidWindow{t14, t14 + 600}));

    // The shorter window lies inside the longer one and must not pull the end back from 1800 to
    // 900. Another target is never merged in.
    const auto inside = PaidGrants::openWindows(
        paid({window("yt", t14, t14 + 1800), window("yt", t14 + 300, t14 + 900), window("ig", t14, t14 + 400)}),
        kNow, 0);
    EXPECT_EQ(inside.value("yt"), (PaidWindow{t14, t14 + 1800}));
    EXPECT_EQ(inside.value("ig"), (PaidWindow{t14, t14 + 400}));
}

TEST(PaidGrantsTest, UsesTheClockOffsetOnlyFromTwoSeconds)
{
    // A window that ends one second after our now: with an offset of -2 the
    // server's now is two seconds earlier, and the times come back shifted by +2.
    const auto entry = paid({window("yt", kNow - 100, kNow + 1)});
    // An offset of 1.9 is ignored. Had it been used, the server's now would be past the end at
    // kNow + 1, and the window would be gone, as it is with 2.
    EXPECT_EQ(PaidGrants::openWindows(entry, kNow, 1.9).value("yt"), (PaidWindow{kNow - 100, kNow + 1}));
    EXPECT_EQ(PaidGrants::openWindows(entry, kNow, -2).value("yt"), (PaidWindow{kNow - 98, kNow + 3}));
    EXPECT_TRUE(PaidGrants::openWindows(entry, kNow, 2).isEmpty());
}

TEST(PaidGrantsTest, CheckoutIdsAndTargetNames)
{
    // 80 characters is the longest id allowed.
    const QString eighty(80, 'a');
    EXPECT_EQ(NVCheckout::validID(eighty), eighty);
    EXPECT_EQ(NVCheckout::validID("pur_1-X"), "pur_1-X");
    EXPECT_EQ(NVCheckout::validID(12345), "12345");
    // The id with 79 letters and a newline is 80 long, so it fails for the newline and not for its
    // length. A pattern ending in $ could let that through.
    for (const QJsonValue& bad : {QJsonValue(eighty + "a"), QJsonValue(""), QJsonValue("a.b"), QJsonValue("a b"),
                                  QJsonValue(" ab"), QJsonValue("abc\n"), QJsonValue(eighty.left(79) + "\n"), QJsonValue()})
        EXPECT_FALSE(NVCheckout::validID(bad)) << bad.toString().toStdString();

    // Ids are matched by case: YT is unknown and comes back unchanged. A site id shows what
    // follows the colon, which may be empty.
    const struct {
        const char* id;
        const char* name;
    } names[] = {{"site:", ""},        {"site:reddit.com", "reddit.com"}, {"yt", "YouTube"},
                 {"ig", "Instagram"},  {"vert", "Shorts and Reels"},    {"YT", "YT"}};
    for (const auto& n : names)
        EXPECT_EQ(TargetName::of(n.id), n.name);
}
