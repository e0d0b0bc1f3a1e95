// The running programs beside files that someone replaced with a FIFO, a
// device, a folder, a huge file or text that is not UTF-8: the engine's
// files, the preferences, the application's own files and caches, the
// resources beside the program, and the widget program's snapshot and
// preferences. They must go on answering, read such files as absent, and
// recover when the real files come back.
#include "AppProcess.h"
#include "TestPrograms.h"
#include "support/Patience.h"

#include "core/base/FileRead.h"
#include "core/widgets/NVWidgetStore.h"
#include "platform/SingleInstance.h"
#include "platform/WidgetHost.h"
#include "support/TempDir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

namespace {

// Files of the engine folder that the refresh passes, the channel and the desks read.
const QStringList kEngineFiles = {
    "state.json", "limits.json", "health.json", "focus.json", "account.json", "version", "clock-ledger",
    "uninstall.request", "server-keys.json", "custom-domains.txt", "removal-shield", "removal-shield.off-at",
    "app-token", "device-id", "config.json", "mitmproxy/mitmproxy-ca-cert.pem", "data/state.json",
    "data/limits.json", "data/focus.json", "data/account.json", "data/config.json", "data/app/account.json",
};

// The application's own files in its home, read at start.
const QStringList kHomeFiles = {
    "Norvale/Norvale/prefs.json", "Norvale/Norvale/feedback-queue.json", "Norvale/Norvale/run.marker",
    "app.norvale.shared/widget-snapshot.json", "applications/norvale-hostile.desktop", "autostart/norvale.desktop",
};

// Resources beside the program: catalogues, tables, lists and the pictures' and sounds' indexes.
const QStringList kResourceFiles = {
    "Localizable_v3.xcstrings", "Localizable_beta.xcstrings", "Localizable_extra.json", "Localizable_widgets.json",
    "languages.json", "scene/scene-anchors.json", "MoodsV3/widget-moods.json", "setup/presets.json",
    "Fonts/fonts.json", "FontsV3/fonts.json", "Fonts/Inter-Regular.otf", "SoundsV3/sounds.json",
    "ImagesV3/manifest.json", "QuobiGlyph/menubar-medallion.svg",
};

enum class Hostile { fifo, device, folder, huge, notUtf8 };
constexpr Hostile kHostile[] = {Hostile::fifo, Hostile::device, Hostile::folder, Hostile::huge, Hostile::notUtf8};

const char* named(Hostile kind)
{
    switch (kind) {
    case Hostile::fifo:
        return "FIFO";
    case Hostile::device:
        return "device";
    case Hostile::folder:
        return "folder";
    case Hostile::huge:
        return "50 MB file";
    case Hostile::notUtf8:
        return "invalid UTF-8";
    }
    return "";
}

// Puts `kind` at `path` in place of whatever was there.
bool plant(const QString& path, Hostile kind)
{
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    switch (kind) {
    case Hostile::fifo:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Hostile::device:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case Hostile::folder:
        return QDir().mkpath(path + QStringLiteral("/inside"));
    case Hostile::huge: {
        // Sparse: 50 MB to every reader, nothing on the disk.
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(50LL * 1024 * 1024);
    }
    case Hostile::notUtf8: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly)
            && file.write("{\"format\":\"\xff\xfe\",\"values\":{\"\xc3\x28\":{\"type\":\"\xed\xa0\x80\"}},"
                          "\"version\":\"\xf8\x88\x80\x80\x80\",\"\xc0\xaf\":[\"\x80\"]}\n\xfe\xff")
                > 0;
    }
    }
    return false;
}

// Every file of `from` linked into `to`, except the named ones (paths inside
// `from`), whose folders are made for real so the names can be planted there.
bool mirror(const QString& from, const QString& to, const QStringList& except)
{
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString name = entry.fileName();
        QStringList inside;
        bool planted = false;
        for (const QString& path : except) {
            if (path == name)
                planted = true;
            else if (path.startsWith(name + u'/'))
                inside << path.mid(name.size() + 1);
        }
        if (planted)
            continue;
        const bool ok = inside.isEmpty() ? QFile::link(entry.absoluteFilePath(), to + u'/' + name)
                                         : mirror(entry.absoluteFilePath(), to + u'/' + name, inside);
        if (!ok)
            return false;
    }
    return true;
}

// A copy of the programs (hard links where the temporary folder is on the
// build's file system, else copies; either way the kernel names this folder
// as theirs) beside a resources folder of their own: links to the real ones,
// with the named files left for the test to plant.
QString programsBeside(const nv::test::TempDir& dir, const QStringList& except)
{
    const QFileInfo real(nv::TestPrograms::app());
    for (const QFileInfo& entry : QDir(real.path()).entryInfoList(QDir::Files | QDir::Executable)) {
        const QString link = dir.filePath(entry.fileName());
        if (::link(QFile::encodeName(entry.absoluteFilePath()).constData(), QFile::encodeName(link).constData()) != 0
            && (errno != EXDEV || !QFile::copy(entry.absoluteFilePath(), link)))
            return {};
    }
    if (!mirror(real.path() + QStringLiteral("/resources"), dir.filePath(QStringLiteral("resources")), except))
        return {};
    return dir.filePath(real.fileName());
}

} // namespace

#ifdef NV_DEV_OVERRIDES
TEST(HostileFilesTest, EngineFilesReplacedWhileTheProgramRunsFreezeNothing)
{
    nv::test::AppProcess app;
    ASSERT_TRUE(app.start(54));
    ASSERT_TRUE(app.waitFor("installed true, engine 54 running")) << app.seen().constData();

    // Every file the refresh pass, the channel and the desks read, set aside and replaced in turn.
    const QDir engine(app.engineDir());
    const QString aside = engine.filePath("aside");
    for (const QString& name : kEngineFiles) {
        if (QFileInfo::exists(engine.filePath(name))) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(aside + '/' + name).path()));
            ASSERT_TRUE(QFile::rename(engine.filePath(name), aside + '/' + name)) << name.toStdString();
        }
    }
    app.clearSeen();
    for (const Hostile kind : kHostile) {
        for (const QString& name : kEngineFiles)
            ASSERT_TRUE(plant(engine.filePath(name), kind)) << named(kind) << ": " << name.toStdString();
        if (kind == Hostile::fifo) {
            // The store goes on publishing: the version now reads as absent.
            EXPECT_TRUE(app.waitFor("installed true, engine 0", 15000)) << app.seen().constData();
        } else {
            // A few refresh passes over them.
            app.waitFor("\x01never printed", 2500);
        }
        EXPECT_TRUE(app.answersWithin(1000)) << "the window stopped answering beside engine files that are a "
                                             << named(kind);
    }
    // Putting the real files back brings the engine back on the next passes.
    app.clearSeen();
    for (const QString& name : kEngineFiles) {
        const QString path = engine.filePath(name);
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
        if (QFileInfo::exists(aside + '/' + name)) {
            ASSERT_TRUE(QFile::rename(aside + '/' + name, path)) << name.toStdString();
        }
    }
    EXPECT_TRUE(app.waitFor("installed true, engine 54 running", 20000)) << app.seen().constData();
    EXPECT_TRUE(app.running());
}

TEST(HostileFilesTest, HostileOwnFilesAndResourcesDoNotStopStartUp)
{
    for (const Hostile kind : kHostile) {
        SCOPED_TRACE(named(kind));
        const nv::test::TempDir programs;
        const QString program = programsBeside(programs, kResourceFiles);
        ASSERT_FALSE(program.isEmpty());
        for (const QString& name : kResourceFiles)
            ASSERT_TRUE(plant(programs.filePath("resources/" + name), kind)) << name.toStdString();

        nv::test::AppProcess app;
        app.setAppProgram(program);
        for (const QString& name : kHomeFiles)
            ASSERT_TRUE(plant(app.home() + '/' + name, kind)) << name.toStdString();
        ASSERT_TRUE(app.start(54));
        EXPECT_TRUE(app.waitFor("installed true, engine 54 running", 20000)) << app.seen().constData();
        if (kind == Hostile::fifo || kind == Hostile::device || kind == Hostile::folder) {
            EXPECT_TRUE(app.seen().contains("Preferences could not be read: it is not a regular file"))
                << app.seen().constData();
        } else {
            EXPECT_TRUE(app.seen().contains("Preferences file was damaged and has been set aside"))
                << app.seen().constData();
        }
        EXPECT_TRUE(app.answersWithin(1000));
        EXPECT_TRUE(app.running());
    }
}

TEST(HostileFilesTest, TheWidgetProgramSurvivesItsSnapshotAndPreferences)
{
    const nv::test::TempDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "NORVALE_CLAIM_DIR"})
        env.insert(name, home.path());
    const QString programDir = QFileInfo(nv::TestPrograms::widgets()).path();
    const QString group =
        nv::NVWidgetConfig::appGroup(nv::FileRead::capped(programDir + '/' + nv::NVWidgetConfig::kIdentityFile, 64 * 1024));
    const QString snapshot = home.filePath(group + '/' + nv::NVWidgetStore::kFileName);
    const QString prefs = home.filePath("Norvale/norvale-widgets/widgets.json");

    // The program's socket lies in the claim's folder it was given.
    const QByteArray claim = qgetenv("NORVALE_CLAIM_DIR");
    qputenv("NORVALE_CLAIM_DIR", QFile::encodeName(home.path()));
    const QString socket = nv::platform::SingleInstance(nv::platform::WidgetHost::kInstanceName).socketPath();
    qputenv("NORVALE_CLAIM_DIR", claim);
    // Whether the program answers which widgets are placed, as the application asks it.
    const auto answers = [&socket](int ms) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            if (const auto placed = nv::platform::SingleInstance::askPlaced(socket, 1000); placed && !placed->isEmpty())
                return true;
            QThread::msleep(100);
        }
        return false;
    };

    for (std::size_t i = 0; i < std::size(kHostile); ++i) {
        const Hostile kind = kHostile[i];
        SCOPED_TRACE(named(kind));
        ASSERT_TRUE(plant(snapshot, kind));
        ASSERT_TRUE(plant(prefs, kind));
        QProcess widgets;
        widgets.setProcessEnvironment(env);
        widgets.setProcessChannelMode(QProcess::MergedChannels);
        widgets.start(nv::TestPrograms::widgets(), {"--add", "small"});
        ASSERT_TRUE(widgets.waitForStarted(nv::test::patient(10000)));
        EXPECT_TRUE(answers(15000)) << "no answer at start";

        // While it runs, the snapshot becomes the next kind and the program is told to read it again.
        ASSERT_TRUE(plant(snapshot, kHostile[(i + 1) % std::size(kHostile)]));
        EXPECT_EQ(nv::platform::SingleInstance::handOverTo(socket, {"--reload"}, 3000),
                  nv::platform::SingleInstance::HandOver::taken);
        QThread::msleep(300);
        EXPECT_TRUE(answers(5000)) << "no answer after a reload";
        EXPECT_EQ(widgets.state(), QProcess::Running) << widgets.readAll().constData();
        widgets.terminate();
        if (!widgets.waitForFinished(nv::test::patient(5000))) {
            widgets.kill();
            widgets.waitForFinished(nv::test::patient(5000));
        }
    }
}
#endif
