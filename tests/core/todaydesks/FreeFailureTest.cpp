/*
 * Covers what a person is told around a free door: why it was refused and what to do next, how
 * time left is split, which address a target opens, and how long a granted door lasts. Refusals
 * start as engine results with a code and become a kind, which selects the reason and the way out.
 * The live times are computed from the moment of asking, the current time and whatever pass or
 * area state is known, so the tests pass fixed times and need no waiting.
 */
#include "core/todaydesks/FreeFailure.h"
#include "core/todaydesks/FreeStep.h"
#include "core/todaydesks/FreeWords.h"
#include "core/engine/Engine.h"
#include "core/l10n/NVText.h"

#include <QJsonObject>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace nv;
using FK = FreeFailure::Kind;

namespace {
// A null code leaves the key out of the reply altogether, while an empty one would still be
// written.
EngineResult refused(const QString& code, const QString& output)
{
    QJsonObject json{{"ok", false}};
    if (!code.isNull())
        json.insert("code", code);
    return {false, output, ControlReply{200, json}};
}
} // namespace

TEST(FreeFailureTest, CodesBecomeReasonsAndWaysOut)
{
    struct Case {
        EngineResult result;
        std::optional<qint64> hardDays;
        FreeFailure want;
        QString reason;
    };
    // A pending pass repeats the engine's own text and uses the general line if that is empty. A
    // closed door counts the hard days given, or 2 when none are. Codes match by exact case, so
    // "USED_TODAY" ends up as other: its text is kept, but the reason is the general line.
    const Case cases[] = {
        {refused("pass_pending", Engine::Text::failed), {}, {FK::pending, "Failed.", 0}, "Failed."},
        {refused("pass_pending", ""), {}, {FK::pending, "", 0}, tr("free.err.other")},
        {refused("door1_closed", "x"), 3, {FK::closedToday, {}, 3}, "Closed today after 3 hard days."},
        {refused("door1_closed", "x"), 1, {FK::closedToday, {}, 1}, "Closed today after 1 hard day."},
        {refused("door1_closed", "x"), {}, {FK::closedToday, {}, 2}, "Closed today after 2 hard days."},
        {refused("USED_TODAY", "Used up"), {}, {FK::other, "Used up", 0}, tr("free.err.other")},
        {{false, Engine::Text::noAnswer, std::nullopt}, {}, {FK::other, Engine::Text::noAnswer, 0}, tr("free.err.other")},
        {refused("timeout", ""), {}, {FK::offline, {}, 0}, tr("free.err.offline")},
        {refused("not_linked", ""), {}, {FK::signIn, {}, 0}, tr("free.err.signin")},
        {refused("no_pass", ""), {}, {FK::noneLeft, {}, 0}, tr("free.opt.laterNone")},
        {refused("deep_focus", ""), {}, {FK::focus, {}, 0}, tr("free.err.focus")},
    };
    for (const Case& c : cases) {
        const FreeFailure f = FreeFailure::of(c.result, c.hardDays);
        EXPECT_EQ(f, c.want) << c.reason.toStdString();
        EXPECT_EQ(f.reason(), c.reason);
    }

    const FreeFailure other = FreeFailure::of(refused("weird", "The engine said no"), {});
    // For an unknown code, line() gives the engine's own words where reason() gives the general
    // text.
    EXPECT_EQ(other.line(), "The engine said no");
    EXPECT_EQ(other.fix(true), FreeFailure::Fix::askAgain);
    EXPECT_EQ(other.fixTitle(true), tr("common.try_again"));

    const FreeFailure used{FK::used, {}, 0};
    // The flag decides whether the wallet is offered as a way out: with false, a used door can
    // only be closed. For a focus refusal even true leads to close.
    EXPECT_EQ(used.fix(true), FreeFailure::Fix::useWallet);
    EXPECT_EQ(used.fixTitle(true), tr("free.opt.buy"));
    EXPECT_EQ(used.fix(false), FreeFailure::Fix::close);
    EXPECT_EQ(FreeFailure({FK::focus, {}, 0}).fix(true), FreeFailure::Fix::close);
    EXPECT_EQ(FreeFailure({FK::signIn, {}, 0}).fixTitle(false), tr("settings.signIn"));
}

TEST(FreeFailureTest, MinutesAndSeconds)
{
    // Parts of a second round up before the split: 61.2 becomes 62, so one minute and "02".
    // Minutes are not padded, seconds have two digits. Negative, non-finite and huge values all
    // give zero.
    const std::tuple<double, const char*, const char*> cases[] = {
        {180, "3", "00"}, {61.2, "1", "02"}, {0.4, "0", "01"}, {-5, "0", "00"},
        {std::nan(""), "0", "00"}, {std::numeric_limits<double>::infinity(), "0", "00"}, {1e300, "0", "00"}};
    for (const auto& [seconds, m, s] : cases)
        EXPECT_EQ(FreeWords::mmss(seconds), (FreeWords::MinSec{m, s})) << seconds;
}

TEST(FreeFailureTest, SiteAddresses)
{
    EXPECT_EQ(FreeWords::site("yt"), QUrl("https://www.youtube.com/"));
    EXPECT_EQ(FreeWords::site("ig"), QUrl("https://www.instagram.com/"));
    EXPECT_EQ(FreeWords::site("vert"), std::nullopt);
    // What follows the prefix is checked as a domain and put in lower case; text that is no domain
    // gives no address.
    EXPECT_EQ(FreeWords::site("site:Reddit.com"), QUrl("https://reddit.com/"));
    EXPECT_EQ(FreeWords::site("site:not a domain"), std::nullopt);
}

TEST(FreeFailureTest, LiveTimesOfAGrantedDoor)
{
    const QDateTime asked = QDateTime::fromSecsSinceEpoch(1'767'268'800, Qt::UTC);
    const PassInfo pass{"yt", asked.addSecs(90), asked.addSecs(210)};
    using L = FreeLive;
    const auto later = [&](qint64 after, std::optional<PassInfo> p) {
        return FreeLive::of(NVDoorKind::later, "yt", asked, asked.addSecs(after), p, std::nullopt);
    };
    // The edges belong to the next phase: at 90 seconds the door is already open, and at 210 it is
    // already over.
    EXPECT_EQ(later(0, pass), (L{L::Kind::waiting, pass.opensAt}));
    EXPECT_EQ(later(90, pass), (L{L::Kind::open, pass.until}));
    EXPECT_EQ(later(210, pass), L{});
    // Another target's pass is ignored: three minutes for 15 seconds, then over.
    const PassInfo other{"ig", asked, asked.addSecs(600)};
    EXPECT_EQ(later(14, other), (L{L::Kind::waiting, asked.addSecs(180)}));
    EXPECT_EQ(later(15, other), L{});

    // A now door for a block-list site counts from success.
    const auto site = [&](double after) {
        // Works in milliseconds so that a half second can be tested: 179.5 is still open, 180 is
        // over.
        return FreeLive::of(NVDoorKind::now, "site:reddit.com", asked, asked.addMSecs(qint64(after * 1000)),
                            std::nullopt, std::nullopt);
    };
    EXPECT_EQ(site(179.5), (L{L::Kind::open, asked.addSecs(180)}));
    EXPECT_EQ(site(180), L{});

    // A now door on an area follows the area's door.
    NVSector yt;
    // The area's own end wins over the three minutes counted for a listed site, so this door runs
    // to 300 seconds.
    yt.state = NVSector::State::door(NVDoorKind::now, asked.addSecs(300), 300);
    EXPECT_EQ(FreeLive::of(NVDoorKind::now, "yt", asked, asked, std::nullopt, yt), (L{L::Kind::open, asked.addSecs(300)}));
    EXPECT_EQ(FreeLive::of(NVDoorKind::now, "yt", asked, asked.addSecs(300), std::nullopt, yt), L{});
}
