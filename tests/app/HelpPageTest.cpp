// Settings › Help in the running program, walked with the keyboard against
// the stand-in playing the maker's server. Feedback sent while the server is
// down (Suggest…, "Improve Norvale", a long suggestion pasted in) is kept,
// read back after the program ended, and goes out once each when the server
// answers again; the help, complaint and feedback sheets as a person sees
// them in the dark look.
#include "AppProcess.h"
#include "XServer.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "support/Screens.h"
#include "tools/engine-sim/MakerServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

#ifdef NV_DEV_OVERRIDES
using nv::test::AppProcess;
using nv::test::XServer;

namespace {

QJsonArray queueIn(const AppProcess& app)
{
    QFile file(QFileInfo(app.prefsFile()).absolutePath() + QStringLiteral("/feedback-queue.json"));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).array() : QJsonArray{};
}

QStringList receivedTexts(const AppProcess& app)
{
    QFile file(app.engineDir() + u'/' + nv::sim::MakerServer::kFeedbackFile);
    QStringList texts;
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty())
                texts << QJsonDocument::fromJson(line).object().value(QStringLiteral("text")).toString();
    return texts;
}

// From the help page's Suggest… button: the improvement kind, the text pasted, Send.
// The sheet opens with the keys on its first control, the kind.
bool suggest(AppProcess& app, XServer& x, const QString& text)
{
    app.clearSeen();
    if (!x.key({QStringLiteral("Return")}) || !app.waitFor("| A site for everyone", 5000))
        return false;
    // The arrow chooses the other kind, as it does in any segmented control.
    if (!x.key({QStringLiteral("Right")}) || !app.tabTo(x, "nv.support.text") || !x.holdClipboard(text)
        || !x.key({QStringLiteral("ctrl+v")}))
        return false;
    const bool sent = app.tabTo(x, "nv.feedback.send") && x.key({QStringLiteral("Return")});
    x.releaseClipboard();
    return sent;
}

// The program on the display with the stand-in's server, in `look`.
bool startWithServer(AppProcess& app, XServer& x, const QString& look)
{
    if (!x.started())
        return false;
    nv::Prefs(app.prefsFile()).setText(QStringLiteral("nv.appearance"), look);
    app.setServer(true);
    app.showOn(x);
    app.setAppEnv(QStringLiteral("NORVALE_SERVER_ROUND_SECONDS"), QStringLiteral("2"));
    // A sanitizer build starting beside eight other tests takes longer than 20 s to its window.
    return app.start() && app.waitFor("working window on screen", 60000) && x.focusWindow(QStringLiteral("Norvale"));
}

// From the working window to the help page, the focus on `button`.
bool toHelp(AppProcess& app, XServer& x, const QByteArray& button)
{
    return app.tabTo(x, "nv.sidebar.settings") && x.key({QStringLiteral("Return")})
        && app.tabTo(x, "nv.settings.row.help") && x.key({QStringLiteral("Return")}) && app.tabTo(x, button);
}

// Escape closes the sheet; with no window manager to hand the window the
// keyboard back, the test does, and the focus is on `button` again.
bool closeSheet(AppProcess& app, XServer& x, const QByteArray& button)
{
    app.clearSeen();
    if (!x.key({QStringLiteral("Escape")}))
        return false;
    QTest::qWait(500);
    return x.focusWindow(QStringLiteral("Norvale")) && app.waitFor("focus " + button + " |", 5000);
}

} // namespace

TEST(HelpPageTest, SuggestionsSentWhileTheServerIsDownAreKeptAndGoOutOnceEach)
{
    if (!XServer::available())
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    XServer x;
    AppProcess app;
    QFile down(app.engineDir() + u'/' + nv::sim::MakerServer::kFeedbackDownFile);
    ASSERT_TRUE(down.open(QIODevice::WriteOnly));
    down.close();
    ASSERT_TRUE(startWithServer(app, x, QStringLiteral("light"))) << app.seen().constData();

    // More UTF-16 units than the limit, but not more characters than a person may write.
    QStringList suggestions{QString(), QString(), QString(2000, u'a')};
    for (int i = 0; i < 1050; ++i)
        suggestions[0] += QStringLiteral("कि");
    for (int i = 0; i < 1500; ++i)
        suggestions[1] += QStringLiteral("😀");
    ASSERT_TRUE(toHelp(app, x, "nv.settings.suggest")) << app.seen().constData();
    for (qsizetype i = 0; i < suggestions.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(suggest(app, x, suggestions[i])) << app.seen().constData();
        ASSERT_TRUE(nv::test::waitUntil([&] { return queueIn(app).size() == i + 1; }, 10000));
        // Done closes the sheet; the window has the focus on Suggest… again.
        ASSERT_TRUE(closeSheet(app, x, "nv.settings.suggest")) << app.seen().constData();
    }

    // Ended before the server came back: the next start reads all three.
    app.killApp();
    ASSERT_TRUE(app.startAppAgain());
    EXPECT_TRUE(app.waitFor("3 waiting", 20000)) << app.seen().constData();
    QTest::qWait(3000);
    const QStringList beside = QDir(QFileInfo(app.prefsFile()).absolutePath()).entryList({QStringLiteral("*.unreadable-*")});
    EXPECT_TRUE(beside.isEmpty()) << beside.join(u' ').toStdString();
    EXPECT_EQ(queueIn(app).size(), 3);
    EXPECT_TRUE(receivedTexts(app).isEmpty());

    // The server answers again: the next round sends each, whole, once.
    ASSERT_TRUE(down.remove());
    ASSERT_TRUE(nv::test::waitUntil([&] { return receivedTexts(app).size() >= 3; }, 20000)) << app.seen().constData();
    QTest::qWait(5000);
    // A round may be under way as the server comes back, so the first ones can come after the last.
    QStringList received = receivedTexts(app);
    received.sort();
    suggestions.sort();
    EXPECT_TRUE(received == suggestions) << received.size() << " received";
    EXPECT_TRUE(queueIn(app).isEmpty());
}

TEST(HelpPageTest, TheSupportSheetsDrawTheKitsDarkScrollBars)
{
    if (!XServer::available())
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    XServer x;
    AppProcess app;
    ASSERT_TRUE(startWithServer(app, x, QStringLiteral("dark"))) << app.seen().constData();
    const struct {
        QByteArray button;
        QString shot;
    } sheets[] = {{"nv.settings.writeToSupport", QStringLiteral("running-help-sheet-dark.png")},
                  {"nv.settings.makeComplaint", QStringLiteral("running-complaint-sheet-dark.png")},
                  {"nv.settings.suggest", QStringLiteral("running-feedback-dark.png")}};
    ASSERT_TRUE(toHelp(app, x, sheets[0].button)) << app.seen().constData();
    for (const auto& [button, shot] : sheets) {
        SCOPED_TRACE(shot.toStdString());
        // Down the page, each sheet's button after the one before.
        if (button != sheets[0].button) {
            ASSERT_TRUE(app.tabTo(x, button)) << app.seen().constData();
        }
        app.clearSeen();
        ASSERT_TRUE(x.key({QStringLiteral("Return")}));
        QTest::qWait(1500);
        const QRect at = x.windowGeometry(QStringLiteral("Norvale"));
        const QImage screen = x.grab(QSize(at.right() + 1, at.bottom() + 1));
        ASSERT_FALSE(screen.isNull());
        EXPECT_TRUE(screen.copy(at).save(nv::test::screensDir() + u'/' + shot));
        ASSERT_TRUE(closeSheet(app, x, button)) << app.seen().constData();
    }
}
#endif
