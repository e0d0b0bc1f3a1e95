/*
 * Checks that FileCache gives current content with few disk reads. A file's stamp tells whether
 * the kept content still holds, but a stamp taken too soon after a write is not relied on, so the
 * file is read again until it has been still for a while. A Pass holds on to what its first reader
 * saw until the outermost Pass ends. diskReads() lets the tests count the reads themselves.
 */
#include "core/base/FileCache.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <utility>

using namespace nv;

namespace {

constexpr qint64 kCap = 1024;

// A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void letSettle()
{
    // Twice the settling time, turned from nanoseconds into milliseconds.
    QThread::msleep(unsigned(2 * FileStamp::kSettleNs / 1'000'000));
}

} // namespace

TEST(FileCacheTest, EveryChangeIsSeenEvenWithinOneTimeTick)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("state.json");
    EXPECT_EQ(FileCache::bytes(path, kCap), std::nullopt);
    EXPECT_FALSE(FileCache::stamp(path).exists);

    // Same size, rewritten at once: the stamp may not move, the content must.
    for (const QByteArray& text : {QByteArray("{\"a\":1}"), QByteArray("{\"a\":2}"), QByteArray("{\"a\":3}")}) {
        write(path, text);
        EXPECT_EQ(FileCache::bytes(path, kCap), text);
        EXPECT_EQ(FileCache::object(path, kCap), QJsonDocument::fromJson(text).object());
    }
    // Settled, then changed in place to the same size again.
    letSettle();
    // Looked at twice so that the settled content is kept before the file changes under it.
    EXPECT_EQ(FileCache::object(path, kCap)->value("a").toInt(), 3);
    EXPECT_EQ(FileCache::object(path, kCap)->value("a").toInt(), 3);
    write(path, "{\"a\":4}");
    EXPECT_EQ(FileCache::object(path, kCap)->value("a").toInt(), 4);
    EXPECT_EQ(FileCache::text(path, kCap), QString("{\"a\":4}"));

    // What the plain reader refuses, the cache refuses too.
    write(path, "[1]");
    // Valid JSON, but an array is no object.
    EXPECT_EQ(FileCache::object(path, kCap), std::nullopt);
    write(path, "\xff\xfe");
    // The byte 0xFF never occurs in UTF-8.
    EXPECT_EQ(FileCache::text(path, kCap), std::nullopt);
    write(path, QByteArray(kCap + 1, 'x'));
    EXPECT_EQ(FileCache::bytes(path, kCap), std::nullopt);
    // The cap belongs to each call: the same 1025 bytes are refused at 1024 and given at 2048, so
    // an earlier refusal must not stick.
    EXPECT_EQ(FileCache::bytes(path, 2 * kCap)->size(), kCap + 1);
    QFile::remove(path);
    EXPECT_EQ(FileCache::bytes(path, kCap), std::nullopt);
}

TEST(FileCacheTest, APassLooksAtEachFileOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("health.json");
    write(path, "{\"ok\":true}");
    {
        const FileCache::Pass pass;
        EXPECT_TRUE(FileCache::object(path, kCap)->value("ok").toBool());
        write(path, "{\"ok\":false,\"later\":1}");
        // Later readers in the same pass see what the first one saw.
        EXPECT_TRUE(FileCache::object(path, kCap)->value("ok").toBool());
        // The 11 bytes of {"ok":true}; the file on disk already holds 22.
        EXPECT_EQ(FileCache::stamp(path).size, 11);
        {
            const FileCache::Pass inner;
            EXPECT_TRUE(FileCache::object(path, kCap)->value("ok").toBool());
        }
        // The end of the inner pass must not end the outer one's view.
        EXPECT_TRUE(FileCache::object(path, kCap)->value("ok").toBool());
    }
    EXPECT_FALSE(FileCache::object(path, kCap)->value("ok").toBool());
}

TEST(FileCacheTest, AFileIsReadAgainOnlyWhenItsStampMoves)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("state.json");
    const auto a = [&] { return FileCache::object(path, kCap)->value("a").toInt(); };
    write(path, "{\"a\":1}");
    letSettle();
    std::uint64_t reads = FileCache::diskReads();
    // Gives the reads since its last call and starts the count afresh.
    const auto readsSince = [&reads] { return FileCache::diskReads() - std::exchange(reads, FileCache::diskReads()); };

    EXPECT_EQ(a(), 1);
    EXPECT_EQ(readsSince(), 1u);
    for (int pass = 0; pass < 3; ++pass) {
        const FileCache::Pass p;
        EXPECT_EQ(a(), 1);
    }
    EXPECT_EQ(readsSince(), 0u) << "unchanged between passes";

    // The same size with a new modification time.
    write(path, "{\"a\":2}");
    letSettle();
    EXPECT_EQ(a(), 2);
    EXPECT_EQ(a(), 2);
    EXPECT_EQ(readsSince(), 1u);
    // Only the time moved: read again all the same.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // An hour back, not forward: a stamp that differs is enough, it need not be newer.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
    file.close();
    letSettle();
    EXPECT_EQ(a(), 2);
    EXPECT_EQ(readsSince(), 1u);

    // Freshly written: read on every look until the file has been still a while.
    write(path, "{\"a\":3}");
    EXPECT_EQ(a(), 3);
    EXPECT_EQ(a(), 3);
    // Two looks, two reads, as the file was written a moment ago.
    EXPECT_EQ(readsSince(), 2u);
    letSettle();
    EXPECT_EQ(a(), 3);
    EXPECT_EQ(a(), 3);
    // The first look after settling reads once more, and the second is served from what that read
    // kept.
    EXPECT_EQ(readsSince(), 1u);
}
