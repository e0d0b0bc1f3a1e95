// A virtual X server of the test's own (Xvfb, on the first free display) and
// keys typed into it with xdotool, for walking the running program with the
// keyboard as a person would.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include "support/TempDir.h"

#include <functional>
#include <memory>

namespace nv::test {

class XServer {
public:
    // The session bus of a desktop that has none, in the given runtime folder.
    static void withoutSessionBus(QProcessEnvironment& env, const QString& runtime);
    // Whether Xvfb and xdotool are installed; and the window manager.
    static bool available();
    static bool windowManagerAvailable();

    // `screen` is Xvfb's WIDTHxHEIGHTxDEPTH.
    explicit XServer(const QString& screen = QStringLiteral("1280x860x24"));
    ~XServer();
    bool started() const { return !m_display.isEmpty(); }
    // ":N"
    const QString& display() const { return m_display; }

    // While `ended` lives and says true, a wait for a window gives up at once:
    // the program that would show it has ended (AppProcess::showOn sets it).
    void watch(std::weak_ptr<const std::function<bool()>> ended) { m_watched = std::move(ended); }

    // Ends the X server at once (SIGKILL), as a session that takes its display
    // away does; the programs on it lose their connection.
    void kill();

    // Starts a window manager that shows no tray (openbox) on the display, with
    // the settings of `config` (openbox's rc.xml) when given; false without one.
    bool startWindowManager(const QByteArray& config = {});
    // Why the last start of the window manager failed (it or the X server
    // ended, with its status and last words, or named no desktop in time).
    const QString& windowManagerTrouble() const { return m_windowManagerTrouble; }
    // Closes the first visible window whose title holds `title` with the
    // window manager's Alt+F4 (it asks the program to close it); true once
    // none is shown.
    bool closeWindow(const QString& title);
    // Minimises it.
    bool minimizeWindow(const QString& title);
    // Whether a window whose title holds `title` is shown (mapped, not minimised) within `ms`.
    bool windowShown(const QString& title, int ms = 10000);
    // How many windows whose title holds `title` are shown now.
    int windowsShown(const QString& title);
    // Whether none is shown any more within `ms`.
    bool windowGone(const QString& title, int ms = 10000);
    // Moves the window of that id to `at`, as a person drags it.
    bool moveWindow(const QByteArray& id, const QPoint& at);
    // Gives the window of that id the size `size` (its own area), as a person drags its edge.
    bool resizeWindow(const QByteArray& id, const QSize& size);
    // Gives the keyboard to the first visible window whose title holds `title`.
    bool focusWindow(const QString& title, int ms = 10000);
    // The same through the window manager, as a click on the window would: it
    // raises the window and makes it the active one.
    bool activateWindow(const QString& title, int ms = 10000);
    // Types the keys (xdotool's names: Return, Tab, shift+Tab, Escape, space).
    bool key(const QStringList& keys);
    // Clicks the left button at a point of the screen, as a person's pointer would.
    bool click(const QPoint& at);
    // Types text as a person would, key by key.
    bool type(const QString& text);
    // Puts `text` on the display's clipboard, as a program it was copied from holds it, for a Ctrl+V.
    bool holdClipboard(const QString& text);
    void releaseClipboard();
    // Where the first visible window whose title holds `title` lies, once there is one; empty when none.
    QRect windowGeometry(const QString& title, int ms = 10000);
    // The same with the frame the window manager draws around it (xwininfo and
    // xprop read it; without them, the window alone, placed as xdotool says).
    QRect frameGeometry(const QString& title, int ms = 10000);
    // The windows shown now (mapped, not minimised), by their ids; a window
    // by its id: its title, where it lies, and where with its frame.
    QList<QByteArray> shownWindows();
    // The id of the first shown window whose title holds `title`, once there is one; empty when none.
    QByteArray windowId(const QString& title, int ms = 10000);
    QString titleOf(const QByteArray& id, int ms = 10000);
    // The id of the window the window manager holds active now; empty when none is.
    QByteArray activeWindowId();
    // The managed windows from the bottom of the stack to its top, as the
    // window manager lists them (_NET_CLIENT_LIST_STACKING), by the ids
    // windowId gives; empty when it lists none.
    QList<QByteArray> stacking();
    // The title the window manager shows for it (openbox's _NET_WM_VISIBLE_NAME):
    // a new one is there once it has handled every request the window's
    // program made before setting it.
    QString shownTitleOf(const QByteArray& id, int ms = 10000);
    QRect windowGeometryOf(const QByteArray& id, int ms = 10000);
    QRect frameGeometryOf(const QByteArray& id, int ms = 10000);
    // What the display shows at its top left, `size` large, as a person sees it; null when the grab failed.
    QImage grab(const QSize& size) const;

private:
    // What the programs this desktop runs (its window manager, its tools) start with.
    QProcessEnvironment desktopEnvironment() const;
    bool xdotool(const QStringList& arguments, int ms = 10000, QByteArray* out = nullptr);
    // What one of the X utilities (xwininfo, xprop) prints for `arguments`; empty when it is missing or fails.
    QByteArray x11Tool(const QString& program, const QStringList& arguments, int ms) const;
    // One search for shown windows whose title holds `title`, running xdotool's
    // chained commands `then` on them. `broken`: the search itself failed.
    enum class Look { found, none, broken };
    Look look(const QString& title, const QStringList& then = {}, QByteArray* out = nullptr);
    // Searches again until one finds a window (and `then` ran), up to `ms`.
    bool untilFound(const QString& title, int ms, const QStringList& then = {}, QByteArray* out = nullptr);
    QProcess m_server;
    QProcess m_windowManager;
    QProcess m_clipboard;
    std::unique_ptr<TempDir> m_textFile;
    std::unique_ptr<TempDir> m_config;
    QString m_display;
    QString m_windowManagerTrouble;
    std::weak_ptr<const std::function<bool()>> m_watched;
    bool watchedEnded() const;
    // The X server or the window manager that ended, how and its last lines; empty while both run.
    QString endedOnes();
};

} // namespace nv::test
