/*
 * Checks how setup answers are kept and brought to the engine. Saving or changing answers marks
 * them pending, handOver sends them, and the mark goes away only after a reply that confirms them;
 * the same desk also holds the setup table and swaps it for the engine's. Sends run off the test's
 * thread, so results are waited for. Where a test uses both, SetupSim is created before PrefsDesk,
 * so the desk is destroyed while its engine still exists.
 */
#include "SetupSim.h"
#include "core/base/Prefs.h"
#include "core/setup/NVSetupBuiltIn.h"
#include "core/setupdesks/EngineSetup.h"
#include "core/setupdesks/SetupDesk.h"
#include "support/TempDir.h"
#include "support/Patience.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;
using test::SetupSim;

namespace {

const QString kAccount = QStringLiteral("account");
const QString kProfile = QStringLiteral("setup-profile");
// Later than the answeredAt of firstAnswers, so a time stamp renewed by a change can be told from
// the old one.
const QDateTime kSetupNow = QDateTime::fromSecsSinceEpoch(1760000000, Qt::UTC);

NVSetupAnswers firstAnswers()
{
    NVSetupAnswers a;
    a.strictness = "balanced";
    a.gender = NVSetupGender::m;
    a.levels = {{"social", 3}, {"gaming", 4}};
    a.presetVersion = 4;
    a.answeredAt = 1750000000;
    return a;
}

// A desk over a preferences file of the test's own, talking to the stand-in.
struct PrefsDesk {
    PrefsDesk() : prefs(dir.filePath("prefs.json")), desk(&prefs, SetupDesk::liveBackend()) {}
    // True once no send is under way, false after 10 seconds of waiting. It says nothing about
    // pending, since a send can end without being confirmed.
    bool idle() const
    {
        return nv::test::waitUntil([this] { return !desk.inFlight(); }, 10000);
    }
    // The order matters: prefs takes its path from dir, and desk keeps a pointer to prefs.
    // Destruction runs the other way round, so the desk goes before the preferences it uses, and
    // the folder goes last.
    test::TempDir dir;
    Prefs prefs;
    SetupDesk desk;
};

} // namespace

TEST(SetupDeskTest, AnswersSurviveAndReachTheEngineOnce)
{
    SetupSim sim;
    auto d = std::make_unique<PrefsDesk>();
    d->desk.save(firstAnswers());
    EXPECT_TRUE(d->desk.pending());
    EXPECT_EQ(d->desk.answers(), firstAnswers());

    int called = 0;
    std::optional<NVSetupProfileReply> seen;
    d->desk.handOver([&](const std::optional<NVSetupProfileReply>& r) {
        ++called;
        seen = r;
    });
    ASSERT_TRUE(nv::test::waitUntil([&] { return called == 1; }, 10000));
    EXPECT_TRUE(seen && seen->saved && seen->sent);
    EXPECT_FALSE(d->desk.pending());
    EXPECT_EQ(sim.setup.lastProfile().value("levels"), R"({"gaming":4,"social":3})");
    // The stored gender is m, yet it is not passed on. An empty text is also what value gives for
    // a key that is not there.
    EXPECT_EQ(sim.setup.lastProfile().value("gender"), "");

    // Nothing pending: the callback comes at once with the last reply, nothing is sent.
    d->desk.handOver([&](const std::optional<NVSetupProfileReply>& r) {
        seen = r;
        ++called;
    });
    // Checked without waiting, so the callback must have run inside handOver itself.
    EXPECT_EQ(called, 2);
    EXPECT_EQ(sim.setup.profiles(), 1);

    // Another desk over the same file finds the answers.
    Prefs again(d->prefs.filePath());
    SetupDesk reread(&again, SetupDesk::liveBackend());
    EXPECT_EQ(reread.answers(), firstAnswers());
    EXPECT_FALSE(reread.pending());
}

TEST(SetupDeskTest, ChangesDuringASendGoOutOnceMoreWithTheLatestAnswers)
{
    SetupSim sim;
    sim.setup.setProfileDelay(400);
    PrefsDesk d;
    d.desk.save(firstAnswers());
    int first = 0;
    d.desk.handOver([&](const auto&) { ++first; });
    // The changes below must fall between the arrival of the first send and its reply, which the
    // engine holds back for 400 ms. Starting them earlier could let them go out with the first
    // send.
    ASSERT_TRUE(nv::test::waitUntil([&] { return sim.setup.profiles() == 1; }, 5000));
    int second = 0;
    // Levels 1, 2 and 5 are stored in turn while the first send is open, and none starts a send of
    // its own. After the first reply one more profile goes out with level 5, so the engine counts
    // 2 profiles while all three callbacks are still answered. The new levels replace the old ones
    // whole: gaming 4 is gone.
    for (int level : {1, 2, 5}) {
        d.desk.change(NVSetupGender::f, {{"social", level}}, "strict", kSetupNow);
        d.desk.handOver([&](const auto&) { ++second; });
    }
    ASSERT_TRUE(d.idle());
    ASSERT_TRUE(nv::test::waitUntil([&] { return second == 3; }, 10000));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(sim.setup.profiles(), 2);
    EXPECT_EQ(sim.setup.lastProfile().value("levels"), R"({"social":5})");
    EXPECT_EQ(sim.setup.lastProfile().value("strictness"), "balanced"); // the first run's card stays
    EXPECT_FALSE(d.desk.pending());
}

TEST(SetupDeskTest, RefusedOrStaleAnswersStayPending)
{
    SetupSim sim;
    PrefsDesk d;
    d.desk.save(firstAnswers());

    // A reply arrives, but it confirms nothing. To the caller that is the same as no reply, and
    // lastReply stays empty.
    sim.setup.setProfileReply(QJsonObject{{"saved", false}, {"sent", false}});
    bool done = false;
    d.desk.handOver([&](const auto& r) {
        done = true;
        EXPECT_FALSE(r);
    });
    ASSERT_TRUE(nv::test::waitUntil([&] { return done; }, 10000));
    EXPECT_TRUE(d.desk.pending());
    EXPECT_FALSE(d.desk.lastReply());

    // A sign-out while the send is on its way: the answer is not recorded.
    sim.setup.setProfileReply(std::nullopt);
    sim.setup.setProfileDelay(300);
    done = false;
    d.desk.handOver([&](const auto&) { done = true; });
    // The count is 2 because the refused send above was counted as well. The sign-out has to come
    // after the request has arrived and before its reply, 300 ms later.
    ASSERT_TRUE(nv::test::waitUntil([&] { return sim.setup.profiles() == 2; }, 5000));
    d.desk.signedOut();
    // The callback still runs after a sign-out, so a caller waiting for it is not left hanging.
    ASSERT_TRUE(nv::test::waitUntil([&] { return done; }, 10000));
    EXPECT_TRUE(d.desk.pending());
    EXPECT_FALSE(d.desk.lastReply());

    // An engine that does not answer with JSON: still pending, nothing lost.
    sim.setup.setProfileDelay(0);
    sim.setup.refuse(kAccount, kProfile, "garbled");
    done = false;
    d.desk.handOver([&](const auto&) { done = true; });
    ASSERT_TRUE(nv::test::waitUntil([&] { return done; }, 10000));
    EXPECT_TRUE(d.desk.pending());
    EXPECT_EQ(d.desk.answers(), firstAnswers());
}

TEST(SetupDeskTest, NameRemovalAgeCorrectionAndClearedFacts)
{
    SetupSim sim;
    PrefsDesk d;
    NVSetupAnswers a = firstAnswers();
    a.aboutYou = true;
    a.ageGroup = "18-24";
    a.clearedAboutMe = QStringList{"city"};
    d.desk.save(a);
    // Sets the flag straight in the preferences, behind the desk, so that the following save can
    // show whether it is kept.
    d.prefs.setBool(SetupDesk::kAgeFromBirth, true);
    d.desk.save(a); // the same age group keeps the flag
    EXPECT_TRUE(d.desk.ageFromBirth());

    // The engine names age_group as corrected and gives its own value. The desk takes it over, so
    // the stored group goes from 18-24 to 25-34.
    sim.setup.setProfileReply(QJsonObject{{"saved", true}, {"sent", true}, {"corrected", QJsonArray{"age_group"}},
                                          {"setup_profile", QJsonObject{{"age_group", "25-34"}}}});
    d.desk.removeName();
    ASSERT_TRUE(d.idle());
    ASSERT_TRUE(nv::test::waitUntil([&] { return !d.desk.pending(); }, 10000));
    // The fallback "absent" tells a value sent as empty text from one not sent at all. A removed
    // name and a cleared city must be sent empty, so that the engine learns of the removal.
    EXPECT_EQ(sim.setup.lastProfile().value("display_name", "absent"), "");
    EXPECT_EQ(sim.setup.lastProfile().value("city", "absent"), "");
    EXPECT_FALSE(d.prefs.contains(SetupDesk::kName));
    EXPECT_EQ(d.desk.answers()->ageGroup, "25-34");
    // The list of cleared facts has done its work once it is delivered; keeping it would clear the
    // city again with the next send.
    EXPECT_FALSE(d.desk.answers()->clearedAboutMe);
    // The group did change, but through the engine's correction, and that leaves the flag alone.
    // The user's own change below drops it.
    EXPECT_TRUE(d.desk.ageFromBirth());

    d.desk.change(NVSetupAge::a35to44, kSetupNow); // a new group drops the flag
    EXPECT_FALSE(d.desk.ageFromBirth());
}

TEST(SetupDeskTest, AgeAndPlaceChangesRewriteTheAboutYouAnswers)
{
    // Works without a preferences file and with backend functions of the test's own. The send
    // always fails, so nothing here can lose its pending mark.
    SetupDesk d(nullptr, {[](const NVSetupAnswers&, const std::optional<QString>&) -> SetupDesk::SendResult {
                              return err(AccountError::make("engine_unreachable"));
                          },
                          [] { return qint64(50); }, [] { return std::optional<NVSetupTable>(); }});
    d.change(NVSetupAge::a25to34, kSetupNow); // nothing stored: nothing happens
    EXPECT_FALSE(d.answers());

    NVSetupAnswers a = firstAnswers();
    a.country = "DE"; // not given as about-you: dropped by an age change
    d.save(a);
    d.change(NVSetupAge::a25to34, kSetupNow);
    EXPECT_EQ(d.answers()->aboutYou, true);
    EXPECT_EQ(d.answers()->ageGroup, "25-34");
    EXPECT_FALSE(d.answers()->country);
    EXPECT_EQ(d.answers()->answeredAt, kSetupNow.toSecsSinceEpoch());

    d.change(NVSetupPlace{NVSetupPlace::Country::of("US"), NVSetupPlace::Region::of("CA", "California")}, kSetupNow);
    EXPECT_EQ(d.answers()->ageGroup, "25-34");
    EXPECT_EQ(d.answers()->regionName, "California");
    // Declining to give a country is stored as no country at all, and the region goes with it.
    d.change(NVSetupPlace{NVSetupPlace::Country::ratherNotSay(), NVSetupPlace::Region::none()}, kSetupNow);
    EXPECT_FALSE(d.answers()->country);
    EXPECT_FALSE(d.answers()->region);
    EXPECT_TRUE(d.pending());
}

TEST(SetupDeskTest, TheTableComesFromTheResourcesAndThenFromTheEngine)
{
    SetupSim sim;
    PrefsDesk d;
    EXPECT_EQ(d.desk.table().version, 4);
    EXPECT_FALSE(d.desk.table().shortsDomains.isEmpty()); // the shipped resource
    EXPECT_FALSE(d.desk.fromServer());

    // The condition is false, so the engine is asked but its table must not be taken.
    d.desk.refresh([] { return false; });
    ASSERT_TRUE(nv::test::waitUntil([&] { return sim.asked("config", "setup") == 1; }, 5000));
    // That something does not happen cannot be waited for; the pause gives an unwanted table time
    // to show up.
    QTest::qWait(200);
    EXPECT_FALSE(d.desk.fromServer());

    d.desk.refresh([] { return true; });
    ASSERT_TRUE(nv::test::waitUntil([&] { return d.desk.fromServer(); }, 5000));
    EXPECT_EQ(d.desk.table().version, 5);
}

TEST(SetupDeskTest, EngineTableRepliesAreCheckedBeforeUse)
{
    QJsonObject table = QJsonDocument::fromJson(NVSetupBuiltIn::json()).object();
    // Builds an engine reply around the built-in table, whose own version is 4. An undefined
    // source leaves the member out instead of writing null.
    auto reply = [&](const QJsonValue& source, const QJsonValue& version) {
        ControlReply r{200, {{"ok", true}, {"table", table}}};
        if (!source.isUndefined())
            r.json["source"] = source;
        r.json["version"] = version;
        return Engine::setupTable(r);
    };
    // The version beside the table must match the table's 4. Text "4" is accepted and 4.7 is cut
    // to 4, while 5 does not match. 1e300 fits no integer and has to be caught before it is
    // converted. As for the source, "server" and "cache" pass; "bundle" or none does not.
    EXPECT_TRUE(reply("server", 4));
    EXPECT_TRUE(reply("cache", "4"));
    EXPECT_TRUE(reply("cache", 4.7));
    EXPECT_FALSE(reply(QJsonValue(QJsonValue::Undefined), 4));
    EXPECT_FALSE(reply("bundle", 4));
    EXPECT_FALSE(reply("server", 5));
    EXPECT_FALSE(reply("server", 1e300));
}

TEST(SetupDeskTest, OldEnginesAreNotAskedAndRefuseDirectSends)
{
    // Version 38 is refused here and 39 is served in the next test, so the limit lies between the
    // two.
    SetupSim sim(38);
    PrefsDesk d;
    d.desk.save(firstAnswers());
    d.desk.handOverIfPending(true);
    QTest::qWait(100);
    EXPECT_EQ(sim.setup.profiles(), 0);
    EXPECT_FALSE(Engine::sendSetupProfile(firstAnswers(), std::nullopt).ok());
    EXPECT_EQ(Engine::sendSetupProfile(firstAnswers(), std::nullopt).error().code, "engine_outdated");
    EXPECT_FALSE(Engine::serverSetupTable());
    EXPECT_EQ(sim.setup.profiles(), 0);
}

TEST(SetupDeskTest, PendingAnswersGoOutWhenTheEngineRuns)
{
    SetupSim sim(39);
    PrefsDesk d;
    d.desk.save(firstAnswers());
    // With false nothing may be sent even though answers are pending; the same call with true
    // sends them.
    d.desk.handOverIfPending(false);
    QTest::qWait(100);
    EXPECT_EQ(sim.setup.profiles(), 0);
    d.desk.handOverIfPending(true);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !d.desk.pending(); }, 10000));
    EXPECT_EQ(sim.setup.profiles(), 1);
}
