// The whole update against a local test server: a release signed by a key
// made here is found on schedule, downloaded with progress, checked, swapped
// into a temporary install folder and relaunched; every bad release fails
// with one sentence and leaves the installed copy as it was.
#include "core/base/Prefs.h"
#include "support/HttpStub.h"
#include "core/install/ReleaseTree.h"
#include "core/install/Updater.h"
#include "core/install/ScriptPlaces.h"
#include "support/FakeAdminRunner.h"
#include "support/TempDir.h"
#include "support/Patience.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using namespace nv::test;
using Stage = Updater::Stage;

namespace {

const QString kInstallFeed = QStringLiteral("/norvale/v1/releases/linux/real/latest.json");
const QString kArchive = QStringLiteral("/releases/norvale-2.0.tar.gz");

// The archive bytes the server will hand out and the manifest that describes them. The two are
// kept apart so that a case can change one and leave the other; the manifest is not signed until
// offer().
struct Release {
    QByteArray archive;
    QJsonObject payload;
};

// One installed copy at 1.0, one server and one updater per test. The order of the members
// matters: paths come from `dir`, and the updater is declared after the prefs, lists and counters
// that it or its callbacks reach, so it is destroyed before them.
class UpdaterInstallTest : public ::testing::Test {
protected:
    TempDir dir;
    HttpStub server;
    ReleaseKey signer;
    Prefs prefs{dir.filePath("prefs.json")};
    QString installed = dir.filePath("opt/norvale");
    // Program and arguments of each relaunch, recorded here and not run.
    QList<QStringList> started;
    int quits = 0;
    QStringList rootsOnly; // paths this user is to count as not writable
    std::unique_ptr<Updater> updater;

    void SetUp() override
    {
        // The working folders land in this test's own temporary folder, away from other tests'.
        QDir().mkpath(dir.filePath("tmp"));
        // TMPDIR belongs to the whole process, so the earlier value is kept for TearDown() to put
        // back.
        m_tmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(dir.filePath("tmp")));
        writeApp(installed, "1.0");
        Updater::Setup setup;
        setup.appVersion = "1.0";
        setup.feedURL = server.url(kInstallFeed);
        setup.releaseKeysJWKS = signer.jwks();
        setup.deviceIDFile = dir.filePath("device-id");
        // Both limits are far below the waits in checkNow() and install() (5 and 15 seconds), so a
        // server that hangs ends in the updater's own failure and not in a test timeout.
        setup.timeoutMs = 2000;
        setup.downloadTimeoutMs = 1500;
        setup.firstCheckMs = 10;
        setup.installFolder = installed;
        setup.bundleID = kBundleID;
        setup.allowLoopbackHTTP = true;
        // Returning true reports a successful start, so the update carries on to quit() although
        // nothing was launched.
        setup.startDetached = [this](const QString& program, const QStringList& args) {
            started << (QStringList{program} + args);
            return true;
        };
        setup.quit = [this] { ++quits; };
        // The list is read at each call, so a test can add paths after the updater exists. Paths
        // are compared whole: listing `opt` leaves `opt/norvale` writable.
        setup.writable = [this](const QString& path) { return !rootsOnly.contains(path) && QFileInfo(path).isWritable(); };
        setup.quitDelayMs = 0;
        updater = std::make_unique<Updater>(setup, &prefs);
    }

    // A release of `version` whose archive holds an application of `inside`.
    Release release(const QString& version, const QString& inside, const QByteArray& key)
    {
        // The folder is named after `inside`, not `version`, so building a 1.9 copy leaves the 2.0
        // build in place. The bad signature case reads build-2.0 again after release() has
        // returned.
        const QString app = dir.filePath("build-" + inside + "/norvale");
        writeApp(app, inside, kBundleID, "#!/bin/sh\necho norvale " + inside.toUtf8() + "\n");
        Release r;
        r.archive = tarOf(app, "norvale");
        r.payload = releasePayload(version, QDateTime::currentSecsSinceEpoch());
        r.payload["url"] = server.url(kArchive);
        // Digest and size are taken from the finished archive, so an unchanged release passes both
        // checks.
        r.payload["sha256"] = nv::test::sha256Hex(r.archive);
        r.payload["size"] = double(r.archive.size());
        // This signature is made over the application folder, not the archive, and with the key
        // passed in; the manifest gets its own signature in offer().
        r.payload["tree_signature"] = b64u(treeSignature(app, key));
        return r;
    }
    // Signs the manifest as it stands now. Fields changed before this call are therefore covered
    // by a valid signature, and a case fails for the field it changed rather than for a broken
    // manifest.
    void offer(const Release& r, HttpStub::Answer download)
    {
        server.set(kInstallFeed, {200, QJsonDocument(signer.feed(r.payload)).toJson()});
        server.set(kArchive, download);
    }
    void checkNow()
    {
        // The spy counts only signals that arrive during wait(), so `checked` has to come from the
        // event loop. A failed ASSERT here leaves just this helper; the calling test goes on.
        QSignalSpy done(updater.get(), &Updater::checked);
        updater->check(true);
        ASSERT_TRUE(done.wait(5000));
    }
    // Every phase the install passes through, until it fails or quits.
    QList<Updater::Phase> install()
    {
        QList<Updater::Phase> phases;
        // Connected before install() starts, so the first phase is recorded too.
        QObject::connect(updater.get(), &Updater::phaseChanged, updater.get(),
                         [&] { phases << updater->phase(); });
        updater->install();
        // `quits` is not reset between calls, so after one successful install this wait would end
        // at once. Tests with several installs have the successful one last.
        EXPECT_TRUE(nv::test::waitUntil([&] { return updater->phase().stage == Stage::failed || quits > 0; }, 15'000));
        // The handler writes to a local list through a reference, so it must be gone before this
        // function returns.
        QObject::disconnect(updater.get(), &Updater::phaseChanged, nullptr, nullptr);
        return phases;
    }
    void TearDown() override
    {
        // qgetenv() gives an empty value for an unset variable, so empty is restored as unset.
        if (m_tmp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_tmp);
    }
    // Names everything left in the temporary folder, hidden entries included; an empty list means
    // the updater cleared up after itself.
    QStringList workingFolders() const
    {
        return QDir(dir.filePath("tmp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    QByteArray m_tmp;
};

} // namespace

TEST_F(UpdaterInstallTest, ANewerReleaseIsFoundOnScheduleCheckedSwappedInAndRelaunched)
{
    const Release r = release("2.0", "2.0", signer.key);
    offer(r, {200, r.archive});
    // start() and not checkNow(): the release has to be found by the schedule, whose first check
    // is set to 10 ms.
    updater->start();
    ASSERT_TRUE(nv::test::waitUntil([&] { return updater->available().has_value(); }, 5000));
    EXPECT_EQ(updater->available()->version, "2.0");

    const QList<Updater::Phase> phases = install();
    ASSERT_EQ(updater->phase().stage, Stage::installing) << updater->phase().text.toStdString();
    // The least a full run can show: downloading at 0, downloading at 1.0, verifying, installing.
    ASSERT_GE(phases.size(), 4);
    EXPECT_EQ(phases.first(), (Updater::Phase{Stage::downloading, 0, {}}));
    EXPECT_TRUE(std::any_of(phases.begin(), phases.end(),
                            [](const Updater::Phase& p) { return p.stage == Stage::downloading && p.fraction == 1.0; }));
    // The last entry is installing, so the one before it shows that verification came directly
    // before the swap.
    EXPECT_EQ(phases[phases.size() - 2].stage, Stage::verifying);

    EXPECT_EQ(versionOf(installed), "2.0");
    EXPECT_EQ(dir.read("opt/norvale/norvale"), "#!/bin/sh\necho norvale 2.0\n");
    ASSERT_EQ(started.size(), 1);
    // The shell waits a second and is then replaced by the new program through exec. The path is
    // in single quotes, so the shell takes it as one word.
    EXPECT_EQ(started[0], (QStringList{"/bin/sh", "-c", "sleep 1; exec '" + installed + "/norvale'"}));
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(workingFolders(), QStringList()) << "the working folder is removed";
}

// All cases share one updater, so each one also shows that the failure before it did not block the
// next check or install.
TEST_F(UpdaterInstallTest, EveryBadReleaseFailsWithOneSentenceAndChangesNothing)
{
    const QByteArray installedProgram = dir.read("opt/norvale/norvale");
    ReleaseKey stranger;
    const QString damaged = "The download was damaged or changed (checksum mismatch). Nothing was installed.";
    // `during`: the stage the failure ends; the digest and size check of the
    // whole file is verifying, a bound met while the bytes come is downloading.
    struct Case {
        const char* what;
        std::function<void(Release&, HttpStub::Answer&)> change;
        QString sentence;
        Stage during;
    };
    // Each case breaks one thing in an otherwise good release. With an archive of N bytes, "wrong
    // size" signs N - 1, so the bound is passed while bytes still arrive; "truncated" declares N
    // and sends N - 100.
    const QList<Case> cases = {
        {"wrong digest", [](Release& r, HttpStub::Answer&) { r.payload["sha256"] = QString(64, u'0'); }, damaged,
         Stage::verifying},
        {"wrong size", [](Release& r, HttpStub::Answer&) { r.payload["size"] = r.payload["size"].toDouble() - 1; }, damaged,
         Stage::downloading},
        {"a smaller file, its digest signed", [](Release& r, HttpStub::Answer& a) {
             // The digest fits the shortened file, so only the signed size, one byte larger, can
             // give it away, and that shows once the whole file is in.
             a.body.chop(1);
             r.payload["sha256"] = nv::test::sha256Hex(a.body);
         }, damaged, Stage::verifying},
        {"truncated", [](Release&, HttpStub::Answer& a) { a.declaredLength = a.body.size(); a.body.chop(100); },
         "The download was cut off before it was complete. Nothing was installed.", Stage::downloading},
        {"hanging server", [](Release&, HttpStub::Answer& a) { a.hang = true; },
         "The download server stopped answering. Nothing was installed.", Stage::downloading},
        {"missing", [](Release&, HttpStub::Answer& a) { a.status = 404; a.body = "gone"; },
         "The download server answered HTTP 404.", Stage::downloading},
        {"bad signature", [&](Release& r, HttpStub::Answer&) {
             // Archive, digest and size stay right; only the key behind the tree signature
             // differs.
             r.payload["tree_signature"] = b64u(treeSignature(dir.filePath("build-2.0/norvale"), stranger.key));
         }, "The downloaded app's signature is not valid. Nothing was installed.", Stage::verifying},
        {"older copy inside", [&](Release& r, HttpStub::Answer& a) {
             // Everything here is signed with the right key and the digest fits. Just the version
             // inside, 1.9 against the manifest's 2.0, gives a reason to refuse.
             const Release older = release("2.0", "1.9", signer.key);
             a.body = older.archive;
             r.payload = older.payload;
         }, "The download is version 1.9, the signed update says 2.0. Nothing was installed.", Stage::verifying},
        {"not an archive", [](Release& r, HttpStub::Answer& a) {
             // Digest and size match these 400 bytes, so the failure comes from unpacking. The
             // sentence is only the beginning of the text, which is why the loop compares with
             // startsWith().
             a.body = QByteArray(400, 'x');
             r.payload["sha256"] = nv::test::sha256Hex(a.body);
             r.payload["size"] = 400;
         }, "Could not open the downloaded archive. ", Stage::verifying},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so no change carries over to the next.
        Release r = release("2.0", "2.0", signer.key);
        HttpStub::Answer answer{200, r.archive};
        c.change(r, answer);
        offer(r, answer);
        checkNow();
        ASSERT_TRUE(updater->available().has_value()) << updater->checkError().toStdString();
        const QList<Updater::Phase> phases = install();
        EXPECT_EQ(updater->phase().stage, Stage::failed);
        EXPECT_TRUE(updater->phase().text.startsWith(c.sentence)) << updater->phase().text.toStdString();
        ASSERT_GE(phases.size(), 2);
        // The last phase is failed; the one before it names the stage that was cut short.
        EXPECT_EQ(phases[phases.size() - 2].stage, c.during);
        EXPECT_EQ(versionOf(installed), "1.0");
        EXPECT_EQ(dir.read("opt/norvale/norvale"), installedProgram);
        // Nothing but the application may be in its parent folder, neither a half-copied new
        // version nor a set-aside old one.
        EXPECT_EQ(QDir(dir.filePath("opt")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"norvale"});
        EXPECT_EQ(workingFolders(), QStringList());
        EXPECT_TRUE(updater->available().has_value()) << "the release stays on offer for another try";
    }
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(quits, 0);

    // An older release on offer is never installed: the check refuses it.
    Release older = release("0.9", "0.9", signer.key);
    // 0.9 is below the installed 1.0 and below the 2.0 seen in the cases above.
    offer(older, {200, older.archive});
    checkNow();
    EXPECT_FALSE(updater->available().has_value());
    updater->install();
    // The last case ended in failed, so idle also shows that the old failure is gone and that
    // install() without an offer starts nothing.
    EXPECT_EQ(updater->phase().stage, Stage::idle);
}

TEST_F(UpdaterInstallTest, RefusesWhatItMayNotReplace)
{
    const Release r = release("2.0", "2.0", signer.key);
    offer(r, {200, r.archive});
    checkNow();
    // Without its identity file the folder no longer counts as an installed copy. The refusal is
    // there as soon as install() returns, so no wait is needed.
    QFile::remove(installed + "/norvale.identity");
    updater->install();
    EXPECT_EQ(updater->phase(), (Updater::Phase{Stage::failed, 0, "Updates only work from an installed copy, not from a build folder."}));
    // The single request is the feed check.
    EXPECT_EQ(server.requests().size(), 1) << "nothing was downloaded";

    // Another account's copy in a folder this user may change: refused, nothing asked.
    writeApp(installed, "1.0");
    // The application itself is listed, not its parent folder. That leads to a refusal, while
    // listing the parent, as the next test does, leads to the password dialog.
    rootsOnly << installed;
    FakeAdminRunner runner;
    install();
    EXPECT_EQ(updater->phase().text, "Norvale belongs to another account on this computer, so it can't replace itself. "
                                     "Download the update and replace the app by hand. Nothing was changed.");
    EXPECT_TRUE(runner.texts().isEmpty());
    EXPECT_EQ(versionOf(installed), "1.0");
}

TEST_F(UpdaterInstallTest, AFolderThatNeedsAnAdministratorSwapsThroughTheRootScript)
{
    if (!ScriptPlaces::asRoot())
        GTEST_SKIP() << "the root script's folder gate wants a folder owned by root";
    ScriptPlaces places;
    FakeAdminRunner runner;
    // Set for the whole process, while the folders belong to the local `places`; the last line of
    // the test takes the setting back.
    AdminRun::setPlaces(AdminRun::Places{places.logDir(), places.privateBase(), true});
    rootsOnly << dir.filePath("opt");
    const Release r = release("2.0", "2.0", signer.key);
    offer(r, {200, r.archive});
    checkNow();

    // The person dismisses the password dialog: nothing changes.
    runner.setMode(FakeAdminRunner::Mode::Cancel);
    install();
    EXPECT_EQ(updater->phase().stage, Stage::failed);
    EXPECT_TRUE(updater->phase().text.endsWith("(You cancelled the password dialog — nothing was changed.)"))
        << updater->phase().text.toStdString();
    EXPECT_EQ(versionOf(installed), "1.0");

    // The offer outlives the cancelled try, so the second install needs no new check.
    runner.setMode(FakeAdminRunner::Mode::Run);
    install();
    EXPECT_EQ(updater->phase().stage, Stage::installing) << updater->phase().text.toStdString();
    EXPECT_EQ(versionOf(installed), "2.0");
    EXPECT_EQ(started.size(), 1);
    // One text for the cancelled try and one for the try that ran.
    ASSERT_EQ(runner.texts().size(), 2);
    EXPECT_TRUE(runner.texts().last().contains("NV_NEW_APP")) << "the copy reaches the script as a checked input";
    AdminRun::setPlaces(std::nullopt);
}
