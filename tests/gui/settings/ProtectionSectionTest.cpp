#include "gui/settings/ProtectionSection.h"
#include "support/Patience.h"

#include "core/accountdesks/DiagnosticsDesk.h"
#include "core/base/Clock.h"
#include "core/install/EngineCertificate.h"
#include "core/install/InstallFlow.h"
#include "core/kit/NVToastCenter.h"
#include "core/l10n/NVFormat.h"
#include "core/settingsdesks/FilterDesk.h"
#include "core/base/Prefs.h"
#include "core/onboarding/PermissionDesk.h"
#include "core/settingsdesks/ProtectionRows.h"
#include "platform/LoginItem.h"
#include "core/settingsdesks/SettingsActions.h"
#include "core/wallet/BuyingGuardDesk.h"
#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVRowSwitch.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVScreen.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVStateTag.h"
#include "gui/settings/FilterQuestionPanel.h"
#include "gui/settings/SettingsSheet.h"
#include "support/EngineStateFixture.h"
#include "support/FakeClock.h"
#include "support/QuietGuard.h"
#include "support/Screens.h"
#include "support/TempDir.h"
#include "support/TextSizeLooks.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/FeatureEngine.h"

#include <QApplication>
#include <QPointer>
#include <QGridLayout>
#include <QLabel>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// A report in which only pf_rules follows ok, so a failing report has exactly one failed check.
// The time is in whole seconds since the epoch, which a double holds exactly.
QJsonObject healthJson(qint64 checked, bool ok)
{
    return {{"checked", double(checked)}, {"proxy_up", true},   {"proxy_loaded", true}, {"proxy_settings", true},
            {"pf_enabled", true},         {"pf_rules", ok},     {"cert_trusted", true}, {"hosts_tiktok", true},
            {"family_dns", true},         {"dns_ok", true},     {"strict", true}};
}

// One protection section over the stand-in, with actions that never run as root.
struct ProtectionStage {
    // The order of these members matters: the features are built on the engine, and the backends
    // below point at toasts and at this stage. The lambdas keep the stage's address, so a stage
    // must not be copied or moved while they are in use.
    test::SimEngine engine{40};
    sim::FeatureEngine features{engine.sim()};
    std::unique_ptr<GuardState> state;
    NVToastCenter toasts;
    // Toasts go to the stage's own centre, where a test can read them. The state refresh does
    // nothing, so a filter change doesn't reload the guard state here.
    FilterDesk filters{[this] {
        FilterDesk::Backend b;
        b.toasts = &toasts;
        b.refreshState = [] {};
        return b;
    }()};
    BuyingGuardDesk buying;
    InstallFlow flow{InstallFlow::Backend{}};
    // Read at each call, not copied, so a test can set it after the stage is built. While true,
    // the certificate counts as untrusted and the login item as not registered, unless the real
    // login item is asked.
    bool trouble = false;
    // The desktop's own autostart entry decides, as in the running program.
    bool realLoginItem = false;
    SettingsActions actions{[this] {
        SettingsActions::Backend b;
        b.certificateTrusted = [this] { return !trouble; };
        // The stand-in's folder holds no certificate file, so a trust ends at once.
        b.certificateFileThere = [] { return Engine::certificateFileThere(); };
        b.trustCertificate = [] { return Engine::trustCertificate(); };
        b.loginStatus = [this] {
            if (realLoginItem)
                return platform::LoginItem::status();
            return trouble ? platform::LoginItem::Status::notRegistered : platform::LoginItem::Status::enabled;
        };
        return b;
    }()};
    QStringList opened;
    ProtectionSection* section = nullptr;

    // An unhealthy stage has trouble on both sides: the flag for the settings' own checks and a
    // failed pf_rules in the engine's report.
    explicit ProtectionStage(bool healthy = true)
        : trouble(!healthy)
    {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // The engine's time stands still at the moment the stage is built, and the first report
        // carries that same second.
        features.setNow([=] { return now; });
        // Three days and an hour, 262800 seconds, so a turn-off started in a test is still waiting
        // when the test ends.
        features.setTurnOffDelay(3 * 86400 + 3600);
        // The files have to be in the folder before the state is refreshed below, as that refresh
        // is what the wait for a report rests on.
        engine.folder().file("norvale_filter.py", "# add-on").json("health.json", healthJson(now, healthy));
        test::EngineStateFixture().writeTo(engine.folder());
        state = test::quietGuard();
        state->refresh();
        // EXPECT and not ASSERT, as a fatal check returns from its function and can't be used in a
        // constructor.
        EXPECT_TRUE(nv::test::waitUntil([this] { return state->health().has_value(); }, 5000));
    }
    // Builds a section over this stage's desks, told that the engine is version 40. Sheets aren't
    // opened, only their ids noted. Each call makes a new section and points the section member at
    // it, while an earlier one stays with its parent. This lets the picture helpers call it once
    // for each window over the same state.
    ProtectionSection* make(QWidget* parent, PermissionDesk* permissions = nullptr)
    {
        ProtectionSection::Parts parts{*state, actions, filters, buying, flow,
                                       [this](const SettingsSheet& s) { opened << s.id(); }, [] { return 40; }};
        parts.permissions = permissions;
        section = new ProtectionSection(parts, parent);
        return section;
    }
    void settle()
    {
        // A failed wait ends only this helper; the calling test goes on and fails at its own
        // checks.
        ASSERT_TRUE(nv::test::waitUntil([&] { return !filters.busy() && !filters.asking(); }, 10000));
        QTest::qWait(20); // the section's redraw after the desk's news
    }
    // Counts the requests of the filters action with this op that reached the engine, so a press
    // that sent nothing or sent twice shows in the number.
    int sent(const QString& op)
    {
        int n = 0;
        for (const auto& r : engine->requests())
            n += r.action == u"filters" && r.op == op;
        return n;
    }
};

} // namespace

namespace {

// What the page's status row says: its title, its tag and its engine line.
struct Status {
    QString title;
    QString tag;
    QString line;
};

// Reads the row through its accessible name and description, so it tests what a screen reader is
// told. The row is found anew on each call, which lets a wait use it while the section redraws.
// Without a row all three texts are empty and match no expected title.
Status statusOf(ProtectionSection& section)
{
    auto* row = section.findChild<NVSettingsRow*>(QStringLiteral("nv.set.protection.status"));
    if (!row)
        return {};
    auto* tag = row->findChild<NVStateTag*>();
    return {row->words()->accessibleName(), tag ? tag->shownText() : QString(), row->words()->accessibleDescription()};
}

} // namespace

// "Protected" needs a report younger than 150 s whose checks pass, the
// settings' own certificate check and no failed self-test; the check line
// tells the report's result whatever its age.
TEST(ProtectionSectionTest, TheStatusNeedsAFreshPassingReportAndNoFailedSelfTest)
{
    const QString attention = QStringLiteral("This computer needs attention");
    const QString safe = QStringLiteral("This computer is protected");
    const QString on = NVTagState::of(NVTagState::Kind::on).word();
    const QString off = NVTagState::of(NVTagState::Kind::off).word();
    // Each case spoils one condition, and the pair at 150 and 149 seconds fixes the border: 150 is
    // already too old.
    const struct Case {
        const char* name;
        std::optional<qint64> age; // seconds; none: no report
        bool reportPasses;
        bool certificateTrusted;
        bool selfTestFailed;
        QString title;
        const char* line; // the start of the check line after the engine's version
    } cases[] = {
        {"no report", std::nullopt, true, true, false, attention, "no system check yet"},
        {"a passing report 150 s old", 150, true, true, false, attention, "system check passed at "},
        {"a passing report 149 s old", 149, true, true, false, safe, "system check passed at "},
        {"a fresh report with a problem", 5, false, true, false, attention, "system check found a problem at "},
        {"the settings' check finds the certificate untrusted", 5, true, false, false, attention, "system check passed at "},
        {"a fresh passing report after a failed self-test", 5, true, true, true, attention, "system check passed at "},
    };
    for (const Case& c : cases) {
        // The page's clock stands still, so a report's age is exact.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Both the page's age reckoning and the reports below start from the same second, so a
        // slow run can't push 149 over the border.
        test::FakeClock clock{QDateTime::fromSecsSinceEpoch(now, Qt::UTC)};
        ProtectionStage stage;
        // Set after the stage is built, so only the settings' own checks change. Passing it to the
        // constructor would also write a failing report and mix two causes.
        stage.trouble = !c.certificateTrusted;
        if (c.age)
            stage.engine.folder().json("health.json", healthJson(now - *c.age, c.reportPasses));
        else
            stage.engine.folder().remove("health.json");
        stage.state->refresh();
        // The constructor has already loaded a report of its own, so having one proves nothing.
        // The wait asks for the exact time of this case's report, or for none at all.
        ASSERT_TRUE(nv::test::waitUntil([&] {
            const auto& h = stage.state->health();
            return c.age ? h && h->checked.toSecsSinceEpoch() == now - *c.age : !h;
        }, 5000)) << c.name;
        stage.state->noteSelfTest(c.selfTestFailed);
        // Runs after trouble is set, as the certificate's answer is taken from that flag. The
        // section is built only once the check has a time.
        stage.actions.selfCheck(*stage.state);
        ASSERT_TRUE(nv::test::waitUntil([&] { return stage.actions.checkedAt().has_value(); }, 5000)) << c.name;
        QWidget window;
        stage.make(&window);
        const Status shown = statusOf(*stage.section);
        EXPECT_EQ(shown.title, c.title) << c.name;
        EXPECT_EQ(shown.tag, c.title == safe ? on : off) << c.name;
        // Only the start is compared, as the time of day follows "at ". The passing text stays
        // even for a stale report or an untrusted certificate, where the title asks for attention.
        EXPECT_TRUE(shown.line.startsWith(QStringLiteral("Engine v40 · ") + QLatin1String(c.line))) << c.name << ": "
                                                                                                  << qPrintable(shown.line);
        // Fix buttons are named by the number of their fix. This one may be there only when the
        // settings' own check fails, whatever the report says.
        const auto trust = stage.section->findChild<NVButton*>(
            QStringLiteral("nv.set.problem.") + QString::number(int(ProtectionRows::Fix::trustCert)));
        EXPECT_EQ(trust != nullptr, !c.certificateTrusted) << c.name;
    }

    // A report that ages on screen turns the status without anything else changing.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    test::FakeClock clock{QDateTime::fromSecsSinceEpoch(now, Qt::UTC)};
    ProtectionStage stage;
    // At 148 seconds the report is still fresh; the two seconds added later make 150, the first
    // age that is too old.
    stage.engine.folder().json("health.json", healthJson(now - 148, true));
    stage.state->refresh();
    ASSERT_TRUE(nv::test::waitUntil([&] { return stage.state->health() && stage.state->health()->checked.toSecsSinceEpoch() == now - 148; },
                                    5000));
    QWidget window;
    stage.make(&window);
    ASSERT_EQ(statusOf(*stage.section).title, safe);
    clock.advance(2); // the report is 150 s old when the page looks again, about 2 s from now
    EXPECT_TRUE(nv::test::waitUntil([&] { return statusOf(*stage.section).title == attention; }, 10000));
}

// With no certificate file the row still offers "Trust certificate"; the
// press answers with the engine's own sentence among the problems.
TEST(ProtectionSectionTest, TrustingWithoutACertificateFileSaysRunInstallFirst)
{
    ProtectionStage stage;
    stage.trouble = true;
    // The test rests on this: with a certificate file in place the press would go on to a real
    // trust and not end with the sentence expected below.
    ASSERT_FALSE(Engine::certificateFileThere());
    stage.actions.selfCheck(*stage.state);
    ASSERT_TRUE(nv::test::waitUntil([&] { return stage.actions.checkedAt().has_value(); }, 5000));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(stage.make(&window));
    nvRoot(&window);
    window.resize(720, 900);
    window.show();
    const QString trustName = QStringLiteral("nv.set.problem.") + QString::number(int(ProtectionRows::Fix::trustCert));
    auto* trust = stage.section->findChild<NVButton*>(trustName);
    ASSERT_TRUE(trust);
    EXPECT_EQ(trust->text(), "Trust certificate");
    trust->click();
    const QString missing = QStringLiteral("Certificate file not found — run Install first.");
    // Gathers the titles of the rows that would show if the section did. Hidden rows are left out,
    // so a message that exists but isn't shown doesn't count.
    const auto problemTitles = [&] {
        QStringList titles;
        for (auto* row : stage.section->findChildren<NVSettingsRow*>())
            if (row->isVisibleTo(stage.section))
                titles << row->words()->accessibleName();
        return titles;
    };
    ASSERT_TRUE(nv::test::waitUntil([&] { return problemTitles().contains(missing); }, 5000))
        << problemTitles().join(u'|').toStdString();
    // The failed press must not count as trust: the certificate stays untrusted and the button
    // stays.
    EXPECT_FALSE(stage.actions.certOK());
    EXPECT_TRUE(stage.section->findChild<NVButton*>(trustName)) << "it can be tried again after an install";

    // Each look gets a new section over the same stage, so the sentence has to come from the
    // shared actions and not from the section that was pressed.
    const QStringList faults = test::faultsInEveryLook([&](QWidget* w) { return stage.make(w); }, 720,
                                                       QStringLiteral("protection-no-certificate"));
    EXPECT_EQ(faults, QStringList{});
}

// "Last run at" is the time of this page's own self-check, not a report's.
TEST(ProtectionSectionTest, LastRunIsTheSettingsOwnSelfCheck)
{
    ProtectionStage stage;
    // Five hours apart, the two times can't read the same in hours and minutes, so the text shows
    // which one was used.
    const QDateTime reported = QDateTime::currentDateTime().addSecs(-5 * 3600);
    DiagnosticsDesk::shared().noteChecks({QJsonObject{{"name", "Engine"}, {"result", "pass"}}}, reported);
    stage.actions.selfCheck(*stage.state);
    ASSERT_TRUE(nv::test::waitUntil([&] { return stage.actions.checkedAt().has_value(); }, 5000));
    QWidget window;
    stage.make(&window);
    QStringList subs;
    for (auto* row : stage.section->findChildren<NVSettingsRow*>())
        subs << row->words()->accessibleDescription();
    // With no such row this gives an empty string, and the check below fails with a message where
    // indexing the list would stop the run.
    const QString selfCheck = subs.filter(QStringLiteral("Last run at")).value(0);
    EXPECT_TRUE(selfCheck.endsWith(QStringLiteral(" Last run at ") + NVFormat::hhmm(*stage.actions.checkedAt()) + u'.'))
        << qPrintable(selfCheck);
    EXPECT_FALSE(selfCheck.contains(NVFormat::hhmm(reported))) << qPrintable(selfCheck);
}

// The page with no report, a stale one and a fresh passing one, at each text size.
TEST(ProtectionSectionTest, ThreeReportsInEveryLook)
{
    // 600 seconds is well past the limit of 150 and 5 well within it, so these pictures don't
    // depend on how long a run takes.
    const struct {
        const char* picture;
        std::optional<qint64> age;
    } reports[] = {{"protection-no-report", std::nullopt}, {"protection-stale-report", 600}, {"protection-fresh-report", 5}};
    for (const auto& r : reports) {
        ProtectionStage stage;
        if (r.age)
            stage.engine.folder().json("health.json", healthJson(QDateTime::currentSecsSinceEpoch() - *r.age, true));
        else
            stage.engine.folder().remove("health.json");
        stage.state->refresh();
        ASSERT_TRUE(nv::test::waitUntil([&] { return stage.state->health().has_value() == r.age.has_value(); }, 5000));
        const QStringList faults = test::faultsInEveryLook([&](QWidget* window) { return stage.make(window); }, 720,
                                                           QString::fromLatin1(r.picture));
        EXPECT_EQ(faults, QStringList{}) << r.picture;
    }
}

// Follows one turn-off all the way: the switch opens a question, its go button sends adult-off,
// the row then waits with a keep button, and that sends adult-keep and brings the switch back. The
// counts of sent requests at each stage show that the question alone sends nothing.
TEST(ProtectionSectionTest, TurningTheAdultFilterOffAsksThenWaitsAndKeepItOnCancels)
{
    ProtectionStage stage;
    QWidget window;
    stage.make(&window);
    window.resize(720, 900);
    stage.section->resize(720, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The desk's filters are loaded first, as the steps below read the turn-off time from them.
    stage.filters.refresh();
    stage.settle();
    // Checks what the status is worked out from before the status itself, so a failure tells
    // whether the input or the decision was wrong.
    const auto in = stage.section->inputs();
    ASSERT_TRUE(in.health);
    EXPECT_TRUE(in.engineRunning);
    EXPECT_LT(std::abs(in.health->checked.secsTo(in.now)), 5) << in.health->checked.toString().toStdString();
    EXPECT_TRUE(ProtectionRows::checksPass(*in.health));
    EXPECT_EQ(stage.section->statusTitle(), "This computer is protected");

    NVRowSwitch* adult = stage.section->filterSwitch(NVFilter::adult);
    ASSERT_TRUE(adult);
    EXPECT_TRUE(adult->isChecked());
    adult->setFocus(Qt::TabFocusReason);
    QTest::keyClick(adult, Qt::Key_Space);
    // Gives the event loop a moment to put up the question before it is looked for.
    QTest::qWait(20);
    auto* panel = qobject_cast<FilterQuestionPanel*>(stage.section->panel());
    ASSERT_TRUE(panel);
    // Nothing went out yet; the question has the focus and Tab leads to its go button.
    EXPECT_EQ(stage.sent("adult-off"), 0);
    // The focus starts on the button that keeps the filter, so a second Space pressed by habit
    // doesn't start the wait.
    EXPECT_EQ(QApplication::focusWidget(), panel->keepButton());
    ASSERT_TRUE(panel->goButton());
    EXPECT_EQ(panel->goButton()->text(), "Start the wait");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), panel->goButton());
    QTest::keyClick(panel->goButton(), Qt::Key_Space);
    stage.settle();
    EXPECT_EQ(stage.sent("adult-off"), 1);
    ASSERT_TRUE(stage.toasts.current());
    // The time comes from the desk, and the toast must name this same time in the wording of
    // NVFilterState.
    const auto offAt = stage.filters.filters()->adultOffAt;
    ASSERT_TRUE(offAt);
    EXPECT_EQ(stage.toasts.current()->text, NVFilterState::turnsOffLine(NVFilter::adult, *offAt, Clock::now()));
    EXPECT_FALSE(stage.section->panel());

    // Waiting: the row offers Keep it on; two quick presses send one request.
    NVButton* keep = stage.section->keepButton(NVFilter::adult);
    ASSERT_TRUE(keep);
    // The keep button takes the switch's place while a turn-off waits; the row never offers both.
    EXPECT_FALSE(stage.section->filterSwitch(NVFilter::adult));
    keep->setFocus(Qt::TabFocusReason);
    QTest::keyClick(keep, Qt::Key_Space);
    // No wait stands between the presses, so the second comes before the first has been settled
    // and must not send again.
    QTest::keyClick(keep, Qt::Key_Space);
    stage.settle();
    EXPECT_EQ(stage.sent("adult-keep"), 1);
    EXPECT_FALSE(stage.filters.filters()->adultOffAt);
    ASSERT_TRUE(stage.section->filterSwitch(NVFilter::adult));
    EXPECT_TRUE(stage.section->filterSwitch(NVFilter::adult)->isChecked());
}

TEST(ProtectionSectionTest, AnOldEngineGetsNoGoButtonAndEscapeKeepsTheFilter)
{
    ProtectionStage stage;
    QWidget window;
    // Built by hand and not with make(), which always reports version 40. Here the section is told
    // 34, and the empty callback stands where sheets would be opened.
    stage.section = new ProtectionSection({*stage.state, stage.actions, stage.filters, stage.buying, stage.flow, {},
                                           [] { return 34; }},
                                          &window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    NVRowSwitch* strict = stage.section->filterSwitch(NVFilter::strict);
    strict->setFocus(Qt::TabFocusReason);
    QTest::keyClick(strict, Qt::Key_Space);
    QTest::qWait(20);
    auto* panel = qobject_cast<FilterQuestionPanel*>(stage.section->panel());
    ASSERT_TRUE(panel);
    // With this version the question offers no way to go on, so the filter can only be kept.
    EXPECT_FALSE(panel->goButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::qWait(20);
    EXPECT_FALSE(stage.section->panel());
    EXPECT_TRUE(stage.section->filterSwitch(NVFilter::strict)->isChecked());
    // Not only no adult-off or strict-off: no request of any kind went out, as this test never
    // refreshes the desk either.
    EXPECT_TRUE(stage.engine->requests().isEmpty());
}

// "Turn on" writes the autostart entry, and the row goes once it is there,
// without waiting for a "Check now".
TEST(ProtectionSectionTest, TurnOnWritesTheLoginItemAndTheRowFollows)
{
    test::TempDir config;
    // The autostart folder of this test's own, given back however the test ends.
    struct ConfigHome {
        // The member below is initialised before this body runs, so it holds the value from before
        // the change. The destructor puts it back even when a failed ASSERT leaves the test early.
        explicit ConfigHome(const QString& path) { qputenv("XDG_CONFIG_HOME", path.toUtf8()); }
        ~ConfigHome() { qputenv("XDG_CONFIG_HOME", old); }
        QByteArray old = qgetenv("XDG_CONFIG_HOME");
    } home(config.path());
    {
        // Everything that uses the autostart folder lives in this block and is gone before the
        // environment and the folder are given back.
        ProtectionStage stage;
        // Set before the self-check, so the status comes from the test's own folder, which has no
        // entry yet, and not from the stage's flag.
        stage.realLoginItem = true;
        stage.actions.selfCheck(*stage.state);
        // The entry is written a while after the press, as on a slow disk.
        Prefs prefs(config.filePath(QStringLiteral("prefs.json")));
        PermissionDesk::Backend slow;
        // With 400 ms before the entry exists, a row that looked only at the moment of the press
        // would find nothing and stay. The row has to follow once the write is done.
        slow.registerLoginItem = [] {
            QThread::msleep(400);
            platform::LoginItem::enable(QStringLiteral("/usr/bin/norvale"));
        };
        slow.loginItemEnabled = [] { return platform::LoginItem::enabled(); };
        PermissionDesk permissions(prefs, slow);
        QWidget window;
        stage.make(&window, &permissions);
        window.resize(900, 900);
        window.show();
        // Collects the texts anew on each call, as the waits below run while the section may be
        // replacing its rows.
        const auto texts = [&] {
            QStringList out;
            for (const NVRunsText* t : stage.section->findChildren<NVRunsText*>())
                out << t->text();
            return out;
        };
        const auto offered = [&] { return texts().contains(u"Norvale doesn't open at login"); };
        ASSERT_TRUE(nv::test::waitUntil(offered, 5000));
        auto* turnOn = stage.section->findChild<NVButton*>(
            QStringLiteral("nv.set.problem.") + QString::number(int(ProtectionRows::Fix::turnOnLogin)));
        ASSERT_TRUE(turnOn);
        QTest::mouseClick(turnOn, Qt::LeftButton);
        // The entry is waited for first and the row after it, so a failure shows whether the write
        // or the redraw is missing.
        EXPECT_TRUE(nv::test::waitUntil([] { return platform::LoginItem::status() == platform::LoginItem::Status::enabled; }, 5000));
        EXPECT_TRUE(nv::test::waitUntil([&] { return !offered(); }, 5000)) << texts().join(" | ").toStdString();
        EXPECT_FALSE(stage.section->findChild<NVButton*>(
            QStringLiteral("nv.set.problem.") + QString::number(int(ProtectionRows::Fix::turnOnLogin))));
    }
}

TEST(ProtectionSectionTest, Screen)
{
    QWidget page;
    auto* grid = new QGridLayout(&page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // Held by pointer, as the stage's lambdas keep its address and it must stay put while the
    // vector grows.
    std::vector<std::unique_ptr<ProtectionStage>> stages;
    const QStringList captions{"Protected", "Problems", "A question open", "A turn-off waiting"};
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 4; ++col) {
            // The upper row is light and the lower dark, with one state in each column. Only the
            // second column, "Problems", gets an unhealthy stage.
            auto stage = std::make_unique<ProtectionStage>(col != 1);
            if (col == 1) {
                // The failing report is loaded by the constructor, but the settings' own checks
                // need a run of their own before their problems can show.
                stage->actions.selfCheck(*stage->state);
                ASSERT_TRUE(nv::test::waitUntil([&] { return stage->actions.checkedAt().has_value(); }, 5000));
            }
            auto* screen = new NVScreen(captions[col]);
            nvScope(screen, {.dark = row == 1});
            screen->content()->addWidget(stage->make(nullptr));
            screen->content()->addStretch();
            grid->addWidget(screen, row, col);
            if (col >= 2) {
                stage->filters.refresh();
                stage->settle();
            }
            if (col == 2) {
                // The click only opens the question, and it is left unanswered for the picture.
                stage->section->filterSwitch(NVFilter::strict)->click();
            }
            if (col == 3) {
                // Goes straight to the desk and past the question. Settling then waits for the
                // engine's answer, so the row is drawn with its turn-off waiting.
                stage->filters.change(NVFilter::adult, false);
                stage->settle();
            }
            stages.push_back(std::move(stage));
        }
    }
    // Room for four columns of about 600 and two rows of about 680.
    page.resize(2400, 1360);
    page.show();
    QTest::qWait(50);
    EXPECT_FALSE(test::saveScreen(&page, "settings-protection").isEmpty());
}

TEST(ProtectionSectionTest, APollKeepsTheRowsAndADemonstrationsQuestionStandsInForNone)
{
    ProtectionStage stage;
    QWidget window;
    stage.make(&window);
    window.resize(720, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    stage.settle();
    // The 5-second poll with nothing new keeps the same rows (and so the focus).
    const QPointer<NVRowSwitch> adult = stage.section->filterSwitch(NVFilter::adult);
    ASSERT_TRUE(adult);
    for (int i = 0; i < 3; ++i)
        Q_EMIT stage.state->changed();
    QTest::qWait(50);
    EXPECT_EQ(stage.section->filterSwitch(NVFilter::adult), adult.data());

    // A demonstration hands a question: it is in force while the person has opened none.
    ProtectionSection demo({*stage.state, stage.actions, stage.filters, stage.buying, stage.flow,
                            [](const SettingsSheet&) {}, [] { return 40; }, nullptr,
                            ProtectionSection::FilterQuestion{NVFilter::strict, true}},
                           &window);
    demo.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(demo.question());
    EXPECT_EQ(demo.question()->filter, NVFilter::strict);
    EXPECT_TRUE(demo.panel());
}
