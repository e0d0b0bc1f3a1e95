/*
 * Checks the facts the menu bar panel shows, from functions that take their state as arguments.
 * For a sector they give the value, line, bar, doors and tick; others give the panel height, the
 * focus row and the alerts. Where time matters the moment is passed in, so all tests count from
 * the fixed kNow and do not depend on the clock.
 */
#include "core/shell/MenuBarPanelFacts.h"

#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

namespace F = MenuBarPanelFacts;
using State = NVSector::State;
using Kind = F::RowValue::Kind;

const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1'780'000'000, Qt::UTC);

NVSector sector(State state, std::optional<QDateTime> dayEnd = std::nullopt, double allowance = 900)
{
    NVSector s;
    s.key = NVSector::Key::yt;
    s.state = state;
    s.dayEndsAt = dayEnd;
    s.allowanceSeconds = allowance;
    return s;
}

// Goes through milliseconds so that fractions survive: 59.4 seconds become 59400 ms, which the
// rounding case needs.
QDateTime in(double seconds)
{
    return kNow.addMSecs(qint64(seconds * 1000));
}

TEST(MenuBarPanelFactsTest, ValueAndLineOfEveryState)
{
    const QDateTime dayEnd = in(5 * 3600);
    struct Case {
        const char* what;
        NVSector s;
        F::RowValue value;
        std::optional<QString> line;
    };
    // Same state and tag as the plain focus lock; only this flag changes the line below it.
    NVSector deep = sector(State::focusLock(in(1800)));
    deep.deepFocus = true;
    const QString yt = QStringLiteral("YouTube");
    // An open sector's 125 seconds read 2:05. For the door, 59.4 seconds are cut to 0:59 in the
    // value, but the line rounds up to 60 seconds and so says 1 minute and 00. The states that
    // count down are given their end, and the time left comes from that end and kNow.
    const Case cases[] = {
        {"open", sector(State::open(125)), {Kind::figure, tr("today.vertLeft", QStringLiteral("2:05")), false, {}}, std::nullopt},
        {"paid", sector(State::paid(in(600), 900)), {Kind::figure, tr("mac.panel.paidShort", QStringLiteral("10:00")), true, {}},
         tr("mac.sector.paidEnds", NVFormat::hhmm(in(600)))},
        // The value rounds down, the line's minutes and seconds round up.
        {"door", sector(State::door(NVDoorKind::now, in(59.4), 300)),
         {Kind::figure, tr("mac.door.openLeft", QStringLiteral("0:59")), false, {}},
         tr("free.open", yt, QStringLiteral("1"), QStringLiteral("00"))},
        {"pending", sector(State::pending(in(90))),
         {Kind::tag, tr("mac.sector.opensIn", QStringLiteral("1:30")), false, NVTagState::pending(in(90))},
         tr("free.waiting", yt, QStringLiteral("1"), QStringLiteral("30"))},
        {"focus lock", sector(State::focusLock(in(1800))), {Kind::tag, {}, false, NVTagState::of(NVTagState::Kind::focusLock)},
         tr("mac.panel.focusUntil", NVFormat::hhmm(in(1800)))},
        {"deep focus lock", deep, {Kind::tag, {}, false, NVTagState::of(NVTagState::Kind::focusLock)},
         tr("deep.activeTitle", NVFormat::hhmm(in(1800)))},
        {"closed, day end known", sector(State::closed(), dayEnd),
         {Kind::tag, tr("mac.panel.closedBack", NVFormat::hhmm(dayEnd)), false, NVTagState::of(NVTagState::Kind::closed)},
         tr("today2.restingNow", yt, NVFormat::hhmm(dayEnd))},
        {"closed, no day end", sector(State::closed()),
         {Kind::tag, tr("wallet.closed"), false, NVTagState::of(NVTagState::Kind::closed)},
         yt + QStringLiteral(" · ") + tr("mac.panel.back24")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(F::rowValue(c.s, kNow), c.value);
        EXPECT_EQ(F::line(c.s, kNow), c.line);
    }
    // Keys that resolve show words, not the key.
    EXPECT_NE(F::rowValue(sector(State::open(60)), kNow).text, QStringLiteral("today.vertLeft"));
}

TEST(MenuBarPanelFactsTest, BarShowsFractionOfTheRightTotal)
{
    using Tone = F::Rule::Tone;
    // The second argument is the seconds left, and the total depends on the state. Open divides by
    // the allowance, 450 of 900 being 0.5. Paid and door divide by their own length and ignore the
    // allowance: 300 of 1200 and 60 of 240 both give 0.25.
    EXPECT_EQ(F::rule(sector(State::open(450)), 450), (F::Rule{0.5, Tone::accent}));
    EXPECT_EQ(F::rule(sector(State::paid(in(300), 1200)), 300), (F::Rule{0.25, Tone::gold}));
    EXPECT_EQ(F::rule(sector(State::door(NVDoorKind::later, in(60), 240)), 60), (F::Rule{0.25, Tone::gold}));
    // A zero allowance divides by 1, never by 0.
    EXPECT_EQ(F::rule(sector(State::open(0), {}, 0), 0), (F::Rule{0, Tone::accent}));
    EXPECT_EQ(F::rule(sector(State::closed()), 0), (F::Rule{0, Tone::quiet}));
    // Bar and doors exclude each other, and a focus lock shows neither, so these loops and the two
    // checks after them cover the six kinds.
    for (auto k : {State::Kind::open, State::Kind::paid, State::Kind::door}) {
        EXPECT_TRUE(F::showsRule(k));
        EXPECT_FALSE(F::showsDoors(k));
    }
    for (auto k : {State::Kind::pending, State::Kind::closed})
        EXPECT_TRUE(F::showsDoors(k));
    EXPECT_FALSE(F::showsRule(State::Kind::focusLock));
    EXPECT_FALSE(F::showsDoors(State::Kind::focusLock));
    EXPECT_FALSE(F::headShowsValue(State::Kind::focusLock));
    EXPECT_FALSE(F::headShowsValue(State::Kind::closed));
    EXPECT_TRUE(F::headShowsValue(State::Kind::pending));
}

TEST(MenuBarPanelFactsTest, TicksEachSecondOnlyWhileACountdownShows)
{
    // One sector that counts down (pending, paid or door) is enough for a tick each second. A
    // focus lock shows the clock time of its end, so the slow tick of 15 will do.
    EXPECT_EQ(F::tickSeconds({sector(State::open(60)), sector(State::closed())}), 15);
    EXPECT_EQ(F::tickSeconds({sector(State::focusLock(in(60)))}), 15);
    EXPECT_EQ(F::tickSeconds({sector(State::open(60)), sector(State::pending(in(60)))}), 1);
    EXPECT_EQ(F::tickSeconds({sector(State::paid(in(60), 60))}), 1);
    EXPECT_EQ(F::tickSeconds({sector(State::door(NVDoorKind::now, in(60), 60))}), 1);
}

TEST(MenuBarPanelFactsTest, HeightFollowsContentWithinTheScreen)
{
    // Nothing measured: 560, under the screen's limit.
    EXPECT_EQ(F::scrollHeight(std::nullopt, 0), 560);
    // A measured height of 1 counts as not measured, so this is 560 again. On a screen of 500 the
    // limit is 460, 40 less than the screen, and it cuts the 560 down.
    EXPECT_EQ(F::scrollHeight(1000, 1), 560);
    EXPECT_EQ(F::scrollHeight(500, 0), 460);
    // A small screen still allows 400; a short content still gets 240.
    EXPECT_EQ(F::scrollHeight(300, 900), 400);
    // The content's 120 is raised to 240, and without a known screen the height stops at 860.
    // Between those bounds the measured height is used as it is, like the 700 below.
    EXPECT_EQ(F::scrollHeight(1000, 120), 240);
    EXPECT_EQ(F::scrollHeight(std::nullopt, 2000), 860);
    EXPECT_EQ(F::scrollHeight(1000, 700), 700);
    // A new measurement counts only if it differs by more than half a point: 300.5 after 300 is
    // ignored, 300.6 is taken. A measurement of 1 is turned away however far it is from the old
    // one.
    EXPECT_TRUE(F::takesMeasure(0, 300));
    EXPECT_FALSE(F::takesMeasure(300, 300.5));
    EXPECT_TRUE(F::takesMeasure(300, 300.6));
    EXPECT_FALSE(F::takesMeasure(300, 1));
}

TEST(MenuBarPanelFactsTest, OnlyThePressedDoorWorks)
{
    // The first status belongs to the door now, the second to later. A press is matched by sector
    // key as well as by kind, so a press on "ig" leaves the doors of "yt" as they were.
    const NVDoorPairStatus pair{NVDoorStatus::available("a"), NVDoorStatus::available("b")};
    EXPECT_EQ(F::doors(pair, {}, "yt"), pair);
    EXPECT_EQ(F::doors(pair, {{"ig", NVDoorKind::now}}, "yt"), pair);
    EXPECT_EQ(F::doors(pair, {{"yt", NVDoorKind::now}}, "yt"),
              (NVDoorPairStatus{NVDoorStatus::working(), NVDoorStatus::available("b")}));
    EXPECT_EQ(F::doors(pair, {{"yt", NVDoorKind::later}}, "yt"),
              (NVDoorPairStatus{NVDoorStatus::available("a"), NVDoorStatus::working()}));
}

TEST(MenuBarPanelFactsTest, FocusRowCountsOnlyALockStillRunning)
{
    EXPECT_EQ(F::lockEnd(in(-1), kNow), std::nullopt);
    // A lock that ends exactly now is already over.
    EXPECT_EQ(F::lockEnd(kNow, kNow), std::nullopt);
    EXPECT_EQ(F::lockEnd(std::nullopt, kNow), std::nullopt);
    EXPECT_EQ(F::lockEnd(in(60), kNow), in(60));
    EXPECT_EQ(F::focusRow(std::nullopt), (F::FocusRow{tr("chip.focus"), tr("mac.panel.lockUntil")}));
    EXPECT_EQ(F::focusRow(in(3600)),
              (F::FocusRow{tr("focus.lockedUntil", NVFormat::hhmm(in(3600))), tr("mac.panel.longer")}));
}

TEST(MenuBarPanelFactsTest, AlertsInOrderWithOneDeviceAtMost)
{
    // protectionOn and offConfirmed can each be unknown, which is not the same as false; the cases
    // below depend on that.
    const auto device = [](const QString& name, std::optional<bool> on, std::optional<bool> confirmed, bool asleep = false,
                           bool self = false) {
        NVDevice d;
        d.name = name;
        d.protectionOn = on;
        d.offConfirmed = confirmed;
        d.asleep = asleep;
        d.isThisDevice = self;
        return d;
    };
    NVDevice laptop = device("Laptop", false, std::nullopt);
    laptop.offSince = in(-3600);
    // Each entry before the laptop fails one condition: it is this device, it is asleep, its
    // protection is unknown, or its being off is explicitly not confirmed. The laptop has no word
    // on confirmation, and that is enough for an alert. The tablet would qualify too, but only the
    // first device is reported.
    const QList<NVDevice> devices{device("Me", false, true, false, true), device("Sleeper", false, true, true),
                                  device("Unknown", std::nullopt, true), device("Unconfirmed", false, false), laptop,
                                  device("Tablet", false, true)};
    const QList<F::Alert> all = F::alerts(false, devices, QStringLiteral("2.4.0"), kNow);
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0], (F::Alert{tr("mac.alert.engineLead") + " " + tr("mac.alert.engineText"), true}));
    // With offSince known the text tells how long the device has been off; the tablet further down
    // has none and gets the shorter text.
    EXPECT_EQ(all[1], (F::Alert{tr("mac.alert.deviceOffSince", QStringLiteral("Laptop"), NVFormat::since(*laptop.offSince, kNow)), true}));
    EXPECT_EQ(all[2], (F::Alert{tr("mac.panel.updateReady", QStringLiteral("Norvale"), QStringLiteral("2.4.0")), false}));

    // With true as the first argument the engine alert is gone, and without a version there is no
    // update alert, so the device stands alone.
    const QList<F::Alert> one = F::alerts(true, {device("Tablet", false, std::nullopt)}, std::nullopt, kNow);
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].text, tr("mac.alert.deviceOff", QStringLiteral("Tablet")));
    EXPECT_TRUE(F::alerts(true, {device("Sleeper", false, true, true)}, std::nullopt, kNow).isEmpty());
}

} // namespace
} // namespace nv
