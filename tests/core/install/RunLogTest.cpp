/*
 * Checks a reader that follows a growing log file and keeps the script's exit marker out of the
 * shown text. `drain` hands on what was appended since the last call and holds back an ending that
 * might be the start of a marker or of a split character. `finish` closes the reading, after which
 * the exit code and the whole text are available.
 */
#include "core/install/RunLog.h"

#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace nv;

namespace {
void append(const QString& path, const QByteArray& bytes)
{
    // The file closes when the helper returns, so the bytes are on disk before the next `drain`
    // looks.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(bytes);
}
} // namespace

TEST(RunLogTest, HandsOnOnlyWhatIsNewAndNeverTheMarker)
{
    test::TempDir dir;
    const QString path = dir.filePath("run.log");
    RunLog log(path);
    EXPECT_EQ(log.drain(), ""); // not created yet
    append(path, "0123456789");
    EXPECT_EQ(log.drain(), "0123456789");
    // The marker arrives in two pieces. `__NV_EX` is held back, and once `IT__=0` completes it,
    // neither piece is shown.
    append(path, "abcdefghij\nklmn\n__NV_EX");
    EXPECT_EQ(log.drain(), "abcdefghij\nklmn\n");
    append(path, "IT__=0\n");
    EXPECT_EQ(log.drain(), "");
    EXPECT_EQ(log.finish(), "");
    EXPECT_EQ(log.exitCode(), 0);
    EXPECT_EQ(log.text(), "0123456789abcdefghij\nklmn\n");
}

TEST(RunLogTest, KeepsASplitCharacterWhole)
{
    test::TempDir dir;
    const QString path = dir.filePath("run.log");
    RunLog log(path);
    // The cut after two bytes falls inside the two-byte `ü`. Decoding each piece alone would leave
    // replacement characters in the joined text.
    const QByteArray word = "f\xc3\xbcnf\n"; // "fünf"
    append(path, word.left(2));
    const QString first = log.drain();
    append(path, word.mid(2));
    EXPECT_EQ(first + log.drain(), QString::fromUtf8(word));
}

TEST(RunLogTest, TakesTheExitCodeOnlyFromTheScriptsOwnLastLine)
{
    struct Case { QByteArray log; std::optional<int> code; };
    const Case cases[] = {
        {"done\n__NV_EXIT__=0\n", 0},
        {"__NV_EXIT__=3\n", 3},
        {"__NV_EXIT__=0\ncommand failed\n__NV_EXIT__=3\n", 3}, // the command printed a marker of its own
        {"partial__NV_EXIT__=0__NV_EXIT__=7\n", 7},
        {"__NV_EXIT__=-2\n", -2},
        {"__NV_EXIT__=\nabc\n", std::nullopt},
        {"__NV_EXIT__=0\nlater output\n", std::nullopt}, // something wrote after the end: not trusted
        {"__NV_EXIT__=99999999999\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunLog::exitCodeOf(c.log), c.code) << c.log.toStdString();
}

TEST(RunLogTest, ShowsNoMarkerText)
{
    // A marker takes its line end with it, so `c` is left without a newline.
    EXPECT_EQ(RunLog::withoutMarkers("a\n__NV_EXIT__=0\nb\nc__NV_EXIT__=3\n"), "a\nb\nc");
    QString held;
    EXPECT_EQ(RunLog::withoutMarkers("line\n__NV", &held), "line\n");
    EXPECT_EQ(held, "__NV");
    // Emptied first, so the check below shows that this call held nothing back. Text without a
    // newline is handed on at once unless its end looks like a marker.
    held.clear();
    EXPECT_EQ(RunLog::withoutMarkers("progress 50%", &held), "progress 50%");
    EXPECT_EQ(held, "");
    // At the very end a piece that never became a marker is shown after all.
    EXPECT_EQ(RunLog::withoutMarkers("__NV"), "__NV");
}
