/*
 * Starts a private Xvfb display and drives the programs on it by running xdotool, xprop, xwininfo
 * and small helper programs as child processes. The constructor settles the display name, which
 * desktopEnvironment() then gives to the children, so an empty name means that nothing here can
 * work. Waits are polls: look() makes one search and sorts the outcome into found, none or broken,
 * and untilFound() and windowGone() repeat it until a time limit. Closing, activating and stacking
 * windows need startWindowManager() to have succeeded first; plain focus, keys and clicks do not.
 */
#include "XServer.h"
#include "TestPrograms.h"
#include "support/Patience.h"
#include "support/TempDir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <optional>

namespace nv::test {

bool XServer::available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

bool XServer::windowManagerAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty();
}

XServer::XServer(const QString& screen)
{
    // Xvfb picks a free display and writes its number to the given descriptor.
    // Left to itself it starts afresh whenever its last program leaves, and
    // drops a program that reached it meanwhile: a window manager coming up
    // while a look with xdotool ends, say.
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"), QStringLiteral("-screen"),
                    QStringLiteral("0"), screen, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    // Returning here leaves m_display empty, which is how started() reports a server that never
    // came up.
    if (!m_server.waitForStarted(patient(5000)))
        return;
    QByteArray number;
    // The number may arrive in pieces, so the newline marks it complete: stopping at the "1" of
    // "12\n" would name another display. A server that ends early makes the wait fail and ends the
    // loop.
    while (!number.contains('\n') && m_server.waitForReadyRead(patient(10000)))
        number += m_server.readAllStandardOutput();
    bool ok = false;
    const int n = number.trimmed().toInt(&ok);
    // "99\n" becomes ":99". With no output at all toInt fails and the display stays empty.
    if (ok && n >= 0)
        m_display = u':' + QString::number(n);
}

XServer::~XServer()
{
    // Programs on the display go before the server does, so that they end by request and not by
    // losing their connection.
    releaseClipboard();
    if (m_windowManager.state() != QProcess::NotRunning) {
        m_windowManager.terminate();
        // One still running after this wait is killed by QProcess's own destructor when the member
        // goes.
        m_windowManager.waitForFinished(5000);
    }
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        // The second wait collects the process after a kill; if it has already finished, that wait
        // returns at once.
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished(5000);
    }
}

void XServer::kill()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    // m_display keeps its value, so started() says that a display was obtained, not that the
    // server still runs.
    m_server.kill();
    m_server.waitForFinished(patient(5000));
}

bool XServer::xdotool(const QStringList& arguments, int ms, QByteArray* out)
{
    QProcess p;
    QProcessEnvironment env = desktopEnvironment();
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xdotool"), arguments);
    // The wait comes first, since exit status and code mean something only once the process has
    // ended. On a timeout p is still running and its destructor kills it.
    const bool ok = p.waitForFinished(patient(ms)) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    // Filled on failure too, with whatever was printed, so callers look at it only when the result
    // is true.
    if (out)
        *out = p.readAllStandardOutput();
    return ok;
}

bool XServer::startWindowManager(const QByteArray& config)
{
    m_windowManagerTrouble.clear();
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (openbox.isEmpty() || !started()) {
        m_windowManagerTrouble = openbox.isEmpty() ? QStringLiteral("no openbox") : QStringLiteral("no X server");
        return false;
    }
    // Keeps openbox from connecting to a session manager.
    QStringList arguments{QStringLiteral("--sm-disable")};
    if (!config.isEmpty()) {
        // A member holds the folder because openbox reads the file after it has been launched, and
        // the folder has to outlast this call.
        m_config = std::make_unique<TempDir>();
        const QString path = m_config->filePath(QStringLiteral("rc.xml"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(config) != config.size()) {
            m_windowManagerTrouble = QStringLiteral("cannot write ") + path;
            return false;
        }
        // write() may only have filled QFile's buffer; closing puts the bytes on disk before
        // openbox opens the file.
        file.close();
        arguments << QStringLiteral("--config-file") << path;
    }
    QProcessEnvironment env = desktopEnvironment();
    m_windowManager.setProcessEnvironment(env);
    m_windowManager.start(openbox, arguments);
    if (!m_windowManager.waitForStarted(patient(5000))) {
        m_windowManagerTrouble = QStringLiteral("openbox did not start: ") + m_windowManager.errorString();
        return false;
    }
    // Once it manages the screen it names the current desktop on the root window.
    QElapsedTimer clock;
    clock.start();
    while (!xdotool({QStringLiteral("get_desktop")}, 2000)) {
        // Checked in each round so that a crash is reported at once with its last words, instead
        // of as a timeout after the full wait.
        if (const QString ended = endedOnes(); !ended.isEmpty()) {
            m_windowManagerTrouble = ended;
            return false;
        }
        if (clock.elapsed() > patient(20000)) {
            m_windowManagerTrouble = QStringLiteral("openbox runs but named no desktop on ") + m_display;
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

QString XServer::endedOnes()
{
    // A process that was never started is NotRunning as well and would be reported as ended with
    // status 0, so this is asked only after both have started.
    const auto ended = [](QProcess& p, const QString& name) -> QString {
        if (p.state() != QProcess::NotRunning)
            return QString();
        p.waitForFinished(0);
        const QString how = p.exitStatus() == QProcess::CrashExit
            ? QStringLiteral(" was killed")
            : QStringLiteral(" ended with status %1").arg(p.exitCode());
        // Reading empties the buffer: a second call would still tell how the process ended, but
        // without these words. At most the last ten lines are kept, so of 25 the first 15 are
        // dropped.
        const QList<QByteArray> lines = p.readAllStandardError().trimmed().split('\n');
        return name + how + QStringLiteral(", saying: ")
            + QString::fromLocal8Bit(lines.mid(std::max<qsizetype>(0, lines.size() - 10)).join('\n'));
    };
    // The server is asked first because its end takes the window manager down with it; the other
    // order could blame openbox for the server's failure.
    const QString server = ended(m_server, QStringLiteral("Xvfb"));
    return !server.isEmpty() ? server : ended(m_windowManager, QStringLiteral("openbox"));
}

XServer::Look XServer::look(const QString& title, const QStringList& then, QByteArray* out)
{
    QProcess p;
    QProcessEnvironment env = desktopEnvironment();
    p.setProcessEnvironment(env);
    // The search passes its matches to the chained commands within the same run. xdotool reads the
    // title as a regular expression, so "." matches every window with a non-empty name.
    p.start(QStringLiteral("xdotool"),
            QStringList{QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title} + then);
    // A search without a match exits non-zero and prints no error, which is read as none. A
    // timeout, a crash or a non-zero exit with error text counts as broken.
    const bool ended = p.waitForFinished(patient(10000)) && p.exitStatus() == QProcess::NormalExit;
    if (out)
        *out = p.readAllStandardOutput();
    if (ended && p.exitCode() == 0)
        return Look::found;
    // xdotool walks the window tree without holding the server, and dies of an
    // X error when a window goes while it walks (a program mapping or closing
    // one): that look saw nothing either way.
    return ended && p.readAllStandardError().isEmpty() ? Look::none : Look::broken;
}

bool XServer::watchedEnded() const
{
    // An expired or never set pointer gives null here, meaning "not ended", and waits then run to
    // their limit. Locking also keeps the function alive during the call.
    const auto ended = m_watched.lock();
    return ended && (*ended)();
}

bool XServer::untilFound(const QString& title, int ms, const QStringList& then, QByteArray* out)
{
    QElapsedTimer clock;
    clock.start();
    // At least one look is made before the clock is checked. A chained command that fails also
    // leads to another round, so `then` must bear being repeated; `out` holds the output of the
    // latest look only.
    while (look(title, then, out) != Look::found) {
        if (clock.elapsed() > patient(ms) || watchedEnded())
            return false;
        QThread::msleep(50);
    }
    return true;
}

bool XServer::closeWindow(const QString& title)
{
    // A key the window manager takes before it has the window as its active
    // one closes nothing: a person would press it again.
    for (int tries = 0; tries < 3; ++tries) {
        // Each try activates the window anew, because the key goes to whichever window is active.
        // This needs a window manager.
        if (!activateWindow(title) || !key({QStringLiteral("alt+F4")}))
            return false;
        // Waits until no window matches, not just the one that got the key: with two matching
        // windows a first try can close one and a second the other.
        if (windowGone(title, 3000))
            return true;
    }
    return false;
}

bool XServer::minimizeWindow(const QString& title)
{
    // A window minimised while its program is still bringing it forward comes
    // back (the activation it asked for restores it): again until it stays away.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < patient(20000)) {
        // The search sees only visible windows, so one that is already minimised is not found and
        // gives false after the wait.
        if (!untilFound(title, 10000, {QStringLiteral("windowminimize"), QStringLiteral("--sync")}))
            return false;
        QElapsedTimer away;
        away.start();
        bool back = false;
        // Success means a whole stretch of looks in which the window did not reappear; a single
        // early look could miss its return.
        while (!back && away.elapsed() < patient(1000)) {
            QThread::msleep(50);
            back = look(title) == Look::found;
        }
        if (!back)
            return true;
    }
    return false;
}

bool XServer::windowShown(const QString& title, int ms)
{
    return untilFound(title, ms);
}

int XServer::windowsShown(const QString& title)
{
    QByteArray ids;
    Look seen = Look::broken;
    // Only broken looks are repeated, as they say nothing about the count; found and none are
    // answers already. Twenty broken looks in a row give 0.
    for (int tries = 0; tries < 20 && seen == Look::broken; ++tries)
        seen = look(title, {}, &ids);
    // Without the trim the final newline would count as a window: "123\n456\n" would split into
    // three parts.
    return seen == Look::found ? int(ids.trimmed().split('\n').size()) : 0;
}

bool XServer::windowGone(const QString& title, int ms)
{
    QElapsedTimer clock;
    clock.start();
    // Only a clean none ends the wait. A broken look must not pass for a closed window, since such
    // looks happen just when windows come and go.
    while (look(title) != Look::none) {
        if (clock.elapsed() > patient(ms))
            return false;
        QThread::msleep(50);
    }
    return true;
}

bool XServer::focusWindow(const QString& title, int ms)
{
    // With no window manager the keyboard goes where it is set.
    return untilFound(title, ms, {QStringLiteral("windowfocus"), QStringLiteral("--sync")});
}

bool XServer::activateWindow(const QString& title, int ms)
{
    // The request goes to the window manager, so without one this fails where focusWindow() would
    // work.
    return untilFound(title, ms, {QStringLiteral("windowactivate"), QStringLiteral("--sync")});
}

bool XServer::moveWindow(const QByteArray& id, const QPoint& at)
{
    return xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), QString::fromLatin1(id),
                    QString::number(at.x()), QString::number(at.y())});
}

bool XServer::resizeWindow(const QByteArray& id, const QSize& size)
{
    return xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"), QString::fromLatin1(id),
                    QString::number(size.width()), QString::number(size.height())});
}

bool XServer::key(const QStringList& keys)
{
    // Each list entry is one key or chord, pressed in order. They reach the window that has the
    // keyboard, so focus or activate it first.
    return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80")} + keys);
}

bool XServer::click(const QPoint& at)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                    QStringLiteral("1")});
}

bool XServer::type(const QString& text)
{
    // The delay counts against xdotool()'s default limit: 100 characters take about 6 of the 10
    // seconds passed to patient().
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text});
}

QByteArray XServer::windowId(const QString& title, int ms)
{
    QByteArray ids;
    // xdotool prints one decimal id per line; the first is taken.
    return untilFound(title, ms, {}, &ids) ? ids.trimmed().split('\n').first() : QByteArray();
}

QByteArray XServer::activeWindowId()
{
    QByteArray id;
    return xdotool({QStringLiteral("getactivewindow")}, 2000, &id) ? id.trimmed() : QByteArray();
}

QList<QByteArray> XServer::stacking()
{
    // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x400007, 0x600003"
    const QByteArray out = x11Tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")},
                                   5000);
    const qsizetype hash = out.indexOf('#');
    QList<QByteArray> ids;
    if (hash < 0)
        return ids;
    for (const QByteArray& part : out.mid(hash + 1).split(',')) {
        bool ok = false;
        // xprop prints hexadecimal while xdotool gives decimal, so ids are converted to compare
        // equal: 0x400007 becomes "4194311". An empty list leaves a blank part, which fails to
        // parse and is skipped.
        const qulonglong id = part.trimmed().toULongLong(&ok, 16);
        if (ok)
            ids << QByteArray::number(id);
    }
    return ids;
}

QRect XServer::windowGeometry(const QString& title, int ms)
{
    const QByteArray id = windowId(title, ms);
    // `ms` applies to the search and then again to each tool that is run, so the whole call can
    // take longer than that.
    return id.isEmpty() ? QRect() : windowGeometryOf(id, ms);
}

QRect XServer::frameGeometry(const QString& title, int ms)
{
    const QByteArray id = windowId(title, ms);
    return id.isEmpty() ? QRect() : frameGeometryOf(id, ms);
}

QList<QByteArray> XServer::shownWindows()
{
    // Every shown window has a name; the window manager's frames and Qt's helpers have none.
    QByteArray ids;
    Look seen = Look::broken;
    for (int tries = 0; tries < 20 && seen == Look::broken; ++tries)
        seen = look(QStringLiteral("."), {}, &ids);
    return seen == Look::found ? ids.trimmed().split('\n') : QList<QByteArray>();
}

QString XServer::titleOf(const QByteArray& id, int ms)
{
    QByteArray name;
    return xdotool({QStringLiteral("getwindowname"), QString::fromLatin1(id)}, ms, &name)
        ? QString::fromUtf8(name).trimmed()
        : QString();
}

QString XServer::shownTitleOf(const QByteArray& id, int ms)
{
    // "_NET_WM_VISIBLE_NAME(UTF8_STRING) = "title""
    const QByteArray out = x11Tool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::fromLatin1(id),
                                                             QStringLiteral("_NET_WM_VISIBLE_NAME")}, ms);
    // The outermost quotes bound the title, so a quote inside it does not cut it short. A window
    // without the property has no quotes in the output and gives an empty title.
    const qsizetype from = out.indexOf('"'), to = out.lastIndexOf('"');
    return from >= 0 && to > from ? QString::fromUtf8(out.mid(from + 1, to - from - 1)) : QString();
}

QRect XServer::windowGeometryOf(const QByteArray& id, int ms)
{
    QByteArray shell;
    if (!xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::fromLatin1(id)}, ms, &shell))
        return {};
    // WINDOW=, X=, Y=, WIDTH=, HEIGHT= lines.
    QMap<QString, int> v;
    for (const QByteArray& line : shell.split('\n'))
        if (const qsizetype eq = line.indexOf('='); eq > 0)
            v.insert(QString::fromLatin1(line.left(eq)), line.mid(eq + 1).toInt());
    const QRect told(v.value(QStringLiteral("X")), v.value(QStringLiteral("Y")), v.value(QStringLiteral("WIDTH")),
                     v.value(QStringLiteral("HEIGHT")));
    // xdotool counts a framed window's place in its frame twice; xwininfo says where it really is.
    const QByteArray info = x11Tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::fromLatin1(id)}, ms);
    // Reads the number that follows a label on its line. No value is kept apart from 0, which is a
    // valid coordinate.
    const auto field = [&info](const char* name) -> std::optional<int> {
        const qsizetype at = info.indexOf(name);
        if (at < 0)
            return std::nullopt;
        bool ok = false;
        const int value = info.mid(at + qsizetype(qstrlen(name))).split('\n').first().trimmed().toInt(&ok);
        return ok ? std::optional(value) : std::nullopt;
    };
    const auto x = field("Absolute upper-left X:"), y = field("Absolute upper-left Y:");
    // The position is taken from xwininfo only when both coordinates were read, never mixed; the
    // size is xdotool's in either case.
    return x && y ? QRect(QPoint(*x, *y), told.size()) : told;
}

QRect XServer::frameGeometryOf(const QByteArray& id, int ms)
{
    const QRect inner = windowGeometryOf(id, ms);
    if (inner.isEmpty())
        return inner;
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const QByteArray out = x11Tool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::fromLatin1(id),
                                                             QStringLiteral("_NET_FRAME_EXTENTS")}, ms);
    const QList<QByteArray> sides = out.mid(out.indexOf('=') + 1).split(',');
    // With no "=" the whole output would have been split, so its presence is checked as well as
    // the four sides. An unframed window keeps its inner rectangle.
    if (!out.contains('=') || sides.size() != 4)
        return inner;
    // The property's order is left, right, top, bottom, but adjusted() takes left, top, right,
    // bottom, hence indexes 0, 2, 1, 3. A 400x300 window at (100,100) with extents 1, 1, 20, 5
    // gives 402x325 at (99,80).
    return inner.adjusted(-sides[0].trimmed().toInt(), -sides[2].trimmed().toInt(), sides[1].trimmed().toInt(),
                          sides[3].trimmed().toInt());
}

QByteArray XServer::x11Tool(const QString& program, const QStringList& arguments, int ms) const
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return {};
    QProcess p;
    QProcessEnvironment env = desktopEnvironment();
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    // Partial output is dropped, so callers need to handle only a full answer or an empty one.
    if (!p.waitForFinished(patient(ms)) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

QImage XServer::grab(const QSize& size) const
{
    TempDir dir;
    QProcess grabber;
    QProcessEnvironment env = desktopEnvironment();
    // Replaces any platform plugin named in the inherited environment, so that the helper connects
    // to this display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    grabber.setProcessEnvironment(env);
    grabber.start(TestPrograms::screenGrab(),
                  {dir.filePath(QStringLiteral("shot.png")), QString::number(size.width()), QString::number(size.height())});
    if (!grabber.waitForFinished(patient(30000)) || grabber.exitCode() != 0)
        return {};
    // The image is loaded into memory before `dir` goes out of scope.
    return QImage(dir.filePath(QStringLiteral("shot.png")));
}

bool XServer::holdClipboard(const QString& text)
{
    // A QProcess cannot be started again while it runs, so the previous holder has to end first.
    releaseClipboard();
    m_textFile = std::make_unique<TempDir>();
    const QString file = m_textFile->write(QStringLiteral("text"), text.toUtf8());
    QProcessEnvironment env = desktopEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_clipboard.setProcessEnvironment(env);
    m_clipboard.start(TestPrograms::clipboardHold(), {file});
    QByteArray said;
    // An X clipboard belongs to a live program, so the helper is left running, and its word
    // "holding" is awaited: pasting before that could find no text.
    while (!said.contains("holding") && m_clipboard.waitForReadyRead(patient(10000)))
        said += m_clipboard.readAllStandardOutput();
    return said.contains("holding");
}

void XServer::releaseClipboard()
{
    // Makes the call harmless when nothing is held, as both holdClipboard() and the destructor
    // make it unconditionally.
    if (m_clipboard.state() == QProcess::NotRunning)
        return;
    m_clipboard.terminate();
    if (!m_clipboard.waitForFinished(5000))
        m_clipboard.kill();
    m_clipboard.waitForFinished(5000);
}

QProcessEnvironment XServer::desktopEnvironment() const
{
    // Starts from the test's own environment, so PATH and the like carry over, and replaces just
    // the display and the bus address.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    withoutSessionBus(env, QDir::tempPath() + QStringLiteral("/nv-no-session-bus"));
    return env;
}

// For the folder "/tmp/x" the address becomes "unix:path=/tmp/x/bus", replacing an inherited one,
// so that programs do not reach the session bus of whoever runs the tests.
void XServer::withoutSessionBus(QProcessEnvironment& env, const QString& runtime)
{
    // A desktop with no session bus unless a test gives one: where the variable is
    // missing, D-Bus would start a bus through the X display (dbus-launch), which a
    // loaded machine can leave hanging, holding the program's start with it.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=") + runtime + QStringLiteral("/bus"));
}

} // namespace nv::test
