/*
 * Checks the diagnostics desk from reading the engine's state to sending a report. load() fetches
 * the state, set() stores the person's answer and then tells the engine, and sendReport() goes
 * through a running engine of version 32 or later and otherwise fills the clipboard. The engine's
 * reply settles what is shown, announced and allowed to send. DeskSim plays the engine, and each
 * Harness gives its desk preferences, a sender, announcements and toasts that no other desk
 * shares.
 */
#include "DeskTesting.h"
#include "core/accountdesks/DiagnosticsDesk.h"
#include "core/base/Prefs.h"
#include "core/install/BuildConfig.h"
#include "core/install/DemoTestBuild.h"
#include "core/install/EngineInstall.h"
#include "support/FakeClipboard.h"
#include "support/TempDir.h"
#include "support/Patience.h"

#include <QJsonDocument>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <limits>

using namespace nv;
using test::DeskSim;

namespace {

const QString kDiagnostics = QStringLiteral("diagnostics");
// A fixed clock, so that stored times and the report's first line can be compared exactly.
const QDateTime kNow = QDateTime(QDate(2026, 12, 15), QTime(9, 49, 46), Qt::UTC);

// A desk with preferences, sender, announcements and toasts of the test's own.
struct Harness {
    explicit Harness(DiagnosticsDesk::Backend backend = {})
        : prefs(dir.filePath("prefs.json"))
        , desk(withOwnParts(std::move(backend)))
    {
    }
    // Replaces just the parts named here, so a control function supplied by a test stays in place.
    // The functions hold a pointer to this Harness, which must therefore stay where it was built.
    DiagnosticsDesk::Backend withOwnParts(DiagnosticsDesk::Backend b)
    {
        b.allowSender = [this](bool allowed) { sender = allowed; };
        b.announce = [this](const QString& text) { said << text; };
        b.now = [] { return kNow; };
        b.prefs = &prefs;
        b.toasts = &toasts.center;
        return b;
    }
    bool settled() const
    {
        // Lets pending events run before sending() is first read, then waits for the report to
        // end.
        QTest::qWait(50);
        return nv::test::waitUntil([this] { return !desk.sending(); }, 5000);
    }

    // The order of these members matters. They are built from top to bottom: prefs needs the
    // directory, and desk gets pointers to prefs and toasts. As the last one, desk is also
    // destroyed first, before the things its backend points to.
    test::TempDir dir;
    Prefs prefs;
    std::optional<bool> sender;
    QStringList said;
    test::Toasts toasts;
    DiagnosticsDesk desk;
};

// Version and running state decide whether the desk turns to the engine: 45 and running does, 31
// or stopped does not.
GuardSnapshot engineAt(qint64 version, bool running = true)
{
    GuardSnapshot s = test::linkedState();
    s.engineVersion = version;
    s.engineRunning = running;
    return s;
}

QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

TEST(DiagnosticsDeskTest, ReadsTheEnginesState)
{
    const DiagnosticsStatus empty = DiagnosticsStatus::fromJson({});
    EXPECT_EQ(empty, DiagnosticsStatus{});
    EXPECT_EQ(empty.channel, "real");
    EXPECT_EQ(empty.level, "off");
    EXPECT_FALSE(empty.checksAt);

    // Types are read loosely: the text "2048.9" becomes 2048 bytes. A check time of -10 is a real
    // moment, ten seconds before 1970 began, and must not be taken for a missing one.
    const auto full = DiagnosticsStatus::fromJson(object(
        R"({"channel": "test", "enabled": "yes", "level": "verbose", "why": "w", "optin": 0, "optin_source": "account",
            "buffer_bytes": "2048.9", "checks_at": -10})"));
    EXPECT_EQ(full.bufferBytes, 2048);
    EXPECT_EQ(full.checksAt, QDateTime::fromSecsSinceEpoch(-10, Qt::UTC));
    EXPECT_EQ(full.optInSource, "account");
    // 1e300 fits no integer, so the size falls back to 0.
    EXPECT_EQ(DiagnosticsStatus::fromJson(object(R"({"buffer_bytes": 1e300})")).bufferBytes, 0);

    // The sender opens when the engine sends at all and the person agreed, or
    // always on the test edition's engine.
    const struct {
        const char* json;
        bool allows;
    } cases[] = {
        {R"({"enabled": true, "optin": false, "channel": "test"})", true},
        {R"({"enabled": true, "optin": false})", false},
        {R"({"enabled": true, "optin": true})", true},
        {R"({"enabled": false, "optin": true, "channel": "test"})", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DiagnosticsStatus::fromJson(object(c.json)).allowsSender(), c.allows) << c.json;
}

TEST(DiagnosticsDeskTest, LoadsFromVersion32AndTheEnginesAnswerWins)
{
    DeskSim sim;
    sim.desks.setDiagnostics(object(R"({"enabled": true, "optin": true, "level": "standard"})"));
    Harness h;
    // A stored no against the engine's yes, so a true shareMore() after loading can only have come
    // from the engine.
    h.prefs.setBool(DiagnosticsDesk::kShareMoreKey, false);

    // The first engine is one version too old and the second isn't running, so neither may be
    // asked.
    h.desk.load(engineAt(31));
    h.desk.load(engineAt(45, false));
    QTest::qWait(50);
    EXPECT_EQ(sim.engine->requests().size(), 0);

    h.desk.load(engineAt(32));
    ASSERT_TRUE(nv::test::waitUntil([&] { return h.desk.status().has_value(); }, 5000));
    EXPECT_EQ(sim.asked(kDiagnostics, "status"), 1);
    EXPECT_EQ(h.desk.status()->level, "standard");
    EXPECT_TRUE(h.desk.shareMore());
    EXPECT_EQ(h.sender, true);
}

TEST(DiagnosticsDeskTest, AnsweringStoresTheAnswerAndTellsTheEngine)
{
    DeskSim sim;
    Harness h;

    // The engine does not answer: the answer stays on this device.
    h.desk.set(true, engineAt(45, false));
    EXPECT_TRUE(h.desk.shareMore());
    EXPECT_EQ(h.desk.answeredAt(), kNow);
    EXPECT_EQ(h.prefs.boolValue(DiagnosticsDesk::kShareMoreKey), true);
    EXPECT_EQ(h.prefs.date(DiagnosticsDesk::kAnsweredAtKey), kNow);
    // The notice's version is stored along with the answer and its time, and all three are written
    // without the engine's help.
    EXPECT_EQ(h.prefs.text(DiagnosticsDesk::kNoticeVersionKey), "diagnostics-2026-10-02");
    QTest::qWait(50);
    EXPECT_EQ(sim.engine->requests().size(), 0);

    // A demonstration changes nothing.
    DemoTestBuild::setState(DemoTestBuild::Case::tour);
    h.desk.set(false, engineAt(45));
    DemoTestBuild::setState(std::nullopt);
    EXPECT_TRUE(h.desk.shareMore());
    EXPECT_EQ(h.prefs.boolValue(DiagnosticsDesk::kShareMoreKey), true);

    h.desk.set(false, engineAt(45));
    // The announcement follows the engine's acceptance, so waiting for it also covers the status
    // and sender checks below.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !h.said.isEmpty(); }, 5000));
    EXPECT_EQ(h.said, QStringList{"Sharing technical diagnostics is off."});
    EXPECT_EQ(sim.engine->requests().last().items.value("optin"), "0");
    EXPECT_FALSE(h.desk.status()->optIn);
    EXPECT_EQ(h.sender, false);
    EXPECT_FALSE(h.desk.shareMore());
}

TEST(DiagnosticsDeskTest, ARefusedAnswerIsPutBackOnScreenWhileThePreferencesKeepTheNewAnswer)
{
    DeskSim sim;
    sim.desks.refuse(kDiagnostics, "set", "not_linked");
    Harness h;
    h.prefs.setBool(DiagnosticsDesk::kShareMoreKey, false);
    Harness fresh; // never answered before

    // One desk has a stored no and the other has no answer at all; after the refusal both must
    // show that nothing is shared.
    for (Harness* x : {&h, &fresh}) {
        x->desk.set(true, engineAt(45));
        // The new answer shows at once, before the engine has replied, and is taken back when the
        // refusal arrives.
        EXPECT_TRUE(x->desk.shareMore());
        ASSERT_TRUE(nv::test::waitUntil([&] { return !x->toasts.last().isEmpty(); }, 5000));
        EXPECT_FALSE(x->desk.shareMore());
        EXPECT_EQ(x->toasts.last(), "warning|Nothing changed.|Sign in to Norvale first.");
        EXPECT_TRUE(x->said.isEmpty());
        // The person's answer stays stored; the engine's state wins at the next load.
        EXPECT_EQ(x->prefs.boolValue(DiagnosticsDesk::kShareMoreKey), true);
        EXPECT_EQ(x->prefs.date(DiagnosticsDesk::kAnsweredAtKey), kNow);
    }
}

TEST(DiagnosticsDeskTest, TheEngineSendsTheReportAndItsChecksAreSummed)
{
    DeskSim sim;
    // Of the three results only "fail" counts as a problem. The check without a result still adds
    // to the total, which gives 3 checks and 1 problem; an empty result, tried further down, is
    // treated the same way.
    sim.desks.setReportChecks(QJsonDocument::fromJson(
        R"([{"name": "a", "result": "pass"}, {"name": "b", "result": "fail"}, {"name": "c"}])").array());
    Harness h;
    h.desk.sendReport(engineAt(45));
    // sending() is already true when the call returns, which is what turns the second call away
    // and keeps the number of requests at 1.
    EXPECT_TRUE(h.desk.sending());
    h.desk.sendReport(engineAt(45)); // one at a time
    ASSERT_TRUE(h.settled());
    EXPECT_EQ(sim.asked(kDiagnostics, "report"), 1);
    EXPECT_EQ(h.desk.lastReport(), "3 self-checks, 1 with a problem.");
    EXPECT_EQ(h.desk.lastChecks()->size(), 3);
    EXPECT_EQ(h.desk.lastReportAt(), kNow);
    EXPECT_EQ(h.toasts.last(), "check|Report sent to support.|3 self-checks, 1 with a problem. Technical facts only.");
    ASSERT_TRUE(sim.answered(kDiagnostics, "status")); // the state is read again afterwards

    EXPECT_EQ(DiagnosticsDesk::summary({object(R"({"result": "pass"})"), object(R"({"result": ""})")}),
              "2 self-checks, none with a problem.");

    // No checks: the summary is empty and the last checks stay.
    sim.desks.setReportChecks({});
    h.desk.sendReport(engineAt(45));
    ASSERT_TRUE(h.settled());
    // The text is from the second report while the three checks are still from the first, so the
    // two can't be read as one report.
    EXPECT_EQ(h.desk.lastReport(), "");
    EXPECT_EQ(h.desk.lastChecks()->size(), 3);
    EXPECT_EQ(h.toasts.last(), "check|Report sent to support.|Technical facts only.");
}

TEST(DiagnosticsDeskTest, ARefusedReportSaysWhetherItGoesLater)
{
    DeskSim sim;
    // "Not sent." is final, while "Not sent yet." promises a later try. For server_down the
    // engine's own message is shown when there is one, and the stock sentence fills in when it is
    // empty.
    const struct {
        QString code;
        QString message;
        QString toast;
    } cases[] = {
        // An engine that does not know the op will never send it, whatever it calls the refusal.
        {"unknown_op", "", "warning|Not sent.|The engine on this computer can't do that yet — update the engine in Settings."},
        {"unknown_operation", "", "warning|Not sent.|The engine on this computer can't do that yet — update the engine in Settings."},
        {"bad_op", "", "warning|Not sent.|The engine on this computer can't do that yet — update the engine in Settings."},
        {"server_down", "Support is resting.", "warning|Not sent yet.|Support is resting."},
        {"server_down", "", "warning|Not sent yet.|It stays on this computer and goes later."},
    };
    for (const auto& c : cases) {
        sim.desks.refuse(kDiagnostics, "report", c.code, c.message);
        // Toasts stay until the next one, so a new Harness for each row keeps an earlier toast
        // from passing for this row's.
        Harness h;
        h.desk.sendReport(engineAt(45));
        ASSERT_TRUE(h.settled());
        EXPECT_EQ(h.toasts.last(), c.toast) << c.code.toStdString();
    }

    // No code at all, only a sentence: the engine keeps it for later.
    DiagnosticsDesk::Backend queued;
    // Answers in the engine's place. The status is 200, but ok is false and there is no code; the
    // toast takes the reply's message and not the "x" beside it.
    queued.control = [](const Engine::Items&, int) {
        return EngineResult{false, "x", ControlReply{200, object(R"({"ok": false, "message": "Queued."})")}};
    };
    Harness bare(queued);
    bare.desk.sendReport(engineAt(45));
    ASSERT_TRUE(bare.settled());
    EXPECT_EQ(bare.toasts.last(), "warning|Not sent yet.|Queued.");

    // The state handed over below still calls the engine running, so the desk tries it and reports
    // the silence. The clipboard is chosen by the state, not after a failed call.
    sim.engine->stop();
    Harness gone;
    gone.desk.sendReport(engineAt(45));
    ASSERT_TRUE(gone.settled());
    EXPECT_EQ(gone.toasts.last(), "warning|Not sent.|The engine did not answer. Is Norvale running?");
}

TEST(DiagnosticsDeskTest, WithoutAnAnsweringEngineTheReportGoesToTheClipboard)
{
    test::FakeClipboard clipboard;
    Harness h;
    // The engine answers, but 31 is below 32, so the report is written here. That is why its text
    // can say that the engine is answering.
    GuardSnapshot state = engineAt(31);
    state.sharedBudget = true;
    // Limits are in seconds and cut to whole minutes: 899 gives 14 and not 15, 1800 gives 30, and
    // 120 gives 2.
    state.limits.yt.daily = 899;
    state.limits.ig.daily = 1800;
    state.limits.verticals = 120;
    // This way is finished when the call returns, so the clipboard and the toast are read without
    // waiting.
    h.desk.sendReport(state);

    ASSERT_EQ(clipboard.texts.size(), 1);
    const QStringList lines = clipboard.texts.first().split('\n');
    ASSERT_EQ(lines.size(), 8); // seven lines, each ended by a line feed
    EXPECT_EQ(lines.at(0), "Norvale diagnostic report · 2026-12-15T09:49:46Z");
    EXPECT_EQ(lines.at(1), "app " + BuildConfig::appVersion() + " (" + BuildConfig::buildNumber() + ") · engine v31 · bundled v"
                               + QString::number(Engine::bundledEngineVersion()));
    EXPECT_EQ(lines.at(2), QSysInfo::prettyProductName());
    EXPECT_EQ(lines.at(3), "engine answering: true · signed in: true · shared budget: true");
    EXPECT_EQ(lines.at(4), "self-check: no health.json");
    EXPECT_EQ(lines.at(5), "daily limits YouTube 14 min · Instagram 30 min · verticals 2 min");
    EXPECT_EQ(lines.at(6), "diagnostics opt-in: false · demo: false");
    EXPECT_EQ(lines.at(7), "");
    EXPECT_EQ(h.desk.lastReport(), clipboard.texts.first());
    EXPECT_FALSE(h.desk.sending());
    EXPECT_EQ(h.toasts.last(), "check|The report is on your clipboard.|This computer's engine sends reports itself from v32. "
                               "Paste it into an email to support@norvale.app.");

    Health health;
    // 95.7 seconds before the report, which must read 95 s: the age is cut, not rounded.
    health.checked = kNow.addSecs(-95).addMSecs(-700);
    health.mitm = "10.1.5";
    // The flags left unset must read false. In "firewall true/false" just one half is set, so a
    // swapped pair would show.
    health.proxyUp = health.proxyLoaded = health.pfEnabled = health.certTrusted = health.dnsOK = true;
    health.customCount = 4;
    state.health = health;
    // A limit that is not a number has no minutes to show and reads as 0.
    state.limits.yt.daily = std::numeric_limits<double>::quiet_NaN();
    // Called without a desk: the opt-in and the time are arguments, so the true passed here is
    // what the seventh line shows.
    const QStringList withHealth = DiagnosticsDesk::report(state, true, kNow).split('\n');
    EXPECT_EQ(withHealth.at(4), "self-check 95 s ago: proxy true · loaded true · system proxy false · firewall true/false · "
                                "certificate true · TikTok hosts false · adult filter false (DNS true) · strict false · "
                                "VPN route false · block list 4 sites · mitmproxy 10.1.5");
    EXPECT_EQ(withHealth.at(5), "daily limits YouTube 0 min · Instagram 30 min · verticals 2 min");
    EXPECT_EQ(withHealth.at(6), "diagnostics opt-in: true · demo: false");
}
