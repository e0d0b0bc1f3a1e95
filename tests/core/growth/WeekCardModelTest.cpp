// The week card's figures and its spoken line.
#include "core/growth/NVInviteInfo.h"
#include "core/growth/NVWeekCardModel.h"

#include "core/l10n/NVText.h"
#include "core/todaydesks/NVHowDoing.h"
#include "support/EngineFolder.h"
#include "support/EngineStateFixture.h"
#include "support/GuardStore.h"
#include "support/QuietGuard.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using namespace nv;

namespace {

NVStatsSummary withImprovement(std::optional<qint64> days, std::optional<qint64> wonBackSeconds,
                               std::optional<qint64> reclaimedMinutes = std::nullopt)
{
    NVStatsSummary s;
    NVImprovement i;
    i.daysOnTrack7 = days;
    i.wonBackWeekSeconds = wonBackSeconds;
    s.improvement = i;
    if (reclaimedMinutes) {
        NVReclaimed r;
        r.reclaimedMinutes = *reclaimedMinutes;
        s.reclaimed = r;
    }
    return s;
}

} // namespace

TEST(WeekCardModelTest, Figures)
{
    const struct {
        std::optional<NVStatsSummary> stats;
        qint64 within;
        qint64 days;
        std::optional<qint64> minutes;
    } cases[] = {
        {std::nullopt, 3, 3, std::nullopt},
        {withImprovement(9, 119), 3, 7, 1},
        {withImprovement(-2, 59, 25), 3, 0, std::nullopt}, // the engine's figures win when present
        {withImprovement(std::nullopt, std::nullopt, 25), 12, 7, 25},
        {withImprovement(std::nullopt, std::nullopt, 0), -1, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NVWeekCardModel::daysFrom(c.stats, c.within), c.days);
        EXPECT_EQ(NVWeekCardModel::wonBackFrom(c.stats), c.minutes);
    }

    test::EngineFolder folder;
    auto guard = test::quietGuard();
    auto invite = NVInviteInfo::fromJson({{"code", "ABCDE"}, {"link", "https://www.norvale.app/norvale/i/ABCDE"}, {"enabled", false}});
    const NVWeekCardModel model = NVWeekCardModel::make(*guard, std::nullopt, invite, "en");
    EXPECT_EQ(model.inviteLink, QStringLiteral("www.norvale.app/norvale/i/ABCDE"));
    EXPECT_EQ(model.shortsClosed, 0);
    EXPECT_FALSE(model.wonBackMinutes);
    EXPECT_FALSE(model.weekRange.isEmpty());
    EXPECT_FALSE(NVWeekCardModel::make(*guard, std::nullopt, std::nullopt, "en").inviteLink);
}

TEST(WeekCardModelTest, TheWeekIsTheSevenDaysKept)
{
    // Thursday 1 January: the seven days kept run from Friday 26 December,
    // the calendar week from Monday 29. Friday went over its limit.
    test::guard::Store s;
    const auto entry = [](double yt, qint64 blocked) {
        return QJsonObject{{"yt", yt}, {"blocks", QJsonObject{{"a", blocked}}}};
    };
    test::EngineStateFixture()
        .day("2025-12-26", entry(2000, 2))
        .day("2025-12-29", entry(100, 1))
        .day("2026-01-01", entry(100, 3))
        .writeTo(s.folder);
    GuardState& g = s.make();
    const QDateTime now = test::guard::at(test::guard::T0);

    const NVWeekCardModel local = NVWeekCardModel::make(g, std::nullopt, std::nullopt, "en", now);
    EXPECT_EQ(local.weekRange, "26 Dec – 1 Jan");
    EXPECT_EQ(local.daysOnTrack, 6) << "within the limit on six of the seven days";
    EXPECT_EQ(local.shortsClosed, 6);
    // The engine's count of days on track, when its summary has one.
    EXPECT_EQ(NVWeekCardModel::make(g, withImprovement(4, std::nullopt), std::nullopt, "en", now).daysOnTrack, 4);
}

TEST(WeekCardModelTest, SpokenLine)
{
    NVWeekCardModel m{"", 4, 12, std::nullopt, std::nullopt, "en"};
    const QString three = m.spoken();
    EXPECT_TRUE(three.startsWith(nv::tr("growth.mac.card.title") + ", ."));
    EXPECT_EQ(three.count(u'.'), 3);
    EXPECT_TRUE(three.contains(nv::tr("growth.mac.card.daysOnTrack", qint64(4))));
    m.wonBackMinutes = 75;
    m.inviteLink = "www.norvale.app/norvale/i/ABCDE";
    const QString five = m.spoken();
    EXPECT_TRUE(five.contains(nv::tr("growth.mac.card.wonBack", NVHowDoing::duration(75)) + "."));
    EXPECT_TRUE(five.endsWith(nv::tr("growth.mac.card.join", QStringLiteral("www.norvale.app/norvale/i/ABCDE"))));
}

