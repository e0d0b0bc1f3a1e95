// The Progress page over the Today tests' day: the stand-in's summary and
// week reports, light and dark at two widths, the first day signed out, the
// minute timer that lives only while the page is on screen, and a redraw
// in a new language.
#include "gui/today/ProgressScreen.h"
#include "support/Patience.h"

#include "core/base/Clock.h"
#include "core/growth/InviteDesk.h"
#include "core/kit/NVIconKind.h"
#include "core/l10n/L10nFixture.h"
#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/todaydesks/StatsDesk.h"
#include "core/todaydesks/WeekReportDesk.h"
#include "gui/design/AppFonts.h"
#include "gui/design/NVAppearance.h"
#include "gui/growth/NVWeekCardExport.h"
#include "gui/growth/WeekCardSheet.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVCardTitle.h"
#include "gui/kit/NVEyebrow.h"
#include "gui/kit/NVPageHeader.h"
#include "gui/kit/NVScope.h"
#include "gui/today/NVFactRow.h"
#include "gui/today/ProgressContent.h"
#include "gui/today/TodayDay.h"
#include "support/Screens.h"
#include "support/TempDir.h"
#include "support/VisibleTexts.h"
#include "tools/engine-sim/StatsEngine.h"

#include <QPointer>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <tuple>

using namespace nv;
using test::TodayDay;

namespace {

// The stand-in's summary and reports as of `now` (seconds), the day the store's state sits on.
struct Desks {
    explicit Desks(qint64 now = QDateTime::currentSecsSinceEpoch())
        : stats{StatsDesk::Backend{[] { return qint64(45); }, [asked = asked, now] {
                                       ++*asked;
                                       const QJsonObject day = sim::StatsEngine::dayOf(now);
                                       return Engine::StatsSummaryResult(*NVStatsSummary::fromJson({{"summary", day}}));
                                   }}},
          reports{WeekReportDesk::Backend{
              [today = QDateTime::fromSecsSinceEpoch(now).date()](const QString& week) {
                  return NVWeeklyReportOutcome::read(
                      ControlReply{200, {{"ok", true}, {"report", sim::StatsEngine::weekOf(week, today)}}});
              },
              [] { return std::optional<NVStatsSummary>(); }}}
    {
    }
    std::shared_ptr<std::atomic<int>> asked = std::make_shared<std::atomic<int>>(0);
    StatsDesk stats;
    WeekReportDesk reports;
};

void fonts()
{
    AppFonts::registerAll();
}

} // namespace

TEST(ProgressScreenTest, TheDayWithASummaryInBothLooksAndWidths)
{
    fonts();
    test::guard::Store s;
    GuardState& g = test::writeDay(s, TodayDay::underway);
    // The summary of the store's own day, so the pictures show one week.
    Desks d(s.clock.now().toSecsSinceEpoch());
    ProgressScreen page(g, &d.stats, &d.reports);
    page.resize(1180 - 240, 1900);
    page.show();
    ASSERT_TRUE(nv::test::waitUntil([&] { return d.stats.summary().has_value(); }, 5000));
    QTest::qWait(100);
    EXPECT_TRUE(page.content()->refreshTimer().isActive());
    EXPECT_EQ(*d.asked, 1);
    EXPECT_GE(page.findChildren<NVFactRow*>().size(), 3);
    EXPECT_FALSE(test::saveScreen(&page, "progress").isEmpty());
    nvScope(&page, {.dark = true});
    QTest::qWait(50);
    EXPECT_FALSE(test::saveScreen(&page, "progress-dark").isEmpty());
    nvScope(&page, {.dark = false});
    page.resize(1180, 1900);
    QTest::qWait(50);
    // Side by side, a shorter card stands at the top of its row, not halfway down.
    for (const auto& [row, main, side] : {std::tuple{"charts", "nv.progress.minutes", "nv.progress.streak"},
                                          std::tuple{"week", "nv.progress.focus", "nv.progress.week"}}) {
        QWidget* split = page.findChild<QWidget*>(QString::fromLatin1(row));
        ASSERT_TRUE(split) << row;
        QWidget* left = split->findChild<QWidget*>(QString::fromLatin1(main), Qt::FindDirectChildrenOnly);
        QWidget* right = split->findChild<QWidget*>(QString::fromLatin1(side), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(left && right) << main;
        EXPECT_LT(left->mapTo(&page, QPoint()).x(), right->mapTo(&page, QPoint()).x()) << main;
        EXPECT_EQ(left->mapTo(&page, QPoint()).y(), right->mapTo(&page, QPoint()).y()) << main;
    }
    EXPECT_FALSE(test::saveScreen(&page, "progress-1180").isEmpty());
    // The share key carries its icon; the week's stepper is two equal keys, 420 points together.
    auto* share = page.findChild<NVButton*>(QStringLiteral("nv.progress.share"));
    ASSERT_TRUE(share);
    EXPECT_EQ(share->leadingSymbol(), symbolOf(NVIconKind::share, false));
    auto* older = page.findChild<NVButton*>(QStringLiteral("nv.weekly.older"));
    auto* newer = page.findChild<NVButton*>(QStringLiteral("nv.weekly.newer"));
    ASSERT_TRUE(older && newer);
    EXPECT_EQ(older->width(), newer->width());
    EXPECT_NEAR(newer->mapTo(&page, QPoint(newer->width(), 0)).x() - older->mapTo(&page, QPoint(0, 0)).x(), 420, 1);
    EXPECT_LT(older->mapTo(older->parentWidget()->parentWidget(), QPoint(0, 0)).x(), 40) << "at the leading edge";
    page.resize(900 - 64, 2400);
    QTest::qWait(50);
    EXPECT_FALSE(test::saveScreen(&page, "progress-900").isEmpty());

    // Switched away: the minute timer stops, and no more asks come.
    page.hide();
    EXPECT_FALSE(page.content()->refreshTimer().isActive());
    QTest::qWait(50);
    EXPECT_EQ(*d.asked, 1);
}

TEST(ProgressScreenTest, TheFirstDaySignedOut)
{
    fonts();
    test::guard::Store s;
    s.clock.set(test::guard::at(test::guard::T0));
    s.install();
    GuardState& g = s.make();
    g.refresh();
    ASSERT_FALSE(g.account().linked);
    Desks d;
    ProgressScreen page(g, &d.stats, &d.reports);
    page.resize(1180 - 240, 1500);
    page.show();
    QTest::qWait(100);
    EXPECT_TRUE(page.findChild<QWidget*>("nv.weekly.signIn"));
    EXPECT_FALSE(test::saveScreen(&page, "progress-first-day").isEmpty());
}

TEST(ProgressScreenTest, TheWeekCardTellsTheSevenDaysKeptBesideTheEnginesWeek)
{
    // Thursday 1 January, with the engine's summary: its week 1 runs from
    // Monday 29 December, the seven days kept from Friday 26. Every day but
    // today stayed within the limits; Monday 22 is the first day.
    fonts();
    test::guard::Store s;
    GuardState& g = test::writeDay(s, TodayDay::underway);
    Desks d(s.clock.now().toSecsSinceEpoch());
    ProgressScreen page(g, &d.stats, &d.reports);
    page.resize(1180 - 240, 1900);
    page.show();
    ASSERT_TRUE(nv::test::waitUntil([&] { return d.stats.summary().has_value(); }, 5000));
    QTest::qWait(100);
    const auto eyebrowOf = [&](const char* card) {
        const QWidget* c = page.findChild<QWidget*>(QString::fromLatin1(card));
        const NVCardTitle* title = c ? c->findChild<NVCardTitle*>() : nullptr;
        return title && title->eyebrow() ? title->eyebrow()->text() : QString();
    };
    const QString said = test::spokenNames(&page).join(u'|');

    // The engine's calendar week in the header, its sentence counting its days so far.
    const NVPageHeader* header = page.findChild<NVPageHeader*>("nv.page.header");
    ASSERT_TRUE(header);
    EXPECT_TRUE(header->words()->accessibleName().startsWith(u"Progress · Week 1 · 29 Dec 25 – 4 Jan 26"))
        << header->words()->accessibleName().toStdString();
    EXPECT_TRUE(said.contains(u"3 of 4 days within the limit.")) << said.toStdString();
    // The seven days kept on the week card and the minutes chart.
    EXPECT_EQ(eyebrowOf("nv.progress.week"), u"26 Dec – 1 Jan") << eyebrowOf("nv.progress.week").toStdString();
    EXPECT_EQ(eyebrowOf("nv.progress.minutes"), u"26 Dec – 1 Jan · each sector has its own limit")
        << eyebrowOf("nv.progress.minutes").toStdString();
    EXPECT_TRUE(said.contains(u"|Days within the limit: 6 of 7 days|")) << said.toStdString();
    EXPECT_TRUE(said.contains(u"|This week against last: 1 h 57 min against 1 h 27 min · +34 %")) << said.toStdString();
    EXPECT_TRUE(said.contains(u"Shorts & Reels")) << said.toStdString();

    // The share card: the same seven days, and the engine's own count of days on track.
    test::TempDir dir;
    WeekCardSheet::Parts parts;
    parts.makeFile = [&](const NVWeekCardModel& model) { return NVWeekCardExport::file(model, dir.path()); };
    WeekCardSheet share(g, d.stats, InviteDesk::shared(), parts, &page);
    ASSERT_TRUE(d.stats.summary()->improvement && d.stats.summary()->improvement->daysOnTrack7);
    EXPECT_EQ(share.model().weekRange, u"26 Dec – 1 Jan") << share.model().weekRange.toStdString();
    EXPECT_EQ(share.model().daysOnTrack, *d.stats.summary()->improvement->daysOnTrack7);
    EXPECT_EQ(share.model().shortsClosed, g.blockedWeek());

    EXPECT_FALSE(test::saveScreen(&page, "progress-week-100").isEmpty());
    share.show();
    ASSERT_TRUE(nv::test::waitUntil([&] { return share.ready(); }, 5000));
    EXPECT_FALSE(test::saveScreen(&share, "week-card-sheet-100").isEmpty());
    share.hide();
    // At 200 % text, the page and the sheet made afresh.
    struct TextSizeBack {
        DynamicTypeSize size = NVAppearance::shared().textSize();
        ~TextSizeBack() { NVAppearance::shared().setTextSize(size); }
    } back;
    NVAppearance::shared().setTextSize(DynamicTypeSize::accessibility2);
    {
        ProgressScreen large(g, &d.stats, &d.reports);
        large.resize(1180 - 240, 3400);
        large.show();
        QTest::qWait(200);
        EXPECT_FALSE(test::saveScreen(&large, "progress-week-200").isEmpty());
        WeekCardSheet largeShare(g, d.stats, InviteDesk::shared(), parts, &large);
        largeShare.show();
        ASSERT_TRUE(nv::test::waitUntil([&] { return largeShare.ready(); }, 5000));
        EXPECT_FALSE(test::saveScreen(&largeShare, "week-card-sheet-200").isEmpty());
    }
}

TEST(ProgressScreenTest, ALanguageChangeRedrawsTheCards)
{
    fonts();
    test::L10nFixture fixture;
    fixture
        .registry(R"({"languages":[
            {"code":"en","name":"English","native":"English","script":"latn","dir":"ltr","tier":1,"status":"ready","plurals":["one","other"]},
            {"code":"hi","name":"Hindi","native":"Hindi","script":"deva","dir":"ltr","tier":1,"status":"ready","plurals":["one","other"]}]})")
        .load();
    const auto choose = [](const char* code) {
        QuobiLocale::setChoice(QString::fromLatin1(code), false);
        QuobiLocaleStore::shared().raise();
    };
    choose("en");
    test::guard::Store s;
    GuardState& g = test::writeDay(s, TodayDay::underway);
    Desks d;
    ProgressScreen page(g, &d.stats, &d.reports);
    page.resize(1180 - 240, 1900);
    page.show();
    QTest::qWait(50);
    QList<QPointer<QWidget>> before;
    for (NVFactRow* row : page.findChildren<NVFactRow*>())
        before << row;
    before << page.findChild<NVPageHeader*>();
    ASSERT_GE(before.size(), 4);
    choose("hi");
    // Every card is drawn afresh: nothing of the English page is left.
    EXPECT_TRUE(nv::test::waitUntil([&] { return std::ranges::all_of(before, [](const auto& w) { return w.isNull(); }); }, 2000));
    choose("en");
}

TEST(ProgressScreenTest, ShownAgainItKeepsItsCardsUntilSomethingChanges)
{
    fonts();
    test::guard::Store s;
    GuardState& g = test::writeDay(s, TodayDay::underway);
    QDateTime now = QDateTime::currentDateTimeUtc();
    Clock::setSource([&now] { return now; });
    Desks d;
    ProgressScreen page(g, &d.stats, &d.reports);
    page.resize(1180 - 240, 1900);
    page.show();
    ASSERT_TRUE(nv::test::waitUntil([&] { return d.stats.summary().has_value(); }, 5000));
    QTest::qWait(50);
    const auto header = [&] { return QPointer<NVPageHeader>(page.findChild<NVPageHeader*>("nv.page.header")); };
    const auto again = [&] {
        page.hide();
        page.show();
        QTest::qWait(50);
    };
    const QPointer<NVPageHeader> first = header();
    ASSERT_TRUE(first);
    // The same minute, nothing new: the switch back shows the cards it has.
    again();
    EXPECT_EQ(header(), first);
    // A store that changes while the page is away is drawn before it comes back.
    page.hide();
    QuobiLocaleStore::shared().raise();
    QTest::qWait(50);
    EXPECT_TRUE(first.isNull());
    const QPointer<NVPageHeader> second = header();
    page.show();
    QTest::qWait(50);
    EXPECT_EQ(header(), second);
    // A new minute draws the legend's time again.
    now = now.addSecs(60);
    again();
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(header());
    Clock::reset();
}
