#include "core/widgets/NVDaysOnTrack.h"

#include "support/TempDir.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace nv;

namespace {

struct DaysOnTrack : ::testing::Test {
    test::TempDir dir;
    Prefs prefs{dir.filePath(QStringLiteral("prefs.json"))};
    const QString today = QStringLiteral("2026-03-20");

    std::optional<NVDaysOnTrackLedger> ledger() const
    {
        const auto text = prefs.text(NVDaysOnTrack::kLedgerKey);
        return text ? NVDaysOnTrackLedger::decode(text->toUtf8()) : std::nullopt;
    }
};

NVOnTrack::Day paidDay()
{
    NVOnTrack::Day d;
    d.paidSeconds = 1;
    return d;
}

} // namespace

TEST_F(DaysOnTrack, FirstNoteCountsFromTheFirstDayAndWritesOnce)
{
    const NVOnTrack::History days{{QStringLiteral("2026-03-17"), paidDay()}, {today, {}}};
    int writes = 0;
    QObject::connect(&prefs, &Prefs::changed, [&writes] { ++writes; });

    EXPECT_EQ(NVDaysOnTrack::noteLocal(days, QStringLiteral("2026-03-15"), today, 900, 900, prefs), 4);
    EXPECT_EQ(ledger(), (NVDaysOnTrackLedger{QStringLiteral("2026-03-19"), 4}));
    EXPECT_EQ(NVDaysOnTrack::noteLocal(days, QStringLiteral("2026-03-15"), today, 900, 900, prefs), 4);
    EXPECT_EQ(writes, 1);

    // The next day adds yesterday once, even after older days leave the history.
    EXPECT_EQ(NVDaysOnTrack::noteLocal({}, QStringLiteral("2026-03-18"), QStringLiteral("2026-03-21"), 900, 900,
                                       prefs),
              5);
    EXPECT_EQ(ledger(), (NVDaysOnTrackLedger{QStringLiteral("2026-03-20"), 5}));
}

TEST_F(DaysOnTrack, FirstDayTodayStartsAtZero)
{
    EXPECT_EQ(NVDaysOnTrack::noteLocal({}, today, today, 900, 900, prefs), 0);
    EXPECT_EQ(ledger(), (NVDaysOnTrackLedger{QStringLiteral("2026-03-19"), 0}));
    EXPECT_EQ(NVDaysOnTrack::noteLocal({}, std::nullopt, today, 900, 900, prefs), 0);
}

TEST_F(DaysOnTrack, ClockMovedBackKeepsTheLedger)
{
    prefs.setText(NVDaysOnTrack::kLedgerKey, QString::fromUtf8(NVDaysOnTrackLedger{QStringLiteral("2026-03-25"), 12}.encode()));
    int writes = 0;
    QObject::connect(&prefs, &Prefs::changed, [&writes] { ++writes; });
    EXPECT_EQ(NVDaysOnTrack::noteLocal({}, QStringLiteral("2026-03-01"), today, 900, 900, prefs), 12);
    EXPECT_EQ(writes, 0);
}

// The engine records each day it runs. A start with the clock far ahead
// counts no day the engine has not lived, and the ledger such a start kept
// gives back the days after the engine's newest, so each real day counts
// once as it ends.
TEST_F(DaysOnTrack, AClockFarAheadCountsNoDayTheEngineDidNotLive)
{
    using Ledger = NVDaysOnTrackLedger;
    const QString first = QStringLiteral("2026-03-01");
    // A key that is no day, sorted last, says nothing of the engine's newest.
    NVOnTrack::History days{{QStringLiteral("2026-03-18"), {}}, {QStringLiteral("2026-03-19"), {}}, {today, {}},
                            {QStringLiteral("not a day"), {}}};
    prefs.setText(NVDaysOnTrack::kLedgerKey, QString::fromUtf8(Ledger{QStringLiteral("2026-03-17"), 10}.encode()));
    EXPECT_EQ(NVDaysOnTrack::noteLocal(days, first, QStringLiteral("2100-01-01"), 900, 900, prefs), 12);
    EXPECT_EQ(ledger(), (Ledger{QStringLiteral("2026-03-19"), 12})) << "today is not over for the engine";

    // As a start with that clock left it before: every day up to the clock's yesterday counted.
    const qint64 skipped = QDate(2026, 3, 21).daysTo(QDate(2100, 1, 1));
    for (const qint64 total : {12 + skipped, qint64(3)}) {
        SCOPED_TRACE(total);
        prefs.setText(NVDaysOnTrack::kLedgerKey, QString::fromUtf8(Ledger{QStringLiteral("2099-12-31"), total}.encode()));
        EXPECT_EQ(NVDaysOnTrack::noteLocal(days, first, today, 900, 900, prefs), std::max<qint64>(0, total - skipped));
        EXPECT_EQ(ledger()->through, today);
    }
    prefs.setText(NVDaysOnTrack::kLedgerKey, QString::fromUtf8(Ledger{QStringLiteral("2099-12-31"), 12 + skipped}.encode()));
    EXPECT_EQ(NVDaysOnTrack::noteLocal(days, first, today, 900, 900, prefs), 12);
    // The next midnight counts again, once the engine begins the new day.
    EXPECT_EQ(NVDaysOnTrack::noteLocal(days, first, QStringLiteral("2026-03-21"), 900, 900, prefs), 12);
    days.insert(QStringLiteral("2026-03-21"), {});
    days.insert(QStringLiteral("2026-03-22"), {});
    EXPECT_EQ(NVDaysOnTrack::noteLocal(days, first, QStringLiteral("2026-03-22"), 900, 900, prefs), 13);
}

TEST_F(DaysOnTrack, UnreadableLedgerIsCountedAfresh)
{
    for (const char* bad : {"{\"through\":\"2026-03-10\"}", "{\"through\":1,\"total\":3}", "not json",
                            "{\"through\":\"2026-03-10\",\"total\":2.5}",
                            "{\"through\":\"2026-03-10\",\"total\":1e300}",
                            "{\"through\":\"2026-03-10\",\"total\":-1e19}"}) {
        prefs.setText(NVDaysOnTrack::kLedgerKey, QString::fromLatin1(bad));
        EXPECT_EQ(NVDaysOnTrack::noteLocal({}, QStringLiteral("2026-03-17"), today, 900, 900, prefs), 3) << bad;
    }
}

TEST_F(DaysOnTrack, ShownPrefersTheServerThenTheLastServerFigureOfTheSameOwner)
{
    using In = NVDaysOnTrack::ShownInput;
    EXPECT_EQ(NVDaysOnTrack::shown(In{std::nullopt, false, std::nullopt, -2}, prefs), 0);
    EXPECT_EQ(NVDaysOnTrack::shown(In{40, true, QStringLiteral("dev-1"), 7}, prefs), 40);
    EXPECT_EQ(NVDaysOnTrack::lastServer(QStringLiteral("dev-1"), prefs), 40);
    // Without a summary the last server figure of this owner still holds.
    EXPECT_EQ(NVDaysOnTrack::shown(In{std::nullopt, true, QStringLiteral("dev-1"), 7}, prefs), 40);
    EXPECT_EQ(NVDaysOnTrack::shown(In{std::nullopt, true, QStringLiteral("dev-2"), 7}, prefs), 7);
    EXPECT_EQ(NVDaysOnTrack::shown(In{std::nullopt, false, std::nullopt, 7}, prefs), 7);
    // A negative server figure shows as 0 and is not remembered.
    EXPECT_EQ(NVDaysOnTrack::shown(In{-3, true, QStringLiteral("dev-1"), 7}, prefs), 0);
    EXPECT_EQ(NVDaysOnTrack::lastServer(QStringLiteral("dev-1"), prefs), 40);
    // Signed in without a device id: the owner is "linked".
    NVDaysOnTrack::shown(In{9, true, std::nullopt, 0}, prefs);
    EXPECT_EQ(prefs.text(NVDaysOnTrack::kLastServerOwnerKey), QStringLiteral("linked"));
}
