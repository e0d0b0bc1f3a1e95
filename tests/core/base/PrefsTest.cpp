#include "core/base/Prefs.h"
#include "core/base/SaveTrouble.h"
#include "support/SmallDisk.h"
#include "support/TempDir.h"
#include "support/WithoutFileRights.h"
#include "support/Patience.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

using nv::Prefs;

TEST(PrefsTest, ValuesSurviveAReloadWithTheirTypes)
{
    nv::test::TempDir dir;
    const QString path = dir.filePath("p/prefs.json");
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, Qt::UTC);
    {
        Prefs p(path);
        p.setBool("nv.b", true);
        p.setInt("nv.i", std::numeric_limits<qint64>::max());
        p.setDouble("nv.d", 2.5);
        p.setText("nv.t", "42");
        p.setList("nv.l", QJsonArray{1, "two"});
        p.setDict("nv.o", QJsonObject{{"k", "v"}});
        p.setDate("nv.when", when);
    }
    Prefs p(path);
    EXPECT_EQ(p.boolValue("nv.b"), true);
    EXPECT_EQ(p.intValue("nv.i"), std::numeric_limits<qint64>::max());
    EXPECT_EQ(p.doubleValue("nv.d"), 2.5);
    EXPECT_EQ(p.text("nv.t"), QString("42"));
    EXPECT_EQ(p.list("nv.l"), (QJsonArray{1, "two"}));
    EXPECT_EQ(p.dict("nv.o"), (QJsonObject{{"k", "v"}}));
    EXPECT_EQ(p.date("nv.when"), when);
}

TEST(PrefsTest, AnIntegerIsNotAText)
{
    nv::test::TempDir dir;
    Prefs p(dir.filePath("prefs.json"));
    p.setText("nv.count", "7");
    p.setInt("nv.number", 7);
    EXPECT_FALSE(p.intValue("nv.count"));
    EXPECT_FALSE(p.text("nv.number"));
    EXPECT_EQ(p.typeOf("nv.count"), Prefs::Type::Text);
    EXPECT_EQ(p.typeOf("nv.number"), Prefs::Type::Int);
    EXPECT_EQ(p.number("nv.number"), 7.0);
    EXPECT_FALSE(p.number("nv.count"));
}

TEST(PrefsTest, RemoveAndChangeSignal)
{
    nv::test::TempDir dir;
    Prefs p(dir.filePath("prefs.json"));
    QSignalSpy spy(&p, &Prefs::changed);
    p.setInt("nv.a", 1);
    p.remove("nv.a");
    p.remove("nv.a"); // nothing to remove: no signal
    EXPECT_FALSE(p.contains("nv.a"));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).toString(), QString("nv.a"));
    EXPECT_FALSE(Prefs(dir.filePath("prefs.json")).contains("nv.a"));
}

// Two copies on one file, each reading it before the other saved: each save
// keeps what the other set or removed meanwhile, and only what the saving
// copy changed goes over it. The copy that saves hears of the other's values.
TEST(PrefsTest, TwoWritersKeepEachOthersValues)
{
    nv::test::TempDir dir;
    const QString path = dir.filePath("prefs.json");
    {
        Prefs first(path);
        first.setInt("nv.kept", 1);
        first.setBool("nv.gone", true);
        first.setText("nv.name", "Ada");
    }
    Prefs night(path), english(path);
    QSignalSpy heard(&english, &Prefs::changed);
    night.setText("nv.appearance", "dark");
    night.remove("nv.gone");
    english.setText("nv.language", "en");
    english.remove("nv.name");
    night.setInt("nv.kept", 2);

    const Prefs after(path);
    EXPECT_EQ(after.text("nv.appearance"), QString("dark"));
    EXPECT_EQ(after.text("nv.language"), QString("en"));
    EXPECT_EQ(after.intValue("nv.kept"), 2);
    EXPECT_FALSE(after.contains("nv.gone")) << "a removal is not undone by the other's save";
    EXPECT_FALSE(after.contains("nv.name"));
    EXPECT_EQ(english.text("nv.appearance"), QString("dark"));
    EXPECT_FALSE(english.contains("nv.gone"));
    QStringList keys;
    for (const auto& signal : heard)
        keys << signal.at(0).toString();
    EXPECT_TRUE(keys.contains("nv.appearance") && keys.contains("nv.gone")) << keys.join(' ').toStdString();
}

TEST(PrefsTest, TheSameValueAgainWritesAndSignalsNothing)
{
    nv::test::TempDir dir;
    const QString path = dir.filePath("prefs.json");
    Prefs p(path);
    QSignalSpy spy(&p, &Prefs::changed);
    p.setInt("nv.a", 1);
    p.setText("nv.t", "x");
    ASSERT_TRUE(QFile::remove(path));
    p.setInt("nv.a", 1);
    p.setText("nv.t", "x");
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(spy.count(), 2);
    // Another type under the same key, or another value, is a change.
    p.setText("nv.a", "1");
    EXPECT_EQ(Prefs(path).typeOf("nv.a"), Prefs::Type::Text);
    p.setText("nv.t", "y");
    EXPECT_EQ(Prefs(path).text("nv.t"), QString("y"));
    EXPECT_EQ(spy.count(), 4);
}

TEST(PrefsTest, NonFiniteDoublesAreNotStored)
{
    nv::test::TempDir dir;
    Prefs p(dir.filePath("prefs.json"));
    p.setDouble("nv.x", 1.0);
    p.setDouble("nv.x", std::nan(""));
    EXPECT_FALSE(p.contains("nv.x"));
    p.setDouble("nv.x", std::numeric_limits<double>::infinity());
    EXPECT_FALSE(p.contains("nv.x"));
}

TEST(PrefsTest, ADamagedFileIsSetAsideAndReadsEmpty)
{
    const char* cases[] = {"{not json", "[1,2]", "{\"values\":{}}", ""};
    for (const char* contents : cases) {
        SCOPED_TRACE(contents);
        nv::test::TempDir dir;
        const QString path = dir.write("prefs.json", contents);
        Prefs p(path);
        EXPECT_TRUE(p.keys().isEmpty());
        if (QByteArray(contents).isEmpty())
            continue;
        const QStringList aside = QDir(dir.path()).entryList({"prefs.json.corrupt-*"});
        EXPECT_EQ(aside.size(), 1);
        p.setBool("nv.ok", true);
        EXPECT_EQ(Prefs(path).boolValue("nv.ok"), true);
    }
}

TEST(PrefsTest, EntriesOfTheWrongShapeAreDropped)
{
    nv::test::TempDir dir;
    const QString path = dir.write("prefs.json", R"({"format":"norvale-prefs-1","values":{
        "nv.good":{"type":"int","value":"12"},
        "nv.badint":{"type":"int","value":"twelve"},
        "nv.badtype":{"type":"colour","value":"red"},
        "nv.baddate":{"type":"date","value":"yesterday"}}})");
    Prefs p(path);
    EXPECT_EQ(p.keys(), QStringList{"nv.good"});
    EXPECT_EQ(p.intValue("nv.good"), 12);
}

// The person's whole store may be in a file this program cannot read for a
// while: one whose owner took its rights away is mended and read; one that
// is another user's is kept as it stands, nothing is saved over it, the
// person is told, and once it reads, what this session set lies over it.
TEST(PrefsTest, AFileThatCannotBeReadIsKeptAndReadOnceItCan)
{
    nv::test::TempDir dir;
    const QString path = dir.filePath("Norvale/prefs.json");
    {
        Prefs p(path);
        p.setText("nv.appearance", "night");
        p.setText("nv.setup.name", "Ada");
        p.setBool("nv.old", true);
    }
    const QByteArray kept = nv::test::fileBytes(path);
    const QByteArray name = QFile::encodeName(path);
    nv::SaveTrouble::shared().resetForTests();
    QSignalSpy told(&nv::SaveTrouble::shared(), &nv::SaveTrouble::unreadable);
    {
        const nv::test::WithoutFileRights ordinary;
        if (!ordinary.dropped())
            GTEST_SKIP() << "needs root's file rights to give up, so the mode counts";

        // Ours, with every right taken away: mended, and read.
        ASSERT_EQ(::chmod(name.constData(), 0), 0);
        EXPECT_EQ(Prefs(path).text("nv.setup.name"), QString("Ada"));
        struct stat st {};
        ASSERT_EQ(::stat(name.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);

        // Another user's: it cannot be mended.
        const int nobody = nv::test::nobodyUid();
        if (nobody < 0)
            GTEST_SKIP() << "needs the user nobody";
        ASSERT_EQ(::chmod(name.constData(), 0), 0);
        ASSERT_EQ(::chown(name.constData(), uid_t(nobody), gid_t(-1)), 0);
        Prefs p(path);
        EXPECT_FALSE(p.readable());
        EXPECT_FALSE(p.text("nv.setup.name"));
        p.setText("nv.appearance", "day");
        p.remove("nv.old");
        EXPECT_EQ(p.text("nv.appearance"), QString("day")) << "the session's choice holds meanwhile";
        EXPECT_TRUE(nv::SaveTrouble::shared().owes(&p));
        QCoreApplication::processEvents();
        ASSERT_EQ(told.count(), 1);
        EXPECT_EQ(told[0][0].toString(), path);
        EXPECT_TRUE(QDir(dir.filePath("Norvale")).entryList({"prefs.json.*"}).isEmpty()) << "not set aside either";

        // Given back to its owner: read at the next try, and the session's choices saved over it.
        ASSERT_EQ(::chown(name.constData(), ::getuid(), gid_t(-1)), 0);
        EXPECT_TRUE(nv::SaveTrouble::shared().retryOwed());
        EXPECT_TRUE(p.readable());
        EXPECT_EQ(p.text("nv.setup.name"), QString("Ada"));
    }
    ASSERT_NE(nv::test::fileBytes(path), kept);
    Prefs after(path);
    EXPECT_EQ(after.text("nv.setup.name"), QString("Ada"));
    EXPECT_EQ(after.text("nv.appearance"), QString("day"));
    EXPECT_FALSE(after.contains("nv.old"));
    EXPECT_EQ(told.count(), 1) << "told once";
}

// A choice made while the disk is full is saved once there is room, by
// itself (when the folders change, or after a while) and at once at quit,
// as the toast promises.
TEST(PrefsTest, ASaveTheDiskRefusedIsMadeOnceThereIsRoom)
{
    nv::test::TempDir dir;
    nv::test::SmallDisk disk(dir.filePath("disk"));
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    const QString path = disk.folder() + "/Norvale/prefs.json";
    Prefs p(path);
    p.setText("nv.setup.name", "Ada");
    nv::SaveTrouble::shared().resetForTests();
    QSignalSpy told(&nv::SaveTrouble::shared(), &nv::SaveTrouble::firstFailure);

    ASSERT_TRUE(disk.fill());
    p.setText("nv.appearance", "night");
    EXPECT_FALSE(Prefs(path).contains("nv.appearance"));
    ASSERT_TRUE(told.wait(2000));
    EXPECT_TRUE(told[0][0].toBool()) << "the disk is full";
    // The same choice again writes nothing new, but the save stays owed.
    p.setText("nv.appearance", "night");
    EXPECT_TRUE(nv::SaveTrouble::shared().owes(&p));

    disk.free();
    EXPECT_TRUE(nv::test::waitUntil([&] { return Prefs(path).text("nv.appearance") == QString("night"); },
                                2 * nv::SaveTrouble::kFirstRetryMs))
        << "saved by itself once there is room";
    EXPECT_FALSE(nv::SaveTrouble::shared().owes());

    // Full again: the quit's last try saves what is owed.
    ASSERT_TRUE(disk.fill());
    p.setInt("nv.setup.birthYear", 1990);
    disk.free();
    EXPECT_TRUE(nv::SaveTrouble::shared().retryOwed());
    EXPECT_EQ(Prefs(path).intValue("nv.setup.birthYear"), 1990);
    QCoreApplication::processEvents();
    EXPECT_EQ(told.count(), 2) << "a new failure after the room came back is told again";

    // Full again, and no retry clock: room made beside the file's own folder
    // is seen by the watch on the folders, and the save is made then.
    nv::SaveTrouble::shared().resetForTests(true);
    ASSERT_TRUE(disk.fill());
    p.setText("nv.appearance", "day");
    ASSERT_TRUE(nv::SaveTrouble::shared().owes(&p));
    disk.free();
    EXPECT_TRUE(nv::test::waitUntil([&] { return Prefs(path).text("nv.appearance") == QString("day"); }, 20000))
        << "saved once the folder above it had room";
    EXPECT_FALSE(nv::SaveTrouble::shared().owes());
    nv::SaveTrouble::shared().resetForTests();
}
