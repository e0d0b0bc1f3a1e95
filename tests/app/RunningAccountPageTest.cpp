// Settings › Account in the running program against the stand-in, signed
// in, under a window manager that shows no tray, at 100 % and 200 % text:
// on the first visit and on the next, and after the window is made
// narrower or wider by its edge, what the screen shows over the Account card
// is the card as it draws itself, with nothing of another section (a stale
// drawing, or a section out of its place) over its rows and buttons.
#include "AppProcess.h"
#include "XServer.h"

#include "core/base/Prefs.h"
#include "support/Patience.h"
#include "support/Screens.h"
#include "support/TempDir.h"

#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#ifdef NV_DEV_OVERRIDES
using nv::test::AppProcess;
using nv::test::XServer;

namespace {

const QByteArray kCard = "nv.settings.account";

class RunningAccountPageTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        if (!XServer::available())
            GTEST_SKIP() << "needs Xvfb and xdotool";
        if (!XServer::windowManagerAvailable())
            GTEST_SKIP() << "needs openbox";
    }

    // The card's own drawing, its place in the window, and how many of its
    // pixels the screen shows otherwise; nothing when it was not told.
    struct Held {
        QImage own;
        QImage shown;
        int differing = 0;
    };
    std::optional<Held> hold(XServer& x, AppProcess& app, const QByteArray& window)
    {
        app.clearSeen();
        // The line comes in one write, whole.
        if (!x.key({QStringLiteral("ctrl+alt+shift+g")}) || !app.waitFor("grabbed " + kCard, 10000))
            return std::nullopt;
        const QRegularExpressionMatch told =
            QRegularExpression(QStringLiteral("grabbed %1 at (-?\\d+),(-?\\d+) (\\d+)x(\\d+) seen (-?\\d+),(-?\\d+) (\\d+)x(\\d+)")
                                   .arg(QString::fromLatin1(kCard)))
                .match(QString::fromUtf8(app.seen()));
        if (!told.hasMatch())
            return std::nullopt;
        const auto number = [&](int i) { return told.captured(i).toInt(); };
        const QRect at(number(1), number(2), number(3), number(4)), seen(number(5), number(6), number(7), number(8));
        const QRect client = x.windowGeometryOf(window);
        const QImage screen = x.grab(QSize(1600, 1000));
        Held held{QImage(m_file).convertToFormat(QImage::Format_ARGB32), {}};
        if (held.own.isNull() || screen.isNull() || seen.isEmpty() || client.isEmpty())
            return std::nullopt;
        held.shown = screen.copy(client);
        for (int y = seen.top(); y <= seen.bottom(); ++y)
            for (int x0 = seen.left(); x0 <= seen.right(); ++x0) {
                const QRgb own = held.own.pixel(x0 - at.x(), y - at.y());
                // The card's own pixels; around its rounded corners the page shows through.
                if (qAlpha(own) != 255)
                    continue;
                const QRgb on = held.shown.pixel(x0, y);
                if (std::abs(qRed(own) - qRed(on)) > 2 || std::abs(qGreen(own) - qGreen(on)) > 2
                    || std::abs(qBlue(own) - qBlue(on)) > 2)
                    ++held.differing;
            }
        return held;
    }

    // The screen over the card matches its own drawing, once any paint in flight is out.
    void expectTheCardAsItDraws(XServer& x, AppProcess& app, const QByteArray& window, const QString& name)
    {
        std::optional<Held> held;
        nv::test::waitUntil([&] { return (held = hold(x, app, window)) && held->differing == 0; }, 8000);
        ASSERT_TRUE(held) << app.seen().constData();
        EXPECT_EQ(held->differing, 0) << name.toStdString();
        EXPECT_TRUE(held->shown.save(nv::test::screensDir() + QStringLiteral("/running-account-%1-%2.png").arg(GetParam()).arg(name)));
    }

    nv::test::TempDir m_dir;
    QString m_file = m_dir.filePath(QStringLiteral("card.png"));
};

} // namespace

TEST_P(RunningAccountPageTest, TheScreenShowsTheAccountCardAsItDrawsItself)
{
    XServer x(QStringLiteral("1600x1000x24"));
    ASSERT_TRUE(x.started());
    ASSERT_TRUE(x.startWindowManager()) << x.windowManagerTrouble().toStdString();
    AppProcess app;
    app.setServer(true);
    app.showOn(x);
    app.setAppEnv(QStringLiteral("NORVALE_GRAB"), QString::fromLatin1(kCard) + u'=' + m_file);
    nv::Prefs(app.prefsFile()).setInt(QStringLiteral("nv.textSize"), GetParam());
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(app.waitFor("working window on screen", 60000)) << app.seen().constData();
    const QByteArray window = x.windowId(QStringLiteral("Norvale"));
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(x.activateWindow(QStringLiteral("Norvale")));
    const QSize first = x.windowGeometryOf(window).size();
    const auto toAccount = [&] {
        return app.tabUntil(x, "focus nv.sidebar.settings |") && x.key({QStringLiteral("Return")})
            && app.tabUntil(x, "focus nv.settings.row.account |") && x.key({QStringLiteral("Return")})
            && app.focusOn("focus nv.settings.back |", 5000);
    };
    ASSERT_TRUE(toAccount()) << app.seen().constData();
    ASSERT_NO_FATAL_FAILURE(expectTheCardAsItDraws(x, app, window, QStringLiteral("first")));
    ASSERT_TRUE(x.resizeWindow(window, first - QSize(120, 0)));
    ASSERT_NO_FATAL_FAILURE(expectTheCardAsItDraws(x, app, window, QStringLiteral("first-narrower")));
    // Back to the first page of Settings and in again.
    ASSERT_TRUE(x.key({QStringLiteral("Return")}));
    ASSERT_TRUE(app.focusOn("focus nv.settings.row.account |", 5000)) << app.seen().constData();
    ASSERT_TRUE(x.key({QStringLiteral("Return")}));
    ASSERT_TRUE(app.focusOn("focus nv.settings.back |", 5000)) << app.seen().constData();
    ASSERT_NO_FATAL_FAILURE(expectTheCardAsItDraws(x, app, window, QStringLiteral("again")));
    ASSERT_TRUE(x.resizeWindow(window, first));
    ASSERT_NO_FATAL_FAILURE(expectTheCardAsItDraws(x, app, window, QStringLiteral("again-wider")));
}

// 2 is the default text size, 7 is 200 %.
INSTANTIATE_TEST_SUITE_P(TextSizes, RunningAccountPageTest, testing::Values(2, 7),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 2 ? "DefaultText" : "LargeText");
                         });
#endif
