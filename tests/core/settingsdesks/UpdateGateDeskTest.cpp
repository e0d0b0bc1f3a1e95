#include "core/settingsdesks/UpdateGateDesk.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "support/SimEngine.h"
#include "support/TempDir.h"
#include "tools/engine-sim/FeatureEngine.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using namespace nv;

namespace {

NVWhatsNew entry(const char* id, const char* title = "Title")
{
    return {QString::fromLatin1(id), QString::fromLatin1(title), {}, std::nullopt};
}

NVUpdateGate gateOf(NVUpdateGate::Status status, QList<NVWhatsNew> notes)
{
    NVUpdateGate g = NVUpdateGate::none();
    g.status = status;
    g.known = true;
    g.whatsNew = std::move(notes);
    return g;
}

struct Fixture {
    test::TempDir dir;
    Prefs prefs{dir.path() + QStringLiteral("/prefs.json")};
    std::shared_ptr<Engine::UpdateGateResult> answer =
        std::make_shared<Engine::UpdateGateResult>(NVUpdateGate::none());
    std::atomic<int> fetched = 0;
    bool held = false;
    int installs = 0;
    QList<QUrl> opened;
    UpdateGateDesk desk{backend()};

    UpdateGateDesk::Backend backend()
    {
        UpdateGateDesk::Backend b;
        b.installedVersion = [] { return qint64(45); };
        b.fetch = [this] {
            ++fetched;
            return *answer;
        };
        b.releaseHeld = [this] { return held; };
        b.install = [this] { ++installs; };
        b.openLink = [this](const QUrl& url) { opened << url; };
        b.prefs = &prefs;
        return b;
    }
    void answerWith(const NVUpdateGate& g)
    {
        *answer = g;
        desk.refresh();
        ASSERT_TRUE(nv::test::waitUntil([this] { return !desk.asking(); }, 5000));
    }
};

} // namespace

TEST(UpdateGateDeskTest, ListsUnseenNotesOnceAndStoresTheirIdsSorted)
{
    Fixture f;
    QSignalSpy gates(&f.desk, &UpdateGateDesk::gateChanged);
    QSignalSpy notes(&f.desk, &UpdateGateDesk::whatsNewChanged);
    const NVUpdateGate available = gateOf(NVUpdateGate::Status::available, {entry("b"), entry("c"), entry("a")});
    f.answerWith(available);
    EXPECT_EQ(f.desk.whatsNew(), available.whatsNew);
    EXPECT_EQ(gates.count(), 1);
    EXPECT_EQ(notes.count(), 1);

    // An equal answer publishes nothing.
    f.answerWith(available);
    EXPECT_EQ(gates.count(), 1);
    EXPECT_EQ(notes.count(), 1);

    f.desk.markWhatsNewShown();
    EXPECT_TRUE(f.desk.whatsNew().isEmpty());
    EXPECT_EQ(f.prefs.list(UpdateGateDesk::kShownKey), (QJsonArray{"a", "b", "c"}));

    // A later launch with the same notes, one of them reworded: nothing to show.
    Fixture next;
    next.prefs.setList(UpdateGateDesk::kShownKey, QJsonArray{"a", "b", "c"});
    next.answerWith(gateOf(NVUpdateGate::Status::available, {entry("b", "Reworded"), entry("c"), entry("a")}));
    EXPECT_TRUE(next.desk.whatsNew().isEmpty());
    // A stored value that is not a list of texts counts as none shown.
    next.prefs.setList(UpdateGateDesk::kShownKey, QJsonArray{"a", 3});
    EXPECT_TRUE(next.desk.shownIDs().isEmpty());
}

TEST(UpdateGateDeskTest, RequiredGateHoldsTheNotesBackAndSurvivesFailures)
{
    Fixture f;
    const QList<NVWhatsNew> list{entry("n1"), entry("n2")};
    f.answerWith(gateOf(NVUpdateGate::Status::available, list));
    ASSERT_EQ(f.desk.whatsNew().size(), 2);

    f.answerWith(gateOf(NVUpdateGate::Status::required, list));
    EXPECT_EQ(f.desk.gate().status, NVUpdateGate::Status::required);
    EXPECT_TRUE(f.desk.whatsNew().isEmpty());

    // A failed request keeps the required gate.
    *f.answer = err(AccountError::make(QStringLiteral("network")));
    f.desk.refresh();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !f.desk.asking(); }, 5000));
    EXPECT_EQ(f.desk.gate().status, NVUpdateGate::Status::required);

    // Once the gate clears the notes come back: they were never stored as shown.
    f.answerWith(gateOf(NVUpdateGate::Status::none, list));
    EXPECT_EQ(f.desk.whatsNew(), list);
    EXPECT_FALSE(f.prefs.contains(UpdateGateDesk::kShownKey));
}

TEST(UpdateGateDeskTest, UpdateInstallsTheHeldReleaseElseOpensAPage)
{
    Fixture f;
    f.held = true;
    f.desk.update();
    EXPECT_EQ(f.installs, 1);
    EXPECT_TRUE(f.opened.isEmpty());

    f.held = false;
    f.desk.update();
    EXPECT_EQ(f.opened, QList<QUrl>{UpdateGateDesk::productPage()});

    NVUpdateGate withPage = gateOf(NVUpdateGate::Status::required, {});
    withPage.url = QUrl(QStringLiteral("https://example.com/get"));
    f.answerWith(withPage);
    f.desk.update();
    EXPECT_EQ(f.opened.last(), QUrl(QStringLiteral("https://example.com/get")));
    EXPECT_EQ(f.installs, 1);
}

TEST(UpdateGateDeskTest, AsksTheStandInOnlyFromEngine35)
{
    for (const qint64 version : {qint64(34), qint64(45)}) {
        test::SimEngine engine(version);
        ASSERT_TRUE(engine.started());
        sim::FeatureEngine features(engine.sim());
        features.setUpdateGate({{"status", "required"}, {"version", "9.1.0"}});
        test::TempDir dir;
        Prefs prefs(dir.path() + QStringLiteral("/prefs.json"));
        UpdateGateDesk::Backend b;
        b.prefs = &prefs;
        UpdateGateDesk desk(b);
        desk.start();
        EXPECT_TRUE(desk.started());
        ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.asking(); }, 10000));
        EXPECT_EQ(desk.gate().status, version < 35 ? NVUpdateGate::Status::none : NVUpdateGate::Status::required);
        desk.start(); // a second start neither restarts the timer nor asks again at once
        EXPECT_FALSE(desk.asking());
    }
}

TEST(UpdateGateDeskTest, AssumedFlagsHoldUntilTheEngineAnswers)
{
    Fixture f;
    QSignalSpy gates(&f.desk, &UpdateGateDesk::gateChanged);
    const NVLayoutFlagSet off{{QStringLiteral("mac_v3_today"), QStringLiteral("false")}};
    f.desk.assumeFlags(off);
    f.desk.assumeFlags(off);
    EXPECT_EQ(gates.count(), 1);
    EXPECT_FALSE(NVLayoutFlags::on(QStringLiteral("mac_v3_today"), f.desk.gate().flags));
    EXPECT_FALSE(f.desk.gate().known);

    // The engine's answer is the gate from then on, its flags too.
    f.answerWith(gateOf(NVUpdateGate::Status::none, {}));
    EXPECT_TRUE(f.desk.gate().flags.isEmpty());
    EXPECT_TRUE(NVLayoutFlags::on(QStringLiteral("mac_v3_today"), f.desk.gate().flags));
}
