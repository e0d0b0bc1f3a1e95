// The test edition as a tester meets it: the program started as a person
// starts it (`norvale --demo <case>`, or a build of the test channel) on a
// real X display against the stand-in, walked with the keyboard. It opens on
// the tester agreement, Agree leads to the working window with the banner
// above every page, and Decline to the refusal screen.
#include "AppProcess.h"
#include "XServer.h"

#include "core/base/Prefs.h"
#include "core/engine/NVNamespace.h"
#include "support/Screens.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#ifdef NV_DEV_OVERRIDES
using nv::test::AppProcess;
using nv::test::XServer;

namespace {

// Runs the program as a separate process on an X display of its own and judges it by the lines it
// prints. Edition pairs the two: start() writes the preferences and environment before launching,
// and shoot() cuts the window out of a grab of the display. The tests then wait for a line, give
// the window the focus, move with Tab and press Return. Output gathers in one buffer, so the tests
// clear it before a key press whose result they wait for.
struct Edition {
    XServer x;
    // Declared after the display, so it is destroyed before it.
    AppProcess app;

    // `demo` empty: the build's own channel, without a demonstration.
    bool start(const QString& demo, const QString& look = QStringLiteral("light"), bool tour = false)
    {
        if (!x.started())
            return false;
        // Written before the launch, so the look is already in the preferences file when the
        // program starts.
        nv::Prefs(app.prefsFile()).setText(QStringLiteral("nv.appearance"), look);
        app.setAppEnv(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        app.setAppEnv(QStringLiteral("DISPLAY"), x.display());
        // The tests follow the program through its output, so these log categories are switched on
        // for the run.
        app.setAppEnv(QStringLiteral("QT_LOGGING_RULES"),
                      QStringLiteral("nv.guard.debug=true;nv.keys.debug=true;nv.window.info=true"));
        if (tour)
            app.setAppEnv(QStringLiteral("NORVALE_PAGE_TOUR"), QStringLiteral("1"));
        if (!demo.isEmpty())
            app.setAppArguments({QStringLiteral("--demo"), demo});
        return app.start();
    }

    // The main window as it stands on the display.
    bool shoot(const QString& name)
    {
        const QRect at = x.windowGeometry(QStringLiteral("Norvale"));
        // QRect::right() is the last column inside the rectangle, hence the + 1: a window at x 100
        // and 940 wide has right() 1039 and needs a grab 1040 wide. The grab starts at the
        // screen's origin, so the same rectangle then cuts the window out of it.
        const QImage screen = x.grab(at.isEmpty() ? QSize() : QSize(at.right() + 1, at.bottom() + 1));
        return !screen.isNull() && screen.copy(at).save(nv::test::screensDir() + u'/' + name);
    }
};

bool testChannel()
{
    return nv::NVNamespace::channel == QLatin1String("test");
}

} // namespace

TEST(TestEditionTest, OpensOnTheAgreementWhoseAgreeLeadsToTheWorkingWindow)
{
    if (!XServer::available())
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    // Nothing accepted, an older version accepted (seen dark), and a test build of its own.
    const struct {
        QString demo, look, shot;
    } cases[] = {{QStringLiteral("agreement"), QStringLiteral("light"), QStringLiteral("tester-agreement.png")},
                 {QStringLiteral("renewal"), QStringLiteral("dark"), QStringLiteral("tester-agreement-dark.png")},
                 {QString(), QStringLiteral("light"), QString()}};
    for (const auto& [demo, look, shot] : cases) {
        // The case without a demonstration relies on the build's own channel, so other builds run
        // just the first two cases.
        if (demo.isEmpty() && !testChannel())
            continue;
        SCOPED_TRACE(demo.toStdString());
        Edition e;
        ASSERT_TRUE(e.start(demo, look));
        AppProcess& app = e.app;
        ASSERT_TRUE(app.waitFor("tester agreement on screen", 20000)) << app.seen().constData();
        ASSERT_TRUE(e.x.focusWindow(QStringLiteral("Norvale")));
        QByteArray line;
        // Decline is visited before Agree, which checks that both can be reached with Tab and
        // leaves the focus on Agree for the Return below.
        ASSERT_TRUE(app.tabTo(e.x, "second", &line)) << app.seen().constData();
        EXPECT_TRUE(line.endsWith("| Decline")) << line.constData();
        ASSERT_TRUE(app.tabTo(e.x, "first", &line)) << app.seen().constData();
        EXPECT_TRUE(line.endsWith("| Agree")) << line.constData();
        if (!shot.isEmpty()) {
            EXPECT_TRUE(e.shoot(shot));
        }
        // Cleared before the key press, so the wait below can be met only by output that arrives
        // afterwards.
        app.clearSeen();
        e.x.key({QStringLiteral("Return")});
        EXPECT_TRUE(app.waitFor("working window on screen", 20000)) << app.seen().constData();
    }
}

TEST(TestEditionTest, DeclineShowsTheRefusalScreen)
{
    if (!XServer::available())
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    Edition e;
    ASSERT_TRUE(e.start(QStringLiteral("agreement")));
    AppProcess& app = e.app;
    ASSERT_TRUE(app.waitFor("tester agreement on screen", 20000)) << app.seen().constData();
    ASSERT_TRUE(e.x.focusWindow(QStringLiteral("Norvale")));
    // The focus stays on Decline, which the Return below then presses.
    ASSERT_TRUE(app.tabTo(e.x, "second")) << app.seen().constData();
    app.clearSeen();
    e.x.key({QStringLiteral("Return")});
    ASSERT_TRUE(app.waitFor("tester refusal on screen", 20000)) << app.seen().constData();
    QByteArray line;
    ASSERT_TRUE(app.tabTo(e.x, "first", &line)) << app.seen().constData();
    EXPECT_TRUE(line.endsWith("| Read it again")) << line.constData();
    ASSERT_TRUE(app.tabTo(e.x, "second", &line)) << app.seen().constData();
    EXPECT_TRUE(line.endsWith("| Quit Norvale Test")) << line.constData();
    EXPECT_TRUE(e.shoot(QStringLiteral("tester-declined.png")));

    // A demonstration of the declined case opens there.
    Edition declined;
    // A second display and process, started while the first edition is still alive; both last
    // until the test ends.
    ASSERT_TRUE(declined.start(QStringLiteral("declined"), QStringLiteral("dark")));
    EXPECT_TRUE(declined.app.waitFor("tester refusal on screen", 20000)) << declined.app.seen().constData();
    EXPECT_TRUE(declined.x.focusWindow(QStringLiteral("Norvale")));
    EXPECT_TRUE(declined.app.tabTo(declined.x, "first")) << declined.app.seen().constData();
    EXPECT_TRUE(declined.shoot(QStringLiteral("tester-declined-dark.png")));
}

TEST(TestEditionTest, TheBannerStandsAboveEveryPage)
{
    if (!XServer::available())
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    // The look is set before launch, so each one needs a fresh edition.
    for (const QString& look : {QStringLiteral("light"), QStringLiteral("dark")}) {
        SCOPED_TRACE(look.toStdString());
        Edition e;
        ASSERT_TRUE(e.start(QStringLiteral("accepted"), look, true));
        AppProcess& app = e.app;
        ASSERT_TRUE(app.waitFor("page tour done", 40000)) << app.seen().constData();
        const QString seen = QString::fromUtf8(app.seen());
        QStringList pages;
        // The second group is empty when a page was logged without the banner. The closing newline
        // matters: without it, a line that had arrived only as far as "on screen" would count as a
        // page lacking its banner.
        for (const auto& m : QRegularExpression(QStringLiteral("page (\\S+) on screen( under the test banner)?\n")).globalMatch(seen)) {
            EXPECT_FALSE(m.captured(2).isEmpty()) << m.captured(1).toStdString() << " without the banner";
            // A page may be logged several times: the banner is checked each time, the name kept
            // once.
            if (!pages.contains(m.captured(1)))
                pages << m.captured(1);
        }
        // Every page the tour reached, Today, Progress and Settings in any build.
        QStringList toured;
        // These lines carry a number after the name, as in "page today 3", so neither pattern
        // matches the other's lines.
        for (const auto& m : QRegularExpression(QStringLiteral("page (\\S+) \\d+\n")).globalMatch(seen))
            toured << m.captured(1);
        toured.removeDuplicates();
        EXPECT_GE(toured.size(), 3) << seen.toStdString();
        // A page the tour names but that was never logged as on screen fails here, which the
        // banner check above could not notice.
        for (const QString& page : toured)
            EXPECT_TRUE(pages.contains(page)) << page.toStdString();
        EXPECT_TRUE(e.shoot(look == QLatin1String("dark") ? QStringLiteral("test-edition-dark.png")
                                                          : QStringLiteral("test-edition.png")));
    }
}
#endif
