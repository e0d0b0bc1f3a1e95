/*
 * Checks what is shown for YouTube, Instagram and short videos, given the engine's state file, the
 * limits and paid time. Fixtures are written to a temporary folder and read back the way the state
 * file is normally found, so reading and status logic are tested together. A site's status comes
 * from its usage window and from grants that can override it, while the reset time comes from the
 * window alone. Times are measured against one fixed moment, which keeps the remaining seconds
 * exact.
 */
#include "core/protection/SiteStatus.h"

#include "core/protection/StateFile.h"
#include "support/EngineFolder.h"
#include "support/EngineStateFixture.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

using namespace nv;
using test::EngineStateFixture;

namespace {

constexpr double kSiteNow = 1'800'000'000; // now
const QString yt = QStringLiteral("yt");
const QString ig = QStringLiteral("ig");
const QString vert = QStringLiteral("vert");

// Goes through milliseconds so that fractions survive, as with the pass that ends at half a
// second.
QDateTime siteAt(double s)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(s * 1000), Qt::UTC);
}

// Writes the fixture as the engine would, reads it back through the state
// file's own path rule, and works out the three sites.
SiteStatus::Sites fromFiles(const EngineStateFixture& state, const QMap<QString, QDateTime>& paid = {},
                            const LimitSet& limits = LimitSet{})
{
    test::EngineFolder folder;
    state.writeTo(folder);
    const auto root = StateFile::read(StateFile::path(folder.paths(), std::nullopt));
    // EXPECT, because gtest's ASSERT macros need a function returning void. The empty object below
    // lets the helper carry on after a failure.
    EXPECT_TRUE(root);
    return SiteStatus::Sites::from(root.value_or(QJsonObject()), limits, paid, kSiteNow);
}

} // namespace

TEST(SiteStatusTest, EveryStatusOfASiteFromTheStateFile)
{
    // The window opened an hour ago, so it closes at ws + 86400, 82,800 s from now.
    const double ws = kSiteNow - 3600;
    // Paid time is kept apart from `state` because it is passed in separately and not read from
    // the state file. `resetAt` is empty when no window is open.
    struct Case {
        const char* name;
        EngineStateFixture state;
        QMap<QString, QDateTime> paid;
        PlatformStatus expected;
        std::optional<QDateTime> resetAt;
    };
    // Without a grant, the remaining time is limit minus use: 900 - 300 leaves 600, and 900 or
    // more used is blocked. An emergency beats a longer pass. Between a pass and paid time the
    // later end wins, and the pass wins a tie: ending at 900 s both show the pass, at 901 s paid
    // shows. Grants that are past, not yet open or for another site change nothing. Negative use
    // counts as 0, so -500 leaves 900 and not 1400.
    const QList<Case> cases{
        {"not started", EngineStateFixture(), {}, PlatformStatus::notStarted(900), std::nullopt},
        {"running", EngineStateFixture().window(yt, ws, 300), {}, PlatformStatus::running(600), siteAt(ws + 86400)},
        {"emergency over a used-up day", EngineStateFixture().window(yt, ws, 950).emergency(yt, kSiteNow + 120), {},
         PlatformStatus::emergency(120), siteAt(ws + 86400)},
        {"pass", EngineStateFixture().window(yt, ws, 950).pass(yt, kSiteNow - 60, kSiteNow + 600), {},
         PlatformStatus::pass(600), siteAt(ws + 86400)},
        {"paid with no window", EngineStateFixture(), {{yt, siteAt(kSiteNow + 1800)}}, PlatformStatus::paid(1800),
         std::nullopt},
        {"extra", EngineStateFixture().window(yt, ws, 950).extra(yt, kSiteNow + 300), {}, PlatformStatus::extra(300),
         siteAt(ws + 86400)},
        {"blocked", EngineStateFixture().window(yt, ws, 950), {}, PlatformStatus::blocked(siteAt(ws + 86400)),
         siteAt(ws + 86400)},
        {"used equal to the limit is blocked", EngineStateFixture().window(yt, ws, 900), {},
         PlatformStatus::blocked(siteAt(ws + 86400)), siteAt(ws + 86400)},
        {"a window 86,400 s old is closed", EngineStateFixture().window(yt, kSiteNow - 86400, 5000), {},
         PlatformStatus::notStarted(900), std::nullopt},
        {"emergency wins over a longer pass",
         EngineStateFixture().emergency(yt, kSiteNow + 60).pass(yt, kSiteNow - 10, kSiteNow + 900), {}, PlatformStatus::emergency(60),
         std::nullopt},
        {"a past emergency leaves the pass",
         EngineStateFixture().emergency(yt, kSiteNow - 60).pass(yt, kSiteNow - 10, kSiteNow + 900), {}, PlatformStatus::pass(900),
         std::nullopt},
        {"paid ending with the pass shows the pass", EngineStateFixture().pass(yt, kSiteNow - 10, kSiteNow + 900),
         {{yt, siteAt(kSiteNow + 900)}}, PlatformStatus::pass(900), std::nullopt},
        {"paid a second longer shows paid", EngineStateFixture().pass(yt, kSiteNow - 10, kSiteNow + 900), {{yt, siteAt(kSiteNow + 901)}},
         PlatformStatus::paid(901), std::nullopt},
        {"paid in the past is ignored", EngineStateFixture().window(yt, ws, 100), {{yt, siteAt(kSiteNow - 1)}},
         PlatformStatus::running(800), siteAt(ws + 86400)},
        {"a pass for Instagram leaves YouTube", EngineStateFixture().window(yt, ws, 950).pass(ig, kSiteNow - 10, kSiteNow + 900),
         {}, PlatformStatus::blocked(siteAt(ws + 86400)), siteAt(ws + 86400)},
        {"a pass that has not opened changes nothing",
         EngineStateFixture().window(yt, ws, 950).pass(yt, kSiteNow + 10, kSiteNow + 900), {},
         PlatformStatus::blocked(siteAt(ws + 86400)), siteAt(ws + 86400)},
        {"quoted numbers count as missing",
         EngineStateFixture()
             .set(yt, QJsonObject{{QStringLiteral("ws"), QString::number(ws, 'f', 0)}, {QStringLiteral("used"), 950}})
             .set(QStringLiteral("grants"),
                  QJsonObject{{yt, QJsonObject{{QStringLiteral("emerg_until"), QString::number(kSiteNow + 60, 'f', 0)}}}}),
         {}, PlatformStatus::notStarted(900), std::nullopt},
        {"negative use reads as none", EngineStateFixture().window(yt, ws, -500), {}, PlatformStatus::running(900),
         siteAt(ws + 86400)},
        {"a window start no date can hold is no window", EngineStateFixture().window(yt, 1e300, 10), {},
         PlatformStatus::notStarted(900), std::nullopt},
        {"a grant end no date can hold is ignored", EngineStateFixture().window(yt, ws, 950).extra(yt, 1e300), {},
         PlatformStatus::blocked(siteAt(ws + 86400)), siteAt(ws + 86400)},
    };
    for (const Case& c : cases) {
        const auto sites = fromFiles(c.state, c.paid);
        EXPECT_EQ(sites.yt, c.expected) << c.name;
        // Checked apart from the status, since a grant can change what is shown while the window
        // still resets at the same time.
        EXPECT_EQ(sites.ytResetAt, c.resetAt) << c.name;
    }
}

TEST(SiteStatusTest, InstagramUsesItsOwnLimitAndGrants)
{
    LimitSet limits;
    limits.ig.daily = 300;
    const double ws = kSiteNow - 100;
    // Both sites used 120 s. ig has 300 - 120 = 180 left, while yt keeps the default of 900 and
    // has 780 left.
    auto sites = fromFiles(EngineStateFixture().window(ig, ws, 120).window(yt, ws, 120), {}, limits);
    EXPECT_EQ(sites.ig, PlatformStatus::running(180));
    EXPECT_EQ(sites.yt, PlatformStatus::running(780));
    EXPECT_EQ(sites.igResetAt, siteAt(ws + 86400));

    // 400 s used is over the limit of 300, so ig would be blocked without its pass.
    sites = fromFiles(EngineStateFixture().window(ig, ws, 400).pass(ig, kSiteNow - 5, kSiteNow + 50), {}, limits);
    EXPECT_EQ(sites.ig, PlatformStatus::pass(50));
}

TEST(SiteStatusTest, ShortsAndReels)
{
    // Opened ten minutes ago, so the reset lies 85,800 s ahead.
    const double ws = kSiteNow - 600;
    const QDateTime reset = siteAt(ws + 86400);
    struct Case {
        const char* name;
        EngineStateFixture state;
        QMap<QString, QDateTime> paid;
        double limit;
        VerticalsStatus expected;
    };
    // The order differs from that of the sites: the allowance is spent first, and grants matter
    // only after that. With 20 of 120 s used, 100 are left, shown as active or available depending
    // on the fixture's last flag. With 130 used, an emergency or a pass shows as extra time, and
    // paid time of 300 s wins over an emergency of 90 s. Without a window the full allowance is
    // shown, even when a pass is open.
    const QList<Case> cases{
        {"no window", EngineStateFixture(), {}, 120, VerticalsStatus::available(120)},
        {"no window, a pass is not looked at", EngineStateFixture().pass(vert, kSiteNow - 5, kSiteNow + 60), {}, 120,
         VerticalsStatus::available(120)},
        {"counted, not watched", EngineStateFixture().window(vert, ws, 20), {}, 120,
         VerticalsStatus::available(100)},
        {"watched now", EngineStateFixture().window(vert, ws, 20, true), {}, 120,
         VerticalsStatus::active(100, reset)},
        {"used up", EngineStateFixture().window(vert, ws, 120, true), {}, 120, VerticalsStatus::exhausted(reset)},
        {"allowance of 0", EngineStateFixture().window(vert, ws, 0), {}, 0, VerticalsStatus::exhausted(reset)},
        {"emergency after the allowance", EngineStateFixture().window(vert, ws, 130).emergency(vert, kSiteNow + 90), {},
         120, VerticalsStatus::extra(90, reset)},
        {"pass after the allowance", EngineStateFixture().window(vert, ws, 130).pass(vert, kSiteNow - 5, kSiteNow + 45), {}, 120,
         VerticalsStatus::extra(45, reset)},
        {"paid after the allowance", EngineStateFixture().window(vert, ws, 130).emergency(vert, kSiteNow + 90),
         {{vert, siteAt(kSiteNow + 300)}}, 120, VerticalsStatus::paid(300, reset)},
        {"an extra grant does not open them", EngineStateFixture().window(vert, ws, 130).extra(vert, kSiteNow + 900), {},
         120, VerticalsStatus::exhausted(reset)},
    };
    for (const Case& c : cases) {
        LimitSet limits;
        // Only the vertical allowance varies. At 0, a window with no use is already exhausted,
        // because use has reached the limit.
        limits.verticals = c.limit;
        EXPECT_EQ(fromFiles(c.state, c.paid, limits).verticals, c.expected) << c.name;
    }
}

TEST(SiteStatusTest, PassInfo)
{
    const auto pass = [](const char* json) {
        return SiteStatus::passInfo(QJsonDocument::fromJson(json).object(), kSiteNow);
    };
    // Unlike the site status, which ignores a pass before it opens, this gives the pass with its
    // start so it can be announced.
    EXPECT_EQ(pass(R"({"target": "vert", "at": 1800000100, "until": 1800000200.5})"),
              (PassInfo{vert, siteAt(kSiteNow + 100), siteAt(kSiteNow + 200.5)}))
        << "a pass that opens later is still given";
    // The end equals the current moment, and that already counts as ended.
    EXPECT_FALSE(pass(R"({"target": "yt", "at": 1, "until": 1800000000})")) << "ended";
    // A start written as text, or a target that is not text, gives no pass at all.
    EXPECT_FALSE(pass(R"({"target": "yt", "at": "1", "until": 1800000200})"));
    EXPECT_FALSE(pass(R"({"target": 3, "at": 1, "until": 1800000200})"));
    EXPECT_FALSE(SiteStatus::passInfo(QJsonValue(), kSiteNow));
    // A known target gets a readable name, and one without a name of its own is returned
    // unchanged. The dates play no part.
    EXPECT_EQ((PassInfo{vert, {}, {}}).targetName(), QStringLiteral("Shorts and Reels"));
    EXPECT_EQ((PassInfo{QStringLiteral("site:x.com"), {}, {}}).targetName(), QStringLiteral("site:x.com"));
}

TEST(SiteStatusTest, EmptyDayHasEveryAllowance)
{
    // Three different values, so that a mix-up between the sites would show.
    LimitSet today;
    today.yt.daily = 600;
    today.ig.daily = 300;
    today.verticals = 45;
    const auto sites = SiteStatus::Sites::empty(today);
    EXPECT_EQ(sites.yt, PlatformStatus::notStarted(600));
    EXPECT_EQ(sites.ig, PlatformStatus::notStarted(300));
    EXPECT_EQ(sites.verticals, VerticalsStatus::available(45));
    // With no window open there is nothing to reset.
    EXPECT_FALSE(sites.ytResetAt);
}
