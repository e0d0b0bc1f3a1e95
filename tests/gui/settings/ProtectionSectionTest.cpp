#include "gui/settings/ProtectionSection.h"
#include "support/Patience.h"

#include "core/base/Clock.h"
#include "core/install/InstallFlow.h"
#include "core/kit/NVToastCenter.h"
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
#include "gui/settings/FilterQuestionPanel.h"
#include "gui/settings/SettingsSheet.h"
#include "support/EngineStateFixture.h"
#include "support/QuietGuard.h"
#include "support/Screens.h"
#include "support/TempDir.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/FeatureEngine.h"

#include <QApplication>
#include <QPointer>
#include <QGridLayout>
#include <QLabel>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using namespace nv;

namespace {

QJsonObject healthJson(qint64 checked, bool ok)
{
    return {{"checked", double(checked)}, {"proxy_up", true},   {"proxy_loaded", true}, {"proxy_settings", true},
            {"pf_enabled", true},         {"pf_rules", ok},     {"cert_trusted", true}, {"hosts_tiktok", true},
            {"family_dns", true},         {"dns_ok", true},     {"strict", true}};
}

// One protection section over the stand-in, with actions that never run as root.
struct ProtectionStage {
    test::SimEngine engine{40};
    sim::FeatureEngine features{engine.sim()};
    std::unique_ptr<GuardState> state;
    NVToastCenter toasts;
    FilterDesk filters{[this] {
        FilterDesk::Backend b;
        b.toasts = &toasts;
        b.refreshState = [] {};
        return b;
    }()};
    BuyingGuardDesk buying;
    InstallFlow flow{InstallFlow::Backend{}};
    bool trouble = false;
    // The desktop's own autostart entry decides, as in the running program.
    bool realLoginItem = false;
    SettingsActions actions{[this] {
        SettingsActions::Backend b;
        b.certificateTrusted = [this] { return !trouble; };
        b.loginStatus = [this] {
            if (realLoginItem)
                return platform::LoginItem::status();
            return trouble ? platform::LoginItem::Status::notRegistered : platform::LoginItem::Status::enabled;
        };
        return b;
    }()};
    QStringList opened;
    ProtectionSection* section = nullptr;

    explicit ProtectionStage(bool healthy = true)
        : trouble(!healthy)
    {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        features.setNow([=] { return now; });
        features.setTurnOffDelay(3 * 86400 + 3600);
        engine.folder().file("norvale_filter.py", "# add-on").json("health.json", healthJson(now, healthy));
        test::EngineStateFixture().writeTo(engine.folder());
        state = test::quietGuard();
        state->refresh();
        EXPECT_TRUE(nv::test::waitUntil([this] { return state->health().has_value(); }, 5000));
    }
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
        ASSERT_TRUE(nv::test::waitUntil([&] { return !filters.busy() && !filters.asking(); }, 10000));
        QTest::qWait(20); // the section's redraw after the desk's news
    }
    int sent(const QString& op)
    {
        int n = 0;
        for (const auto& r : engine->requests())
            n += r.action == u"filters" && r.op == op;
        return n;
    }
};

} // namespace

// A self-test that finds the certificate untrusted tells the store; the page's
// status then says it needs attention and offers the trust it asks for, and the
// trust, once given, clears both.
TEST(ProtectionSectionTest, ACertificateTheStoreKnowsUntrustedIsOfferedItsTrust)
{
    ProtectionStage stage;
    stage.actions.selfCheck(*stage.state);
    QWidget window;
    stage.make(&window);
    window.resize(900, 900);
    window.show();
    const auto trustButton = [&] {
        return stage.section->findChild<NVButton*>(QStringLiteral("nv.set.problem.")
                                                   + QString::number(int(ProtectionRows::Fix::trustCert)));
    };
    // Settings' own look at the certificate found it trusted.
    ASSERT_TRUE(nv::test::waitUntil([&] { return stage.state->certificateTrusted() == true; }, 5000));
    ASSERT_TRUE(stage.state->protectedNow());
    EXPECT_FALSE(trustButton());
    stage.state->noteCertificate(false);
    ASSERT_TRUE(nv::test::waitUntil([&] { return trustButton() != nullptr; }, 5000));
    EXPECT_EQ(stage.section->statusTitle(), QStringLiteral("This computer needs attention"));
}

TEST(ProtectionSectionTest, TurningTheAdultFilterOffAsksThenWaitsAndKeepItOnCancels)
{
    ProtectionStage stage;
    QWidget window;
    stage.make(&window);
    window.resize(720, 900);
    stage.section->resize(720, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    stage.filters.refresh();
    stage.settle();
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
    QTest::qWait(20);
    auto* panel = qobject_cast<FilterQuestionPanel*>(stage.section->panel());
    ASSERT_TRUE(panel);
    // Nothing went out yet; the question has the focus and Tab leads to its go button.
    EXPECT_EQ(stage.sent("adult-off"), 0);
    EXPECT_EQ(QApplication::focusWidget(), panel->keepButton());
    ASSERT_TRUE(panel->goButton());
    EXPECT_EQ(panel->goButton()->text(), "Start the wait");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), panel->goButton());
    QTest::keyClick(panel->goButton(), Qt::Key_Space);
    stage.settle();
    EXPECT_EQ(stage.sent("adult-off"), 1);
    ASSERT_TRUE(stage.toasts.current());
    const auto offAt = stage.filters.filters()->adultOffAt;
    ASSERT_TRUE(offAt);
    EXPECT_EQ(stage.toasts.current()->text, NVFilterState::turnsOffLine(NVFilter::adult, *offAt, Clock::now()));
    EXPECT_FALSE(stage.section->panel());

    // Waiting: the row offers Keep it on; two quick presses send one request.
    NVButton* keep = stage.section->keepButton(NVFilter::adult);
    ASSERT_TRUE(keep);
    EXPECT_FALSE(stage.section->filterSwitch(NVFilter::adult));
    keep->setFocus(Qt::TabFocusReason);
    QTest::keyClick(keep, Qt::Key_Space);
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
    EXPECT_FALSE(panel->goButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::qWait(20);
    EXPECT_FALSE(stage.section->panel());
    EXPECT_TRUE(stage.section->filterSwitch(NVFilter::strict)->isChecked());
    EXPECT_TRUE(stage.engine->requests().isEmpty());
}

// "Turn on" writes the autostart entry, and the row goes once it is there,
// without waiting for a "Check now".
TEST(ProtectionSectionTest, TurnOnWritesTheLoginItemAndTheRowFollows)
{
    test::TempDir config;
    // The autostart folder of this test's own, given back however the test ends.
    struct ConfigHome {
        explicit ConfigHome(const QString& path) { qputenv("XDG_CONFIG_HOME", path.toUtf8()); }
        ~ConfigHome() { qputenv("XDG_CONFIG_HOME", old); }
        QByteArray old = qgetenv("XDG_CONFIG_HOME");
    } home(config.path());
    {
        ProtectionStage stage;
        stage.realLoginItem = true;
        stage.actions.selfCheck(*stage.state);
        // The entry is written a while after the press, as on a slow disk.
        Prefs prefs(config.filePath(QStringLiteral("prefs.json")));
        PermissionDesk::Backend slow;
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
    std::vector<std::unique_ptr<ProtectionStage>> stages;
    const QStringList captions{"Protected", "Problems", "A question open", "A turn-off waiting"};
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 4; ++col) {
            auto stage = std::make_unique<ProtectionStage>(col != 1);
            if (col == 1) {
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
                stage->section->filterSwitch(NVFilter::strict)->click();
            }
            if (col == 3) {
                stage->filters.change(NVFilter::adult, false);
                stage->settle();
            }
            stages.push_back(std::move(stage));
        }
    }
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
