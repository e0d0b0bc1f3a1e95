// Deep Focus enforcement on a real X11 desktop: under Xvfb with openbox (an
// EWMH window manager), four programs' windows and the engine stand-in.
// A session minimises the window of the app not allowed, keeps the allowed
// one, the desktop's settings and the one whose program holds a (fake)
// capture device, and brings the hidden one back at the end; quitting is
// refused meanwhile but for the relocation's one pass. The test runs itself again inside the
// virtual display for the session, and once more per window.
#include "core/focus/DeepAlwaysAllowed.h"
#include "core/focus/DeepFocusHider.h"
#include "core/focus/DeepQuitGate.h"
#include "support/Patience.h"

#include "core/focus/FocusSim.h"
#include "platform/DesktopWindows.h"
#include "platform/InCallProbe.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

using namespace nv;

namespace {

const char* const kRole = "NV_X11_ROLE";

QString x11Role()
{
    return qEnvironmentVariable(kRole);
}

// The test's own programs end with it, even when it is killed.
void endsWithTest(QProcess& p)
{
    p.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// Shows the window until the window manager lists it. A request to map made
// while the manager was still starting is never answered, so one not listed
// after a while is mapped again.
bool mapUntilListed(QWidget& w, platform::X11DesktopWindows& x11, int ms)
{
    const qint64 pid = QCoreApplication::applicationPid();
    const auto listed = [&] {
        for (const platform::DesktopWindow& c : x11.clients())
            if (c.pid == pid)
                return true;
        return false;
    };
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms) {
        w.show();
        if (nv::test::waitUntil(listed, 3000))
            return true;
        w.hide();
        QApplication::processEvents();
    }
    return false;
}

// Runs this test program again with a role, inside the given display.
QProcess* again(const QString& role, const QString& display, const QString& filter, QObject* owner)
{
    auto* p = new QProcess(owner);
    endsWithTest(*p);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kRole, role);
    env.insert("DISPLAY", display);
    env.insert("QT_QPA_PLATFORM", "xcb");
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + filter});
    return p;
}

void stop(QProcess* p)
{
    if (p->state() == QProcess::NotRunning)
        return;
    p->terminate();
    if (!p->waitForFinished(3000)) {
        p->kill();
        p->waitForFinished(3000);
    }
}

} // namespace

TEST(DeepFocusX11Test, HelperWindow)
{
    if (x11Role() != "window")
        GTEST_SKIP() << "only inside the virtual display";
    QWidget w;
    w.setWindowTitle("helper");
    w.resize(320, 200);
    platform::X11DesktopWindows x11;
    ASSERT_TRUE(mapUntilListed(w, x11, 30000));
    // Until the session test ends it.
    QTest::qWait(60000);
}

TEST(DeepFocusX11Test, ASessionMinimisesOnlyTheWindowOfAnAppNotAllowed)
{
    if (x11Role().isEmpty()) {
        // Outside: a virtual display with a window manager, then the session inside it.
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        const QString openbox = QStandardPaths::findExecutable("openbox");
        if (xvfb.isEmpty() || openbox.isEmpty())
            GTEST_SKIP() << "needs Xvfb and openbox";
        QObject owner;
        QProcess server(&owner);
        endsWithTest(server);
        server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
        ASSERT_TRUE(nv::test::waitUntil([&] { return server.canReadLine(); }, 10000));
        const QString display = ":" + QString::fromLatin1(server.readLine()).trimmed();
        QProcess wm(&owner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        wm.setProcessEnvironment(env);
        endsWithTest(wm);
        wm.start(openbox, {"--sm-disable"});
        QProcess* session = again("session", display, "DeepFocusX11Test.ASession*", &owner);
        const bool finished = session->waitForFinished(180000);
        EXPECT_TRUE(finished);
        EXPECT_EQ(session->exitCode(), 0);
        stop(session);
        stop(&wm);
        stop(&server);
        return;
    }
    if (x11Role() != "session")
        GTEST_SKIP();

    platform::X11DesktopWindows x11;
    ASSERT_TRUE(nv::test::waitUntil([&] { return x11.canManage(); }, 10000)) << "no EWMH window manager";
    // The manager is named before it answers requests to map: a window of
    // our own that it lists shows it does.
    {
        QWidget probe;
        probe.setWindowTitle("probe");
        probe.resize(80, 60);
        ASSERT_TRUE(mapUntilListed(probe, x11, 30000)) << "the window manager maps no window";
    }
    QObject owner;
    const QString display = qEnvironmentVariable("DISPLAY");
    QList<QProcess*> helpers;
    for (int i = 0; i < 4; ++i)
        helpers << again("window", display, "DeepFocusX11Test.HelperWindow", &owner);
    for (QProcess* h : helpers)
        ASSERT_TRUE(h->waitForStarted(10000));
    const qint64 allowedPid = helpers[0]->processId(), otherPid = helpers[1]->processId(),
                 callPid = helpers[2]->processId(), settingsPid = helpers[3]->processId();
    const auto windowOf = [&](qint64 pid) -> std::optional<platform::DesktopWindow> {
        for (const platform::DesktopWindow& w : x11.clients())
            if (w.pid == pid)
                return w;
        return std::nullopt;
    };
    // What the window manager lists, for the failure message.
    const auto listed = [&] {
        QStringList out;
        for (const platform::DesktopWindow& w : x11.clients())
            out << QStringLiteral("%1 (pid %2)").arg(w.id).arg(w.pid);
        for (QProcess* h : helpers)
            out << QStringLiteral("helper %1 %2").arg(h->processId()).arg(h->state() == QProcess::Running ? "running" : "gone");
        out << (x11.canManage() ? "manager named" : "no manager");
        return out.join(", ").toStdString();
    };
    ASSERT_TRUE(nv::test::waitUntil([&] { return windowOf(allowedPid) && windowOf(otherPid) && windowOf(callPid) && windowOf(settingsPid); }, 60000))
        << listed();

    // The third program holds a camera, as a fake /proc says.
    test::TempDir proc;
    const QString fd = proc.path() + "/" + QString::number(callPid) + "/fd";
    QDir().mkpath(fd);
    QFile::link("/dev/video0", fd + "/3");

    test::FocusSim s;
    DeepFocusHider::Backend b;
    b.windows = [&x11]() -> platform::DesktopWindows& { return x11; };
    b.look = [=, procRoot = proc.path()](QList<platform::DesktopWindow> windows, std::optional<quint64> active) {
        DeepFocusHider::Look look;
        look.windows = windows;
        look.active = active;
        for (const platform::DesktopWindow& w : windows) {
            if (w.pid == allowedPid)
                look.appOf.insert(w.id, "org.example.Allowed");
            else if (w.pid == otherPid)
                look.appOf.insert(w.id, "org.example.Other");
            else if (w.pid == callPid)
                look.appOf.insert(w.id, "org.example.Recorder");
            else if (w.pid == settingsPid)
                look.appOf.insert(w.id, "org.gnome.Settings");
        }
        look.inCall = platform::InCallProbe::deviceHolders(procRoot, uint(::getuid()));
        return look;
    };
    b.allowed = [] { return DeepAlwaysAllowed::system() + QSet<QString>{"org.example.Allowed"}; };
    b.ownPid = QCoreApplication::applicationPid();
    DeepFocusHider hider(*s.desk, b);
    hider.start();
    test::Answered started;
    s.desk->startDeep(25, {"org.example.Allowed"}, started.done());
    ASSERT_TRUE(started.wait());
    ASSERT_TRUE(started.reply->ok);
    ASSERT_TRUE(nv::test::waitUntil([&] { return windowOf(otherPid) && windowOf(otherPid)->minimized; }, 20000));
    EXPECT_FALSE(windowOf(allowedPid)->minimized);
    EXPECT_FALSE(windowOf(callPid)->minimized);
    EXPECT_FALSE(windowOf(settingsPid)->minimized);
    // Quitting now is refused; a relocation's quit goes through once.
    DeepQuitGate::reset();
    const bool running = s.desk->deep().active && s.desk->deep().session.has_value();
    EXPECT_EQ(DeepQuitGate::decide(running), DeepQuitGate::Decision::cancel);
    DeepQuitGate::allowNext();
    EXPECT_EQ(DeepQuitGate::decide(running), DeepQuitGate::Decision::quitNow);
    EXPECT_EQ(DeepQuitGate::decide(running), DeepQuitGate::Decision::cancel);
    DeepQuitGate::reset();

    s.world.endDeepSession(QStringLiteral("done"));
    ASSERT_TRUE(s.reload(true, true));
    ASSERT_TRUE(nv::test::waitUntil([&] { return windowOf(otherPid) && !windowOf(otherPid)->minimized; }, 20000));
    hider.stop();
    for (QProcess* h : helpers)
        stop(h);
}
