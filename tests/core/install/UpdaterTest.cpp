/*
 * Checks which feed answers lead to an offer, a notice, an error sentence or no request at all.
 * Each test puts an answer on the fixture's server, then uses start() for the scheduled path or
 * check() for a single run, and reads the result from the updater, its prefs and the server's
 * request list. The fixture's check() waits for the `checked` signal, so runs that must stay
 * silent call the updater directly and pause instead. The last test also sets process-wide state
 * and clears it at its end.
 */
#include "core/base/Clock.h"
#include "core/base/Prefs.h"
#include "core/install/DemoTestBuild.h"
#include "core/install/NVTesterAgreement.h"
#include "core/install/TestBuildDesk.h"
#include "core/install/UpdaterFixture.h"
#include "support/FakeClock.h"
#include "support/Patience.h"
#include "support/TempDir.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using namespace nv::test;

TEST(UpdaterTest, TheScheduleFindsANewerReleaseAndNotifiesOnce)
{
    UpdaterFixture f;
    f.offer(releasePayload("1.5", f.now()));
    QSignalSpy notices(f.updater.get(), &Updater::noticeDue);
    QSignalSpy done(f.updater.get(), &Updater::checked);
    f.updater->start();
    // A second start() must not add a second schedule; the request count below stays at one.
    f.updater->start();
    ASSERT_TRUE(done.wait(5000));
    ASSERT_TRUE(f.updater->available());
    EXPECT_EQ(f.updater->available()->version, "1.5");
    EXPECT_EQ(f.updater->phase(), Updater::Phase{});
    // An exact match is possible because the time comes from the fixture's fake clock.
    EXPECT_EQ(f.updater->lastChecked(), Clock::now());
    EXPECT_EQ(f.prefs.text("nv.update.highestSeen"), "1.5");
    ASSERT_EQ(f.server.requests().size(), 1);
    const QByteArray request = f.server.requests().first();
    EXPECT_TRUE(request.startsWith(QByteArray("GET " + kFeed.toLatin1())));
    EXPECT_TRUE(request.contains("User-Agent: Norvale/1.4.0"));
    EXPECT_TRUE(request.contains(QByteArray("NV-Install: " + f.prefs.text("nv.update.installID")->toLatin1())));

    // The same offer again: no change, no second notice; a newer one notifies again.
    QSignalSpy changes(f.updater.get(), &Updater::availableChanged);
    // A manual check of the same offer: `available` keeps its value, so no change is signalled.
    f.check(true);
    EXPECT_EQ(changes.size(), 0);
    f.offer(releasePayload("1.6", f.now()));
    f.check(false);
    // One notice for 1.5 from the schedule and one for 1.6; the repeated 1.5 added none.
    EXPECT_EQ(notices.size(), 2);
    EXPECT_EQ(notices.last().first().toString(), "1.6");
    EXPECT_EQ(f.updater->checkError(), "");
}

TEST(UpdaterTest, AScheduledRunChecksOnlyOnceWhatGoesFirstIsDone)
{
    // Shared, because the hook stays in the updater's setup after the constructor's callback has
    // returned, and the test has to reach the same slot.
    auto held = std::make_shared<std::function<void()>>();
    UpdaterFixture f("1.4.0", [held](Updater::Setup& setup, const TempDir&) {
        // Keeping `done` without calling it holds the scheduled run just before its check.
        setup.beforeCheck = [held](std::function<void()> done) { *held = std::move(done); };
    });
    f.offer(releasePayload("1.5", f.now()));
    QSignalSpy done(f.updater.get(), &Updater::checked);
    f.updater->start();
    ASSERT_TRUE(nv::test::waitUntil([&] { return bool(*held); }, 5000));
    // The hook has been reached by now; the pause gives a check that did not wait the time to show
    // up as a request.
    QTest::qWait(200);
    EXPECT_TRUE(f.server.requests().isEmpty()) << "no check beside the feedback's round";
    EXPECT_EQ(f.updater->phase().stage, Updater::Stage::idle);

    (*held)();
    ASSERT_TRUE(done.wait(5000));
    EXPECT_EQ(f.server.requests().size(), 1);
    ASSERT_TRUE(f.updater->available());
}

// Each case first gets 1.5 on offer and then one bad answer. Only 404 withdraws the offer, and it
// does so without an error; the other failures keep the offer, since they say nothing about the
// release.
TEST(UpdaterTest, EachFailureHasItsSentenceAndKeepsWhatItShould)
{
    const struct {
        const char* what;
        HttpStub::Answer answer;
        bool manual;
        QString error;
        bool stillOffered;
    } cases[] = {
        {"not found", {404, {}}, true, "", false},
        {"server error", {503, "busy"}, true, "The update server answered HTTP 503.", true},
        {"not json", {200, "<html>"}, true, "The update server's answer could not be read. Nothing was installed.", true},
        {"json array", {200, "[1]"}, true, "The update information from the server is not valid. Nothing was installed.", true},
        {"too long", {200, QByteArray(Updater::kMaxFeedBytes + 10, ' ')}, true,
         "The update information from the server is not valid. Nothing was installed.", true},
        {"hangs, automatic", {200, {}, true}, false, "", true},
    };
    for (const auto& c : cases) {
        // A new fixture each time, so no offer or error comes from the case before.
        UpdaterFixture f;
        f.offer(releasePayload("1.5", f.now()));
        f.check(false);
        ASSERT_TRUE(f.updater->available()) << c.what;
        f.server.set(kFeed, c.answer);
        f.check(c.manual);
        EXPECT_EQ(f.updater->checkError(), c.error) << c.what;
        EXPECT_EQ(f.updater->available().has_value(), c.stillOffered) << c.what;
        EXPECT_EQ(f.updater->phase(), Updater::Phase{}) << c.what;
    }

    // The same hanging answer as in the last case, but asked for by hand: now the failure has a
    // sentence. Only its beginning is compared, as the rest gives the cause.
    UpdaterFixture hang;
    hang.server.set(kFeed, {200, {}, true});
    hang.check(true);
    EXPECT_TRUE(hang.updater->checkError().startsWith("Could not reach the update server: "));
}

TEST(UpdaterTest, RefusedManifestsClearTheOffer)
{
    UpdaterFixture f;
    f.offer(releasePayload("2.0", f.now()));
    f.check(false);
    ASSERT_TRUE(f.updater->available());

    // 1.9 is newer than this copy's 1.4.0 but older than the 2.0 already seen, and the highest
    // version seen is what counts here.
    f.offer(releasePayload("1.9", f.now()));
    f.check(true);
    EXPECT_EQ(f.updater->checkError(), "The server offered an older release. Nothing was installed.");
    EXPECT_FALSE(f.updater->available());

    // 2.1 is newer than anything seen, so the unknown key is the one reason left to refuse it.
    const ReleaseKey stranger;
    f.serve(QJsonDocument(stranger.feed(releasePayload("2.1", f.now()))).toJson());
    f.check(true);
    EXPECT_EQ(f.updater->checkError(),
              "The update information is not signed by Orvanta's release key. Nothing was installed.");
    QJsonObject other = releasePayload("2.1", f.now());
    // Changed before signing, so the signature is valid and the channel alone is wrong.
    other["channel"] = "beta";
    f.offer(other);
    f.check(true);
    EXPECT_EQ(f.updater->checkError(), "The server offered an update for another app. Nothing was installed.");
}

TEST(UpdaterTest, OnlyAReleaseNewerThanThisCopyAndForThisSystemIsOffered)
{
    UpdaterFixture f("1.5");
    QSignalSpy notices(f.updater.get(), &Updater::noticeDue);
    f.offer(releasePayload("1.5", f.now()));
    f.check(false);
    EXPECT_FALSE(f.updater->available());
    // The version is remembered even though it equals this copy's own and is not offered.
    EXPECT_EQ(f.prefs.text("nv.update.highestSeen"), "1.5");

    QJsonObject later = releasePayload("1.6", f.now());
    // The fixture's system is 14.2.0, below the 15.0 asked for. 1.6 still becomes the highest
    // version seen.
    later["min_os_version"] = "15.0";
    f.offer(later);
    f.check(false);
    EXPECT_FALSE(f.updater->available());
    EXPECT_EQ(f.prefs.text("nv.update.highestSeen"), "1.6");
    EXPECT_EQ(notices.size(), 0);
}

// "dev" stands in place of a version number. The automatic check stays silent, the manual one
// explains itself, and neither counts as a check made.
TEST(UpdaterTest, ABuildWithoutUpdatesAsksNothing)
{
    UpdaterFixture f("dev");
    f.updater->check(false);
    EXPECT_EQ(f.updater->checkError(), "");
    f.updater->check(true);
    EXPECT_EQ(f.updater->checkError(), "Update checks are off in development builds.");
    QTest::qWait(50);
    EXPECT_TRUE(f.server.requests().isEmpty());
    EXPECT_FALSE(f.updater->lastChecked());
}

TEST(UpdaterTest, TheEnginesInstallIdWinsWhenWellFormed)
{
    UpdaterFixture f;
    f.prefs.setText("nv.update.installID", "stored-id-0001");
    // Not accepted as an id, so the stored one is used.
    f.dir.write("device-id", "abc\n");
    EXPECT_EQ(f.updater->installID(), "stored-id-0001");
    // The file is read again at each call and the space and line break around the id are dropped.
    f.dir.write("device-id", " engine-id-0001\n");
    EXPECT_EQ(f.updater->installID(), "engine-id-0001");
    // The file's id is used but does not overwrite the stored one.
    EXPECT_EQ(f.prefs.text("nv.update.installID"), "stored-id-0001");

    UpdaterFixture fresh;
    // With neither a file nor a stored id, one is made from 32 hex digits; the second call must
    // return the same one.
    const QString made = fresh.updater->installID();
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(made).hasMatch()) << made.toStdString();
    EXPECT_EQ(fresh.updater->installID(), made);
}

TEST(UpdaterTest, TheTestEditionReachesTheServerOnlyOnceTheCurrentAgreementIsAccepted)
{
    UpdaterFixture f;
    f.offer(releasePayload("1.5", f.now()));
    TestBuildDesk desk(f.prefs);
    const auto at = QDateTime(QDate(2026, 11, 7), QTime(9, 0), Qt::UTC);
    enum Step { none, older, current, declined };
    const struct {
        Step step;
        bool testEdition, may;
    } cases[] = {
        {none, false, true}, {none, true, false},  {older, true, false},
        {current, true, true}, {declined, true, false}, {declined, false, true},
    };
    // The desk keeps its state from case to case, so the order matters: the current agreement is
    // already accepted when `declined` is tried, and declining still outweighs it.
    for (const auto& c : cases) {
        // Step and edition in one number: `current` with the test edition gives 2 * 10 + 1 = 21.
        SCOPED_TRACE(int(c.step) * 10 + c.testEdition);
        if (c.step == older)
            desk.accept(QStringLiteral("2026-01-15"), at);
        if (c.step == current)
            desk.accept(NVTesterAgreement::kCurrent, at);
        desk.setDeclined(c.step == declined);
        EXPECT_EQ(Updater::mayContactServer(c.testEdition, desk), c.may);
    }

    // A demonstration whose agreement waits asks the feed nothing, even when the person presses Check.
    TempDir other;
    Prefs waiting(other.filePath("prefs.json"));
    TestBuildDesk ask(waiting);
    // The updater is not handed a desk, so the waiting one is put in the shared place. It is a
    // local, so the pointer is cleared before the test ends.
    TestBuildDesk::setShared(&ask);
    DemoTestBuild::setState(DemoTestBuild::Case::agreement);
    f.updater->check(true);
    QTest::qWait(100);
    EXPECT_TRUE(f.server.requests().isEmpty());
    EXPECT_EQ(f.updater->phase(), Updater::Phase{});
    // Accepted: the same press reaches it.
    ask.accept(NVTesterAgreement::kCurrent, at);
    f.check(true);
    // The total for this server: the press before the agreement sent nothing.
    EXPECT_EQ(f.server.requests().size(), 1);
    DemoTestBuild::setState(std::nullopt);
    TestBuildDesk::setShared(nullptr);
}
