// Every sheet of the running program in the run script's world, under a
// window manager that shows no tray, opened as a person opens it, by
// keyboard from the control that opens it: it opens over the middle of its
// window and wholly on the screen, whatever size it ends at (a sheet that
// fits itself to its parts as it shows comes up at another size than the
// one it was made at), and Escape closes it again. Signed out, the sign-in
// sheet; with no e-mail on the account, the add-email sheet; with new terms to agree to, the legal update the window opens with;
// with the server's top-up suggestion due, that sheet.
#include "AppProcess.h"
#include "XServer.h"
#include "gui/today/TodayContent.h"
#include "support/Patience.h"

#include "support/Screens.h"
#include "support/TempDir.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#ifdef NV_DEV_OVERRIDES
using nv::test::AppProcess;
using nv::test::XServer;

namespace {

// One step towards a sheet: Tab until the focus log shows `focus` (none: where
// the focus is), then press `key`.
struct Step {
    QByteArray focus;
    QString key = QStringLiteral("Return");
};

// A sheet, the steps that open it from where the one before left the focus,
// and those taken in it once it is open (which may change its size).
struct Sheet {
    const char* name;
    QList<Step> steps;
    QList<Step> inside = {};
};

Step to(const char* name)
{
    return {QByteArray("focus ") + name + " |"};
}

class RunningSheetPlaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!XServer::available())
            GTEST_SKIP() << "needs Xvfb and xdotool";
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            GTEST_SKIP() << "needs openbox";
    }

    // Norvale in the run script's world (with `simOptions` besides) on a
    // screen of `size`, its window up, and active for the keys unless a
    // sheet of its own may come over it.
    void start(const QStringList& simOptions = {QStringLiteral("--used-up"), QStringLiteral("yt")},
               QSize size = QSize(1280, 860), bool forKeys = true)
    {
        screen = size;
        x.emplace(QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()));
        ASSERT_TRUE(x->started());
        ASSERT_TRUE(x->startWindowManager()) << x->windowManagerTrouble().toStdString();
        app.setServer(true);
        app.showOn(*x);
        ASSERT_TRUE(app.start(54, simOptions));
        ASSERT_TRUE(app.waitFor("working window on screen", 60000)) << app.seen().constData();
        ASSERT_TRUE(nv::test::waitUntil([&] { return !(window = mainWindow()).isEmpty(); }, 10000));
        if (forKeys) {
            ASSERT_TRUE(x->activateWindow(QStringLiteral("^Norvale")));
        }
    }

    // The main window's id: the shown window titled with the program's name.
    QByteArray mainWindow()
    {
        for (const QByteArray& id : x->shownWindows())
            if (x->titleOf(id).startsWith(QStringLiteral("Norvale")))
                return id;
        return {};
    }

    // A shown window other than the main one that was not shown before, with a title of its own.
    QByteArray newWindow(const QList<QByteArray>& before)
    {
        for (const QByteArray& id : x->shownWindows())
            if (id != window && !before.contains(id) && !x->titleOf(id).isEmpty())
                return id;
        return {};
    }

    // What is wrong with where the sheet `id` lies over the main window; nothing when it is over its middle and wholly on the screen.
    std::optional<QString> misplaced(const QByteArray& id)
    {
        QRect over, behind;
        const auto centred = [&] {
            over = x->frameGeometryOf(id, 2000);
            behind = x->frameGeometryOf(window, 2000);
            const QPoint off = over.center() - behind.center();
            return !over.isEmpty() && !behind.isEmpty() && QRect(QPoint(), screen).contains(over) && std::abs(off.x()) <= 2
                && std::abs(off.y()) <= 2;
        };
        if (nv::test::waitUntil(centred, 5000))
            return std::nullopt;
        const auto text = [](const QRect& r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        return QStringLiteral("opens at ") + text(over) + QStringLiteral(" over its window at ") + text(behind)
            + QStringLiteral(" on a screen of %1x%2").arg(screen.width()).arg(screen.height());
    }

    // Opens each sheet in turn, looks where it lies and closes it; the faults found, by sheet.
    QStringList walk(const QList<Sheet>& sheets)
    {
        QStringList faults;
        for (const Sheet& sheet : sheets) {
            const auto fault = [&](const QString& what) { faults << QLatin1String(sheet.name) + QStringLiteral(": ") + what; };
            QList<QByteArray> before;
            bool stepped = true;
            for (const Step& step : sheet.steps) {
                if (!step.focus.isEmpty() && !app.tabUntil(*x, step.focus)) {
                    fault(QStringLiteral("no Tab stop ") + QString::fromUtf8(step.focus));
                    stepped = false;
                    break;
                }
                before = x->shownWindows();
                x->key({step.key});
            }
            QByteArray id;
            const auto opened = [&] { return !(id = newWindow(before)).isEmpty(); };
            const bool open = stepped && nv::test::waitUntil(opened, 5000);
            if (stepped && !open) {
                fault(QStringLiteral("does not open"));
                stepped = false;
            }
            for (const Step& step : sheet.inside) {
                if (stepped && !app.tabUntil(*x, step.focus)) {
                    fault(QStringLiteral("no Tab stop in it ") + QString::fromUtf8(step.focus));
                    stepped = false;
                }
                // Looked at once the program has taken the key: it answers an ask only after it.
                if (stepped)
                    stepped = x->key({step.key}) && app.focusOn({});
            }
            if (!stepped)
                return faults;
            if (const auto wrong = misplaced(id))
                fault(*wrong);
            const QImage shot = x->grab(screen);
            EXPECT_TRUE(!shot.isNull() && shot.save(nv::test::screensDir() + QStringLiteral("/running-place-") + QLatin1String(sheet.name) + QStringLiteral(".png")));
            x->key({QStringLiteral("Escape")});
            if (!nv::test::waitUntil([&] { return !x->shownWindows().contains(id); }, 5000)) {
                fault(QStringLiteral("Escape does not close it"));
                return faults;
            }
        }
        return faults;
    }

    // Waits up to `ms` for the one sheet the window opens with; what is wrong
    // with where it lies, empty when nothing is.
    QString opensByItself(const char* name, int ms = 20000)
    {
        QByteArray id;
        if (!nv::test::waitUntil([&] { return !(id = newWindow({})).isEmpty(); }, ms)) {
            app.focusOn({}); // takes in all the program has told so far
            return QStringLiteral("does not open\n") + QString::fromUtf8(app.seen());
        }
        const QImage shot = x->grab(screen);
        EXPECT_TRUE(!shot.isNull() && shot.save(nv::test::screensDir() + QStringLiteral("/running-place-") + QLatin1String(name) + QStringLiteral(".png")));
        return misplaced(id).value_or(QString());
    }

    std::optional<XServer> x;
    QSize screen;
    AppProcess app;
    QByteArray window;
};

} // namespace

TEST_F(RunningSheetPlaceTest, TodaysProgressAndWalletSheetsOpenOverTheMiddleOfTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const QList<Sheet> sheets = {
        {"pass", {to("nv.sidebar.today"), to("nv.today.passDoor")}},
        {"door", {to("nv.today.extra.yt")}},
        {"focus", {to("nv.today.focusNow")}},
        {"week-card", {to("nv.sidebar.progress"), to("nv.progress.share")}},
        {"streak", {to("nv.progress.streak")}},
        {"top-up", {to("nv.sidebar.wallet"), to("nv.wallet.topup.topup.500")}},
        {"spend", {to("nv.wallet.use.yt")}},
        {"wallet-limits", {to("nv.wallet.limits")}},
    };
    const QStringList faults = walk(sheets);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString() << '\n' << app.seen().constData();
}

TEST_F(RunningSheetPlaceTest, SettingsSheetsOpenOverTheMiddleOfTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const QList<Sheet> sheets = {
        {"focus-lock", {to("nv.sidebar.settings"), to("nv.settings.row.focus"), to("nv.set.focusLock")}},
        {"help", {to("nv.settings.back"), to("nv.settings.row.help"), to("nv.settings.writeToSupport")}},
        {"feedback", {to("nv.settings.suggest")}},
        {"open-source", {to("nv.settings.openSource")}},
        {"complaint", {to("nv.settings.makeComplaint")}},
        {"delete-account", {to("nv.settings.back"), to("nv.settings.row.account"), to("nv.settings.delete")}},
        {"sign-out", {to("nv.settings.signOut")}},
        {"rename", {to("nv.settings.device.more.mac-1"), {{}, QStringLiteral("Down")}, {{}, QStringLiteral("Return")}}},
        {"setup-answers", {to("nv.settings.back"), to("nv.settings.row.advanced"), to("nv.set.setupAnswers.set")}},
        {"about-me", {to("nv.set.aboutMe")}},
        {"widgets", {to("nv.settings.widgetsPage")}},
        {"removal", {to("nv.set.askRemove")}},
        {"suggest-a-site", {to("nv.settings.back"), to("nv.settings.row.limits"), {"| Advanced"}, to("nv.settings.blockList"),
                            to("nv.blocklist.suggest")}},
    };
    const QStringList faults = walk(sheets);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString() << '\n' << app.seen().constData();
}

TEST_F(RunningSheetPlaceTest, HowYourDaysCountOpensOverTheMiddleOfTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // Return opens it; Escape gives the focus back to the link, where Space opens it again.
    const QStringList faults = walk({{"days-count", {to("nv.sidebar.settings"), to("nv.settings.row.limits"), {"| Advanced"},
                                                     to("nv.adjust.daysCount")}},
                                     {"days-count-space", {{"focus nv.adjust.daysCount |", QStringLiteral("space")}}}});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString() << '\n' << app.seen().constData();
}

// An account with a phone and no e-mail adds one from the Account page.
TEST_F(RunningSheetPlaceTest, TheAddEmailSheetOpensOverTheMiddleOfTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(start({QStringLiteral("--used-up"), QStringLiteral("yt"), QStringLiteral("--no-email")}));
    const QStringList faults =
        walk({{"add-email", {to("nv.sidebar.settings"), to("nv.settings.row.account"), to("nv.settings.addEmail")}}});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString() << '\n' << app.seen().constData();
}

TEST_F(RunningSheetPlaceTest, SignedOutTheSignInSheetOpensOverTheMiddleOfTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(start({QStringLiteral("--signed-out")}));
    const QStringList faults = walk({{"sign-in", {to("nv.sidebar.settings"), to("nv.settings.row.account"), to("nv.settings.signIn")}}});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString() << '\n' << app.seen().constData();
}

// The sheets the window opens with by itself, each in the world that asks for
// it: new terms to agree to, release notes to show once, an engine update.
TEST_F(RunningSheetPlaceTest, TheLegalUpdateOpensOverTheMiddleOfTheWindow)
{
    nv::test::TempDir dir;
    const QJsonObject legal{{"ok", true},
                            {"legal_required", QJsonObject{{"terms", "5"}, {"privacy", "3"}, {"summary", "Clearer words on refunds."}}}};
    const QString replies = dir.write(QStringLiteral("replies.json"), QJsonDocument(QJsonObject{{"account/legal", legal}}).toJson());
    ASSERT_NO_FATAL_FAILURE(start({QStringLiteral("--used-up"), QStringLiteral("yt"), QStringLiteral("--replies"), replies}, QSize(1280, 860), false));
    EXPECT_EQ(opensByItself("legal-update").toStdString(), "");
}

TEST_F(RunningSheetPlaceTest, TheReleaseNotesOpenOverTheMiddleOfTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(start({QStringLiteral("--update-gate"), QStringLiteral("notes")}, QSize(1280, 860), false));
    EXPECT_EQ(opensByItself("whats-new").toStdString(), "");
}

// The server asks for its top-up suggestion: the sheet the focus pass puts up.
// The Today page's first pass, as it comes on screen, asks for the prompt and
// the prices; the first pass after both came back puts the sheet up. That is
// the next one, a period later, unless the window went off screen and back in
// between (the loop then starts again with a pass at once): a wait of one
// period from the window's coming up ends just as that pass comes, so the
// wait covers two, for answers that come back after the second pass.
TEST_F(RunningSheetPlaceTest, TheTopUpSuggestionOpensOverTheMiddleOfTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(start({QStringLiteral("--prompt-sheet")}, QSize(1280, 860), false));
    EXPECT_EQ(opensByItself("top-up-suggestion", 2 * nv::TodayContent::kFocusMs + 10000).toStdString(), "");
}

// An engine older than the one this build carries: the update sheet it offers.
TEST_F(RunningSheetPlaceTest, TheEngineUpdateOpensOverTheMiddleOfTheWindow)
{
    app.setAppEnv(QStringLiteral("NORVALE_INSTALLER"), app.engineDir() + QStringLiteral("/installer"));
    ASSERT_NO_FATAL_FAILURE(start({QStringLiteral("--installer-version"), QStringLiteral("55")}, QSize(1280, 860), false));
    EXPECT_EQ(opensByItself("engine-update").toStdString(), "");
}

// On a screen 1000 pixels high, the sheets that ended below it; the
// feedback sheet keeps its middle as it changes to the other kind.
TEST_F(RunningSheetPlaceTest, OnAThousandPixelScreenTheSheetsEndOnIt)
{
    ASSERT_NO_FATAL_FAILURE(start({QStringLiteral("--used-up"), QStringLiteral("yt")}, QSize(1600, 1000)));
    const QList<Sheet> sheets = {
        {"door", {to("nv.sidebar.today"), to("nv.today.extra.yt")}},
        {"improve", {to("nv.sidebar.settings"), to("nv.settings.row.help"), to("nv.settings.suggest")},
         {{"| A site for everyone", QStringLiteral("Right")}}},
        {"categories", {to("nv.settings.back"), to("nv.settings.row.advanced"), to("nv.set.setupAnswers.set")}},
        {"suggest-a-site", {to("nv.settings.back"), to("nv.settings.row.limits"), {"| Advanced"}, to("nv.settings.blockList"),
                            to("nv.blocklist.suggest")}},
    };
    const QStringList faults = walk(sheets);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString() << '\n' << app.seen().constData();
}
#endif
