/*
 * Checks reading with a size cap and atomic writing against real files, folders, links and FIFOs.
 * Reading takes regular files only, directly or through a link, and otherwise reports what kind of
 * failure it met. Writing replaces whatever special file stands at the target but follows a link
 * to a regular file. Failures must carry the system's own reason, so that a message names the true
 * cause.
 */
#include "core/base/FileRead.h"
#include "core/base/FileWrite.h"

#include "support/TempDir.h"
#include "support/WithoutFileRights.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace nv;

TEST(FileReadTest, ReadsWholeFilesUpToTheCap)
{
    test::TempDir dir;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.path() + QLatin1Char('/') + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    const QByteArray big(200 * 1024, 'x');
    EXPECT_EQ(FileRead::capped(write(QStringLiteral("big"), big), big.size()), big) << "beyond one chunk, at the cap";
    // The cap itself still passes. One byte less refuses the file altogether; it is not cut short.
    EXPECT_FALSE(FileRead::capped(write(QStringLiteral("over"), big), big.size() - 1));
    // An empty file is a successful read of no bytes, unlike the missing file below, which gives
    // no value.
    EXPECT_EQ(FileRead::capped(write(QStringLiteral("empty"), {}), 10), QByteArray());
    EXPECT_FALSE(FileRead::capped(dir.path() + QStringLiteral("/missing"), 10));
    EXPECT_FALSE(FileRead::capped(dir.path(), 10)) << "a folder is no file";
}

// What stands in a file's place must never block or flood the reader.
TEST(FileReadTest, ReadsOnlyRegularFiles)
{
    test::TempDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    // Opening a FIFO plainly for reading blocks until a writer comes, and here none does, so a
    // careless reader would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath(QStringLiteral("zero"));
    // /dev/zero never ends, and the link hides it behind an ordinary name, so the check has to
    // look at what the link leads to.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString real = dir.write(QStringLiteral("real"), "ok");
    const QString link = dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(real, link));

    using Kind = FileRead::Failure::Kind;
    // No failure means that the read must succeed with "ok". The path real/below leads through a
    // regular file, and that counts as Missing just like a name that is not there.
    const struct {
        QString path;
        std::optional<Kind> failure;
    } cases[] = {
        {fifo, Kind::NotRegular},
        {zero, Kind::NotRegular},
        {dir.path(), Kind::NotRegular},
        {dir.filePath(QStringLiteral("missing")), Kind::Missing},
        {dir.filePath(QStringLiteral("real/below")), Kind::Missing},
        {link, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto result = FileRead::read(c.path, 1024);
        if (c.failure) {
            ASSERT_FALSE(result.ok()) << c.path.toStdString();
            EXPECT_EQ(result.error().kind, *c.failure) << c.path.toStdString();
        } else {
            ASSERT_TRUE(result.ok()) << c.path.toStdString();
            EXPECT_EQ(result.value(), "ok");
        }
    }
}

TEST(FileReadTest, ReadsProcFilesThatClaimNoSize)
{
    // Linux reports size 0 for this file although it has content, so a reader that trusted the
    // size would return nothing.
    const auto stat = FileRead::capped(QStringLiteral("/proc/self/stat"), 4096);
    ASSERT_TRUE(stat);
    EXPECT_FALSE(stat->isEmpty());
}

TEST(FileReadTest, NamesTheRealReason)
{
    test::TempDir dir;
    const QString closed = dir.write(QStringLiteral("closed"), "x");
    // Takes every permission away, the owner's too, so that opening fails.
    ASSERT_TRUE(QFile::setPermissions(closed, {}));
    // Read as an ordinary user reads it: root passes over a file's mode.
    const test::WithoutFileRights ordinary;
    const auto result = FileRead::read(closed, 10);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().reason(), QStringLiteral("permission denied"));
}

TEST(FileWriteTest, WritesAtomicallyAndNamesTheRealReason)
{
    test::TempDir dir;
    // A FIFO in the file's place is replaced, never written into (which would block).
    const QString target = dir.filePath(QStringLiteral("made/on/the/way/prefs.json"));
    // Makes the whole chain of missing folders. Here and in atomically, no value means success,
    // and a value is the text of the problem.
    ASSERT_EQ(FileWrite::makeFolder(dir.filePath(QStringLiteral("made/on/the/way"))), std::nullopt);
    ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    EXPECT_EQ(FileWrite::atomically(target, "{}"), std::nullopt);
    EXPECT_EQ(FileRead::capped(target, 10), QByteArray("{}"));

    // A link to a FIFO elsewhere is replaced itself; the FIFO stays what it was.
    const QString fifo = dir.filePath(QStringLiteral("elsewhere"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = dir.filePath(QStringLiteral("linked.json"));
    ASSERT_TRUE(QFile::link(fifo, link));
    EXPECT_EQ(FileWrite::atomically(link, "{}"), std::nullopt);
    struct stat info {};
    // Asks for the FIFO by its own path, since the link that led to it has been replaced.
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    // The name now holds a regular file of its own.
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(FileRead::capped(link, 10), QByteArray("{}"));
    // A link to a regular file still writes the file it names.
    const QString named = dir.write(QStringLiteral("named.json"), "old");
    const QString toNamed = dir.filePath(QStringLiteral("to-named.json"));
    ASSERT_TRUE(QFile::link(named, toNamed));
    EXPECT_EQ(FileWrite::atomically(toNamed, "new"), std::nullopt);
    // Read through the real name: had the link been replaced instead, this would still be "old".
    EXPECT_EQ(FileRead::capped(named, 10), QByteArray("new"));

    // A folder that cannot be made says why, not that some file is missing.
    const QString file = dir.write(QStringLiteral("plain"), "x");
    // The parent folder would have to lie below the regular file plain, which the system refuses
    // with ENOTDIR.
    const auto problem = FileWrite::atomically(file + QStringLiteral("/below/prefs.json"), "{}");
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->contains(QStringLiteral("Not a directory"))) << problem->toStdString();
}
