// The Today page after a failed self-test against the engine stand-in.
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/selftest/ProtectionTestDesk.h"
#include "core/shell/AppRouter.h"
#include "gui/design/AppFonts.h"
#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVScope.h"
#include "gui/today/TodayDay.h"
#include "gui/today/TodayScreen.h"
#include "support/Screens.h"
#include "support/SelfTestStandIn.h"
#include "support/LayoutFaults.h"
#include "support/TempDir.h"
#include "support/Patience.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QThread>

#include <atomic>

#include <gtest/gtest.h>

using namespace nv;
using Phase = ProtectionTestDesk::Phase;

namespace {

// A morning over the engine stand-in, with the self-test's own preferences
// and a backend that sends no report.
struct StandInMorning {
    test::guard::Store s;
    GuardState& g = test::writeDay(s, test::TodayDay::morning);
    test::SelfTestStandIn standIn;
    test::TempDir dir;
    Prefs prefs{dir.filePath("prefs.json")};

    ProtectionTestDesk::Backend backend()
    {
        ProtectionTestDesk::Backend b = test::SelfTestStandIn::backend(prefs);
        b.allowed = [] { return false; };
        return b;
    }
};

} // namespace

TEST(TodaySelfTestTest, AFailedTestTurnsProtectionOffAndFixItTestsAgainWhileTheEngineAnswers)
{
    AppFonts::registerAll();
    StandInMorning day;
    test::guard::Store& s = day.s;
    GuardState& g = day.g;
    test::SelfTestStandIn& standIn = day.standIn;
    ASSERT_TRUE(standIn.engine.started());
    ProtectionTestDesk desk(day.backend());

    TodayContent::Desks desks;
    desks.selfTest = &desk;
    TodayScreen page(g, test::idleDoors(), {}, desks);
    page.resize(940, 780);
    page.show();
    QTest::qWait(50);
    ASSERT_EQ(page.content()->nowItem().kind, NVNowItem::Kind::allGood);

    standIn.probe.setLetThrough(true);
    ASSERT_EQ(test::SelfTestStandIn::settled(desk), Phase::Kind::failed);
    ASSERT_EQ(desk.phase().check, NVProtectionTest::Check::blockPage);
    ASSERT_TRUE(nv::test::waitUntil([&] { return page.content()->nowItem().kind == NVNowItem::Kind::protectionOff; }, 3000));
    auto* detail = page.findChild<QLabel*>("detail");
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->text(), tr("mac.selftest.fix.blockPage") + u' ' + tr("mac.selftest.checkedAt", NVFormat::hhmm(desk.phase().at)));
    QTest::qWait(50); // the rebuilt side column settles
    EXPECT_TRUE(detail->isVisible());
    EXPECT_FALSE(test::saveScreen(&page, "today-selftest-failed").isEmpty());

    // With the engine answering and no alarm, Fix it runs the test again here.
    auto* fix = page.findChild<QAbstractButton*>("nv.today.nowButton");
    ASSERT_TRUE(fix);
    AppRouter::shared().setSettingsPage(NVSettingsPage::root);
    AppRouter::shared().setTab(NVDestination::today);
    standIn.probe.setLetThrough(false);
    fix->setFocus();
    QTest::keyClick(fix, Qt::Key_Space);
    EXPECT_EQ(AppRouter::shared().tab(), NVDestination::today);
    ASSERT_TRUE(nv::test::waitUntil([&] { return desk.phase().kind == Phase::Kind::passed; }, 20000));
    ASSERT_TRUE(nv::test::waitUntil([&] { return page.content()->nowItem().kind == NVNowItem::Kind::allGood; }, 3000));

    // Failed again with the engine stopped: Fix it leads to Settings › Protection.
    standIn.probe.setLetThrough(true);
    ASSERT_EQ(test::SelfTestStandIn::settled(desk), Phase::Kind::failed);
    // The stand-in's folder is the engine's now: the engine is installed there and stops answering.
    standIn.engine.folder().file("norvale_filter.py", "# add-on");
    *s.ping.ok = false;
    s.ping.gate->release(10);
    g.refresh();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !g.engineRunning(); }, 5000));
    ASSERT_TRUE(nv::test::waitUntil([&] { return page.content()->nowItem().kind == NVNowItem::Kind::protectionOff; }, 3000));
    fix = page.findChild<QAbstractButton*>("nv.today.nowButton");
    ASSERT_TRUE(fix);
    fix->setFocus();
    QTest::keyClick(fix, Qt::Key_Space);
    EXPECT_EQ(desk.phase().kind, Phase::Kind::failed);
    EXPECT_EQ(AppRouter::shared().tab(), NVDestination::settings);
    EXPECT_EQ(AppRouter::shared().settingsPage(), NVSettingsPage::protection);
    AppRouter::shared().setSettingsPage(NVSettingsPage::root);
}

// "Fix it" runs the test again and it fails again: the card keeps saying
// protection is off, its button reads "Testing…" and takes no press until
// the run ends, and then the card says when it checked and what it found.
TEST(TodaySelfTestTest, FixItShowsTheTestRunningAndWhatItFoundAgain)
{
    AppFonts::registerAll();
    StandInMorning day;
    GuardState& g = day.g;
    ASSERT_TRUE(day.standIn.engine.started());
    day.standIn.probe.setLetThrough(true);
    ProtectionTestDesk::Backend b = day.backend();
    // The checks wait while held, so the page is seen while the test runs.
    auto held = std::make_shared<std::atomic<bool>>(false);
    b.checks = [held, checks = b.checks] {
        while (*held)
            QThread::msleep(5);
        return checks();
    };
    QDateTime at = QDateTime::currentDateTimeUtc().addSecs(-3600);
    b.now = [&at] { return at; };
    ProtectionTestDesk desk(b);
    ASSERT_EQ(test::SelfTestStandIn::settled(desk), Phase::Kind::failed);

    TodayContent::Desks desks;
    desks.selfTest = &desk;
    TodayScreen page(g, test::idleDoors(), {}, desks);
    page.resize(940, 780);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    const auto fix = [&] { return qobject_cast<NVButton*>(page.findChild<QWidget*>(QStringLiteral("nv.today.nowButton"))); };
    const auto detail = [&] {
        const QLabel* line = page.findChild<QLabel*>(QStringLiteral("detail"));
        return line ? line->text() : QString();
    };
    const QString found = tr("mac.selftest.fix.blockPage");
    const auto checkedAt = [](const QDateTime& t) { return tr("mac.selftest.checkedAt", NVFormat::hhmm(t)); };
    ASSERT_TRUE(nv::test::waitUntil([&] { return fix() && fix()->text() == u"Fix it"; }, 5000));
    EXPECT_EQ(detail(), found + u' ' + checkedAt(at));

    *held = true;
    const QDateTime first = at;
    at = at.addSecs(7 * 60);
    QTest::mouseClick(fix(), Qt::LeftButton);
    ASSERT_TRUE(nv::test::waitUntil([&] { return fix() && fix()->text() == tr("mac.selftest.running"); }, 5000));
    EXPECT_FALSE(fix()->isEnabled());
    EXPECT_EQ(page.content()->nowItem().kind, NVNowItem::Kind::protectionOff) << "no all-clear while it runs";
    EXPECT_EQ(detail(), found + u' ' + checkedAt(first));
    QTest::qWait(50); // the rebuilt side column settles
    EXPECT_FALSE(test::saveScreen(&page, "today-selftest-testing").isEmpty());

    *held = false;
    ASSERT_TRUE(nv::test::waitUntil([&] { return fix() && fix()->text() == u"Fix it" && fix()->isEnabled(); }, 20000));
    EXPECT_EQ(detail(), found + u' ' + checkedAt(at));
    QTest::qWait(50);
    EXPECT_FALSE(test::saveScreen(&page, "today-selftest-found-again").isEmpty());

    TodayScreen large(g, test::idleDoors(), {}, desks);
    nvRoot(&large, DynamicTypeSize::accessibility2);
    large.resize(940, 780);
    large.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&large));
    QTest::qWait(50);
    EXPECT_EQ(test::layoutFaults(&large).join(u'\n').toStdString(), "");
    EXPECT_FALSE(test::saveScreen(&large, "today-selftest-found-again-200").isEmpty());
}
