// The Today page after a failed self-test against the engine stand-in.
#include "core/l10n/NVText.h"
#include "core/selftest/ProtectionTestDesk.h"
#include "gui/design/NVFonts.h"
#include "gui/design/QuobiFonts.h"
#include "gui/kit/NVScope.h"
#include "gui/today/TodayDay.h"
#include "gui/today/TodayScreen.h"
#include "support/FakeTcpTable.h"
#include "support/Screens.h"
#include "support/SimEngine.h"
#include "support/TempDir.h"
#include "tools/engine-sim/SelfTestEngine.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using Phase = ProtectionTestDesk::Phase;

TEST(TodaySelfTestTest, AFailedTestTurnsProtectionOffAndTheFixRunsItAgain)
{
    NVFonts::registerFonts();
    QuobiFonts::registerFonts();
    test::guard::Store s;
    GuardState& g = test::writeDay(s, test::TodayDay::morning);
    test::SimEngine engine(54);
    ASSERT_TRUE(engine.started());
    sim::SelfTestEngine standIn(engine.sim(), engine.folder().path());
    test::FakeTcpTable table(test::FakeTcpTable::realWithOwner(engine->port(), 0));
    test::TempDir dir;
    Prefs prefs(dir.filePath("prefs.json"));
    ProtectionTestDesk::Backend b;
    b.checks = [] {
        NVProtectionTest::Checks checks = NVProtectionTest::Checks::live();
        checks.certificate = [] { return true; };
        return NVProtectionTest::run(checks);
    };
    b.allowed = [] { return false; };
    b.prefs = &prefs;
    ProtectionTestDesk desk(b);
    const auto settle = [&desk] {
        return QTest::qWaitFor([&desk] { return desk.phase().kind != Phase::Kind::running; }, 20000);
    };

    TodayContent::Desks desks;
    desks.selfTest = &desk;
    TodayScreen page(g, test::idleDoors(), {}, desks);
    page.resize(940, 780);
    page.show();
    QTest::qWait(50);
    ASSERT_EQ(page.content()->nowItem().kind, NVNowItem::Kind::allGood);

    standIn.setLetThrough(true);
    desk.run(54);
    ASSERT_TRUE(settle());
    ASSERT_EQ(desk.phase().check, NVProtectionTest::Check::blockPage);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.content()->nowItem().kind == NVNowItem::Kind::protectionOff; }, 3000));
    auto* detail = page.findChild<QLabel*>("detail");
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->text(), tr("mac.selftest.fix.blockPage"));
    QTest::qWait(50); // the rebuilt side column settles
    EXPECT_TRUE(detail->isVisible());
    EXPECT_FALSE(test::saveScreen(&page, "today-selftest-failed").isEmpty());

    // The engine answers and is healthy, so the fix tests again rather than leaving the page.
    standIn.setLetThrough(false);
    auto* fix = page.findChild<QAbstractButton*>("nv.today.nowButton");
    ASSERT_TRUE(fix);
    fix->setFocus();
    QTest::keyClick(fix, Qt::Key_Space);
    EXPECT_EQ(desk.phase(), Phase::running());
    ASSERT_TRUE(settle());
    EXPECT_EQ(desk.phase().kind, Phase::Kind::passed);
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.content()->nowItem().kind == NVNowItem::Kind::allGood; }, 3000));
}
