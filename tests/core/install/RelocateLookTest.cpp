// The read-only looks behind the relocation offer, over mount tables written
// like /proc/self/mountinfo and real folders standing for the applications folder.
#include "core/install/RelocateLook.h"
#include "support/Patience.h"

#include "ReleaseTree.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace nv;
using namespace nv::test;
using nv::NVRelocate::Place;

// The table mixes mounts that count with mounts that don't. The read-only ones (`/snap/tool/12`,
// `/data`), the vfat stick and the iso9660 disc are expected back, while the writable `/`, `/proc`
// and `/home` are left out. The last row has too few fields and must be skipped without spoiling
// the rest.
TEST(RelocateLookTest, ReadOnlyAndRemovableMountsStandForDiskImages)
{
    const QString mountinfo = QStringLiteral(
        "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "23 22 0:5 / /proc rw,nosuid - proc proc rw\n"
        "40 22 7:0 / /snap/tool/12 ro,nodev,relatime shared:9 - squashfs /dev/loop0 ro\n"
        "41 22 8:17 / /run/media/ann/USB\\040STICK rw,nosuid shared:20 - vfat /dev/sdb1 rw\n"
        "42 22 11:0 / /mnt/cd rw shared:21 - iso9660 /dev/sr0 ro\n"
        "43 22 8:2 / /data ro,relatime shared:22 master:3 - ext4 /dev/sda2 ro\n"
        "44 22 8:3 / /home rw shared:23 - ext4 /dev/sda3 rw\n"
        "broken line\n");
    // The answer keeps the order of the table, and the octal escape `\040` has become a real
    // space, so the points can be compared with real paths.
    EXPECT_EQ(RelocateLook::imageMounts(mountinfo),
              (QStringList{"/snap/tool/12", "/run/media/ann/USB STICK", "/mnt/cd", "/data"}));
}

TEST(RelocateLookTest, TheLongestMountHoldingThePathWinsAfterLinksAreResolved)
{
    TempDir dir;
    QDir().mkpath(dir.filePath("vol/inner/app"));
    QFile::link(dir.filePath("vol"), dir.filePath("link"));
    const QString vol = QDir(dir.filePath("vol")).canonicalPath();
    const QString app = dir.filePath("link/inner/app");
    // The app is named through `link`, so both sides must be resolved before they compare. `vol`
    // and `vol/inner` then both hold it, and the deeper one wins in its resolved form.
    EXPECT_EQ(RelocateLook::diskImageMount(app, {dir.filePath("vol"), dir.filePath("link/inner")}), vol + "/inner");
    // A trailing slash and a link in the mount's own name make no difference to the match.
    EXPECT_EQ(RelocateLook::diskImageMount(app, {dir.filePath("link/")}), vol);
    // The root mount holds every path and so says nothing about a disk image. `vo` is a prefix of
    // `vol` as text but not as a folder, so a match has to end at a path separator.
    EXPECT_EQ(RelocateLook::diskImageMount(app, {"/", dir.filePath("vo")}), std::nullopt);
    // A path that is itself the mount point does not lie inside it, so there is no answer.
    EXPECT_EQ(RelocateLook::diskImageMount(dir.filePath("vol"), {dir.filePath("vol")}), std::nullopt);
}

TEST(RelocateLookTest, OnlyAFolderWithOurIdentifierAtTheTargetIsOurs)
{
    TempDir dir;
    writeApp(dir.filePath("ours"), "2.1");
    // This folder holds nothing but the identity file, which is enough to read both version and
    // build. The `17` must come back as the build number rather than the 0 of the other folders.
    dir.write("built/norvale.identity", "identifier=app.norvale.desktop\nversion=3.0\nbuild=17\n");
    writeApp(dir.filePath("other"), "1.0", "org.example.other");
    dir.write("file", "x");
    QFile::link(dir.filePath("ours"), dir.filePath("link"));
    QDir().mkpath(dir.filePath("bare"));

    using I = NVRelocate::Installed;
    using V = NVRelocate::Version;
    EXPECT_EQ(RelocateLook::installed(dir.filePath("ours"), kBundleID), (I{V{"2.1", 0}, true, true}));
    EXPECT_EQ(RelocateLook::installed(dir.filePath("built"), kBundleID), (I{V{"3.0", 17}, true, true}));
    EXPECT_EQ(RelocateLook::installed(dir.filePath("other"), kBundleID), (I{V{"1.0", 0}, false, true}));
    // A folder without an identity still counts as something installed, under the placeholder
    // version `0`, so it is told apart from a missing target, which gives nullopt.
    EXPECT_EQ(RelocateLook::installed(dir.filePath("bare"), kBundleID), (I{V{"0", 0}, false, true}));
    // The link leads to a folder that is ours, yet the link itself must not pass as ours. Both
    // names exist, so `installed` has to return a value here for the dereference to be valid.
    for (const char* notOurs : {"file", "link"})
        EXPECT_FALSE(RelocateLook::installed(dir.filePath(notOurs), kBundleID)->ours) << notOurs;
    EXPECT_EQ(RelocateLook::installed(dir.filePath("missing"), kBundleID), std::nullopt);
    // `version` reports the missing identity as nullopt. The placeholder `0` seen above belongs to
    // `installed` alone.
    EXPECT_EQ(RelocateLook::version(dir.filePath("bare")), std::nullopt);
}

TEST(RelocateLookTest, TheFactsSayWhereThisCopyLiesAndWhatADeclineSilences)
{
    TempDir dir;
    writeApp(dir.filePath("Downloads/norvale"), "2.0");
    writeApp(dir.filePath("opt/norvale"), "1.0");
    RelocateLook::Where w;
    // The `./` and the closing slash are deliberate: `original` must come out as the canonical
    // path, the same text a decline is recorded under.
    w.self = dir.filePath("Downloads/./norvale/");
    w.targetFolder = dir.filePath("opt");
    w.target = dir.filePath("opt/norvale");
    w.bundleID = kBundleID;
    w.mine = {"2.0", 5};
    w.mountinfo = dir.write("mountinfo", "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n");
    const QString real = QDir(dir.filePath("Downloads/norvale")).canonicalPath();

    RelocateLook::Look l = RelocateLook::look(w, {{"1.5", 0}});
    EXPECT_EQ(l.facts.place, Place::elsewhere);
    EXPECT_EQ(l.original, real);
    EXPECT_EQ(l.volume, std::nullopt);
    EXPECT_EQ(l.facts.installed->version.version, "1.0");
    EXPECT_TRUE(l.facts.folderWritable);
    EXPECT_EQ(l.facts.running.size(), 1);
    // The installed 1.0 is older than this copy's 2.0, so the offer is to replace it, and it
    // carries the old version along.
    EXPECT_EQ(NVRelocate::offer(l.facts), NVRelocate::Offer::replace(QStringLiteral("1.0"), false));

    // A decline is tied to both path and version. The text for 2.0 silences this copy, while the
    // one for 1.9 at the same path does not.
    w.declined = RelocateLook::declineText(real, "2.0");
    EXPECT_TRUE(RelocateLook::look(w, {}).facts.declinedHere);
    w.declined = RelocateLook::declineText(real, "1.9");
    EXPECT_FALSE(RelocateLook::look(w, {}).facts.declinedHere);

    // The same copy on a read-only mount: a disk image, offered whatever was declined.
    w.declined = RelocateLook::declineText(real, "2.0");
    // This rewrites the same table file, now with a single read-only mount at the resolved
    // `Downloads` folder. The decline for 2.0 is back in force, so the offer below shows that the
    // disk image outweighs it.
    w.mountinfo = dir.write("mountinfo", QStringLiteral("40 22 7:0 / %1 ro - squashfs /dev/loop0 ro\n")
                                             .arg(QDir(dir.filePath("Downloads")).canonicalPath())
                                             .toUtf8());
    l = RelocateLook::look(w, {});
    EXPECT_EQ(l.facts.place, Place::diskImage);
    EXPECT_EQ(l.volume, QDir(dir.filePath("Downloads")).canonicalPath());
    EXPECT_EQ(NVRelocate::offer(l.facts).kind, NVRelocate::Offer::Kind::replace);

    // `self` now names the target with extra slashes. Paths compared as plain text would miss that
    // the copy already lies where it belongs.
    w.self = w.target + "//";
    EXPECT_EQ(RelocateLook::look(w, {}).facts.place, Place::target);
}

TEST(RelocateLookTest, OtherRunningCopiesAreFoundByTheirProgram)
{
    TempDir dir;
    writeApp(dir.filePath("apps/a"), "1.2");
    writeApp(dir.filePath("apps/b"), "1.0", "org.example.other");
    // A process table of links, as /proc shows it.
    const auto proc = [&](qint64 pid, const QString& exe) {
        QDir().mkpath(dir.filePath(QStringLiteral("proc/%1").arg(pid)));
        QFile::link(exe, dir.filePath(QStringLiteral("proc/%1/exe").arg(pid)));
    };
    // Pid 300 is entered before 20, so the order checked below comes from the look's sorting and
    // not from the order of creation. Pid 21 has another identifier, 22 is no app at all, and the
    // test's own pid must be left out although it links to a matching program.
    proc(300, dir.filePath("apps/a/norvale"));
    proc(20, dir.filePath("apps/a/norvale"));
    proc(21, dir.filePath("apps/b/norvale"));
    proc(22, "/bin/sh");
    proc(::getpid(), dir.filePath("apps/a/norvale"));
    const auto others = RelocateLook::otherInstances(kBundleID, dir.filePath("proc"));
    ASSERT_EQ(others.size(), 2);
    // The reported path is the folder holding the program, not the program file the `exe` link
    // points to.
    EXPECT_EQ(others[0], (RelocateLook::Other{20, dir.filePath("apps/a"), {"1.2", 0}}));
    EXPECT_EQ(others[1].pid, 300);
}

// A medium mounted under a name with a quote, a space and a newline: the
// point reads back whole, and the script that lets it go hands it to the
// unmount tools as one argument, run by a real /bin/sh.
TEST(RelocateLookTest, AMountPointWithAQuoteASpaceAndANewlineIsOneArgument)
{
    // In the table the space is written `\040` and the newline `\012`. The second row's `\000`
    // would decode to a NUL, which no path can hold, so that row is dropped whole.
    const QString point = QStringLiteral("/run/media/ann/it's a\nname");
    const QStringList mounts = RelocateLook::imageMounts(QStringLiteral(
        "41 22 8:17 / /run/media/ann/it's\\040a\\012name rw,nosuid shared:20 - vfat /dev/sdb1 rw\n"
        "42 22 8:18 / /run/media/ann/nul\\000name rw - vfat /dev/sdb2 rw\n"));
    ASSERT_EQ(mounts, QStringList{point}) << "no mount point holds a NUL";

    TempDir dir;
    // The tools the script calls, standing in: the first fails, the second records what it was given.
    dir.write("bin/gio", "#!/bin/sh\nexit 1\n");
    dir.write("bin/umount", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$NV_SEEN\"\n");
    for (const char* tool : {"bin/gio", "bin/umount"})
        ASSERT_TRUE(QFile::setPermissions(dir.filePath(tool), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QProcess sh;
    QProcessEnvironment env;
    env.insert("PATH", dir.filePath("bin") + ":/usr/bin:/bin");
    env.insert("NV_SEEN", dir.filePath("seen"));
    sh.setProcessEnvironment(env);
    // The added `wait` keeps the shell alive until its background jobs end, so `seen` is complete
    // when the process finishes. It also needs the script text to end where a new command can
    // begin.
    sh.start("/bin/sh", {"-c", RelocateLook::releaseLater(mounts.first(), 0) + "wait"});
    ASSERT_TRUE(sh.waitForFinished(nv::test::patient(10000)));
    EXPECT_EQ(QString::fromUtf8(dir.read("seen")), "1|" + point);
}

// A medium still busy is let go at a later try: the tools are asked again,
// a gap apart, until one succeeds or the tries run out.
TEST(RelocateLookTest, ABusyMediumIsTriedAgainUntilItLetsGo)
{
    // With 3 failures, tries 1 to 3 fail and the fourth succeeds. With 100 the medium stays busy
    // throughout, so the count stops at `kReleaseTries`, which must not exceed 100 for this case
    // to hold.
    const struct {
        int failures;
        int tries;
    } cases[] = {{0, 1}, {3, 4}, {100, RelocateLook::kReleaseTries}};
    for (const auto& c : cases) {
        TempDir dir;
        // Stand-ins: gio always fails, umount fails `failures` times, sleep only notes how long it was asked.
        dir.write("bin/gio", "#!/bin/sh\nexit 1\n");
        // Each call adds a line and then succeeds once the line count is greater than the
        // failures. With 3 failures the counts 1, 2 and 3 fail and 4 passes.
        dir.write("bin/umount", "#!/bin/sh\necho try >> \"$NV_DIR/tries\"\n"
                                "[ \"$(wc -l < \"$NV_DIR/tries\")\" -gt \"$NV_FAILURES\" ]\n");
        dir.write("bin/sleep", "#!/bin/sh\necho \"$1\" >> \"$NV_DIR/sleeps\"\n");
        for (const char* tool : {"bin/gio", "bin/umount", "bin/sleep"})
            ASSERT_TRUE(QFile::setPermissions(dir.filePath(tool), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QProcess sh;
        QProcessEnvironment env;
        env.insert("PATH", dir.filePath("bin") + ":/usr/bin:/bin");
        env.insert("NV_DIR", dir.filePath("."));
        env.insert("NV_FAILURES", QString::number(c.failures));
        sh.setProcessEnvironment(env);
        sh.start("/bin/sh", {"-c", RelocateLook::releaseLater("/run/media/ann/NORVALE", 1) + "wait"});
        ASSERT_TRUE(sh.waitForFinished(nv::test::patient(10000)));
        EXPECT_EQ(QString::fromUtf8(dir.read("tries")).count("try"), c.tries) << c.failures;
        // The first sleep is the delay passed to `releaseLater`, and one gap follows for each
        // further try. Four tries therefore give the delay and three gaps, with no sleep after the
        // last try.
        QStringList sleeps{"1"};
        for (int i = 1; i < c.tries; ++i)
            sleeps << QString::number(RelocateLook::kReleaseGapSeconds);
        EXPECT_EQ(QString::fromUtf8(dir.read("sleeps")).split('\n', Qt::SkipEmptyParts), sleeps) << c.failures;
    }
}
