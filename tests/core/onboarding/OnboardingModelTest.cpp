// The first run's flow model: the moves between steps, the place answers
// and their resolution with late replies dropped, the install arguments and
// answers, an install that waits behind a running update, and the finish.
#include "core/onboarding/OnboardingModel.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "core/install/InstallFlow.h"
#include "core/protection/GuardState.h"
#include "core/setupdesks/SetupDesk.h"
#include "core/install/FixtureInstall.h"
#include "support/OfflineSetupDesk.h"
#include "support/TempDir.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using Screen = OnboardingModel::Screen;

namespace {

// Replies the test hands back when it chooses, to see late ones dropped.
struct Replies {
    QList<OnboardingModel::Backend::TableDone> tables;
    QList<OnboardingModel::Backend::PackDone> packs;
};

struct Fixture {
    test::TempDir dir;
    Prefs prefs{dir.filePath("prefs.json")};
    SetupDesk desk{&prefs, test::offlineSetupBackend()};
    Replies replies;
    QString region = QStringLiteral("DE");
    QList<QDateTime> reopened;
    QStringList toasts, spoken;
    int afterInstall = 0, today = 0;
    QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    std::unique_ptr<OnboardingModel> model;

    Fixture()
    {
        OnboardingModel::Backend b;
        b.resolveTable = [this](const NVSetupPlace&, QObject*, OnboardingModel::Backend::TableDone done) {
            replies.tables << done;
        };
        b.fetchPack = [this](const QString&, QObject*, OnboardingModel::Backend::PackDone done) { replies.packs << done; };
        b.deviceRegion = [this] { return region; };
        b.announce = [this](const QString& t) { spoken << t; };
        b.now = [this] { return now; };
        b.afterInstall = [this] { ++afterInstall; };
        b.noteReopen = [this](const QDateTime& at) { reopened << at; };
        b.toast = [this](const QString& lead, const QString&) { toasts << lead; };
        b.showToday = [this] { ++today; };
        b.testEdition = [] { return false; };
        model = std::make_unique<OnboardingModel>(desk, b);
    }
    // Answers the resolution started n-th (from 0).
    void answer(int n, std::optional<NVSetupTable> table = std::nullopt)
    {
        replies.packs.at(n)(std::nullopt);
        replies.tables.at(n)(table);
    }
    void toNotice()
    {
        model->start();
        model->confirmCountry();
        model->agreeAndContinue();
        answer(int(replies.tables.size()) - 1);
    }
};

// A flow whose runs succeed after a moment, so a second press finds one going.
InstallFlow::Backend quietFlow(int installMs = 0)
{
    InstallFlow::Backend b = test::FixtureInstall::quiet();
    b.install = [installMs](const Engine::InstallOptions&, const Engine::OutputHandler&) {
        QThread::msleep(ulong(installMs));
        return EngineResult{true, {}, {}};
    };
    return b;
}

} // namespace

TEST(OnboardingModelTest, MovesOnlyWhereTheStepAllowsAndRemembersTheDirection)
{
    Fixture f;
    OnboardingModel& m = *f.model;
    EXPECT_EQ(OnboardingModel::screenOf(0), std::nullopt);
    EXPECT_EQ(OnboardingModel::screenOf(6), std::nullopt);
    EXPECT_EQ(OnboardingModel::screenOf(3), Screen::notice);

    m.usedBefore();
    EXPECT_TRUE(m.returning());
    EXPECT_EQ(m.screen(), Screen::place);
    // Off the welcome step neither a language nor "used before" does anything.
    m.chooseLanguage(QStringLiteral("de"));
    m.usedBefore();
    EXPECT_EQ(m.screen(), Screen::place);

    m.go(Screen::welcome);
    EXPECT_TRUE(m.backward());
    m.go(Screen::welcome);
    EXPECT_FALSE(m.backward()) << "the same step is not a move back";
    m.chooseLanguage(std::nullopt);
    EXPECT_EQ(m.screen(), Screen::place);
    EXPECT_FALSE(m.backward());

    // The returning sign-in is offered once, and only on the diagnostics step.
    EXPECT_FALSE(m.takeReturningSignIn(false, true));
    m.go(Screen::diagnostics);
    EXPECT_FALSE(m.takeReturningSignIn(true, true));
    EXPECT_FALSE(m.takeReturningSignIn(false, false));
    EXPECT_TRUE(m.takeReturningSignIn(false, true));
    EXPECT_FALSE(m.takeReturningSignIn(false, true));
}

TEST(OnboardingModelTest, FillsTheCountryOnceAndAsksForItToBeConfirmedBeforeGoingOn)
{
    Fixture f;
    OnboardingModel& m = *f.model;
    m.start();
    EXPECT_EQ(m.countryCode(), QStringLiteral("DE"));
    EXPECT_FALSE(m.countryConfirmed());
    EXPECT_EQ(m.missing(), OnboardingModel::Missing::country);

    m.agreeAndContinue();
    EXPECT_EQ(m.nudged(), 1);
    EXPECT_FALSE(m.adult());
    EXPECT_TRUE(f.replies.tables.isEmpty());

    m.confirmCountry();
    EXPECT_EQ(m.missing(), OnboardingModel::Missing::adult);
    m.agreeAndContinue();
    EXPECT_TRUE(m.adult());
    EXPECT_TRUE(m.resolving());
    f.answer(0);
    EXPECT_EQ(m.screen(), Screen::notice);
    EXPECT_FALSE(m.resolving());

    // Coming back never fills the country in again.
    m.setCountry(QStringLiteral("FR"));
    m.go(Screen::place);
    EXPECT_EQ(m.countryCode(), QStringLiteral("FR"));

    // A region stays with the same country and goes with another.
    m.setRegion(NVSetupPlace::Region::of("IDF", "Île-de-France"), QStringLiteral("FR"));
    m.setCountry(QStringLiteral("FR"));
    EXPECT_EQ(m.place().region.code, QStringLiteral("IDF"));
    m.setCountry(QStringLiteral("IT"));
    EXPECT_EQ(m.place().region, NVSetupPlace::Region::none());

    m.chooseGender(NVSetupGender::f);
    m.chooseGender(NVSetupGender::f);
    EXPECT_EQ(m.gender(), std::nullopt);
}

TEST(OnboardingModelTest, ARegionSettingThatIsNoCountryLeavesTheCountryUnset)
{
    Fixture f;
    f.region = QStringLiteral("150");
    f.model->start();
    EXPECT_EQ(f.model->place().country.kind, NVSetupPlace::Country::Kind::notSet);
}

TEST(OnboardingModelTest, DropsResolutionsThatARetryTheStandardPathOrAnotherStepOvertook)
{
    Fixture f;
    OnboardingModel& m = *f.model;
    m.start();
    m.confirmCountry();
    m.agreeAndContinue();

    // A retry: the first run's answer changes nothing, the second moves on.
    m.retryPlace();
    ASSERT_TRUE(nv::test::waitUntil([&] { return f.replies.tables.size() == 2; }));
    NVSetupTable resolved = f.desk.table();
    resolved.version = 77;
    resolved.shortsDomains = {"mojapp.in", "www.mojapp.in", "sharechat.com", "likee.video", "roposo.com"};
    f.answer(0, resolved);
    EXPECT_EQ(m.screen(), Screen::place);
    EXPECT_TRUE(m.resolving());
    f.answer(1, resolved);
    EXPECT_EQ(m.screen(), Screen::notice);
    EXPECT_EQ(m.table().version, 77);
    // Without a pack: the three fixed names, then at most three local apps of the table.
    EXPECT_EQ(m.tickedShorts(), (QStringList{"YouTube Shorts", "Instagram Reels", "TikTok", "Moj", "ShareChat", "Likee"}));

    // The standard path goes on at once; the running answer is ignored.
    m.go(Screen::place);
    m.agreeAndContinue();
    m.continueStandard();
    EXPECT_EQ(m.screen(), Screen::notice);
    EXPECT_EQ(m.resolved(), std::nullopt);
    f.answer(2, resolved);
    EXPECT_EQ(m.resolved(), std::nullopt);

    // An answer that comes while another step shows is dropped; the wait stays.
    m.go(Screen::place);
    m.agreeAndContinue();
    m.go(Screen::welcome);
    f.answer(3, resolved);
    EXPECT_EQ(m.screen(), Screen::welcome);
    EXPECT_TRUE(m.resolving());
    m.start();
    m.retryPlace();
    ASSERT_TRUE(nv::test::waitUntil([&] { return f.replies.tables.size() == 5; }));
    f.answer(4);
    EXPECT_EQ(m.screen(), Screen::notice);
}

TEST(OnboardingModelTest, InstallArgumentsFollowTheCardAndThePulls)
{
    struct Case {
        qint64 daily, yt, ig;
        QSet<QString> pulls;
        qint64 wantDaily, wantYt, wantIg;
    };
    const Case cases[] = {
        {600, 900, 300, {}, 10, 10, 5},
        {600, 900, 300, {"yt"}, 10, 5, 5},
        {900, 900, 900, {"yt"}, 15, 10, 15},
        {900, 900, 900, {"yt", "ig"}, 15, 10, 10},
        {1200, 300, 420, {}, 15, 5, 15},
    };
    for (const Case& c : cases) {
        NVSetupTable::Card card;
        card.id = "balanced";
        card.dailyLimitSeconds = c.daily;
        card.ytSeconds = c.yt;
        card.igSeconds = c.ig;
        const InstallFlow::Run run = OnboardingModel::installRun(card, c.pulls, true);
        EXPECT_EQ(run.dailyLimit, c.wantDaily) << c.daily;
        EXPECT_EQ(run.ytLimit, c.wantYt) << c.daily << " " << c.yt;
        EXPECT_EQ(run.igLimit, c.wantIg) << c.daily << " " << c.ig;
        EXPECT_TRUE(run.contentFilter);
        EXPECT_FALSE(run.strictNetwork);
        EXPECT_TRUE(run.installConsent);
    }
}

TEST(OnboardingModelTest, TheAnswersSayWhatWasAnsweredAndNothingMore)
{
    Fixture f;
    OnboardingModel& m = *f.model;
    m.start();
    m.setCountry(QStringLiteral("DE"));
    NVSetupAnswers a = m.answers(f.now);
    EXPECT_EQ(a.strictness, QStringLiteral("balanced"));
    EXPECT_EQ(a.gender, NVSetupGender::notSaid);
    EXPECT_EQ(a.country, QStringLiteral("DE"));
    EXPECT_EQ(a.region, std::nullopt);
    EXPECT_EQ(a.answeredAt, 1'800'000'000);
    EXPECT_EQ(a.aboutYou, true);
    EXPECT_EQ(a.presetVersion, f.desk.table().version);
    for (const qint64 level : a.levels)
        EXPECT_EQ(level, 0);

    m.chooseGender(NVSetupGender::x);
    m.setRegion(NVSetupPlace::Region::of("BY", "Bavaria"), QStringLiteral("DE"));
    a = m.answers(f.now);
    EXPECT_EQ(a.gender, NVSetupGender::x);
    EXPECT_EQ(a.region, QStringLiteral("BY"));
    EXPECT_EQ(a.regionName, QStringLiteral("Bavaria"));
}

TEST(OnboardingModelTest, AnInstallDuringAnUpdateRunsThePersonsChoicesAfterIt)
{
    Fixture f;
    GuardState guard;
    InstallFlow flow(quietFlow(300), &f.prefs);
    OnboardingModel& m = *f.model;
    f.toNotice();
    m.togglePull(QStringLiteral("yt"));

    flow.run(InstallFlow::Mode::update, false, true, 5, std::nullopt, false);
    m.install(flow, guard);
    EXPECT_EQ(m.screen(), Screen::installing);
    EXPECT_TRUE(m.installQueued());
    EXPECT_TRUE(f.desk.pending()) << "the answers are saved at once";
    EXPECT_EQ(flow.lastRun()->mode, InstallFlow::Mode::update);

    // Once the update ends the person's own run starts, with their limits and consent.
    ASSERT_TRUE(nv::test::waitUntil([&] { return flow.lastRun()->mode == InstallFlow::Mode::install; }, 10'000));
    EXPECT_FALSE(m.installQueued());
    const InstallFlow::Run run = *flow.lastRun();
    EXPECT_TRUE(run.installConsent);
    EXPECT_TRUE(run.contentFilter);
    EXPECT_FALSE(run.strictNetwork);
    EXPECT_TRUE(run.ytLimit.has_value());
    ASSERT_TRUE(nv::test::waitUntil([&] { return flow.phase().kind == InstallFlow::Phase::Kind::done; }, 10'000));
}

TEST(OnboardingModelTest, FinishingEndsTheRunAndForgetsTheAnswersButThePackAndNudges)
{
    Fixture f;
    OnboardingModel& m = *f.model;
    InstallFlow flow(quietFlow(), &f.prefs);
    m.setActive(true);
    m.start();
    m.agreeAndContinue();
    m.confirmCountry();
    m.agreeAndContinue();
    NVSetupPack pack;
    pack.pack = QStringLiteral("de-1");
    f.replies.packs.at(0)(pack);
    f.replies.tables.at(0)(std::nullopt);
    m.chooseGender(NVSetupGender::m);
    m.installed();
    EXPECT_EQ(m.screen(), Screen::diagnostics);
    EXPECT_EQ(f.afterInstall, 1);
    EXPECT_EQ(f.spoken, QStringList{"Norvale is installed. You're protected."});

    m.finish(flow);
    EXPECT_FALSE(m.active());
    EXPECT_EQ(m.screen(), Screen::welcome);
    EXPECT_EQ(m.gender(), std::nullopt);
    EXPECT_EQ(m.place(), NVSetupPlace{});
    EXPECT_FALSE(m.adult());
    EXPECT_FALSE(m.countryConfirmed());
    EXPECT_EQ(m.pack(), pack);
    EXPECT_EQ(m.nudged(), 1);
    EXPECT_EQ(f.reopened, QList<QDateTime>{f.now});
    EXPECT_EQ(f.today, 1);
    EXPECT_EQ(f.toasts.size(), 1);

    // A later run fills the country in again from the start.
    m.start();
    EXPECT_EQ(m.countryCode(), QStringLiteral("DE"));
}

// The install and the finish say protection is on only when every other screen
// would: with the certificate still to trust, no "you're protected" and no "is
// on" toast contradicts Today's To do.
TEST(OnboardingModelTest, TheFinishSaysProtectionIsOnOnlyWhenItIs)
{
    for (const bool protectedNow : {false, true}) {
        Fixture f;
        f.model->backend().protectedNow = [protectedNow] { return protectedNow; };
        InstallFlow flow(quietFlow(), &f.prefs);
        f.model->setActive(true);
        f.model->installed();
        EXPECT_EQ(f.spoken.contains("Norvale is installed. You're protected."), protectedNow) << protectedNow;
        f.model->finish(flow);
        EXPECT_EQ(f.toasts.size(), protectedNow ? 1 : 0) << protectedNow;
        EXPECT_EQ(f.today, 1) << "Today opens either way";
    }
}

TEST(OnboardingModelTest, TheStopwatchCountsThePressesUpToTheInstallNoticeAndStartsAgainWithNewAnswers)
{
    Fixture f;
    OnboardingModel& m = *f.model;
    EXPECT_EQ(m.stopwatch(), NVSetupStopwatch{});
    const QDateTime began = f.now;
    m.setActive(true);
    f.now = f.now.addSecs(5);
    m.start();                // 1
    m.agreeAndContinue();     // nudged for the country: not a step taken
    m.confirmCountry();       // 2
    m.toggleAdded(QStringLiteral("app.a")); // 3
    m.toggleAdded(QStringLiteral("app.a")); // 4
    f.now = f.now.addSecs(40);
    m.agreeAndContinue();     // 5, one press though it also continues
    EXPECT_FALSE(m.stopwatch().reachedInstallAt);
    f.answer(0);
    EXPECT_EQ(m.screen(), Screen::notice);
    const NVSetupStopwatch reached = m.stopwatch();
    EXPECT_EQ(reached.startedAt, began);
    EXPECT_EQ(reached.presses, 5);
    EXPECT_EQ(reached.pressesToInstall, 5);
    EXPECT_EQ(reached.reachedInstallAt, f.now);

    // Later presses count, but the arrival stays the first one.
    m.go(Screen::place);
    m.continueStandard();
    m.confirmCountry();
    EXPECT_EQ(m.stopwatch().presses, 6);
    EXPECT_EQ(m.stopwatch().pressesToInstall, 5);
    EXPECT_EQ(m.stopwatch().reachedInstallAt, reached.reachedInstallAt);

    // Finishing resets the answers: a fresh watch, started again only while the run is on.
    InstallFlow flow(quietFlow(), &f.prefs);
    f.now = f.now.addSecs(100);
    m.finish(flow);
    EXPECT_FALSE(m.active());
    EXPECT_EQ(m.stopwatch(), NVSetupStopwatch{});
    m.setActive(true);
    EXPECT_EQ(m.stopwatch().startedAt, f.now);
}
