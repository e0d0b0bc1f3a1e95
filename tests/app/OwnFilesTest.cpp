// The program's own files: a write the disk refuses keeps the old file and
// tells the person once; what the person wrote or chose is theirs alone.
#include "AppProcess.h"
#include "TestPrograms.h"
#include "XServer.h"
#include "support/Patience.h"

#include "core/base/FileWrite.h"
#include "core/base/Prefs.h"
#include "core/base/SaveTrouble.h"
#include "core/support/Feedback.h"
#include "core/widgets/NVWidgetStore.h"
#include "support/SmallDisk.h"
#include "support/TempDir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace nv;

namespace {

// Files of this process grow no larger than `bytes` while it lives, as on a
// disk that is full: writes past it fail with EFBIG instead of a signal.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_old{};
    void (*m_signal)(int) = SIG_DFL;
};

Feedback::Setup feedbackSetup(const test::TempDir& dir)
{
    Feedback::Setup s;
    // Nobody listens there: every submission stays in the queue.
    s.endpoint = QStringLiteral("http://127.0.0.1:9/feedback");
    s.queueFile = dir.filePath(QStringLiteral("Norvale/feedback-queue.json"));
    s.deviceIdFile = dir.filePath(QStringLiteral("device-id"));
    s.engineVersionFile = dir.write(QStringLiteral("version"), "54\n");
    s.timeoutMs = 3000;
    return s;
}

void submit(Feedback& feedback, const QString& text)
{
    bool answered = false;
    feedback.submit(Feedback::Kind::site, QStringLiteral("example.org"), text, {},
                    [&](const Feedback::Answer&) { answered = true; });
    ASSERT_TRUE(nv::test::waitUntil([&] { return answered; }, 10000));
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString modeOf(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("missing");
    return QString::number(st.st_mode & 0777, 8);
}

// The sockets in `folder` (the runtime folder: a running copy's claim lies there).
QStringList socketsIn(const QString& folder)
{
    QStringList out;
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        struct stat st {};
        if (::lstat(QFile::encodeName(folder + u'/' + name).constData(), &st) == 0 && S_ISSOCK(st.st_mode))
            out << name;
    }
    return out;
}

class Umask {
public:
    explicit Umask(mode_t mask) : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }

private:
    mode_t m_old;
};

} // namespace

TEST(OwnFilesTest, AFullDiskKeepsThePersonsFilesAndTellsThemOnce)
{
    const test::TempDir dir;
    Prefs prefs(dir.filePath(QStringLiteral("Norvale/prefs.json")));
    prefs.setText(QStringLiteral("nv.setup.name"), QStringLiteral("Ada"));
    const QString snapshot = dir.filePath(QStringLiteral("app.norvale.shared/widget-snapshot.json"));
    ASSERT_FALSE(NVWidgetStore::write("{\"v\":1}", snapshot));
    Feedback feedback(feedbackSetup(dir));
    submit(feedback, QStringLiteral("first"));

    const QStringList files = {prefs.filePath(), snapshot, feedback.setup().queueFile};
    QList<QByteArray> before;
    for (const QString& f : files) {
        before << contents(f);
        ASSERT_FALSE(before.last().isEmpty()) << f.toStdString();
    }

    SaveTrouble::shared().resetForTests();
    QSignalSpy told(&SaveTrouble::shared(), &SaveTrouble::firstFailure);
    {
        const FileSizeLimit full(16);
        prefs.setText(QStringLiteral("nv.setup.name"), QString(400, u'x'));
        prefs.setInt(QStringLiteral("nv.setup.birthYear"), 1990);
        EXPECT_TRUE(NVWidgetStore::write(QByteArray(400, ' ') + "{\"v\":2}", snapshot));
        submit(feedback, QStringLiteral("second"));
    }

    // Read before the event loop runs: once the disk has room, an owed save
    // may rightly go through as soon as its folder's watch sees any change.
    for (int i = 0; i < files.size(); ++i) {
        EXPECT_EQ(contents(files[i]), before[i]) << files[i].toStdString();
        // No half-written copy is left beside it either.
        const QFileInfo file(files[i]);
        EXPECT_EQ(file.dir().entryList({file.fileName() + QStringLiteral("*")}, QDir::Files | QDir::Hidden),
                  QStringList{file.fileName()});
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(told.count(), 1) << "the person is told once, not for every file";
    // The values stay in memory, so the next save that fits keeps them.
    EXPECT_EQ(prefs.text(QStringLiteral("nv.setup.name")), QString(400, u'x'));
    prefs.setBool(QStringLiteral("nv.later"), true);
    EXPECT_TRUE(Prefs(prefs.filePath()).intValue(QStringLiteral("nv.setup.birthYear")));
}

// A folder in the preferences file's place at a first start: no settings
// were ever saved, so none are said to be kept; the person hears that a
// folder stands there, and once it is gone the settings are saved.
TEST(OwnFilesTest, AFolderInThePreferencesFilesPlaceIsToldForWhatItIs)
{
    test::AppProcess app;
    const QString prefs = app.prefsFile();
    ASSERT_TRUE(QDir().mkpath(prefs));
    ASSERT_TRUE(app.start(54));
    ASSERT_TRUE(app.waitFor("installed true, engine 54 running", 30000)) << app.seen().constData();
    EXPECT_TRUE(app.waitFor("Told the person: Your settings can't be saved. A folder stands where Norvale keeps them. "
                            "Once it is gone, Norvale saves them.",
                            30000))
        << app.seen().constData();
    EXPECT_FALSE(app.seen().contains("last saved settings are kept")) << app.seen().constData();

    ASSERT_TRUE(QDir(prefs).removeRecursively());
    EXPECT_TRUE(nv::test::waitUntil([&] { return QFileInfo(prefs).isFile(); }, 3 * SaveTrouble::kLongestRetryMs))
        << app.seen().constData();
    app.killApp();
}

// Every file and folder a session of the program writes, under both common
// umasks: the person's files 0600 in 0700 folders, nothing writable by others.
TEST(OwnFilesTest, ASessionWritesThePersonsFilesForThemAlone)
{
    for (const mode_t mask : {mode_t(022), mode_t(002)}) {
        SCOPED_TRACE(mask == 022 ? "umask 022" : "umask 002");
        const Umask umask(mask);
        test::AppProcess app;
        // Left by an older copy: readable to all, and a damaged copy set aside beside it.
        const QString prefs = app.prefsFile();
        const QString aside = prefs + QStringLiteral(".corrupt-20260101000000");
        ASSERT_TRUE(QDir().mkpath(QFileInfo(prefs).path()));
        for (const QString& f : {prefs, aside}) {
            QFile file(f);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(R"({"format":"norvale-prefs-1","values":{"nv.setup.name":{"type":"text","value":"Ada"}}})");
            file.close();
            ASSERT_EQ(::chmod(QFile::encodeName(f).constData(), 0644), 0);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(QFileInfo(prefs).path()).constData(), 0755), 0);

        ASSERT_TRUE(app.start(54));
        ASSERT_TRUE(app.waitFor("installed true, engine 54 running", 20000)) << app.seen().constData();
        const QString snapshot = app.home() + QStringLiteral("/app.norvale.shared/widget-snapshot.json");
        const QStringList personal = {prefs, aside, app.home() + QStringLiteral("/Norvale/Norvale/run.marker"), snapshot};
        // The session writes and tightens these in its own order: wait for all of them, then stop it.
        const auto tight = [&] {
            for (const QString& f : personal)
                if (modeOf(f) != u"600" || modeOf(QFileInfo(f).path()) != u"700")
                    return false;
            return true;
        };
        EXPECT_TRUE(nv::test::waitUntil(tight, 60000));
        app.killApp();

        for (const QString& f : personal) {
            EXPECT_EQ(modeOf(f), "600") << f.toStdString();
            EXPECT_EQ(modeOf(QFileInfo(f).path()), "700") << QFileInfo(f).path().toStdString();
        }
        QStringList listed;
        QDirIterator it(app.home(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            listed << modeOf(path) + u' ' + QDir(app.home()).relativeFilePath(path);
            EXPECT_FALSE(it.fileInfo().permissions() & QFileDevice::WriteOther) << path.toStdString();
        }
        std::cout << listed.join(u'\n').toStdString() << std::endl;
    }
}

namespace {

// Gives the whole folder to `uid`:`gid`, as a person's own home is theirs.
bool giveTo(const QString& folder, int uid, int gid)
{
    bool ok = ::chown(QFile::encodeName(folder).constData(), uid_t(uid), gid_t(gid)) == 0;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        ok = ::lchown(QFile::encodeName(it.next()).constData(), uid_t(uid), gid_t(gid)) == 0 && ok;
    return ok;
}

} // namespace

// A session chose the night look, answered the setup and gave a name; then
// the preferences file became unreadable to the person's program. Started as
// that person (an ordinary user, umask 022), the program never saves its
// near-empty start over the file: one whose mode its owner took away is
// mended and read; one that is another user's is kept as it stands, and the
// person is told.
TEST(OwnFilesTest, APreferencesFileThatCannotBeReadAtStartIsNeverReplaced)
{
    const Umask umask(022);
    const QStringList nobody = test::asNobody({TestPrograms::app()});
    if (nobody.isEmpty())
        GTEST_SKIP() << "needs root and setpriv, to run the program as the user nobody";
    const struct {
        const char* name;
        int ownerUid; // -1: the person's own
        bool read;
    } cases[] = {
        {"the person's own, mode 000", -1, true},
        {"another user's, mode 600", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::AppProcess app;
        app.setAppProgram(nobody.first());
        app.setAppArguments(nobody.mid(1));
        const QString path = app.prefsFile();
        {
            Prefs earlier(path);
            earlier.setText(QStringLiteral("nv.appearance"), QStringLiteral("dark"));
            earlier.setDict(QStringLiteral("nv.setup.answers"), QJsonObject{{QStringLiteral("goal"), QStringLiteral("sleep")}});
            earlier.setText(QStringLiteral("nv.setup.name"), QStringLiteral("Ada"));
        }
        const QByteArray before = contents(path);
        ASSERT_TRUE(giveTo(app.home(), test::nobodyUid(), test::nobodyGid()));
        // The engine's folder is readable to every user, as the engine's own is.
        ASSERT_EQ(::chmod(QFile::encodeName(app.engineDir()).constData(), 0755), 0);
        if (c.ownerUid >= 0) {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), uid_t(c.ownerUid), gid_t(c.ownerUid)), 0);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.read ? 0 : 0600), 0);

        ASSERT_TRUE(app.start(54));
        ASSERT_TRUE(app.waitFor("installed true, engine 54 running", 30000)) << app.seen().constData();
        if (c.read) {
            // The session saves its own choices soon after start; the earlier ones are among them.
            ASSERT_TRUE(nv::test::waitUntil([&] { return modeOf(path) == u"600" && contents(path) != before; }, 60000))
                << app.seen().constData();
            const Prefs after(path);
            EXPECT_EQ(after.text(QStringLiteral("nv.appearance")), QStringLiteral("dark"));
            EXPECT_TRUE(after.dict(QStringLiteral("nv.setup.answers")).has_value());
            EXPECT_EQ(after.text(QStringLiteral("nv.setup.name")), QStringLiteral("Ada"));
        } else {
            EXPECT_TRUE(app.waitFor("Told the person: Your settings can't be read.", 30000)) << app.seen().constData();
            // Long enough for the saves a start makes (the first run's marks, the window's place).
            QTest::qWait(5000);
            EXPECT_EQ(contents(path), before) << "nothing is saved over it";
            EXPECT_EQ(modeOf(path), "600");
        }
        EXPECT_TRUE(QDir(QFileInfo(path).path()).entryList({QStringLiteral("prefs.json.*")}).isEmpty())
            << "not set aside as damaged either";
        app.killApp();
    }
}

// The desktop session ends the program (SIGTERM; a hang-up or Ctrl+C the
// same) a moment after a full disk got its room back, before the retry clock
// comes round: the save the person was promised is made, and the program
// ends as a quit does, by itself, its claim gone.
TEST(OwnFilesTest, ASaveOwedWhenTheSessionEndsTheProgramIsMade)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        test::AppProcess app;
        const QString path = app.prefsFile();
        test::SmallDisk disk(QFileInfo(path).path());
        if (!disk.mounted())
            GTEST_SKIP() << disk.why().toStdString();
        Prefs(path).setText(QStringLiteral("nv.setup.name"), QStringLiteral("Ada"));
        const QByteArray before = contents(path);
        ASSERT_TRUE(disk.fill());

        ASSERT_TRUE(app.start(54));
        ASSERT_TRUE(app.waitFor("installed true, engine 54 running", 30000)) << app.seen().constData();
        // The start's own choices (its first-run marks) wait for room.
        ASSERT_TRUE(app.waitFor("Told the person: Your settings can't be saved. The disk is full.", 30000))
            << app.seen().constData();
        ASSERT_EQ(contents(path), before);

        // The claim lies in the user's own folder of the claim place the test gave.
        const QString claim = app.home() + QStringLiteral("/norvale-") + QString::number(::getuid());
        ASSERT_FALSE(socketsIn(claim).isEmpty()) << "the running copy's claim";
        disk.free();
        app.signalApp(signal);
        EXPECT_EQ(app.waitForExit(20000), 0) << "ended as a quit ends, not by the signal";
        const QByteArray after = contents(path);
        EXPECT_TRUE(after != before) << "the owed save was made";
        EXPECT_EQ(Prefs(path).text(QStringLiteral("nv.setup.name")), QStringLiteral("Ada"));
        EXPECT_TRUE(socketsIn(claim).isEmpty()) << socketsIn(claim).join(' ').toStdString();
    }
}

// The display goes away (the X server ends, as a session's end may take it
// first) a moment after room was made on the full disk, elsewhere than in the
// folders around the file, and another copy saved a value of its own
// meanwhile. Qt ends the program on the spot, yet the save the person was
// promised is made, over the other copy's value, and the claim's socket goes
// with the program.
TEST(OwnFilesTest, ASaveOwedWhenTheDisplayGoesAwayIsMade)
{
    if (!test::XServer::available())
        GTEST_SKIP() << "needs Xvfb";
    test::XServer x;
    ASSERT_TRUE(x.started());
    test::AppProcess app;
    app.showOn(x, QStringLiteral("nv.guard.debug=true"));
    const QString path = app.prefsFile();
    test::SmallDisk disk(QFileInfo(path).path());
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    Prefs(path).setText(QStringLiteral("nv.setup.name"), QStringLiteral("Ada"));
    ASSERT_TRUE(disk.fill());

    ASSERT_TRUE(app.start(54));
    ASSERT_TRUE(app.waitFor("installed true, engine 54 running", 30000)) << app.seen().constData();
    ASSERT_TRUE(app.waitFor("Told the person: Your settings can't be saved. The disk is full.", 30000))
        << app.seen().constData();
    const QString claim = app.home() + QStringLiteral("/norvale-") + QString::number(::getuid());
    ASSERT_FALSE(socketsIn(claim).isEmpty()) << "the running copy's claim";
    disk.freeElsewhere();
    Prefs(path).setText(QStringLiteral("nv.appearance"), QStringLiteral("dark"));

    x.kill();
    // Qt ends it with exit(); Xlib, finding the display gone too, may end it a second time on another thread.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !app.running(); }, 20000)) << app.seen().constData();
    EXPECT_TRUE(app.waitFor("The X11 connection broke", 5000)) << app.seen().constData();
    const Prefs after(path);
    QStringList own = after.keys();
    own.removeAll(QStringLiteral("nv.setup.name"));
    own.removeAll(QStringLiteral("nv.appearance"));
    EXPECT_FALSE(own.isEmpty()) << "the owed save was made";
    EXPECT_EQ(after.text(QStringLiteral("nv.setup.name")), QStringLiteral("Ada"));
    EXPECT_EQ(after.text(QStringLiteral("nv.appearance")), QStringLiteral("dark")) << "the other copy's value stays";
    EXPECT_TRUE(socketsIn(claim).isEmpty()) << socketsIn(claim).join(' ').toStdString();
}
