/*
 * Makes changes in a real folder and asks the watch after each whether a watched name was touched.
 * changed() reports and clears, so a second call right after must say no. A watch that is no
 * longer valid answers yes each time, which makes a caller read the files again instead of relying
 * on old content.
 */
#include "platform/FolderWatch.h"

#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace nv::platform {
namespace {

// Each way the engine's files can change, and changes that are not theirs.
TEST(FolderWatchTest, SeesEveryChangeToTheWatchedNamesAndNoOthers)
{
    test::TempDir dir;
    // Both files exist before the watch starts, so their creation is not reported.
    dir.write("token", "first\n");
    dir.write("version", "45\n");
    FolderWatch watch(dir.path(), {"token", "version"});
    if (!watch.isValid())
        GTEST_SKIP() << "this system gives no folder watches (inotify instances used up?)";
    EXPECT_FALSE(watch.changed());

    // Writes into the existing file instead of replacing it. "other\n" has the same 6 bytes as
    // "first\n", so a look at the size alone would miss it.
    const auto rewrite = [&](const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        bool seen;
    };
    const Case cases[] = {
        {"written in place, same length", [&] { rewrite("token", "other\n"); }, true},
        {"another file written", [&] { dir.write("state.json", "{}"); }, false},
        {"another file renamed", [&] { QFile::rename(dir.filePath("state.json"), dir.filePath("old.json")); }, false},
        {"replaced by a rename",
         [&] {
             dir.write("token.tmp", "third\n");
             // QFile::rename does not overwrite an existing file, so the old one has to go first.
             // The watch reports the whole sequence as one change.
             QFile::remove(dir.filePath("token"));
             QFile::rename(dir.filePath("token.tmp"), dir.filePath("token"));
         },
         true},
        {"permissions changed",
         [&] { QFile::setPermissions(dir.filePath("version"), QFile::ReadOwner | QFile::WriteOwner); }, true},
        {"removed", [&] { QFile::remove(dir.filePath("version")); }, true},
        {"created", [&] { dir.write("version", "46\n"); }, true},
    };
    // The order matters, since the cases share one folder: state.json must be written before it is
    // renamed, and version removed before it is created.
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(watch.changed(), c.seen) << c.what;
        EXPECT_FALSE(watch.changed()) << c.what << ": told once";
        EXPECT_TRUE(watch.isValid()) << c.what;
    }

    // Once the folder is gone the watch can no longer tell, and says so.
    ASSERT_TRUE(QDir(dir.path()).removeRecursively());
    EXPECT_TRUE(watch.changed());
    EXPECT_FALSE(watch.isValid());
    EXPECT_TRUE(watch.changed());

    // A folder that is not there gives an invalid watch from the start, and it answers in the same
    // way.
    FolderWatch nowhere(dir.filePath("missing"), {"token"});
    EXPECT_FALSE(nowhere.isValid());
    EXPECT_TRUE(nowhere.changed());
}

} // namespace
} // namespace nv::platform
