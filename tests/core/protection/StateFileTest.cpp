/*
 * Checks how the engine's state file is picked, read and turned into figures. The first two tests
 * lay out real files in a test folder, because StateFile::path() has to tell a plain file from a
 * link and StateFile::read() has to refuse damaged text. The others pass JSON or a date straight
 * in together with a fixed clock, so their results don't depend on when they run.
 */
#include "core/protection/StateFile.h"

#include "support/EngineFolder.h"
#include "support/EngineStateFixture.h"

#include <QFile>
#include <QJsonArray>

#include <gtest/gtest.h>

using namespace nv;
using test::EngineStateFixture;

namespace {
// 08:00 UTC on 15 January 2027. The day strings in the emergency cases are written to match it, so
// the two have to change together.
constexpr double kStateNow = 1'800'000'000;
const QString kStateYt = QStringLiteral("yt");
const QString kStateIg = QStringLiteral("ig");
const QString kStateVert = QStringLiteral("vert");
} // namespace

TEST(StateFileTest, DataCopyForNewerOrUnknownEnginesWhenItIsAPlainFile)
{
    test::EngineFolder folder;
    const QString top = folder.paths().file(QStringLiteral("state.json"));
    const QString data = folder.paths().dataFile(QStringLiteral("state.json"));
    EXPECT_EQ(StateFile::path(folder.paths(), std::nullopt), top) << "no data copy";

    folder.dataFile(QStringLiteral("state.json"), "{}");
    EXPECT_EQ(StateFile::path(folder.paths(), std::nullopt), data);
    // The data copy is taken from 36 on and passed over at 35. An unknown engine, nullopt, is
    // treated like a newer one.
    EXPECT_EQ(StateFile::path(folder.paths(), 36), data);
    EXPECT_EQ(StateFile::path(folder.paths(), 35), top);

    // The plain copy has to go first, since QFile::link() doesn't replace an existing file. The
    // link then leads to valid JSON and 40 is new enough, so being a link is the one reason left
    // to fall back to the top file.
    folder.remove(QStringLiteral("data/state.json"));
    folder.file(QStringLiteral("elsewhere.json"), "{}");
    ASSERT_TRUE(QFile::link(folder.paths().file(QStringLiteral("elsewhere.json")), data));
    EXPECT_EQ(StateFile::path(folder.paths(), 40), top) << "a link is not used";
}

TEST(StateFileTest, ReadsOnlyAnObject)
{
    test::EngineFolder folder;
    const QString path = folder.paths().file(QStringLiteral("state.json"));
    EXPECT_FALSE(StateFile::read(path));
    for (const QByteArray& bad : {QByteArray(), QByteArray("[1]"), QByteArray("{\"yt\":"), QByteArray("\"x\"")}) {
        folder.file(QStringLiteral("state.json"), bad);
        EXPECT_FALSE(StateFile::read(path)) << bad.constData();
    }
    folder.file(QStringLiteral("state.json"), "{\"yt\": {}}");
    EXPECT_TRUE(StateFile::read(path));
}

TEST(StateFileTest, EmergencyMinutes)
{
    const QString today = QStringLiteral("2027-01-15");
    const double ws = kStateNow - 3600;
    struct Case {
        const char* name;
        EngineStateFixture state;
        bool ytAvailable;
    };
    // The stored emergency time counts against the window from ws + 180 on: ws + 179 leaves the
    // minutes available and ws + 180 uses them up. A window that began exactly 86,400 s ago no
    // longer counts, even with an emergency stored at this very second.
    const QList<Case> cases{
        {"nothing used", EngineStateFixture(), true},
        {"used today", EngineStateFixture().emergencyDay(kStateYt, today), false},
        {"used yesterday", EngineStateFixture().emergencyDay(kStateYt, QStringLiteral("2027-01-14")), true},
        {"taken just before the window began", EngineStateFixture().window(kStateYt, ws, 0).emergency(kStateYt, ws + 179), true},
        {"taken in this window", EngineStateFixture().window(kStateYt, ws, 0).emergency(kStateYt, ws + 180), false},
        {"window older than a day", EngineStateFixture().window(kStateYt, kStateNow - 86400, 0).emergency(kStateYt, kStateNow), true},
        {"numbers as text are read", EngineStateFixture()
                                         .set(kStateYt, QJsonObject{{QStringLiteral("ws"), QString::number(ws, 'f', 0)}})
                                         .emergency(kStateYt, ws + 200), false},
    };
    for (const Case& c : cases) {
        const auto available = StateFile::emergencyAvailable(c.state.json(), today, kStateNow);
        EXPECT_EQ(available.value(kStateYt), c.ytAvailable) << c.name;
        // The cases give state to yt alone, so the other two must stay available throughout.
        EXPECT_TRUE(available.value(kStateIg)) << c.name;
        EXPECT_TRUE(available.value(kStateVert)) << c.name;
    }
}

TEST(StateFileTest, EmergencyDayFollowsTheSharedBudgetsClock)
{
    const QTimeZone berlin("Europe/Berlin");
    // Ten minutes before midnight, so adding 900 s crosses into the next day: 23:50 becomes 00:05
    // on the 16th. The offset is applied when the flag is true, and NaN then counts as no offset.
    const QDateTime now(QDate(2027, 1, 15), QTime(23, 50), berlin);
    EXPECT_EQ(StateFile::emergencyDay(now, 900, false, berlin), QStringLiteral("2027-01-15"));
    EXPECT_EQ(StateFile::emergencyDay(now, 900, true, berlin), QStringLiteral("2027-01-16"));
    EXPECT_EQ(StateFile::emergencyDay(now, std::nan(""), true, berlin), QStringLiteral("2027-01-15"));
}

TEST(StateFileTest, PassesOfTheLastSevenDays)
{
    using P = StateFile::Passes;
    const auto passes = [](const QJsonArray& log) {
        return StateFile::passes(QJsonObject{{QStringLiteral("pass_log"), log}}, kStateNow);
    };
    EXPECT_EQ(passes({}), (P{3, std::nullopt}));
    // Only the first entry counts: 700,000 s is older than the 604,800 s of seven days, and text
    // is skipped. That leaves 3 - 1 = 2 passes, and the time given is when the counted one turns
    // seven days old. The outer parentheses keep the macro from splitting the braces at their
    // comma.
    EXPECT_EQ(passes({kStateNow - 3600, kStateNow - 700000, QStringLiteral("x")}),
              (P{2, QDateTime::fromSecsSinceEpoch(qint64(kStateNow - 3600 + 604800), Qt::UTC)}));
    EXPECT_EQ(passes({kStateNow - 1, kStateNow - 2, kStateNow - 3, kStateNow - 4}).left, 0);
    // More entries than the three passes must stop at 0 and not go negative.
    EXPECT_EQ(passes({kStateNow - 1, kStateNow - 2, kStateNow - 3, kStateNow - 4, kStateNow - 5}).left, 0);
    EXPECT_EQ(passes({1e300, kStateNow - 10}).left, 2) << "a time no date can hold is dropped";
    EXPECT_EQ(StateFile::passes(QJsonObject{{QStringLiteral("pass_log"), 5}}, kStateNow), (P{3, std::nullopt}));
}
