#include "core/protection/GuardState.h"
#include "support/Patience.h"

#include "support/GuardStore.h"

#include "core/protection/DayKey.h"
#include "core/protection/StateFile.h"
#include "support/EngineStateFixture.h"
#include "support/LogLines.h"
#include "support/TempDir.h"
#include "support/WithoutFileRights.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using namespace nv;
using namespace nv::test::guard;


TEST(GuardStateTest, StartsFromNothing)
{
    Store s;
    GuardState& g = s.make();
    EXPECT_FALSE(g.installed());
    EXPECT_EQ(g.engineVersion(), 0);
    EXPECT_TRUE(g.engineRunning());
    EXPECT_EQ(g.yt(), PlatformStatus::notStarted(900));
    EXPECT_EQ(g.ig(), PlatformStatus::notStarted(900));
    EXPECT_EQ(g.verticals(), VerticalsStatus::available(120));
    EXPECT_FALSE(g.removalShield()) << "no engine, no shield";
    EXPECT_EQ(g.passesLeft(), 3);
    EXPECT_EQ(g.week().size(), 7);
    EXPECT_EQ(g.weekTotal(), 0);
    EXPECT_EQ(g.focusScore(), 100);
    EXPECT_FALSE(g.account().present);
    EXPECT_EQ(g.lastRefresh(), at(T0)) << "the moment of creation, no state read";
    QTest::qWait(50);
    EXPECT_EQ(*s.ping.sent, 0) << "no add-on, no ping";

    // Nothing on disk changes: a second pass publishes nothing.
    QSignalSpy changed(&g, &GuardState::changed);
    QSignalSpy refreshed(&g, &GuardState::refreshed);
    g.refresh();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(refreshed.count(), 0) << "no state file, nobody is told to look";
}

TEST(GuardStateTest, PublishesTheDayFromTheEngineFiles)
{
    Store s;
    s.install(54);
    s.folder.json(QStringLiteral("limits.json"),
                  QJsonObject{{QStringLiteral("yt"), QJsonObject{{QStringLiteral("daily"), 600}}},
                              {QStringLiteral("ig"), QJsonObject{{QStringLiteral("daily"), 300}}}});
    const QString today = DayKey::of(at(T0), QTimeZone::utc());
    test::EngineStateFixture()
        .window(QStringLiteral("yt"), T0 - 3600, 600)
        .window(QStringLiteral("ig"), T0 - 60, 100)
        .paid(QStringLiteral("vert"), T0 - 60, T0 + 540)
        .pass(QStringLiteral("ig"), T0 + 600, T0 + 1200)
        .passLog({T0 - 86400})
        .vertFreeSeconds(60)
        .day(today, QJsonObject{{QStringLiteral("yt"), 600}, {QStringLiteral("ig"), 100},
                                {QStringLiteral("blocks"), QJsonObject{{QStringLiteral("youtube.com"), 4}}}})
        .writeTo(s.folder);
    s.folder.json(QStringLiteral("health.json"), test::healthyReport(T0 - 10));

    GuardState& g = s.make();
    EXPECT_TRUE(g.installed());
    EXPECT_EQ(g.engineVersion(), 54);
    EXPECT_EQ(g.limits().yt.daily, 600);
    EXPECT_EQ(g.limits().verticals, 60);
    EXPECT_EQ(g.yt(), PlatformStatus::blocked(at(T0 - 3600 + 86400)));
    EXPECT_EQ(g.ytResetAt(), at(T0 - 3600 + 86400));
    EXPECT_EQ(g.ig(), PlatformStatus::running(200));
    EXPECT_EQ(g.paid().value(QStringLiteral("vert")), at(T0 + 540));
    EXPECT_EQ(g.paidStart().value(QStringLiteral("vert")), at(T0 - 60));
    EXPECT_EQ(g.paidUntil(QStringLiteral("vert")), at(T0 + 540));
    ASSERT_TRUE(g.pass());
    EXPECT_EQ(g.pass()->target, QStringLiteral("ig"));
    EXPECT_EQ(g.passesLeft(), 2);
    EXPECT_EQ(g.blockedToday(), 4);
    EXPECT_EQ(g.todayUsage()->yt, 600);
    // (1 − 700 / 960) × 100 = 27.08…
    EXPECT_EQ(g.focusScore(), 27);
    ASSERT_TRUE(g.health());
    EXPECT_FALSE(g.healthAlarm());
    ASSERT_TRUE(g.healthJSON());
    EXPECT_EQ(g.firstDay(), today);
    EXPECT_EQ(g.lastRefresh(), at(T0));
    // The pass not yet open is the next thing that flips on its own.
    EXPECT_EQ(g.relockAt(), at(T0 + 540));
    EXPECT_TRUE(nv::test::waitUntil([&] { return *s.ping.sent == 1; }, 2000)) << "the ping runs on the pool";

    // The paid window has ended by the next pass; the stored end is not "until".
    s.clock.advance(600);
    EXPECT_FALSE(g.paidUntil(QStringLiteral("vert")));
    QSignalSpy changed(&g, &GuardState::changed);
    g.refresh();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(g.paid().isEmpty());
    EXPECT_EQ(g.ig(), PlatformStatus::pass(600)) << "the pass has opened";
}

namespace {
// The state file with `json`, WS standing for a window start an hour ago.
void writeState(const QString& path, QByteArray json)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(json.replace("WS", QByteArray::number(T0 - 3600, 'f', 0)));
}

// The engine's file back in the place of whatever stood there.
bool putBack(const QString& path, const QByteArray& good)
{
    QDir(path).removeRecursively();
    QFile::remove(path);
    QFile restored(path);
    return restored.open(QIODevice::WriteOnly) && restored.write(good) == good.size();
}
} // namespace

TEST(GuardStateTest, AnUnreadableStateFileKeepsTheLastGoodDayAndSaysSinceWhen)
{
    // What can stand in the file's place, each read as no state at all.
    const struct {
        const char* name;
        std::function<void(const QString& path)> plant;
    } cases[] = {
        {"cut in half", [](const QString& p) { QFile f(p); f.open(QIODevice::WriteOnly); f.write("{\"yt\": {\"ws\": 17672"); }},
        {"empty", [](const QString& p) { QFile f(p); f.open(QIODevice::WriteOnly); }},
        {"an array", [](const QString& p) { QFile f(p); f.open(QIODevice::WriteOnly); f.write("[1, 2]"); }},
        {"not UTF-8", [](const QString& p) { QFile f(p); f.open(QIODevice::WriteOnly); f.write("{\"yt\": \"\xff\xfe\"}"); }},
        {"a folder", [](const QString& p) { QDir().mkpath(p); }},
        {"a FIFO", [](const QString& p) { ::mkfifo(QFile::encodeName(p).constData(), 0600); }},
        // Whole JSON, but a site is no entry as the engine writes them: no unused day either.
        {"the site a list", [](const QString& p) { writeState(p, R"({"yt": [WS, 900]})"); }},
        {"wrong types throughout",
         [](const QString& p) { writeState(p, R"({"yt": "x", "ig": 3, "vert": true, "grants": [], "pass": "no"})"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store s;
        test::EngineStateFixture().window(QStringLiteral("yt"), T0 - 3600, 900).writeTo(s.folder);
        GuardState& g = s.make();
        const PlatformStatus blocked = PlatformStatus::blocked(at(T0 - 3600 + 86400));
        ASSERT_EQ(g.yt(), blocked);
        const QString path = StateFile::path();
        ASSERT_TRUE(QFile::exists(path));
        const QByteArray good = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();

        QSignalSpy changed(&g, &GuardState::changed);
        s.clock.advance(5);
        QFile::remove(path);
        c.plant(path);
        g.refresh();
        EXPECT_EQ(g.yt(), blocked) << "never the whole allowance of a blocked site";
        EXPECT_FALSE(g.unreadDay()) << "one pass may only have caught a write";
        EXPECT_EQ(changed.count(), 0);

        // Still unreadable: the day stays as last read, and the store says since when.
        for (int pass = 0; pass < 3; ++pass) {
            s.clock.advance(5);
            g.refresh();
        }
        EXPECT_EQ(g.yt(), blocked);
        ASSERT_TRUE(g.unreadDay());
        EXPECT_EQ(g.unreadDay()->since, at(T0));
        EXPECT_TRUE(g.unreadDay()->kept);
        EXPECT_EQ(changed.count(), 1);

        // The real file back: live figures, and no word of it any more.
        ASSERT_TRUE(putBack(path, good));
        g.refresh();
        EXPECT_FALSE(g.unreadDay());
        EXPECT_EQ(g.yt(), blocked);
    }

    // With no good reading before it, the store says at once that it shows no day.
    Store t;
    t.folder.dataFile(QStringLiteral("state.json"), "[1, 2]");
    GuardState& g = t.make();
    EXPECT_EQ(g.yt(), PlatformStatus::notStarted(900));
    ASSERT_TRUE(g.unreadDay());
    EXPECT_FALSE(g.unreadDay()->kept);
    EXPECT_EQ(g.unreadDay()->since, at(T0));
    t.clock.advance(5);
    g.refresh();
    EXPECT_EQ(g.unreadDay()->since, at(T0)) << "since when it was first found so";

    // A file that is gone is no unread day: the engine has none yet.
    QFile::remove(StateFile::path());
    g.refresh();
    EXPECT_FALSE(g.unreadDay());
}

// Inside a site's entry a key of another type counts as missing, a number
// written as text too: the day reads as the same entry without that key.
TEST(GuardStateTest, AKeyOfAnotherTypeInASiteEntryCountsAsMissing)
{
    const struct {
        const char* name;
        const char* odd;
        const char* without;
    } cases[] = {
        {"used as a text", R"({"yt": {"ws": WS, "used": "900"}})", R"({"yt": {"ws": WS}})"},
        {"used renamed", R"({"yt": {"ws": WS, "seconds": 900}})", R"({"yt": {"ws": WS}})"},
        {"the window start a text", R"({"yt": {"ws": "WS", "used": 900}})", R"({"yt": {"used": 900}})"},
        {"counting a number", R"({"vert": {"ws": WS, "used": 60, "on": 1}})", R"({"vert": {"ws": WS, "used": 60}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store s;
        test::EngineStateFixture().window(QStringLiteral("yt"), T0 - 3600, 900).writeTo(s.folder);
        GuardState& g = s.make();
        const QString path = StateFile::path();
        writeState(path, c.without);
        s.clock.advance(5);
        g.refresh();
        const PlatformStatus yt = g.yt();
        const VerticalsStatus vert = g.verticals();
        writeState(path, c.odd);
        for (int pass = 0; pass < 3; ++pass) {
            s.clock.advance(5);
            g.refresh();
        }
        EXPECT_FALSE(g.unreadDay());
        EXPECT_EQ(g.yt(), yt);
        EXPECT_EQ(g.verticals(), vert);
    }
}

// The state file's place holds a link the person's program cannot follow: to
// a file in a folder it may not enter, to itself, or to nothing. That is a
// file that cannot be read, not a day with nothing used: the last reading
// stands, and the store says so at once (no write leaves such a link behind),
// in the log too. A whole object with odd keys is read as it stands.
TEST(GuardStateTest, AStateFileBehindALinkThatCannotBeFollowedIsUnreadNotUnused)
{
    const struct {
        const char* name;
        bool dataFolder; // the newer engine's place, with no file at the top
        std::function<void(const QString& path, const QString& aside)> plant;
    } links[] = {
        {"to a file in a folder no one else may enter", false,
         [](const QString& p, const QString& aside) {
             QDir().mkpath(aside + "/locked");
             QFile::copy(p, aside + "/locked/state.json");
             ::chmod(QFile::encodeName(aside + "/locked").constData(), 0);
             QFile::remove(p);
             QFile::link(aside + "/locked/state.json", p);
         }},
        {"to itself", false, [](const QString& p, const QString&) { QFile::remove(p); QFile::link(p, p); }},
        {"to nothing", false,
         [](const QString& p, const QString& aside) { QFile::remove(p); QFile::link(aside + "/gone.json", p); }},
        {"to nothing, in the data folder", true,
         [](const QString& p, const QString& aside) { QFile::remove(p); QFile::link(aside + "/gone.json", p); }},
    };
    for (const auto& c : links) {
        SCOPED_TRACE(c.name);
        Store s;
        test::TempDir aside;
        test::EngineStateFixture().window(QStringLiteral("yt"), T0 - 3600, 900).writeTo(s.folder, c.dataFolder);
        GuardState& g = s.make();
        const PlatformStatus blocked = PlatformStatus::blocked(at(T0 - 3600 + 86400));
        ASSERT_EQ(g.yt(), blocked);
        const QString path = StateFile::path();
        ASSERT_EQ(path.contains(QStringLiteral("/data/")), c.dataFolder);
        const QByteArray good = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();

        test::LogLines log("nv.guard");
        {
            // Run as root, the test reads as the person would: the folder's mode counts.
            const test::WithoutFileRights ordinary;
            c.plant(path, aside.path());
            s.clock.advance(5);
            g.refresh();
            EXPECT_EQ(g.yt(), blocked) << "never the whole allowance of a blocked site";
            ASSERT_TRUE(g.unreadDay()) << "within one refresh of the break";
            EXPECT_TRUE(g.unreadDay()->kept);
            EXPECT_EQ(g.unreadDay()->since, at(T0));
            s.clock.advance(5);
            g.refresh();
            EXPECT_EQ(g.yt(), blocked);
            EXPECT_EQ(g.unreadDay()->since, at(T0));
        }
        const QString said = log.lines().join('\n');
        EXPECT_TRUE(said.contains(QStringLiteral("cannot be followed")) && said.contains(path)) << said.toStdString();

        // The file back in the link's place: live figures, and no word of it any more.
        ::chmod(QFile::encodeName(aside.path() + "/locked").constData(), 0700);
        ASSERT_TRUE(putBack(path, good));
        g.refresh();
        EXPECT_FALSE(g.unreadDay());
        EXPECT_EQ(g.yt(), blocked);
    }

    // Whole objects with keys missing, renamed or out of range are the engine's day as written.
    const struct {
        const char* name;
        QByteArray json;
        PlatformStatus yt;
    } whole[] = {
        {"empty", "{}", PlatformStatus::notStarted(900)},
        {"the site renamed", R"({"youtube": {"ws": WS, "used": 900}})", PlatformStatus::notStarted(900)},
        {"used below zero", R"({"yt": {"ws": WS, "used": -50}})", PlatformStatus::running(900)},
    };
    for (const auto& c : whole) {
        SCOPED_TRACE(c.name);
        Store s;
        test::EngineStateFixture().window(QStringLiteral("yt"), T0 - 3600, 900).writeTo(s.folder);
        GuardState& g = s.make();
        writeState(StateFile::path(), c.json);
        for (int pass = 0; pass < 2; ++pass) {
            s.clock.advance(5);
            g.refresh();
        }
        EXPECT_EQ(g.yt(), c.yt);
        EXPECT_FALSE(g.unreadDay());
    }
}

// The newer engine's data folder cannot be reached by the person's program:
// it may not be entered, it is a link to such a folder, a link that leads
// nowhere or a link to itself. The state file inside is good, so that is a
// file that cannot be read, not a day with nothing used, and the old file at
// the top never stands in for it: the last reading stays and the store says
// so at once, and the log says why once.
TEST(GuardStateTest, ADataFolderThatCannotBeReachedLeavesTheDayUnreadNotUnused)
{
    const auto moveAside = [](const QString& data, const QString& to) { return QDir().rename(data, to); };
    const struct {
        const char* name;
        const char* why; // what the log names
        std::function<void(const QString& data, const QString& aside)> plant;
        std::function<void(const QString& data, const QString& aside)> undo;
    } folders[] = {
        {"no one may enter it", "permission denied",
         [](const QString& d, const QString&) { ::chmod(QFile::encodeName(d).constData(), 0); },
         [](const QString& d, const QString&) { ::chmod(QFile::encodeName(d).constData(), 0700); }},
        {"a link to a folder no one may enter", "cannot be followed: permission denied",
         [&](const QString& d, const QString& aside) {
             moveAside(d, aside + "/shut");
             ::chmod(QFile::encodeName(aside + "/shut").constData(), 0);
             QFile::link(aside + "/shut", d);
         },
         [&](const QString& d, const QString& aside) {
             ::chmod(QFile::encodeName(aside + "/shut").constData(), 0700);
             QFile::remove(d);
             moveAside(aside + "/shut", d);
         }},
        {"a link that leads nowhere", "leads nowhere",
         [&](const QString& d, const QString& aside) {
             moveAside(d, aside + "/kept");
             QFile::link(aside + "/gone", d);
         },
         [&](const QString& d, const QString& aside) {
             QFile::remove(d);
             moveAside(aside + "/kept", d);
         }},
        {"a link to itself", "cannot be followed",
         [&](const QString& d, const QString& aside) {
             moveAside(d, aside + "/kept");
             QFile::link(d, d);
         },
         [&](const QString& d, const QString& aside) {
             QFile::remove(d);
             moveAside(aside + "/kept", d);
         }},
    };
    for (const auto& c : folders) {
        SCOPED_TRACE(c.name);
        Store s;
        test::TempDir aside;
        test::EngineStateFixture().window(QStringLiteral("yt"), T0 - 3600, 900).writeTo(s.folder);
        // An older engine's file left at the top: a day with nothing used.
        s.folder.json(QStringLiteral("state.json"), QJsonObject{});
        GuardState& g = s.make();
        const PlatformStatus blocked = PlatformStatus::blocked(at(T0 - 3600 + 86400));
        ASSERT_EQ(g.yt(), blocked);
        const QString data = s.folder.path() + "/data";
        ASSERT_EQ(StateFile::path(), data + "/state.json");

        test::LogLines log("nv.guard");
        {
            const test::WithoutFileRights ordinary;
            c.plant(data, aside.path());
            for (int pass = 0; pass < 2; ++pass) {
                s.clock.advance(5);
                g.refresh();
                EXPECT_EQ(g.yt(), blocked) << "never the whole allowance of a blocked site";
                ASSERT_TRUE(g.unreadDay()) << "within one refresh of the break";
                EXPECT_TRUE(g.unreadDay()->kept);
                EXPECT_EQ(g.unreadDay()->since, at(T0));
            }
        }
        const QStringList said = log.lines();
        ASSERT_EQ(said.size(), 1) << said.join('\n').toStdString();
        EXPECT_TRUE(said.first().contains(data) && said.first().contains(QLatin1String(c.why)))
            << said.first().toStdString();

        c.undo(data, aside.path());
        g.refresh();
        EXPECT_FALSE(g.unreadDay());
        EXPECT_EQ(g.yt(), blocked);
    }
}

// Behind the same unreachable data folder the limits and the Focus Lock are
// unseen too: they keep their last reading beside the day, never the defaults
// and no lock, and the one log line says so.
TEST(GuardStateTest, LimitsAndTheFocusLockBehindAnUnreachableDataFolderKeepTheirLastReading)
{
    Store s;
    test::EngineStateFixture().window(QStringLiteral("yt"), T0 - 60, 100).writeTo(s.folder);
    s.folder.dataJson(QStringLiteral("limits.json"), QJsonObject{{QStringLiteral("yt"), QJsonObject{{QStringLiteral("daily"), 300}}},
                                                                 {QStringLiteral("daily"), 600}});
    s.folder.dataJson(QStringLiteral("focus.json"), QJsonObject{{QStringLiteral("until"), T0 + 3600}});
    GuardState& g = s.make();
    const LimitSet limits = g.limits();
    ASSERT_EQ(limits.yt.daily, 300);
    ASSERT_EQ(limits.ig.daily, 600);
    ASSERT_EQ(g.focusUntil(), at(T0 + 3600));
    const QString data = s.folder.path() + "/data";

    test::LogLines log("nv.guard");
    {
        const test::WithoutFileRights ordinary;
        ::chmod(QFile::encodeName(data).constData(), 0);
        for (int pass = 0; pass < 2; ++pass) {
            s.clock.advance(5);
            g.refresh();
            EXPECT_EQ(g.limits(), limits);
            EXPECT_EQ(g.todayLimits().ig.daily, 600);
            EXPECT_EQ(g.focusUntil(), at(T0 + 3600));
            ASSERT_TRUE(g.unreadDay());
            EXPECT_TRUE(g.unreadDay()->kept);
        }
        // The kept lock still ends when it said.
        s.clock.advance(3600);
        g.refresh();
        EXPECT_FALSE(g.focusUntil());
        ::chmod(QFile::encodeName(data).constData(), 0700);
    }
    const QStringList said = log.lines();
    ASSERT_EQ(said.size(), 1) << said.join('\n').toStdString();
    EXPECT_TRUE(said.first().contains(QLatin1String("limits and the Focus Lock are their last reading")))
        << said.first().toStdString();

    // Reached again, the files speak for themselves: limits gone from the data folder are the defaults.
    QFile::remove(data + "/limits.json");
    g.refresh();
    EXPECT_FALSE(g.unreadDay());
    EXPECT_EQ(g.limits().yt.daily, 900);
}

TEST(GuardStateTest, AStartBehindAnUnreachableDataFolderSaysTheLimitsAreNotThePersons)
{
    Store s;
    test::EngineStateFixture().window(QStringLiteral("yt"), T0 - 60, 100).writeTo(s.folder);
    s.folder.dataJson(QStringLiteral("limits.json"), QJsonObject{{QStringLiteral("daily"), 600}});
    const QString data = s.folder.path() + "/data";
    test::LogLines log("nv.guard");
    const test::WithoutFileRights ordinary;
    ::chmod(QFile::encodeName(data).constData(), 0);
    GuardState& g = s.make();
    s.clock.advance(5);
    g.refresh();
    ASSERT_TRUE(g.unreadDay());
    EXPECT_FALSE(g.unreadDay()->kept);
    EXPECT_TRUE(g.unreadDay()->limitsUnread) << "the defaults are no reading of the person's limits";
    EXPECT_TRUE(log.lines().join('\n').contains(QLatin1String("the limits were never read")));

    // Once the folder is reached and left again, the kept reading is theirs.
    ::chmod(QFile::encodeName(data).constData(), 0700);
    g.refresh();
    EXPECT_FALSE(g.unreadDay());
    EXPECT_EQ(g.limits().ig.daily, 600);
    ::chmod(QFile::encodeName(data).constData(), 0);
    for (int pass = 0; pass < 2; ++pass) {
        s.clock.advance(5);
        g.refresh();
    }
    ASSERT_TRUE(g.unreadDay());
    EXPECT_FALSE(g.unreadDay()->limitsUnread);
    EXPECT_EQ(g.limits().ig.daily, 600);
    ::chmod(QFile::encodeName(data).constData(), 0700);
}

TEST(GuardStateTest, VersionFile)
{
    const struct {
        QByteArray text;
        qint64 version;
    } cases[] = {{"54\n", 54}, {" 43 ", 43}, {"54a", 0}, {"", 0}, {"99999999999999999999", 0}};
    for (const auto& c : cases) {
        Store s;
        s.folder.file(QStringLiteral("version"), c.text);
        EXPECT_EQ(s.make().engineVersion(), c.version) << c.text.constData();
    }
}

TEST(GuardStateTest, PingsOneAtATimeAndReadsItsAnswer)
{
    Store s;
    s.install();
    *s.ping.reply = QJsonObject{{QStringLiteral("ok"), true},
                                {QStringLiteral("unsaved_since"), T0 - 700},
                                {QStringLiteral("focus"), QJsonObject{{QStringLiteral("until"), T0 + 600}}}};
    GuardState& g = s.make();
    ASSERT_TRUE(nv::test::waitUntil([&] { return *s.ping.sent == 1; }, 2000));
    g.refresh();
    g.refresh();
    QTest::qWait(50);
    EXPECT_EQ(*s.ping.sent, 1) << "one ping in flight";

    QSignalSpy changed(&g, &GuardState::changed);
    s.ping.gate->release();
    ASSERT_TRUE(changed.wait(2000));
    EXPECT_EQ(changed.count(), 1) << "one answer, one publication";
    EXPECT_TRUE(g.engineRunning());
    EXPECT_TRUE(g.diskFull());
    EXPECT_EQ(g.focusUntil(), at(T0 + 600));

    // The focus file says nothing; the note holds for 20 seconds.
    s.clock.advance(19);
    g.refresh();
    EXPECT_EQ(g.focusUntil(), at(T0 + 600));
    ASSERT_TRUE(nv::test::waitUntil([&] { return *s.ping.sent == 2; }, 2000)) << "the next pass pings again";

    // A failed ping: not running, and disk full clears.
    *s.ping.ok = false;
    s.ping.gate->release();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !g.engineRunning(); }, 2000));
    EXPECT_FALSE(g.diskFull());
    s.clock.advance(2);
    g.refresh();
    EXPECT_FALSE(g.focusUntil()) << "the note has gone stale";
}

TEST(GuardStateTest, FocusNotes)
{
    Store s;
    s.folder.dataJson(QStringLiteral("focus.json"), QJsonObject{{QStringLiteral("until"), T0 + 3600}});
    GuardState& g = s.make();
    EXPECT_EQ(g.focusUntil(), at(T0 + 3600));

    // An answer "focus": {} ends the lock at once, even though the file lags.
    g.noteFocus(GuardState::focusUntil(QJsonObject(), T0), at(T0));
    EXPECT_FALSE(g.focusUntil());
    // An older answer arriving late changes nothing.
    g.noteFocus(at(T0 + 60), at(T0 - 1));
    EXPECT_FALSE(g.focusUntil());

    EXPECT_FALSE(GuardState::focusUntil(QJsonObject{{QStringLiteral("until"), T0}}, T0)) << "equal to now";
    EXPECT_EQ(GuardState::focusUntil(QJsonObject{{QStringLiteral("until"), QStringLiteral("1767269000")}}, T0),
              at(1767269000));
    EXPECT_FALSE(GuardState::focusUntil(QJsonValue(42), T0));
}

TEST(GuardStateTest, DerivedFigures)
{
    Store s;
    GuardState& g = s.make();
    EXPECT_FALSE(g.engineOutdated()) << "not installed";
    EXPECT_FALSE(g.todayUsage() && g.todayUsage()->yt > 0);

    Store t;
    const QString today = DayKey::of(at(T0), QTimeZone::utc());
    test::EngineStateFixture()
        .day(today, QJsonObject{{QStringLiteral("yt"), 2000}, {QStringLiteral("ig"), 10}})
        .writeTo(t.folder);
    EXPECT_EQ(t.make().focusScore(), 0) << "over the total";
    EXPECT_EQ(t.store->weekTotal(), 2010);
    EXPECT_EQ(t.store->lastWeekTotal(), 0);
}

TEST(GuardStateTest, WeekFiguresSumTheSevenDaysKept)
{
    // Thursday 1 January: the seven days kept run from Friday 26 December and
    // the seven before from Friday 19, while the calendar week began on Monday 29.
    Store s;
    const auto entry = [](double yt, qint64 blocked) {
        return QJsonObject{{QStringLiteral("yt"), yt}, {QStringLiteral("blocks"), QJsonObject{{QStringLiteral("a"), blocked}}}};
    };
    test::EngineStateFixture()
        .day(QStringLiteral("2025-12-19"), entry(400, 9))
        .day(QStringLiteral("2025-12-23"), entry(200, 0))
        .day(QStringLiteral("2025-12-27"), entry(600, 2))
        .day(QStringLiteral("2026-01-01"), entry(100, 3))
        .writeTo(s.folder);
    GuardState& g = s.make();
    ASSERT_EQ(g.week().first().id, QStringLiteral("2025-12-26"));
    EXPECT_EQ(g.weekTotal(), 700) << "Saturday 27 December is this week's";
    EXPECT_EQ(g.lastWeekTotal(), 600) << "Friday 19 December is last week's";
    EXPECT_EQ(g.blockedToday(), 3);
    EXPECT_EQ(g.blockedWeek(), 5);
}
