// The whole window as start-up wires it, over the engine stand-in on the run
// script's day (signed in, YouTube used up, a wallet to spend from), read as
// a person reads it: one balance on the sidebar, the wallet page and the door
// sheet at once after every spend, pass and refund, the wallet page in the
// trapped world's colours while YouTube is closed; and on Progress one streak
// and the engine's history behind every card, the share card and the weekly
// report included, with the seven days kept on the week cards beside the
// engine's calendar week in the header and the report; a lowered limit
// leaving the days before as they were; and a schedule on now closing what
// it names on Today and the panel.
#include "WiredApp.h"
#include "support/Patience.h"

#include "core/base/Clock.h"
#include "core/crypto/P256.h"
#include "core/install/BuildConfig.h"
#include "core/growth/InviteDesk.h"
#include "core/l10n/NVText.h"
#include "core/money/MoneyIntent.h"
#include "core/money/NoticeLines.h"
#include "core/money/WalletInfo.h"
#include "core/rules/DailyLimitsDesk.h"
#include "core/shell/AppRouter.h"
#include "core/study/NVStudyPreset.h"
#include "core/study/StudyDesk.h"
#include "core/engine/EngineLimits.h"
#include "core/today/NVReportWeeks.h"
#include "core/todaydesks/DoorDesk.h"
#include "core/todaydesks/NVWidgetSnapshotBuilder.h"
#include "core/todaydesks/StatsDesk.h"
#include "core/todaydesks/TodayFacts.h"
#include "core/todaydesks/WeekReportDesk.h"
#include "core/wallet/EngineWallet.h"
#include "core/wallet/MoneyStore.h"
#include "gui/growth/WeekCardSheet.h"
#include "gui/kit/NVCardTitle.h"
#include "gui/kit/NVEyebrow.h"
#include "gui/kit/NVPageHeader.h"
#include "gui/shell/MenuBarPanel.h"
#include "core/install/Updater.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSidebar.h"
#include "gui/kit/NVSidebarRow.h"
#include "gui/mascot/ProgressStoryCard.h"
#include "gui/money/WalletPageView.h"
#include "gui/money/WalletScreen.h"
#include "gui/today/ExtraTimeSheet.h"
#include "gui/today/ProgressContent.h"
#include "gui/today/WeeklyReportCard.h"
#include "support/Screens.h"
#include "support/VisibleTexts.h"
#include "support/TempDir.h"
#include "tools/engine-sim/SetupEngine.h"
#include "tools/engine-sim/SimStory.h"
#include "tools/engine-sim/StatsEngine.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

test::WiredApp::Day usedUpDay()
{
    test::WiredApp::Day day;
    day.wallet = true;
    day.prepare = [](sim::SimWorld& world) { world.useUp(QStringLiteral("yt")); };
    return day;
}

// The stand-in's sixty days as the run script's engine tells them, today
// YouTube's used-up quarter of an hour.
test::WiredApp::Day storyDay()
{
    test::WiredApp::Day day = usedUpDay();
    day.prepare = [](sim::SimWorld& world) {
        world.useUp(QStringLiteral("yt"));
        world.setStory(std::nullopt);
    };
    return day;
}

// The window on the Progress page.
ProgressContent* showProgress(test::WiredApp& app)
{
    app.window->show();
    if (!QTest::qWaitForWindowExposed(app.window.get()))
        return nullptr;
    AppRouter::shared().setTab(NVDestination::progress);
    test::WiredApp::settle();
    ProgressContent* content = app.window->findChild<ProgressContent*>();
    return content && content->isVisible() ? content : nullptr;
}

QString spentIntent(const QString& item, const QString& target = {})
{
    Engine::Items items{{"item", item}};
    if (!target.isEmpty())
        items.insert(QStringLiteral("target"), target);
    return Engine::walletAction("intent", items).json.value("intent").toObject().value("intent_id").toString();
}

// Pays an intent from the balance, as the spend and pass notices do; the balance it reports.
qint64 spend(const QString& intent)
{
    return qint64(Engine::walletAction("spend", {{"intent", intent}}).json["balance_minor"].toDouble());
}

// The minutes of the first duration in a text, written short ("2 h 5 min")
// or in words ("2 hours 5 minutes"); -1 when it names none.
int minutesIn(const QString& text)
{
    static const QRegularExpression duration(
        QStringLiteral("(\\d+) h(?:ours?)?(?: (\\d+) min(?:utes?)?)?|(\\d+) min(?:utes?)?"));
    const QRegularExpressionMatch m = duration.match(text);
    if (!m.hasMatch())
        return -1;
    if (!m.captured(3).isEmpty())
        return m.captured(3).toInt();
    return m.captured(1).toInt() * 60 + m.captured(2).toInt();
}

QString balanceText(qint64 minor)
{
    return MoneyCurrency().text(minor);
}

// A build with the maker's keys, as the run script's is, so the sidebar has
// its wallet row; the server's address leads nowhere, as every money step
// here goes through the engine.
class FiguresWalkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
#ifndef NV_DEV_OVERRIDES
        GTEST_SKIP() << "an ordinary build ignores the server overrides";
#endif
        QFile keys(home.path() + QStringLiteral("/server-keys.json"));
        ASSERT_TRUE(keys.open(QIODevice::WriteOnly));
        keys.write(sim::SetupEngine::jwks(crypto::p256::newPrivateKey(), QStringLiteral("test-server")).toUtf8());
        keys.close();
        qputenv("NORVALE_SERVER_BASE_URL", "http://127.0.0.1:9/norvale/v1");
        qputenv("NORVALE_SERVER_KEYS_FILE", QFile::encodeName(keys.fileName()));
        if (!BuildConfig::hasServer())
            GTEST_SKIP() << "this process read the build's server before the test could name one";
    }
    // The money store outlives the window: the next walk starts from nothing.
    void TearDown() override { MoneyStore::shared().clear(); }
    test::TempDir home;
};

} // namespace

TEST_F(FiguresWalkTest, OneBalanceOnEveryScreenAtOnceAfterEachChange)
{
    test::WiredApp app(QStringLiteral("norvale-figures-wallet"), usedUpDay());
    app.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app.window.get()));
    test::WiredApp::settle();
    NVSidebar* sidebar = app.window->findChild<NVSidebar*>();
    ASSERT_TRUE(sidebar && sidebar->row(NVDestination::wallet));
    const auto badge = [&] { return sidebar->row(NVDestination::wallet)->accessibleName(); };
    // An amount of whole rupees written with paise, "₹30.00".
    static const QRegularExpression paise(QStringLiteral("₹[0-9,]+\\.00\\b"));

    // The panel's wallet row reads the account record's wallet, the sidebar and the
    // wallet page the money store's.
    MenuBarPanel panel(app.guard, DoorDesk::shared(), Updater::shared());
    const auto panelSays = [&] {
        panel.redraw();
        auto* balance = panel.findChild<QLabel*>(QStringLiteral("balance"));
        return balance ? balance->text() : QString();
    };
    // The door sheet of the used-up YouTube, before the wallet page was ever
    // shown: its wallet way names a price and the balance.
    {
        ExtraTimeSheet door(QStringLiteral("yt"), app.guard, DoorDesk::shared(), {}, std::nullopt, app.window.get());
        door.show();
        test::WiredApp::settle();
        const QStringList said = test::spokenNames(&door);
        EXPECT_FALSE(said.join(u'|').contains(QStringLiteral("Loading your wallet"))) << said.join(u'|').toStdString();
        EXPECT_TRUE(said.join(u'|').contains(balanceText(50000))) << said.join(u'|').toStdString();
        // Whole rupees are written whole here as everywhere: a price in one form.
        EXPECT_FALSE(said.join(u'|').contains(paise)) << said.join(u'|').toStdString();
    }

    AppRouter::shared().setTab(NVDestination::wallet);
    WalletPageView* page = nullptr;
    ASSERT_TRUE(nv::test::waitUntil([&] {
        page = app.window->findChild<WalletPageView*>();
        return page && page->isVisible() && page->inputs().data.ready && !page->inputs().data.rows.isEmpty();
    }, 20000));
    const auto shown = [&] { return page->inputs().data.balance; };
    EXPECT_EQ(shown(), balanceText(50000));
    EXPECT_EQ(panelSays(), balanceText(50000));
    EXPECT_FALSE(test::spokenNames(page).join(u'|').contains(paise)) << test::spokenNames(page).join(u'|').toStdString();
    EXPECT_TRUE(badge().endsWith(shown())) << badge().toStdString();

    // A closed YouTube puts the wallet page in the trapped world's colours,
    // at 100 % and at 200 % text.
    for (int look : {0, 1}) {
        test::WiredApp::looks().at(look).apply();
        AppRouter::shared().setTab(NVDestination::wallet);
        test::WiredApp::settle();
        QWidget* walletScreen = app.window->findChild<WalletScreen*>();
        ASSERT_TRUE(walletScreen && walletScreen->isVisible());
        const QImage walletImage = walletScreen->grab().toImage();
        test::saveScreen(app.window.get(), QStringLiteral("figures-wallet-%1").arg(QLatin1String(test::WiredApp::looks().at(look).name)));
        const NVViewEnv env = NVViewEnv::of(page);
        EXPECT_EQ(env.quobiColors, QuobiColors::trapped) << test::WiredApp::looks().at(look).name;
        EXPECT_EQ(walletImage.pixelColor(4, 4).name().toStdString(), env.resolve(QuobiColors::trapped.appBg).name().toStdString())
            << test::WiredApp::looks().at(look).name;
    }
    test::WiredApp::looks().at(0).apply();

    // Ten minutes of YouTube from the spend sheet, which notes the balance it
    // paid down to with the store and the protection state; then a pass,
    // whose notice notes it with the store.
    const qint64 afterMinutes = spend(spentIntent(QStringLiteral("minutes.10"), QStringLiteral("yt")));
    app.guard.noteBalance(afterMinutes);
    MoneyStore::shared().noteBalance(afterMinutes);
    const qint64 afterPass = spend(spentIntent(QStringLiteral("pass.15")));
    MoneyStore::shared().noteBalance(afterPass);
    test::WiredApp::settle();
    EXPECT_EQ(shown(), balanceText(afterPass));
    EXPECT_TRUE(badge().endsWith(balanceText(afterPass))) << "at once: " << badge().toStdString();
    // The next look at the engine's files changes nothing of it.
    app.guard.refresh();
    test::WiredApp::settle();
    EXPECT_TRUE(badge().endsWith(balanceText(afterPass))) << "after a look: " << badge().toStdString();
    // The account record the panel reads has caught up with both, the pass the
    // protection state was not told of included.
    EXPECT_EQ(panelSays(), balanceText(afterPass));
    // The page's other figures follow the balance too.
    EXPECT_TRUE(nv::test::waitUntil([&] {
        return page->inputs().data.aboutMinutes == tr(QStringLiteral("wallet.aboutMinutes"), QString::number(afterPass / 100));
    }, 10000)) << page->inputs().data.aboutMinutes.value_or("none").toStdString();

    // One month's spending: the wallet page and the next door's spend notice
    // both tell the engine's month, the door and the pass just paid included.
    const std::optional<WalletInfo> engineWallet = WalletInfo::fromJson(Engine::walletAction("get", {}).json);
    ASSERT_TRUE(engineWallet);
    const QString month = balanceText(engineWallet->monthSpentMinor);
    EXPECT_TRUE(nv::test::waitUntil([&] { return page->inputs().data.monthLine == tr(QStringLiteral("wallet.monthLine"), month); }, 10000))
        << page->inputs().data.monthLine.toStdString() << " / " << month.toStdString();
    const std::optional<MoneyIntent> nextDoor = MoneyIntent::fromJson(
        Engine::walletAction("intent", {{"item", "minutes.10"}, {"target", "ig"}}).json, QDateTime::currentDateTimeUtc(), 0);
    ASSERT_TRUE(nextDoor);
    NoticeLines::Input notice;
    notice.intent = *nextDoor;
    const NVNoticeModel said = NoticeLines::model(notice);
    ASSERT_FALSE(said.rows.isEmpty());
    EXPECT_EQ(said.rows[0].text, tr(QStringLiteral("notice.monthText2"), month, QString::number(engineWallet->monthMinutes)));

    // A refund of the offered top-up.
    const std::optional<WalletInfo> wallet = MoneyStore::shared().wallet();
    ASSERT_TRUE(wallet && !wallet->refundOffers.isEmpty());
    const RefundOffer offer = wallet->refundOffers.first();
    ASSERT_TRUE(MoneyStore::shared().refund(offer));
    const QString refunded = balanceText(afterPass - offer.amountMinor);
    ASSERT_TRUE(nv::test::waitUntil([&] { return shown() == refunded; }, 10000)) << shown().toStdString();
    EXPECT_TRUE(badge().endsWith(refunded)) << badge().toStdString();
    app.guard.refresh();
    EXPECT_TRUE(nv::test::waitUntil([&] { return panelSays() == refunded; }, 10000)) << panelSays().toStdString();

}

TEST_F(FiguresWalkTest, ProgressTellsOneHistoryOneStreakAndBothWeeks)
{
    // The stand-in's sixty days as the run script's engine tells them, in
    // its history and its statistics alike; today is YouTube's used-up
    // quarter of an hour.
    test::WiredApp::Day day = storyDay();
    day.stats = [](sim::StatsEngine&) {};
    test::WiredApp app(QStringLiteral("norvale-figures-progress"), day);
    const QDate today = QDate::currentDate();
    app.guard.refresh();
    // The window's own first asks may meet a sign-in still being read; ask
    // again a minute later each time, as the page does, until it answers.
    ASSERT_TRUE(nv::test::waitUntil([&, minutes = 0]() mutable {
        StatsDesk::shared().refresh(app.guard, Clock::now().addSecs(61 * ++minutes));
        return StatsDesk::shared().summary().has_value();
    }, 10000));

    ProgressContent* content = showProgress(app);
    ASSERT_TRUE(content);
    WeeklyReportCard* report = content->reportCard();
    ASSERT_TRUE(nv::test::waitUntil([&] {
        return test::spokenNames(report).join(u'|').contains(QStringLiteral("Time used"));
    }, 10000));
    test::WiredApp::settle();
    app.window->resize(MainWindow::kDefaultSize.width(), 3000);
    test::WiredApp::settle();
    test::saveScreen(app.window.get(), QStringLiteral("figures-progress"));
    const QStringList said = test::spokenNames(content);
    const auto line = [&](const QString& start) {
        for (const QString& s : said)
            if (s.startsWith(start))
                return s;
        return QString();
    };

    // The story's days, as the stand-in judges them: today reached
    // YouTube's limit exactly, on track but not within the limit.
    const auto storyDay = [&](const QDate& d) {
        return d == today ? sim::StoryDay{true, sim::SimStory::kSiteLimitSeconds} : sim::SimStory::past(today, d, std::nullopt);
    };
    qint64 onTrack = 0;
    while (onTrack < 60 && storyDay(today.addDays(-onTrack)).onTrack())
        ++onTrack;
    // The seven days kept, today last, and the seven before them.
    qint64 withinOfSeven = 0;
    qint64 minutesBefore = 0;
    for (qint64 back = 0; back < 7; ++back) {
        withinOfSeven += storyDay(today.addDays(-back)).within() ? 1 : 0;
        minutesBefore += storyDay(today.addDays(-7 - back)).minutes();
    }
    ASSERT_FALSE(storyDay(today).within());
    // One streak: the chart's sentence, the key figure, the story card and
    // the widgets all count the same run of days on track, today included.
    const TodayFacts::Streak streak = TodayFacts(app.guard, Clock::now()).streak();
    EXPECT_EQ(streak.days, onTrack);
    const QString run = QString::number(streak.days);
    EXPECT_TRUE(said.join(u'|').contains(QStringLiteral("|") + run + QStringLiteral(" days in a row within the limit, today included.")))
        << said.join(u'|').toStdString();
    EXPECT_TRUE(content->storyCard()->findChild<QWidget*>(QStringLiteral("nv.progress.streak"))->accessibleName().contains(run));
    const NVWidgetSnapshot snapshot = NVWidgetSnapshotBuilder::make(app.guard, Clock::now());
    ASSERT_TRUE(snapshot.improvement);
    EXPECT_EQ(snapshot.improvement->streak, streak.days);
    EXPECT_FALSE(snapshot.improvement->words.start) << "not the first day: " << snapshot.improvement->words.start->toStdString();
    // Two weeks, each where its own rule puts it. The week card and the
    // share card tell the seven days kept; the header tells the engine's
    // calendar week from Monday, as its weekly report does.
    const QRegularExpression within(QStringLiteral("^Days within the limit: (\\d+) of 7 days$"));
    const QRegularExpressionMatch days = within.match(line(QStringLiteral("Days within the limit")));
    ASSERT_TRUE(days.hasMatch()) << said.join(u'|').toStdString();
    EXPECT_EQ(days.captured(1).toInt(), withinOfSeven) << "today not among them, though it is in the streak";
    const auto span = [](const QDate& first, const QDate& last) -> QString {
        const QLocale locale;
        return (first.month() == last.month() ? QString::number(first.day()) : locale.toString(first, QStringLiteral("d MMM")))
               + QStringLiteral(" – ") + locale.toString(last, QStringLiteral("d MMM"));
    };
    const QString engineWeek = NVReportWeeks::week(Clock::now(), QTimeZone::systemTimeZone());
    QString headerWeek;
    for (NVPageHeader* header : content->findChildren<NVPageHeader*>())
        headerWeek = header->words()->accessibleName();
    QString cardWeek;
    for (NVCardTitle* title : content->findChildren<NVCardTitle*>())
        if (title->headingText()->text().startsWith(QStringLiteral("This week")) && title->eyebrow())
            cardWeek = title->eyebrow()->text();
    EXPECT_EQ(cardWeek, span(today.addDays(-6), today));
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    ASSERT_EQ(NVReportWeeks::days(engineWeek, QTimeZone::systemTimeZone()).first().key, monday.toString(Qt::ISODate));
    EXPECT_TRUE(headerWeek.contains(QStringLiteral("Week %1 · ").arg(today.weekNumber())
                                    + *NVReportWeeks::range(engineWeek, QTimeZone::systemTimeZone(), Clock::now())))
        << headerWeek.toStdString();
    WeekCardSheet share(app.guard, StatsDesk::shared(), InviteDesk::shared(), app.window.get());
    EXPECT_EQ(share.model().weekRange, cardWeek);
    // The share card's days on track are the engine's own count, the seven days before today.
    qint64 onTrackOfSeven = 0;
    for (qint64 back = 1; back <= 7; ++back)
        onTrackOfSeven += storyDay(today.addDays(-back)).onTrack() ? 1 : 0;
    EXPECT_EQ(share.model().daysOnTrack, onTrackOfSeven);
    // The week card measures against the seven days before; the weekly
    // report's last week is the calendar week before this Monday.
    const QString versus = line(QStringLiteral("This week against last"));
    const qsizetype against = versus.lastIndexOf(QStringLiteral(" against "));
    ASSERT_GE(against, 0) << versus.toStdString();
    EXPECT_EQ(minutesIn(versus.mid(against + 9)), minutesBefore) << versus.toStdString();
    const QString reportSaid = test::spokenNames(report).join(u'|');
    const QRegularExpressionMatch used = QRegularExpression(QStringLiteral("Time used: ([^|]+)")).match(reportSaid);
    ASSERT_TRUE(used.hasMatch()) << reportSaid.toStdString();
    qint64 lastCalendarWeek = 0;
    for (QDate d = monday.addDays(-7); d < monday; d = d.addDays(1))
        lastCalendarWeek += storyDay(d).minutes();
    EXPECT_EQ(minutesIn(used.captured(1)), lastCalendarWeek) << used.captured(1).toStdString();
    // Today's YouTube quarter of an hour is on the minutes chart.
    EXPECT_TRUE(said.join(u'|').contains(QStringLiteral("15"))) << said.join(u'|').toStdString();
}

TEST_F(FiguresWalkTest, ALoweredLimitLeavesProgressPastAsItWas)
{
    // The story's days, today YouTube's quarter of an hour used up; then
    // both limits go down from 15 to 10 minutes on the Limits page's row.
    test::WiredApp app(QStringLiteral("norvale-figures-lowered"), storyDay());
    app.guard.refresh();
    ProgressContent* content = showProgress(app);
    ASSERT_TRUE(content);
    // What Progress and Today's streak say of the days so far.
    const auto figures = [&] {
        test::WiredApp::settle();
        QStringList kept;
        for (const QString& s : test::spokenNames(content))
            if (s.startsWith(QStringLiteral("Days within the limit")) || s.contains(QStringLiteral(" days in a row")))
                kept << s;
        kept << QStringLiteral("streak %1").arg(TodayFacts(app.guard, Clock::now()).streak().days);
        return kept.join(u'|');
    };
    const QString before = figures();
    ASSERT_TRUE(before.contains(QStringLiteral("streak 4"))) << before.toStdString();

    DailyLimitsDesk& limits = DailyLimitsDesk::shared();
    limits.choose(QStringLiteral("both"), 10, 15);
    limits.applyBoth(app.guard);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !limits.busy(); }, 10000));
    app.guard.refresh();
    ASSERT_TRUE(nv::test::waitUntil([&] { return app.guard.limits().yt.daily == 600 && app.guard.limits().ig.daily == 600; }, 10000));
    AppRouter::shared().setTab(NVDestination::progress);
    EXPECT_EQ(figures().toStdString(), before.toStdString()) << "a stricter limit from now on";
}

TEST_F(FiguresWalkTest, AScheduleOnNowClosesWhatItNamesOnTodayAndThePanel)
{
    // Instagram has its whole quarter of an hour; a Sleep window saved now,
    // every day from half an hour ago for three hours, closes it at once.
    test::WiredApp::Day day = usedUpDay();
    day.study = [](sim::StudyEngine&) {};
    test::WiredApp app(QStringLiteral("norvale-figures-schedule"), day);
    StudyDesk& desk = StudyDesk::shared();
    desk.load();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.busy() && desk.phase() == StudyDesk::Phase::ready; }, 10000));
    const QTime now = QTime::currentTime();
    const int start = ((now.hour() * 60 + now.minute()) / 30 * 30 - 30 + 1440) % 1440;
    desk.editDraft([&](NVStudyDraft& draft) {
        draft.add(*NVStudyPreset::of(QStringLiteral("sleep")));
        draft.items.last().days = {1, 2, 3, 4, 5, 6, 7};
        draft.items.last().start = start;
        draft.items.last().end = (start + 180) % 1440;
        draft.ig = true;
    });
    desk.save();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.busy(); }, 10000));
    ASSERT_FALSE(desk.draftChanged()) << desk.note().value_or(QString()).toStdString();
    // Just after midnight the window began the evening before.
    const QDate began = start > now.hour() * 60 + now.minute() ? QDate::currentDate().addDays(-1) : QDate::currentDate();
    const QDateTime ends = QDateTime(began, QTime(0, 0)).addSecs(qint64(start + 180) * 60);

    app.guard.refresh();
    ASSERT_EQ(app.guard.ig().kind, PlatformStatus::Kind::blocked);
    EXPECT_EQ(app.guard.igResetAt(), ends) << app.guard.igResetAt()->toString().toStdString();
    app.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app.window.get()));
    AppRouter::shared().setTab(NVDestination::today);
    test::WiredApp::settle();
    const QString today = test::spokenNames(app.window.get()).join(u'|');
    MenuBarPanel panel(app.guard, DoorDesk::shared(), Updater::shared());
    panel.redraw();
    panel.show();
    test::WiredApp::settle();
    const QString panelSaid = test::spokenNames(&panel).join(u'|');
    test::saveScreen(app.window.get(), QStringLiteral("figures-schedule-today"));
    test::saveScreen(&panel, QStringLiteral("figures-schedule-panel"));
    const QString until = ends.toString(QStringLiteral("HH:mm"));
    EXPECT_TRUE(today.contains(QStringLiteral("|Instagram: resting until ") + until + u'|')) << today.toStdString();
    EXPECT_TRUE(panelSaid.contains(QStringLiteral("|Instagram, Closed until ") + until + u'|')) << panelSaid.toStdString();
    // YouTube, used up for the day, stays closed by its own day's end.
    ASSERT_TRUE(app.guard.ytResetAt());
    EXPECT_GT(*app.guard.ytResetAt(), ends);
    EXPECT_FALSE(today.contains(QStringLiteral("YouTube: resting until ") + until)) << today.toStdString();

    // The engine keeps its doors shut while the window is on, and says why.
    const EngineResult door = Engine::requestEmergency(QStringLiteral("ig"));
    EXPECT_FALSE(door.ok);
    EXPECT_EQ(door.output.toStdString(), "A schedule keeps Instagram closed until " + ends.toString("HH:mm").toStdString() + ".");
}
