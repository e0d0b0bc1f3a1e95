// The running program on a stand-in that has no engine installed, as
// `scripts/run.sh --no-engine` starts it: the first run is what shows, and
// walked with the keyboard alone on a real X display it installs the
// stand-in's engine and ends in the working window.
#include "AppProcess.h"
#include "XServer.h"
#include "support/Patience.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#ifdef NV_DEV_OVERRIDES
using nv::test::AppProcess;
using nv::test::XServer;

TEST(FirstRunTest, WithoutAnEngineTheWindowOpensOnTheFirstRun)
{
    AppProcess app;
    ASSERT_TRUE(app.start(54, {QStringLiteral("--not-installed")}));
    EXPECT_TRUE(app.waitFor("installed false", 15000)) << app.seen().constData();
    EXPECT_TRUE(app.waitFor("first run on screen", 15000)) << app.seen().constData();
    EXPECT_TRUE(app.answersWithin(1000));
}

TEST(FirstRunTest, WalkedByKeyboardTheFirstRunInstallsAndEndsInTheWorkingWindow)
{
    if (!XServer::available())
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    XServer x;
    ASSERT_TRUE(x.started());
    AppProcess app;
    app.showOn(x, QStringLiteral("nv.guard.debug=true;nv.keys.debug=true;nv.window.info=true;nv.setup.info=true"));
    app.setAppEnv(QStringLiteral("NORVALE_INSTALLER"), app.engineDir() + QStringLiteral("/installer"));
    ASSERT_TRUE(app.start(54, {QStringLiteral("--not-installed")}));
    ASSERT_TRUE(app.waitFor("first run on screen", 20000)) << app.seen().constData();
    ASSERT_TRUE(x.focusWindow(QStringLiteral("Norvale")));

    // Welcome: a language.
    ASSERT_TRUE(app.tabTo(x, "nv.setup.lang.en")) << app.seen().constData();
    app.clearSeen();
    x.key({QStringLiteral("Return")});
    ASSERT_TRUE(app.waitFor("first run step 2")) << app.seen().constData();

    // The place: a country picked from the list by typing, then the age.
    ASSERT_TRUE(app.tabTo(x, "nv.setup.changeCountry")) << app.seen().constData();
    app.clearSeen();
    x.key({QStringLiteral("Return")});
    // The picker holds the keys on its card; Tab enters the search, Tab again the list.
    ASSERT_TRUE(app.waitFor("focus nv.setup.placePicker |")) << app.seen().constData();
    ASSERT_TRUE(app.tabTo(x, "nv.setup.placeSearch")) << app.seen().constData();
    x.type(QStringLiteral("Franc"));
    ASSERT_TRUE(app.tabTo(x, "nv.setup.placeList")) << app.seen().constData();
    app.clearSeen();
    x.key({QStringLiteral("Return")});
    ASSERT_TRUE(app.waitFor("focus nv.setup.changeCountry |")) << app.seen().constData();
    ASSERT_TRUE(app.tabTo(x, "nv.setup.agree")) << app.seen().constData();
    app.clearSeen();
    x.key({QStringLiteral("Return")});
    ASSERT_TRUE(app.waitFor("first run step 3")) << app.seen().constData();

    // The notice: Return installs, through the stand-in's own installer.
    app.clearSeen();
    x.key({QStringLiteral("Return")});
    ASSERT_TRUE(app.waitFor("first run step 4")) << app.seen().constData();
    ASSERT_TRUE(app.waitFor("first run step 5", 60000)) << app.seen().constData();
    // The engine's files may tell of the install only at the mirror's next read.
    EXPECT_TRUE(app.waitFor("installed true")) << app.seen().constData();
    // The limits the first run chose are the engine's.
    const QRegularExpression chosen(QStringLiteral("first run installs with YouTube (\\d+) min, Instagram (\\d+) min"));
    const QRegularExpressionMatch limits = chosen.match(QString::fromUtf8(app.seen()));
    ASSERT_TRUE(limits.hasMatch()) << app.seen().constData();
    ASSERT_TRUE(nv::test::waitUntil([&] {
        QFile file(app.engineDir() + QStringLiteral("/limits.json"));
        const QJsonObject json = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
        return json.value("yt").toObject().value("daily").toInteger() == limits.captured(1).toLongLong() * 60
            && json.value("ig").toObject().value("daily").toInteger() == limits.captured(2).toLongLong() * 60;
    }, 10000)) << limits.captured(0).toStdString();

    // The finish: Continue opens the working window.
    ASSERT_TRUE(app.tabTo(x, "nv.setup.continue")) << app.seen().constData();
    app.clearSeen();
    x.key({QStringLiteral("Return")});
    EXPECT_TRUE(app.waitFor("working window on screen", 20000)) << app.seen().constData();
    EXPECT_TRUE(app.answersWithin(1000));
}
#endif
