// Settings in the running program, walked with the keyboard on a real X
// display against the stand-in: the block list is reached from Limits ›
// Advanced, and a site added there reaches the engine, shows, and is asked
// to go; Advanced's "A friend who notices" and Protection's "Your setup" are
// drawn whole where a person reads them.
#include "AppProcess.h"
#include "XServer.h"
#include "support/Patience.h"

#include "support/Screens.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#ifdef NV_DEV_OVERRIDES
using nv::test::AppProcess;
using nv::test::XServer;

namespace {

// The program on the display, its focus and screens logged; `version` is the stand-in engine's.
bool startOn(AppProcess& app, XServer& x, int version = 59)
{
    if (!x.started())
        return false;
    app.showOn(x);
    return app.start(version) && app.waitFor("working window on screen", 20000) && x.focusWindow(QStringLiteral("Norvale"));
}

// Tabs to `row` (a part of its focus line) and opens it with Return.
bool open(AppProcess& app, XServer& x, const QByteArray& row)
{
    return app.tabUntil(x, row) && x.key({QStringLiteral("Return")});
}

// The window as the display shows it, saved under screens/ as `name`.
void shoot(XServer& x, const QString& name)
{
    QTest::qWait(600);
    const QRect at = x.windowGeometry(QStringLiteral("Norvale"));
    const QImage screen = x.grab(QSize(at.right() + 1, at.bottom() + 1));
    ASSERT_FALSE(screen.isNull());
    EXPECT_TRUE(screen.copy(at).save(nv::test::screensDir() + u'/' + name));
}

QByteArray blockList(const AppProcess& app)
{
    QFile file(app.engineDir() + QStringLiteral("/custom-domains.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each walk starts on Settings' first page, reached from the sidebar.
class SettingsWalkTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!XServer::available())
            GTEST_SKIP() << "Xvfb or xdotool is not installed";
        m_display = std::make_unique<XServer>();
        ASSERT_TRUE(startOn(app, display())) << app.seen().constData();
        ASSERT_TRUE(open(app, display(), "focus nv.sidebar.settings |")) << app.seen().constData();
    }
    XServer& display() { return *m_display; }

private:
    // The display outlives the program shown on it.
    std::unique_ptr<XServer> m_display;

protected:
    AppProcess app;
};

} // namespace

TEST_F(SettingsWalkTest, TheBlockListTakesASiteToTheEngineShowsItAndAsksItToGo)
{
    XServer& x = display();
    ASSERT_TRUE(open(app, x, "focus nv.settings.row.limits |")) << app.seen().constData();
    ASSERT_TRUE(open(app, x, "| Advanced")) << app.seen().constData();
    ASSERT_TRUE(open(app, x, "focus nv.settings.blockList |")) << app.seen().constData();

    // A site typed into the field and closed with Return.
    ASSERT_TRUE(app.tabUntil(x, "| Website")) << app.seen().constData();
    ASSERT_TRUE(x.type(QStringLiteral("news.example.org")));
    ASSERT_TRUE(x.key({QStringLiteral("Return")}));
    ASSERT_TRUE(nv::test::waitUntil([&] { return blockList(app).startsWith("news.example.org"); }, 10000))
        << blockList(app).constData();
    // Its row is on the page: Tab reaches its menu.
    ASSERT_TRUE(app.tabUntil(x, "| More for news.example.org")) << app.seen().constData();
    shoot(x, QStringLiteral("running-block-list.png"));

    // The menu's Remove…, then the confirmation's removal, which is not its default.
    ASSERT_TRUE(x.key({QStringLiteral("space")}));
    QTest::qWait(400);
    ASSERT_TRUE(x.key({QStringLiteral("Down"), QStringLiteral("Return")}));
    ASSERT_TRUE(x.focusWindow(QStringLiteral("Remove news.example.org?"))) << app.seen().constData();
    ASSERT_TRUE(app.tabUntil(x, "| Remove in 3–4 days")) << app.seen().constData();
    ASSERT_TRUE(x.key({QStringLiteral("Return")}));
    EXPECT_TRUE(nv::test::waitUntil([&] { return blockList(app).contains(" remove_at="); }, 10000)) << blockList(app).constData();
    EXPECT_TRUE(app.answersWithin(1000));
}

TEST_F(SettingsWalkTest, TheFriendsFieldsAndYourSetupAreWhole)
{
    XServer& x = display();
    ASSERT_TRUE(open(app, x, "focus nv.settings.row.protection |")) << app.seen().constData();
    ASSERT_TRUE(app.tabTo(x, "nv.selftest.run")) << app.seen().constData();
    shoot(x, QStringLiteral("running-your-setup-self-test.png"));
    // Run from the keyboard: the result comes back with the ring on the button.
    app.clearSeen();
    ASSERT_TRUE(x.key({QStringLiteral("space")}));
    ASSERT_TRUE(app.waitFor("focus nv.selftest.run", 10000)) << app.seen().constData();
    shoot(x, QStringLiteral("running-your-setup-self-test-result.png"));
    ASSERT_TRUE(app.tabTo(x, "nv.yourSetup.howItWorks")) << app.seen().constData();
    shoot(x, QStringLiteral("running-your-setup.png"));

    ASSERT_TRUE(open(app, x, "focus nv.settings.back |")) << app.seen().constData();
    ASSERT_TRUE(open(app, x, "focus nv.settings.row.advanced |")) << app.seen().constData();
    ASSERT_TRUE(app.tabUntil(x, "| Your name")) << app.seen().constData();
    shoot(x, QStringLiteral("running-stop-friend.png"));
}

// Advanced's sections answer after the page is up and draw their rows
// again: Tab still goes down the page as it reads, from the warnings through
// the friend's fields and the weekly report to the setup answers, and
// Shift+Tab back up the same way.
TEST_F(SettingsWalkTest, AdvancedTabsDownThePageAsItReads)
{
    XServer& x = display();
    ASSERT_TRUE(open(app, x, "focus nv.settings.row.advanced |")) << app.seen().constData();
    // Every section has its answer once its controls are there to reach.
    ASSERT_TRUE(app.tabUntil(x, "| Your name")) << app.seen().constData();
    ASSERT_TRUE(app.tabTo(x, "nv.settings.weeklySwitch")) << app.seen().constData();
    ASSERT_TRUE(app.tabTo(x, "nv.settings.ownerWarn")) << app.seen().constData();

    // One key at a time, each stop as the focus log tells it.
    const auto step = [&](const QString& key, QByteArray* line) {
        app.clearSeen();
        return x.key({key}) && app.waitFor("nv.keys: focus ", 3000) && app.focusOn("focus ", 0, line);
    };
    QList<QByteArray> down;
    QByteArray line;
    while (down.size() < 12 && step(QStringLiteral("Tab"), &line) && !line.contains("nv.set.setupAnswers.set"))
        down << line;
    ASSERT_TRUE(line.contains("nv.set.setupAnswers.set")) << line.constData();
    const QByteArray said = down.join('\n');
    const qsizetype email = said.indexOf("| Friend's email");
    const qsizetype name = said.indexOf("| Your name");
    const qsizetype weekly = said.indexOf("focus nv.settings.weeklySwitch");
    EXPECT_GE(email, 0) << said.constData();
    EXPECT_GT(name, email) << said.constData();
    EXPECT_GT(weekly, name) << said.constData();

    QList<QByteArray> up;
    for (qsizetype i = 0; i <= down.size(); ++i) {
        ASSERT_TRUE(step(QStringLiteral("shift+Tab"), &line)) << app.seen().constData();
        up.prepend(line);
    }
    EXPECT_TRUE(up.first().contains("nv.settings.ownerWarn")) << up.join('\n').constData();
    EXPECT_EQ(up.mid(1), down) << up.join('\n').constData();
}
#endif
