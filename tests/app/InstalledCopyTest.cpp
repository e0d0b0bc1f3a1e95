// This build installed the way the README says, in temporary folders that
// stand for the person's home and for the machine: the copy is one folder
// with both programs and their resources, the desktop finds its entry and
// icon where it reads them, and norvale: addresses open the copy. Nothing is
// written outside the folders the test gives.
#include "AppProcess.h"
#include "ReleaseStandIn.h"
#include "XServer.h"
#include "core/install/AdminRun.h"
#include "core/install/AppInstall.h"
#include "platform/WidgetHost.h"
#include "support/FakeStatusNotifierWatcher.h"
#include "support/PrivateBus.h"
#include "support/Screens.h"
#include "support/TempDir.h"
#include "support/TestFolders.h"
#include "support/Patience.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string>

#include <unistd.h>

using namespace nv;
using namespace nv::test;

namespace {

// CMake with `arguments`, in `env`; what it said when it failed.
bool cmake(const QProcessEnvironment& env, const QStringList& arguments)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(NV_CMAKE_COMMAND), arguments);
    const bool ok = p.waitForFinished(nv::test::patient(240'000)) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!ok)
        ADD_FAILURE() << p.readAll().toStdString();
    return ok;
}

// `cmake --install` of this build with `arguments`, in `env`.
bool install(const QProcessEnvironment& env, const QStringList& arguments)
{
    // Stripped, as a release carries no debug info, which keeps the copy quick.
    return cmake(env, QStringList{"--install", TestFolders::build({}), "--strip"} + arguments);
}

// This build's install as a release build's runs, in `env`: the check that
// keeps a development program out of /opt/norvale asks a release build's
// stand-in (written in `dir`) instead of this build's program, which is a
// development one; every other step is this build's own.
bool installAsARelease(const QProcessEnvironment& env, const TempDir& dir)
{
    const QString standIn = dir.filePath("release-norvale");
    if (!writeReleaseStandIn(standIn))
        return false;
    QString script = QString::fromUtf8(fileBytes(TestFolders::build("cmake_install.cmake")));
    static const QRegularExpression asked(QStringLiteral("set\\(NV_PROGRAM \\[\\[[^\\]]*\\]\\]\\)"));
    const QRegularExpressionMatch once = asked.match(script);
    if (!once.hasMatch() || asked.match(script, once.capturedEnd()).hasMatch()) {
        ADD_FAILURE() << "the build's install script does not ask its program once";
        return false;
    }
    script.replace(once.capturedStart(), once.capturedLength(), "set(NV_PROGRAM [[" + standIn + "]])");
    const QString file = dir.filePath("cmake_install.cmake");
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(script.toUtf8()) < 0)
        return false;
    out.close();
    return cmake(env, {"-DCMAKE_INSTALL_DO_STRIP=1", "-P", file});
}

// The folder's digest as its identity carries it: of everything but the identity itself.
void expectTheIdentityCoversTheFolder(const QString& app, const QString& aside)
{
    ASSERT_TRUE(AppInstall::isApp(app));
    ASSERT_TRUE(QFile::rename(app + "/norvale.identity", aside));
    const auto digest = AdminRun::treeDigest(app);
    ASSERT_TRUE(QFile::rename(aside, app + "/norvale.identity"));
    ASSERT_TRUE(digest.has_value());
    EXPECT_TRUE(fileBytes(app + "/norvale.identity").contains(QByteArray("digest=" + digest->toLatin1() + "\n")));
}

// Every program of the copy sits in the folder's top, beside the resources it reads.
void expectOneFolder(const QString& app)
{
    for (const char* program : {"norvale", "norvale-widgets"})
        EXPECT_TRUE(QFileInfo(app + "/" + program).isExecutable()) << program;
    EXPECT_FALSE(QFileInfo::exists(app + "/bin")) << "no program apart from the others";
    EXPECT_TRUE(QFileInfo::exists(app + "/resources/languages.json"));
    EXPECT_TRUE(QFileInfo::exists(app + "/resources/Localizable_widgets.json"));
    EXPECT_TRUE(QFileInfo::exists(app + "/lib/norvale/norvale-sound.so"));
}

// Where the fallback icon theme finds an icon among the data folders, or nothing.
QString themeIcon(const QStringList& dataDirs, const QString& name)
{
    for (const QString& data : dataDirs) {
        QDirIterator it(data + "/icons/hicolor", {name + ".svg", name + ".png"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (QFileInfo(file).dir().dirName() == "apps")
                return file;
        }
    }
    return {};
}

QString execLine(const QByteArray& entry)
{
    static const QRegularExpression exec(QStringLiteral("^Exec=(.*)$"), QRegularExpression::MultilineOption);
    return exec.match(QString::fromUtf8(entry)).captured(1);
}

// The Exec line of the entry's action `action`, or nothing.
QString actionExecLine(const QByteArray& entry, const QString& action)
{
    const QString text = QString::fromUtf8(entry);
    const qsizetype section = text.indexOf(QStringLiteral("\n[Desktop Action %1]\n").arg(action));
    if (section < 0)
        return {};
    static const QRegularExpression exec(QStringLiteral("^Exec=(.*)$"), QRegularExpression::MultilineOption);
    return exec.match(text, section).captured(1);
}

// Runs an entry's Exec line as the desktop does, in `env`: true once it ended well.
bool runAsTheDesktop(const QString& line, const QProcessEnvironment& env, QByteArray* said)
{
    QStringList words = QProcess::splitCommand(line);
    if (words.isEmpty())
        return false;
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(words.takeFirst(), words);
    const bool ok = p.waitForFinished(nv::test::patient(20000)) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    *said = p.readAll();
    return ok;
}

// What the launcher's tests need that this machine or build lacks, else
// nothing, with an X display and its window manager started in `x`.
std::string missingForTheLauncher(std::optional<test::XServer>& x)
{
#ifndef NV_DEV_OVERRIDES
    return "an ordinary build ignores the engine folder override";
#endif
    if (!test::XServer::available())
        return "needs Xvfb and xdotool";
    x.emplace();
    if (!x->started()) {
        ADD_FAILURE() << "Xvfb did not start";
        return "no display";
    }
    if (!test::XServer::windowManagerAvailable())
        return "needs openbox";
    if (!x->startWindowManager()) {
        ADD_FAILURE() << x->windowManagerTrouble().toStdString();
        return "no window manager";
    }
    return {};
}

// The installed copy started on `x` against the stand-in as engine and
// server; the Exec line of its launcher's "Open Focus Lock", or nothing when
// the install or the start failed.
QString startForTheLauncher(const test::XServer& x, test::AppProcess& app)
{
    app.setServer(true);
    const QString copy = app.home() + "/.local/opt/norvale";
    if (!install(app.homeEnvironment(), {"--prefix", copy}))
        return {};
    const QString action = actionExecLine(fileBytes(app.home() + "/applications/norvale.desktop"), "open-focus-lock");
    EXPECT_EQ(action, copy + "/norvale norvale://focus-lock");
    app.setAppProgram(copy + "/norvale");
    app.setAppEnv("QT_QPA_PLATFORM", "xcb");
    app.setAppEnv("DISPLAY", x.display());
    app.setAppEnv("QT_LOGGING_RULES",
                  "nv.app.info=true;nv.window.info=true;nv.keys.debug=true;nv.guard.debug=true;nv.tray.info=true");
    return app.start(45) ? action : QString();
}

// What the desktop runs a launcher's line in: the person's home on `x`.
QProcessEnvironment desktopOf(const test::XServer& x, const test::AppProcess& app)
{
    QProcessEnvironment desktop = app.homeEnvironment();
    desktop.insert("QT_QPA_PLATFORM", "xcb");
    desktop.insert("DISPLAY", x.display());
    return desktop;
}

} // namespace

// Into the person's own application folder: the entry and icon land in their
// data folder, the copy becomes the handler of norvale: addresses, and the
// identity still covers the folder with both programs in it.
TEST(InstalledCopyTest, AnInstallInTheOwnFolderIsKnownToThePersonsDesktop)
{
    TempDir dir;
    const QString home = dir.filePath("home");
    const QString data = dir.filePath("data");
    const QString config = dir.filePath("config");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DESTDIR");
    env.insert("HOME", home);
    env.insert("XDG_DATA_HOME", data);
    env.insert("XDG_CONFIG_HOME", config);
    env.insert("XDG_DATA_DIRS", dir.filePath("system"));
    // The person has chosen other handlers already; they stay.
    dir.write("config/mimeapps.list", "[Added Associations]\ntext/html=web.desktop;\n"
                                      "[Default Applications]\ntext/html=web.desktop\nx-scheme-handler/norvale=old.desktop\n");
    const QString app = home + "/.local/opt/norvale";
    ASSERT_TRUE(install(env, {"--prefix", app}));

    expectOneFolder(app);
    const QByteArray entry = fileBytes(data + "/applications/norvale.desktop");
    ASSERT_FALSE(entry.isEmpty());
    EXPECT_EQ(execLine(entry), app + "/norvale %u");
    EXPECT_TRUE(entry.contains("\nIcon=norvale\n"));
    EXPECT_TRUE(entry.contains("\nMimeType=x-scheme-handler/norvale;\n"));
    // The icon theme's lookup (the data folders in order, the fallback theme's
    // sizes, an SVG or PNG file) finds the icon the entry names, the copy's own.
    EXPECT_EQ(themeIcon({data, dir.filePath("system")}, "norvale"), data + "/icons/hicolor/scalable/apps/norvale.svg");
    EXPECT_EQ(fileBytes(data + "/icons/hicolor/scalable/apps/norvale.svg"), fileBytes(app + "/share/icons/hicolor/scalable/apps/norvale.svg"));
    EXPECT_EQ(fileBytes(config + "/mimeapps.list"),
              "[Added Associations]\ntext/html=web.desktop;\n"
              "[Default Applications]\ntext/html=web.desktop\nx-scheme-handler/norvale=norvale.desktop\n");
    expectTheIdentityCoversTheFolder(app, dir.filePath("identity"));
}

// Staged for /opt/norvale (the default): the entry and icon land in the
// machine's data folder below DESTDIR, naming /opt/norvale, and nothing is
// written anywhere else.
TEST(InstalledCopyTest, AStagedInstallForOptWritesOnlyBelowDestdir)
{
    TempDir dir;
    TempDir release;
    const QString stage = dir.filePath("stage");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DESTDIR", stage);
    env.insert("HOME", dir.filePath("home"));
    env.insert("XDG_DATA_HOME", dir.filePath("data"));
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    const bool systemEntryBefore = QFileInfo::exists("/usr/local/share/applications/norvale.desktop");
    // A development build is never installed as the system copy (ReleasePackageTest shows the refusal).
    ASSERT_TRUE(installAsARelease(env, release));

    expectOneFolder(stage + "/opt/norvale");
    const QByteArray entry = fileBytes(stage + "/usr/local/share/applications/norvale.desktop");
    EXPECT_EQ(execLine(entry), "/opt/norvale/norvale %u");
    EXPECT_TRUE(QFileInfo::exists(stage + "/usr/local/share/icons/hicolor/scalable/apps/norvale.svg"));
    EXPECT_EQ(QFileInfo::exists("/usr/local/share/applications/norvale.desktop"), systemEntryBefore);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("home")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("data")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("config")));
    QStringList tops;
    for (QDirIterator it(stage, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next().mid(stage.size());
        if (!path.startsWith("/opt/norvale") && !path.startsWith("/usr/local/share/applications")
            && !path.startsWith("/usr/local/share/icons") && path != "/opt" && path != "/usr" && path != "/usr/local"
            && path != "/usr/local/share")
            tops << path;
    }
    EXPECT_TRUE(tops.isEmpty()) << tops.join(' ').toStdString();
    expectTheIdentityCoversTheFolder(stage + "/opt/norvale", dir.filePath("identity"));
}

// The copy as the desktop runs it, on a real X display against the engine
// stand-in: the program started is the installed one, the scheme's handler
// (the Exec line of the entry the person's default names) hands
// norvale://focus-lock to it, and the widget program it starts from its own
// folder finds its pictures there; a click on its widget opens Today.
TEST(InstalledCopyTest, TheInstalledCopyAnswersItsAddressesAndStartsItsOwnWidgetProgram)
{
#ifndef NV_DEV_OVERRIDES
    GTEST_SKIP() << "an ordinary build ignores the engine folder override";
#endif
    if (!test::XServer::available())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    // Wide enough that a new widget, near the top right, lies beside the window.
    test::XServer x(QStringLiteral("1920x1080x24"));
    ASSERT_TRUE(x.started());
    test::AppProcess app;
    const QProcessEnvironment home = app.homeEnvironment();
    const QString copy = app.home() + "/.local/opt/norvale";
    ASSERT_TRUE(install(home, {"--prefix", copy}));
    app.setAppProgram(copy + "/norvale");
    app.setAppEnv("QT_QPA_PLATFORM", "xcb");
    app.setAppEnv("DISPLAY", x.display());
    app.setAppEnv("QT_LOGGING_RULES", "nv.app.info=true;nv.guard.debug=true;nv.window.info=true;nv.keys.debug=true;"
                                      "nv.widgets.desktop.debug=true");
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(app.waitFor("launched", 30000)) << app.seen().constData();

    // The handler the person's desktop finds for the scheme, started as the desktop starts it.
    const QByteArray defaults = fileBytes(app.home() + "/mimeapps.list");
    ASSERT_TRUE(defaults.contains("x-scheme-handler/norvale=norvale.desktop\n")) << defaults.constData();
    QString exec = execLine(fileBytes(app.home() + "/applications/norvale.desktop"));
    ASSERT_TRUE(exec.endsWith(" %u")) << exec.toStdString();
    exec.chop(3);
    EXPECT_EQ(exec, copy + "/norvale");
    QProcess opener;
    QProcessEnvironment openerEnv = home;
    openerEnv.insert("QT_QPA_PLATFORM", "xcb");
    openerEnv.insert("DISPLAY", x.display());
    opener.setProcessEnvironment(openerEnv);
    opener.setProcessChannelMode(QProcess::MergedChannels);
    opener.start(exec, {"norvale://focus-lock"});
    ASSERT_TRUE(opener.waitForFinished(nv::test::patient(20000))) << opener.readAll().constData() << app.seen().constData();
    EXPECT_EQ(opener.exitCode(), 0);
    EXPECT_TRUE(app.waitFor("opened \"focus-lock\"", 20000)) << app.seen().constData();

    // Settings › Advanced › Widgets › See them…, walked by keyboard, and Add to
    // desktop under the medium preview: the program beside the running one
    // starts, reads the copy's resources and draws in its faces.
    ASSERT_TRUE(x.windowShown("Focus Lock"));
    ASSERT_TRUE(app.tabTo(x, "cancel")) << app.seen().constData();
    ASSERT_TRUE(x.key({"space"}));
    ASSERT_TRUE(x.windowGone("Focus Lock"));
    ASSERT_TRUE(x.focusWindow("Norvale"));
    ASSERT_TRUE(app.tabUntil(x, "| Settings")) << app.seen().constData();
    ASSERT_TRUE(x.key({"space"}));
    ASSERT_TRUE(app.waitFor("page settings on screen")) << app.seen().constData();
    ASSERT_TRUE(app.tabUntil(x, "| Advanced")) << app.seen().constData();
    ASSERT_TRUE(x.key({"space"}));
    ASSERT_TRUE(app.tabTo(x, "nv.settings.widgetsPage")) << app.seen().constData();
    ASSERT_TRUE(x.key({"space"}));
    ASSERT_TRUE(app.tabTo(x, "add-medium")) << app.seen().constData();
    app.clearSeen();
    ASSERT_TRUE(x.key({"space"}));
    EXPECT_TRUE(app.waitFor("medium shows the snapshot written at", 30000)) << app.seen().constData();
    const QRegularExpression faces(QStringLiteral("medium shows .*words in Nunito"));
    EXPECT_TRUE(faces.match(QString::fromUtf8(app.seen())).hasMatch()) << app.seen().constData();
    EXPECT_FALSE(app.seen().contains("missing")) << app.seen().constData();

    // Without the widget program the page says so under the buttons.
    ASSERT_TRUE(QFile::rename(copy + "/norvale-widgets", copy + "/aside"));
    app.clearSeen();
    ASSERT_TRUE(x.key({"space"}));
    EXPECT_TRUE(app.waitFor("could not start " + (copy + "/norvale-widgets").toUtf8())) << app.seen().constData();
    EXPECT_FALSE(app.seen().contains("medium shows")) << app.seen().constData();
    // The placed widget on the desktop, and the page with its line.
    const QImage desk = x.grab({1920, 1080});
    ASSERT_TRUE(QFile::rename(copy + "/aside", copy + "/norvale-widgets"));
    ASSERT_TRUE(x.key({"Escape"}));

    // A click on the widget brings the installed window to Today.
    app.clearSeen();
    EXPECT_TRUE(x.click({1920 - 24 - 8, 24 + 8}));
    EXPECT_TRUE(app.waitFor("opened \"today\"", 20000)) << app.seen().constData();
    ASSERT_FALSE(desk.isNull());
    EXPECT_TRUE(desk.save(test::screensDir() + "/installed-widget.png"));
    // The widget program the window started is this test's to end.
    if (const qint64 widgets = app.askToQuit(platform::WidgetHost::kInstanceName); widgets > 0)
        ::kill(pid_t(widgets), SIGTERM);
}

// The launcher's "Open Focus Lock" as the desktop runs it, against the
// running copy whose window is put away: its Exec line hands the address over
// and ends, and the window comes forward on Today with the Focus Lock sheet;
// twice is the same as once. While a money sheet is up the page and the sheets stay as
// they are, and the window still comes forward.
TEST(InstalledCopyTest, TheLaunchersOpenFocusLockBringsTheWindowForwardAtFocusLock)
{
    std::optional<test::XServer> display;
    if (const std::string missing = missingForTheLauncher(display); !missing.empty())
        GTEST_SKIP() << missing;
    test::XServer& x = *display;
    test::AppProcess app;
    const QString action = startForTheLauncher(x, app);
    ASSERT_FALSE(action.isEmpty());
    ASSERT_TRUE(app.waitFor("launched in front", 30000)) << app.seen().constData();
    ASSERT_TRUE(app.waitFor("linked true", 20000)) << app.seen().constData();
    // Put away, as a person would before reaching for the launcher.
    ASSERT_TRUE(x.minimizeWindow("Norvale"));
    ASSERT_TRUE(x.windowGone("Norvale"));

    const QProcessEnvironment desktop = desktopOf(x, app);
    QByteArray said;
    for (int run = 0; run < 2; ++run) {
        app.clearSeen();
        ASSERT_TRUE(runAsTheDesktop(action, desktop, &said)) << run << said.constData() << app.seen().constData();
        EXPECT_TRUE(app.waitFor("opened \"focus-lock\"")) << app.seen().constData();
        EXPECT_TRUE(x.windowShown("Norvale")) << run << app.seen().constData();
        EXPECT_TRUE(x.windowShown("Focus Lock")) << run << app.seen().constData();
        ASSERT_TRUE(app.answersWithin(5000)); // every step of the hand-over is done
        EXPECT_EQ(x.windowsShown("Focus Lock"), 1) << run;
        EXPECT_FALSE(app.seen().contains("page wallet")) << app.seen().constData();
    }

    // The keys are the sheet's, though the window came forward again.
    ASSERT_TRUE(app.tabTo(x, "cancel")) << app.seen().constData();
    ASSERT_TRUE(x.key({"Return"}));
    ASSERT_TRUE(x.windowGone("Focus Lock"));
    // A money sheet up on the wallet page.
    app.clearSeen();
    ASSERT_TRUE(app.handOver({"norvale://wallet"}));
    ASSERT_TRUE(app.waitFor("page wallet on screen")) << app.seen().constData();
    // The window manager may leave the keys nowhere once the sheet has closed; the
    // person clicks the window, as the tests of the window's keys do.
    ASSERT_TRUE(x.focusWindow(QStringLiteral("Norvale")));
    ASSERT_TRUE(app.tabUntil(x, "focus nv.wallet.topup.")) << app.seen().constData();
    ASSERT_TRUE(x.key({"Return"}));
    ASSERT_TRUE(x.windowShown("Add ₹"));
    ASSERT_TRUE(x.minimizeWindow("Norvale"));
    ASSERT_TRUE(x.windowGone("Norvale"));
    app.clearSeen();
    ASSERT_TRUE(runAsTheDesktop(action, desktop, &said)) << said.constData() << app.seen().constData();
    EXPECT_TRUE(app.waitFor("opened \"focus-lock\"")) << app.seen().constData();
    EXPECT_TRUE(x.windowShown("Norvale"));
    ASSERT_TRUE(app.answersWithin(5000));
    EXPECT_TRUE(x.windowShown("Add ₹", 2000));
    EXPECT_EQ(x.windowsShown("Focus Lock"), 0);
    EXPECT_FALSE(app.seen().contains("page today")) << app.seen().constData();
    // Its keys are still the money sheet's.
    EXPECT_TRUE(app.tabTo(x, "nv.recharge.cancel")) << app.seen().constData();
}

// Picked just after logging in, while the copy the login started is still
// starting and then puts its window away behind its tray item: the window
// comes forward at Focus Lock. Closed back to the tray, the same again.
TEST(InstalledCopyTest, TheLaunchersOpenFocusLockBringsForwardACopyStartedHiddenAtLogin)
{
    std::optional<test::XServer> display;
    if (const std::string missing = missingForTheLauncher(display); !missing.empty())
        GTEST_SKIP() << missing;
    test::XServer& x = *display;
    // A panel that shows tray items, so the login start stays hidden.
    test::PrivateBus bus;
    ASSERT_TRUE(bus.started());
    test::FakeStatusNotifierWatcher panel;
    ASSERT_TRUE(panel.serveOn(bus.connect("panel")));
    test::AppProcess app;
    app.setAppArguments({"--login-item"});
    app.setAppEnv("DBUS_SESSION_BUS_ADDRESS", bus.address());
    const QString action = startForTheLauncher(x, app);
    ASSERT_FALSE(action.isEmpty());
    QProcessEnvironment desktop = desktopOf(x, app);
    desktop.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
    // Once the copy listens, and so runs as the one copy, its window still being built.
    const QString socket = app.home() + "/norvale-" + QString::number(::getuid());
    for (int i = 0; i < 600 && !QFileInfo::exists(socket) && app.running(); ++i)
        QThread::msleep(50);
    ASSERT_TRUE(QFileInfo::exists(socket)) << app.seen().constData();

    QByteArray said;
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(runAsTheDesktop(action, desktop, &said)) << run << said.constData() << app.seen().constData();
        EXPECT_TRUE(app.waitFor("opened \"focus-lock\"")) << app.seen().constData();
        EXPECT_TRUE(x.windowShown("Norvale")) << run << app.seen().constData();
        EXPECT_TRUE(x.windowShown("Focus Lock")) << run << app.seen().constData();
        ASSERT_TRUE(app.answersWithin(5000));
        EXPECT_EQ(x.windowsShown("Focus Lock"), 1) << run;
        if (run == 0) {
            EXPECT_TRUE(app.seen().contains("launched hidden at login")) << app.seen().constData();
            EXPECT_TRUE(app.seen().contains("tray item shown")) << app.seen().constData();
            // Back behind the tray: the sheet and the window closed, the program stays.
            ASSERT_TRUE(app.tabTo(x, "cancel")) << app.seen().constData();
            ASSERT_TRUE(x.key({"Return"}));
            ASSERT_TRUE(x.windowGone("Focus Lock"));
            ASSERT_TRUE(x.closeWindow("Norvale"));
            ASSERT_TRUE(x.windowGone("Norvale"));
            ASSERT_TRUE(app.answersWithin(5000));
            app.clearSeen();
        }
    }
}
