// The desktop widgets as processes: the real application against the engine
// stand-in publishes its snapshot, and a real norvale-widgets of the same
// home (group folder and socket) shows it and answers which widgets it has.
#include "AppProcess.h"
#include "XServer.h"
#include "TestPrograms.h"
#include "support/Patience.h"

#include "core/base/EnginePaths.h"
#include "core/base/Prefs.h"
#include "core/base/SaveTrouble.h"
#include "core/engine/Engine.h"
#include "core/engine/EngineDeepAction.h"
#include "core/widgets/NVWidgetStore.h"
#include "core/widgets/NVWidgetTimeline.h"
#include "support/Screens.h"
#include "support/SmallDisk.h"
#include "support/TempDir.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace nv;

namespace {

// norvale-widgets in the application's home, printing what each widget shows.
struct WidgetProgram {
    QProcess process;
    QByteArray seen;

    bool start(const QProcessEnvironment& home, const QStringList& arguments)
    {
        QProcessEnvironment env = home;
        env.insert("QT_LOGGING_RULES", "nv.widgets.desktop.debug=true");
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(TestPrograms::widgets(), arguments);
        return process.waitForStarted(nv::test::patient(10000));
    }
    bool waitFor(const QByteArray& text, int ms = 20000) { return test::AppProcess::waitFor(process, seen, text, ms); }
    // The next entry the medium widget shows with the snapshot written at `writtenAt`, once it says so.
    std::optional<QDateTime> mediumShows(const QDateTime& writtenAt, int ms = 20000)
    {
        const QByteArray line = "medium shows the snapshot written at " + writtenAt.toUTC().toString(Qt::ISODateWithMs).toUtf8();
        if (!waitFor(line, ms))
            return std::nullopt;
        const auto m = QRegularExpression(QRegularExpression::escape(QString::fromUtf8(line)) + "; next entry ([^;\\s]+)")
                           .match(QString::fromUtf8(seen));
        if (!m.hasMatch())
            return std::nullopt;
        return QDateTime::fromString(m.captured(1), Qt::ISODateWithMs);
    }
    ~WidgetProgram()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(nv::test::patient(5000))) {
            process.kill();
            process.waitForFinished(nv::test::patient(5000));
        }
    }
};

// YouTube's open door in a snapshot, if it has one.
std::optional<NVWidgetSnapshot::Run> youTubeDoor(const std::optional<NVWidgetSnapshot>& s)
{
    if (!s)
        return std::nullopt;
    for (const NVWidgetSnapshot::Sector& sector : s->sectors)
        if (sector.key == NVWidgetSnapshot::SectorKey::yt && sector.run && sector.run->kind == NVWidgetSnapshot::Run::Kind::doorNow)
            return sector.run;
    return std::nullopt;
}

} // namespace

// The program draws with a few kit parts; linking one of them must not bring
// the main window's pages, the tray item or the engine client along, and with
// them OpenSSL and Qt's network module, each of which costs it resident memory.
// Judged by what the loader maps for the linked program, so a batched build,
// which links whole batches of files, is judged as well.
TEST(WidgetProgramTest, TheProgramLoadsNeitherOpenSSLNorQtNetwork)
{
#if defined(__SANITIZE_ADDRESS__)
    // Its linker names every library it was linked with, used or not.
    GTEST_SKIP() << "a sanitizer build names every library it was linked with";
#endif
    // The loader lists every library it maps for the program, then ends it before it runs.
    QProcess loader;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LD_TRACE_LOADED_OBJECTS", "1");
    loader.setProcessEnvironment(env);
    loader.start(TestPrograms::widgets(), {});
    ASSERT_TRUE(loader.waitForFinished(nv::test::patient(10000)));
    ASSERT_EQ(loader.exitCode(), 0) << loader.readAllStandardError().constData();
    QStringList loaded;
    for (const QByteArray& line : loader.readAllStandardOutput().split('\n'))
        if (const QByteArray name = line.trimmed().split(' ').value(0); !name.isEmpty())
            loaded << QFileInfo(QString::fromLocal8Bit(name)).fileName();
    const auto loads = [&](const char* library) {
        return std::any_of(loaded.begin(), loaded.end(), [&](const QString& name) { return name.startsWith(QLatin1String(library)); });
    };
    ASSERT_TRUE(loads("libQt6Widgets.so")) << loaded.join(u' ').toStdString();
    for (const char* library : {"libcrypto.so", "libssl.so", "libQt6Network.so"})
        EXPECT_FALSE(loads(library)) << library << " among " << loaded.join(u' ').toStdString();
}

TEST(WidgetProgramTest, TheWidgetProgramShowsWhatTheApplicationPublishes)
{
#ifndef NV_DEV_OVERRIDES
    GTEST_SKIP() << "an ordinary build ignores the engine folder override";
#endif
    QElapsedTimer whole;
    whole.start();
    test::AppProcess app;
    app.setAppEnv("QT_LOGGING_RULES", "nv.guard.debug=true;nv.widgets.debug=true");

    // A medium widget is placed before the application runs; it has nothing to show yet.
    WidgetProgram widgets;
    ASSERT_TRUE(widgets.start(app.homeEnvironment(), {"--add", "medium"}));
    ASSERT_TRUE(widgets.waitFor("medium shows its message card")) << widgets.seen.constData();

    // The application asks which widgets are placed and hears the medium one.
    ASSERT_TRUE(app.start());
    EXPECT_TRUE(app.waitFor("Norvale widgets placed: medium", 20000)) << app.seen().constData();
    // The file lies in the group folder of the home both share.
    QString file;
    ASSERT_TRUE(nv::test::waitUntil(
        [&] {
            QDirIterator found(app.home(), {NVWidgetStore::kFileName}, QDir::Files, QDirIterator::Subdirectories);
            file = found.hasNext() ? found.next() : QString();
            return !file.isEmpty() && NVWidgetStore::read(file).has_value();
        },
        20000));
    EXPECT_TRUE(widgets.waitFor("medium shows the snapshot written at")) << widgets.seen.constData();

    // A door opened at the engine: once the application's pass has read it, the file holds it within a second.
    EnginePaths paths;
    paths.engineDir = app.engineDir();
    paths.port = quint16(app.enginePort().toUInt());
    EnginePaths::setCurrent(paths);
    app.clearSeen();
    const EngineResult opened = Engine::control("emergency", {{"target", "yt"}}, "yt", 8);
    EnginePaths::resetCurrent();
    ASSERT_TRUE(opened.ok) << opened.output.toStdString();
    ASSERT_TRUE(app.waitFor("YouTube 2/", 20000)) << app.seen().constData();
    QElapsedTimer seen;
    seen.start();
    std::optional<NVWidgetSnapshot> withDoor;
    ASSERT_TRUE(nv::test::waitUntil(
        [&] {
            withDoor = NVWidgetStore::read(file);
            return youTubeDoor(withDoor).has_value();
        },
        10000));
    EXPECT_LT(seen.elapsed(), 1000);

    // A new shape reloads the program at once: its medium widget shows that file, next moving on when the door shuts.
    const std::optional<QDateTime> next = widgets.mediumShows(withDoor->writtenAt);
    ASSERT_TRUE(next) << widgets.seen.constData();
    EXPECT_EQ(*next, youTubeDoor(withDoor)->until) << widgets.seen.constData();

    // The program dies as a crash would, leaving its socket behind: the application
    // started again counts nothing placed, says nothing of it, and still publishes.
    widgets.process.kill();
    ASSERT_TRUE(widgets.process.waitForFinished(nv::test::patient(5000)));
    app.killApp();
    QFile::remove(file);
    ASSERT_TRUE(app.startAppAgain());
    EXPECT_TRUE(app.waitFor("Norvale widgets placed: none", 20000)) << app.seen().constData();
    EXPECT_TRUE(nv::test::waitUntil([&] { return NVWidgetStore::read(file).has_value(); }, 20000));
    EXPECT_TRUE(app.running());
    EXPECT_FALSE(app.seen().contains("Norvale widgets: could not")) << app.seen().constData();
    EXPECT_LT(whole.elapsed(), 60000);
}

namespace {

// The snapshot file of a home, where the program of that home reads it.
QString snapshotFileOf(const QString& home)
{
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home));
    const std::optional<QString> file = NVWidgetStore::groupFileURL();
    qputenv("XDG_DATA_HOME", data);
    return file.value_or(QString());
}

} // namespace

// A Deep Focus session that ends by itself at the stand-in, as in the
// README's run: the application's widgets say "In the zone" while it runs
// and leave it once it is over, with nothing else of the day changing.
TEST(WidgetProgramTest, TheWidgetsLeaveTheZoneWhenDeepFocusEnds)
{
#ifndef NV_DEV_OVERRIDES
    GTEST_SKIP() << "an ordinary build ignores the engine folder override";
#endif
    if (!test::XServer::available())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    test::XServer x(QStringLiteral("1024x768x24"));
    ASSERT_TRUE(x.started());
    test::AppProcess app;
    QProcessEnvironment env = app.homeEnvironment();
    env.insert("DISPLAY", x.display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    {
        Prefs prefs(app.home() + "/Norvale/norvale-widgets/widgets.json");
        prefs.setList("nv.widgets.families", QJsonArray{"medium"});
        prefs.setDict("nv.widgets.places", QJsonObject{{"medium", QJsonArray{24, 24}}});
    }
    WidgetProgram widgets;
    ASSERT_TRUE(widgets.start(env, {}));
    ASSERT_TRUE(app.start(59, {"--deep-seconds", "8"}));
    const QString file = snapshotFileOf(app.home());
    const auto mood = [&] {
        const auto written = NVWidgetStore::read(file);
        return written && written->improvement && written->improvement->mood ? written->improvement->mood->id : QString();
    };
    ASSERT_TRUE(nv::test::waitUntil([&] { return !mood().isEmpty(); }, 20000));
    const QString before = mood();
    ASSERT_NE(before, u"focus-zen");

    EnginePaths paths;
    paths.engineDir = app.engineDir();
    paths.port = quint16(app.enginePort().toUInt());
    EnginePaths::setCurrent(paths);
    const ControlReply started = Engine::deepAction(QStringLiteral("start"), {{QStringLiteral("duration"), QStringLiteral("15")}});
    EnginePaths::resetCurrent();
    ASSERT_TRUE(started.ok()) << started.json.value("error").toString().toStdString();
    const auto shows = [&](const QString& id) {
        const auto written = NVWidgetStore::read(file);
        return mood() == id && written && widgets.mediumShows(written->writtenAt, 100).has_value();
    };
    ASSERT_TRUE(nv::test::waitUntil([&] { return shows(QStringLiteral("focus-zen")); }, 20000)) << mood().toStdString();
    QTest::qWait(300);
    const QImage during = x.grab({400, 240});

    // The session's eight seconds run out at the stand-in.
    EXPECT_TRUE(nv::test::waitUntil([&] { return !mood().isEmpty() && mood() != u"focus-zen" && shows(mood()); }, 30000))
        << mood().toStdString();
    QTest::qWait(300);
    const QImage after = x.grab({400, 240});
    ASSERT_FALSE(during.isNull());
    ASSERT_FALSE(after.isNull());
    QImage sheet(400, 480, QImage::Format_RGB32);
    QPainter p(&sheet);
    p.drawImage(0, 0, during);
    p.drawImage(0, 240, after);
    p.end();
    EXPECT_TRUE(sheet.save(test::screensDir() + "/desktop-widget-deep-focus.png"));
}

TEST(WidgetProgramTest, ScreensOfThePlacedWidgetsAndTheChooserOnARealXDisplay)
{
    if (!test::XServer::available())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    test::XServer x(QStringLiteral("1280x960x24"));
    ASSERT_TRUE(x.started());
    test::TempDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "NORVALE_CLAIM_DIR"})
        env.insert(name, home.path());
    env.insert("DISPLAY", x.display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    const QString file = snapshotFileOf(home.path());
    ASSERT_FALSE(file.isEmpty());
    const auto publish = [&](NVWidgetSnapshot::Appearance appearance, const QDateTime& at) {
        NVWidgetSnapshot s = NVWidgetTimeline::gallerySample(at, "en");
        s.appearance = appearance;
        return NVWidgetStore::write(*NVWidgetStore::encode(s), file) == std::nullopt;
    };

    // Four families placed side by side, as a person would have dragged them.
    const QDateTime lightAt = QDateTime::currentDateTimeUtc();
    ASSERT_TRUE(publish(NVWidgetSnapshot::Appearance::light, lightAt));
    {
        Prefs prefs(home.path() + "/Norvale/norvale-widgets/widgets.json");
        prefs.setList("nv.widgets.families", QJsonArray{"small", "medium", "large", "extra-large"});
        prefs.setDict("nv.widgets.places", QJsonObject{{"small", QJsonArray{24, 24}},
                                                       {"medium", QJsonArray{218, 24}},
                                                       {"large", QJsonArray{24, 218}},
                                                       {"extra-large", QJsonArray{412, 218}}});
    }
    const QSize desk(1128, 624);
    QList<QImage> shots;
    {
        WidgetProgram widgets;
        ASSERT_TRUE(widgets.start(env, {}));
        ASSERT_TRUE(widgets.waitFor("extra-large shows the snapshot written at")) << widgets.seen.constData();
        shots << x.grab(desk);
        // The application publishes the dark look and hands over a reload.
        const QDateTime darkAt = lightAt.addSecs(60);
        ASSERT_TRUE(publish(NVWidgetSnapshot::Appearance::dark, darkAt));
        QProcess reload;
        reload.setProcessEnvironment(env);
        reload.start(TestPrograms::widgets(), {"--reload"});
        ASSERT_TRUE(reload.waitForFinished(nv::test::patient(10000)));
        ASSERT_TRUE(widgets.mediumShows(darkAt)) << widgets.seen.constData();
        shots << x.grab(desk);
        // The program's own faces, as the previews draw: the rounded numeral and
        // the mascot's body face, and the product's Devanagari faces for Hindi;
        // each in the cut of the weight asked (Regular below 600, SemiBold to
        // 699, Bold from 700), told by the PostScript name of the face drawn.
        const auto drawn = [&](const char* numeral, const char* words) {
            const QRegularExpression shown(QStringLiteral("medium shows .*numeral in %1 \\((\\w+)-(\\w+)\\) at (\\d+), "
                                                          "words in %2 \\((\\w+)-(\\w+)\\) at (\\d+)")
                                               .arg(numeral, words));
            const QRegularExpressionMatch m = shown.match(QString::fromUtf8(widgets.seen));
            if (!m.hasMatch())
                return false;
            const auto cutOf = [](int weight) { return weight >= 700 ? "Bold" : weight >= 600 ? "SemiBold" : "Regular"; };
            return m.captured(2) == cutOf(m.captured(3).toInt()) && m.captured(5) == cutOf(m.captured(6).toInt());
        };
        EXPECT_TRUE(drawn("Fredoka[^(,]*", "Nunito[^(,]*")) << widgets.seen.constData();
        NVWidgetSnapshot hindi = NVWidgetTimeline::gallerySample(darkAt.addSecs(60), "hi");
        ASSERT_TRUE(NVWidgetStore::write(*NVWidgetStore::encode(hindi), file) == std::nullopt);
        widgets.seen.clear();
        QProcess again;
        again.setProcessEnvironment(env);
        again.start(TestPrograms::widgets(), {"--reload"});
        ASSERT_TRUE(again.waitForFinished(nv::test::patient(10000)));
        ASSERT_TRUE(widgets.mediumShows(darkAt.addSecs(60))) << widgets.seen.constData();
        EXPECT_TRUE(drawn("Fredoka[^(,]*", "(?:Hind|Baloo 2)[^(,]*")) << widgets.seen.constData();
    }
    ASSERT_FALSE(shots[0].isNull());
    ASSERT_FALSE(shots[1].isNull());
    // Light above, dark below.
    QImage sheet(desk.width(), 2 * desk.height(), QImage::Format_RGB32);
    QPainter p(&sheet);
    p.drawImage(0, 0, shots[0]);
    p.drawImage(0, desk.height(), shots[1]);
    p.end();
    EXPECT_TRUE(sheet.save(test::screensDir() + "/desktop-widgets.png"));

    // Nothing placed: the program opens its chooser.
    {
        Prefs prefs(home.path() + "/Norvale/norvale-widgets/widgets.json");
        prefs.setList("nv.widgets.families", QJsonArray{});
    }
    WidgetProgram chooser;
    ASSERT_TRUE(chooser.start(env, {}));
    const QRect at = x.windowGeometry("How you're doing");
    ASSERT_FALSE(at.isEmpty());
    const QImage screen = x.grab({1280, 960});
    ASSERT_FALSE(screen.isNull());
    EXPECT_TRUE(screen.copy(at).save(test::screensDir() + "/widget-chooser.png"));
}

namespace {

// A home of the test's own for the widget program, drawing on `x` when given, else offscreen.
QProcessEnvironment widgetHome(const test::TempDir& home, const test::XServer* x = nullptr)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "NORVALE_CLAIM_DIR"})
        env.insert(name, home.path());
    test::XServer::withoutSessionBus(env, home.path());
    env.insert("QT_QPA_PLATFORM", x ? "xcb" : "offscreen");
    if (x)
        env.insert("DISPLAY", x->display());
    return env;
}

// How a copy's font files are damaged: what each file holds instead of its own bytes.
using Damage = std::function<QByteArray(const QByteArray&)>;

// A copy of the widget program beside its resources. Without `damage`, the
// product's faces are left out, as a build whose set-up fetched no fonts, or
// an installed copy whose font folders were removed, has it; with it, the
// font folders are there and each face's file holds what `damage` makes of it.
QString programCopy(const test::TempDir& dir, const Damage& damage = {}, QStringList* damaged = nullptr)
{
    const QString folder = dir.filePath("copy");
    const QString resources = QFileInfo(TestPrograms::widgets()).dir().filePath("resources");
    QDir().mkpath(folder + "/resources");
    for (const QFileInfo& entry : QDir(resources).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString to = folder + "/resources/" + entry.fileName();
        if (!entry.fileName().startsWith("Fonts")) {
            QFile::link(entry.absoluteFilePath(), to);
            continue;
        }
        if (!damage)
            continue;
        QDir().mkpath(to);
        for (const QFileInfo& file : QDir(entry.absoluteFilePath()).entryInfoList(QDir::Files)) {
            const bool face = file.suffix() == "ttf" || file.suffix() == "otf";
            QFile out(to + "/" + file.fileName());
            if (!out.open(QIODevice::WriteOnly))
                return {};
            const QByteArray bytes = test::fileBytes(file.absoluteFilePath());
            out.write(face ? damage(bytes) : bytes);
            if (face && damaged)
                *damaged << file.fileName();
        }
    }
    const QString program = folder + "/norvale-widgets";
    return QFile::copy(TestPrograms::widgets(), program) ? program : QString();
}

} // namespace

// Without the product's faces the program draws in the desktop's own and
// keeps running, in the copy that places the widgets and in each later
// launch that hands another over; each missing face is told once.
TEST(WidgetProgramTest, WithoutTheProductsFacesTheWidgetsDrawInTheFacesThereAre)
{
    test::TempDir dir, home;
    const QString program = programCopy(dir);
    ASSERT_FALSE(program.isEmpty());
    std::optional<test::XServer> x;
    if (test::XServer::available())
        x.emplace(QStringLiteral("1280x960x24"));
    const QProcessEnvironment env = widgetHome(home, x && x->started() ? &*x : nullptr);
    NVWidgetSnapshot sample = NVWidgetTimeline::gallerySample(QDateTime::currentDateTimeUtc(), "en");
    ASSERT_FALSE(NVWidgetStore::write(*NVWidgetStore::encode(sample), snapshotFileOf(home.path())));

    QProcess widgets;
    QByteArray seen;
    QProcessEnvironment logged = env;
    logged.insert("QT_LOGGING_RULES", "nv.widgets.desktop.debug=true");
    widgets.setProcessEnvironment(logged);
    widgets.setProcessChannelMode(QProcess::MergedChannels);
    widgets.start(program, {"--add", "medium"});
    ASSERT_TRUE(widgets.waitForStarted(nv::test::patient(10000)));
    ASSERT_TRUE(test::AppProcess::waitFor(widgets, seen, "medium shows the snapshot written at", 20000)) << seen.constData();
    for (const char* family : {"small", "large"}) {
        QProcess later;
        later.setProcessEnvironment(env);
        later.setProcessChannelMode(QProcess::MergedChannels);
        later.start(program, {"--add", family});
        ASSERT_TRUE(later.waitForFinished(nv::test::patient(20000)));
        EXPECT_EQ(later.exitStatus(), QProcess::NormalExit) << later.readAll().constData();
        EXPECT_EQ(later.exitCode(), 0);
        ASSERT_TRUE(test::AppProcess::waitFor(widgets, seen, QByteArray(family) + " shows the snapshot written at", 20000))
            << seen.constData();
    }
    EXPECT_EQ(widgets.state(), QProcess::Running) << seen.constData();
    // The missing files, each told once however often the widgets draw.
    const QString said = QString::fromUtf8(seen);
    EXPECT_EQ(said.count("Inter-Regular.otf is missing"), 1) << seen.constData();
    // Drawn in a face of this computer's, never in no face at all.
    EXPECT_TRUE(said.contains("words in ")) << seen.constData();
    EXPECT_FALSE(said.contains("no face at")) << seen.constData();
    if (x && x->started()) {
        const QImage screen = x->grab({1280, 960});
        EXPECT_TRUE(!screen.isNull() && screen.save(test::screensDir() + "/desktop-widgets-without-faces.png"));
    }
    widgets.terminate();
    widgets.waitForFinished(nv::test::patient(5000));
}

// Face files of the copy that hold no font (cut to nothing, or random bytes
// of their own length, which the font list still describes): the program
// names each file that failed and draws in the desktop's faces, as when the
// folders are gone, never in boxes.
TEST(WidgetProgramTest, DamagedFaceFilesLeaveTheWidgetsInTheDesktopsFaces)
{
    std::optional<test::XServer> x;
    if (test::XServer::available())
        x.emplace(QStringLiteral("1280x960x24"));
    const bool onX = x && x->started();
    const struct {
        const char* name;
        Damage damage;
    } cases[] = {
        {"empty", [](const QByteArray&) { return QByteArray(); }},
        {"random", [](const QByteArray& bytes) {
             QRandomGenerator noise(7);
             QByteArray out(bytes.size(), '\0');
             for (char& c : out)
                 c = char(noise.bounded(256));
             return out;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir, home;
        QStringList damaged;
        const QString program = programCopy(dir, c.damage, &damaged);
        ASSERT_FALSE(program.isEmpty());
        ASSERT_GE(damaged.size(), 20) << "the product's and the mascot's faces";
        NVWidgetSnapshot sample = NVWidgetTimeline::gallerySample(QDateTime::currentDateTimeUtc(), "en");
        ASSERT_FALSE(NVWidgetStore::write(*NVWidgetStore::encode(sample), snapshotFileOf(home.path())));

        QProcess widgets;
        QByteArray seen;
        QProcessEnvironment env = widgetHome(home, onX ? &*x : nullptr);
        env.insert("QT_LOGGING_RULES", "nv.widgets.desktop.debug=true");
        widgets.setProcessEnvironment(env);
        widgets.setProcessChannelMode(QProcess::MergedChannels);
        widgets.start(program, {"--add", "medium"});
        ASSERT_TRUE(widgets.waitForStarted(nv::test::patient(10000)));
        ASSERT_TRUE(test::AppProcess::waitFor(widgets, seen, "medium shows the snapshot written at", 20000))
            << seen.constData();
        const QString said = QString::fromUtf8(seen);
        for (const QString& file : std::as_const(damaged))
            EXPECT_TRUE(said.contains("could not register " + file + " (not a font file)")) << file.toStdString();
        EXPECT_TRUE(said.contains("words in ")) << seen.constData();
        EXPECT_FALSE(said.contains("no face at")) << seen.constData();
        EXPECT_EQ(widgets.state(), QProcess::Running) << seen.constData();
        if (onX) {
            const QImage screen = x->grab({1280, 960});
            EXPECT_TRUE(!screen.isNull()
                        && screen.save(test::screensDir() + "/desktop-widgets-damaged-faces-" + c.name + ".png"));
        }
        widgets.terminate();
        ASSERT_TRUE(widgets.waitForFinished(nv::test::patient(5000)));
    }
}

namespace {

bool isSocket(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISSOCK(st.st_mode);
}

} // namespace

// One copy per user, also when its claim files go while it runs: the socket
// and the lock, or the whole folder of this user's own that they lie in, as a
// temporary folder's cleaner takes them. The running copy makes them again,
// and a later launch hands over to it instead of starting a second copy.
TEST(WidgetProgramTest, ALaterLaunchHandsOverAlsoWhenTheClaimFilesWentAway)
{
    const QString uid = QString::number(::getuid());
    for (const bool wholeFolder : {false, true}) {
        SCOPED_TRACE(wholeFolder ? "the claim's folder removed" : "the socket and lock removed");
        test::TempDir home;
        const QProcessEnvironment env = widgetHome(home);
        WidgetProgram first;
        ASSERT_TRUE(first.start(env, {"--add", "medium"}));
        ASSERT_TRUE(first.waitFor("medium shows")) << first.seen.constData();

        const QString folder = home.filePath("norvale-" + uid);
        const QFileInfo own(folder);
        EXPECT_TRUE(own.isDir() && !own.isSymLink());
        EXPECT_EQ(own.permissions() & 0x0077, 0) << "no one else may enter it";
        const QString socket = folder + "/norvale-widgets-" + uid;
        ASSERT_TRUE(isSocket(socket));
        ASSERT_TRUE(QFileInfo::exists(socket + ".lock"));

        if (wholeFolder)
            ASSERT_TRUE(QDir(folder).removeRecursively());
        else
            ASSERT_TRUE(QFile::remove(socket) && QFile::remove(socket + ".lock"));
        EXPECT_TRUE(nv::test::waitUntil([&] { return isSocket(socket) && QFileInfo::exists(socket + ".lock"); }, 10000))
            << first.seen.constData();

        WidgetProgram later;
        ASSERT_TRUE(later.start(env, {"--add", "small"}));
        EXPECT_TRUE(later.process.waitForFinished(nv::test::patient(20000))) << "a second copy runs";
        EXPECT_EQ(later.process.exitCode(), 0) << later.process.readAll().constData();
        EXPECT_TRUE(first.waitFor("small shows")) << first.seen.constData();
    }
}

// A widget placed while the disk is full: the program says so as the
// application does, and saves the place once there is room, so the widget
// is there at the next start.
TEST(WidgetProgramTest, APlaceTheFullDiskRefusedIsSavedOnceThereIsRoom)
{
    test::TempDir home;
    const QString folder = home.filePath("Norvale/norvale-widgets");
    test::SmallDisk disk(folder);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    const QString places = folder + "/widgets.json";
    Prefs(places).setList("nv.widgets.families", QJsonArray{"small"});
    ASSERT_TRUE(disk.fill());

    WidgetProgram widgets;
    ASSERT_TRUE(widgets.start(widgetHome(home), {"--add", "medium"}));
    ASSERT_TRUE(widgets.waitFor("medium shows")) << widgets.seen.constData();
    EXPECT_TRUE(widgets.waitFor("Told the person: Your settings can't be saved. The disk is full. "
                                "Free some space and Norvale saves them again."))
        << widgets.seen.constData();
    EXPECT_EQ(Prefs(places).list("nv.widgets.families"), QJsonArray{"small"});

    disk.free();
    EXPECT_TRUE(nv::test::waitUntil([&] { return Prefs(places).list("nv.widgets.families") == QJsonArray({"small", "medium"}); },
                                3 * SaveTrouble::kFirstRetryMs))
        << widgets.seen.constData();
    // The session's end quits it as a quit does, its claim going with it.
    widgets.process.terminate();
    ASSERT_TRUE(widgets.process.waitForFinished(nv::test::patient(5000)));
    EXPECT_EQ(widgets.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(widgets.process.exitCode(), 0);

    WidgetProgram again;
    ASSERT_TRUE(again.start(widgetHome(home), {}));
    EXPECT_TRUE(again.waitFor("medium shows")) << again.seen.constData();
}

// Widgets of each size added one after the other while Norvale's window is
// open, under a window manager: each new one lies wholly on the screen,
// clear of the window and of the widgets already there, as the person sees
// them.
TEST(WidgetProgramTest, ANewWidgetLiesClearOfTheWindowAndTheOtherWidgets)
{
#ifndef NV_DEV_OVERRIDES
    GTEST_SKIP() << "an ordinary build ignores the engine folder override";
#endif
    if (!test::XServer::available())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        GTEST_SKIP() << "needs openbox";
    // Room beside the window for the widest, the extra-large one.
    const QRect screen(0, 0, 2000, 1100);
    test::XServer x(QStringLiteral("2000x1100x24"));
    ASSERT_TRUE(x.started());
    ASSERT_TRUE(x.startWindowManager()) << x.windowManagerTrouble().toStdString();
    test::AppProcess app;
    app.showOn(x);
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(app.waitFor("working window on screen", 60000)) << app.seen().constData();
    QList<QByteArray> before;
    ASSERT_TRUE(nv::test::waitUntil([&] { return !(before = x.shownWindows()).isEmpty(); }, 10000));
    // The window dragged to the top right, over where the first widget would
    // go; room stays on the left. Dragged again while the program still
    // centres the window it has just shown.
    ASSERT_EQ(before.size(), 1);
    const QSize window = x.frameGeometryOf(before.first()).size();
    const QPoint topRight(screen.width() - 32 - window.width(), 32);
    ASSERT_GE(topRight.x(), 24 + 692 + 16);
    QList<QRect> frames;
    ASSERT_TRUE(nv::test::waitUntil(
        [&] {
            frames = {x.frameGeometryOf(before.first())};
            // The client goes to the point; its frame lies around it.
            if (std::abs(frames.first().x() - topRight.x()) <= 8 && frames.first().y() <= topRight.y())
                return true;
            x.moveWindow(before.first(), topRight);
            return false;
        },
        10000)) << frames.first().x() << "," << frames.first().y();

    QProcessEnvironment env = app.homeEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", x.display());
    WidgetProgram widgets;
    ASSERT_TRUE(widgets.start(env, {"--add", "medium"}));
    ASSERT_TRUE(widgets.waitFor("medium shows")) << widgets.seen.constData();
    QProcess more;
    more.setProcessEnvironment(env);
    more.start(TestPrograms::widgets(), {"--add", "small", "--add", "large", "--add", "extra-large"});
    ASSERT_TRUE(more.waitForFinished(nv::test::patient(10000)));
    ASSERT_TRUE(widgets.waitFor("extra-large shows")) << widgets.seen.constData();

    QList<QByteArray> added;
    ASSERT_TRUE(nv::test::waitUntil(
        [&] {
            added.clear();
            for (const QByteArray& id : x.shownWindows())
                if (!before.contains(id))
                    added << id;
            return added.size() == 4;
        },
        10000));
    frames = {x.frameGeometryOf(before.first())};
    for (const QByteArray& id : added) {
        const QRect at = x.frameGeometryOf(id);
        EXPECT_TRUE(screen.contains(at)) << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
        for (const QRect& other : std::as_const(frames))
            EXPECT_FALSE(at.intersects(other)) << at.x() << "," << at.y() << " lies on " << other.x() << ","
                                               << other.y() << " " << other.width() << "x" << other.height();
        frames << at;
    }
    const QImage shot = x.grab(screen.size());
    EXPECT_TRUE(!shot.isNull() && shot.save(test::screensDir() + "/desktop-widgets-placed.png"));
}
