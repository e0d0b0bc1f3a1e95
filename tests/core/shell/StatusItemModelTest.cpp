/*
 * Pins down what the status item shows and speaks for a featured sector, a Deep Focus run and an
 * app not yet set up. The table test feeds make() one sector at a time without a Deep Focus run,
 * so the sector alone decides glyph, text and speech. The next test holds the sector still and
 * varies the run, which takes precedence while it lasts. Both measure time from the same fixed
 * instant, so remaining seconds and fractions come out exact.
 */
#include "core/shell/StatusItemModel.h"

#include "core/l10n/NVFormat.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

using Glyph = StatusItemModel::Glyph;
using Style = StatusItemModel::Style;
using State = NVSector::State;

// A fixed instant in place of the real clock keeps countdowns such as 2:30 the same on each run.
const QDateTime kStatusNow = QDateTime::fromSecsSinceEpoch(1'780'000'000, Qt::UTC);

// The key makes the spoken lines say YouTube. Without dayEnd the sector has no known end of day,
// and the spoken line then leaves out "back at".
NVSector statusSector(State state, std::optional<QDateTime> dayEnd = std::nullopt)
{
    NVSector s;
    s.key = NVSector::Key::yt;
    s.state = state;
    s.dayEndsAt = dayEnd;
    return s;
}

TEST(StatusItemModelTest, EachSectorStateInBothStyles)
{
    const QDateTime dayEnd = kStatusNow.addSecs(5 * 3600);
    const QDateTime lockEnd = kStatusNow.addSecs(1800);
    // A text of nullopt means that nothing stands beside the glyph, which differs from an empty
    // string. what is printed on failure to tell which row broke.
    struct Case {
        const char* what;
        NVSector hero;
        qint64 days;
        Style style;
        Glyph glyph;
        double fraction;
        std::optional<QString> text;
        QString spoken;
    };
    // A ring shows the time left over the total: 150 of 600 seconds and 61 of 244 both give 0.25.
    // A total of 0 divides by one instead, so 30 seconds left give 30, with no cap at 1. Days on
    // track are spoken in the resting, lock and open states when above 0; paid time and doors
    // leave them out, even with 4 days given. The mark style carries no text in any row, yet
    // speaks in full.
    const Case cases[] = {
        {"paid, ring", statusSector(State::paid(kStatusNow.addSecs(150), 600)), 4, Style::rule, Glyph::ring, 0.25,
         QStringLiteral("Paid 2:30"), QStringLiteral("Norvale. Paid time on YouTube, 2 minutes 30 seconds left")},
        {"paid, mark", statusSector(State::paid(kStatusNow.addSecs(150), 600)), 4, Style::mark, Glyph::paid, 1, std::nullopt,
         QStringLiteral("Norvale. Paid time on YouTube, 2 minutes 30 seconds left")},
        {"paid with no total", statusSector(State::paid(kStatusNow.addSecs(30), 0)), 0, Style::rule, Glyph::ring, 30,
         QStringLiteral("Paid 0:30"), QStringLiteral("Norvale. Paid time on YouTube, 30 seconds left")},
        {"door, ring", statusSector(State::door(NVDoorKind::now, kStatusNow.addSecs(61), 244)), 2, Style::rule, Glyph::ring,
         0.25, QStringLiteral("1:01"),
         QStringLiteral("Norvale. YouTube open, 1 minute 1 second of free minutes left")},
        {"door, mark", statusSector(State::door(NVDoorKind::now, kStatusNow.addSecs(61), 244)), 2, Style::mark, Glyph::open, 1,
         std::nullopt, QStringLiteral("Norvale. YouTube open, 1 minute 1 second of free minutes left")},
        {"closed, ring", statusSector(State::closed(), dayEnd), 3, Style::rule, Glyph::open, 1,
         QStringLiteral("3 days on track"),
         QStringLiteral("Norvale. 3 days on track. YouTube is resting, back at ") + NVFormat::hhmm(dayEnd)},
        {"closed, mark, day end unknown", statusSector(State::closed()), 1, Style::mark, Glyph::closed, 1, std::nullopt,
         QStringLiteral("Norvale. 1 day on track. YouTube is resting")},
        {"pending: the day's end, not its opening", statusSector(State::pending(kStatusNow.addSecs(60)), dayEnd), 0,
         Style::rule, Glyph::open, 1, std::nullopt,
         QStringLiteral("Norvale. YouTube is resting, back at ") + NVFormat::hhmm(dayEnd)},
        {"focus lock, ring", statusSector(State::focusLock(lockEnd)), 0, Style::rule, Glyph::open, 1, std::nullopt,
         QStringLiteral("Norvale. Focus Lock until ") + NVFormat::hhmm(lockEnd)},
        {"focus lock, mark", statusSector(State::focusLock(lockEnd)), 5, Style::mark, Glyph::closed, 1, std::nullopt,
         QStringLiteral("Norvale. 5 days on track. Focus Lock until ") + NVFormat::hhmm(lockEnd)},
        {"open, ring", statusSector(State::open(600)), 12, Style::rule, Glyph::open, 1,
         QStringLiteral("12 days on track"),
         QStringLiteral("Norvale. 12 days on track. YouTube, 10 minutes left")},
        {"open, mark", statusSector(State::open(600)), 0, Style::mark, Glyph::open, 1, std::nullopt,
         QStringLiteral("Norvale. YouTube, 10 minutes left")},
    };
    for (const Case& c : cases) {
        // The nullopt is the Deep Focus run; with one in progress, the sector's state would not
        // show.
        const StatusItemModel m =
            StatusItemModel::make(c.hero, c.days, c.style, kStatusNow, QStringLiteral("en"), std::nullopt, "Norvale");
        EXPECT_EQ(m.glyph, c.glyph) << c.what;
        // The fraction is compared for rings alone, so the 1 in the other rows is not checked.
        if (c.glyph == Glyph::ring) {
            EXPECT_DOUBLE_EQ(m.fraction, c.fraction) << c.what;
        }
        EXPECT_EQ(m.text, c.text) << c.what;
        EXPECT_EQ(m.spoken, c.spoken) << c.what;
        // Paid time and a door run out by the clock; the other states change only with the engine's.
        const bool timed = c.hero.state.kind == State::Kind::paid || c.hero.state.kind == State::Kind::door;
        EXPECT_EQ(m.countsDown, timed) << c.what;
    }
}

TEST(StatusItemModelTest, DeepFocusComesFirstUntilItEnds)
{
    const NVSector open = statusSector(State::open(600));
    const QDateTime end = kStatusNow.addSecs(61);
    // Sector, days and clock stay the same in each call, so differences between results come from
    // the run or the style. The name passed here differs from the table test's, which shows that
    // speech takes it from the argument.
    const auto run = [&](std::optional<StatusItemModel::DeepRun> deep, Style style = Style::rule) {
        return StatusItemModel::make(open, 0, style, kStatusNow, QStringLiteral("en"), deep, "Norvale Test");
    };

    // The run began 61 seconds ago and ends in 61, so half of its 122 seconds is left. The text
    // rounds 61 seconds up to 2 minutes, and the spoken line agrees with it.
    const StatusItemModel ring = run(StatusItemModel::DeepRun{kStatusNow.addSecs(-61), end});
    EXPECT_EQ(ring.glyph, Glyph::ring);
    EXPECT_DOUBLE_EQ(ring.fraction, 0.5);
    EXPECT_EQ(ring.text, QStringLiteral("2 min"));
    EXPECT_EQ(ring.spoken, QStringLiteral("Norvale Test: Deep Focus until ") + NVFormat::hhmm(end)
                               + QStringLiteral(", 2 minutes left"));

    const StatusItemModel mark = run(StatusItemModel::DeepRun{kStatusNow, end}, Style::mark);
    EXPECT_EQ(mark.glyph, Glyph::closed);
    EXPECT_EQ(mark.text, std::nullopt);
    EXPECT_TRUE(ring.countsDown && mark.countsDown) << "the spoken minutes run down in both styles";

    // A start equal to its end divides by one second, not by zero.
    const StatusItemModel same = run(StatusItemModel::DeepRun{end, end});
    // With 61 seconds left over a length raised to 1, the fraction is 61; as with paid time, it is
    // not capped.
    EXPECT_DOUBLE_EQ(same.fraction, 61);

    // Ended: the featured sector speaks again, with the test build's name.
    const StatusItemModel over = run(StatusItemModel::DeepRun{kStatusNow.addSecs(-600), kStatusNow});
    // This run ends exactly at the current instant and already counts as over, so the end itself
    // lies outside the run.
    EXPECT_EQ(over.spoken, QStringLiteral("Norvale Test. YouTube, 10 minutes left"));

    // Up to 60 seconds the countdown shows minutes and seconds; from 61 on it shows whole minutes,
    // rounded up. A negative rest, as when the clock has passed the end, stays at 0:00.
    EXPECT_EQ(StatusItemModel::deepCountdown(60, "en"), QStringLiteral("1:00"));
    EXPECT_EQ(StatusItemModel::deepCountdown(-4, "en"), QStringLiteral("0:00"));
    EXPECT_EQ(StatusItemModel::deepCountdown(61, "en"), QStringLiteral("2 min"));
    // Speech counts in minutes even below one, so 30 seconds are rounded up to 1.
    EXPECT_TRUE(StatusItemModel::deepSpoken(30, end, "en", "Norvale").endsWith(QStringLiteral(", 1 minutes left")));
}

TEST(StatusItemModelTest, NotInstalledIsTheOpenMarkAlone)
{
    // Needs just the name, since without a setup there is no sector, style or clock to read. The
    // missing text is compared as nullopt.
    const StatusItemModel m = StatusItemModel::notInstalled(QStringLiteral("Norvale"));
    EXPECT_EQ(m.glyph, Glyph::open);
    EXPECT_EQ(m.text, std::nullopt);
    EXPECT_EQ(m.spoken, QStringLiteral("Norvale, not set up yet"));
}

} // namespace
} // namespace nv
