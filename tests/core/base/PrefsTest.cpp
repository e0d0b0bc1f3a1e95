#include "core/base/Prefs.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
