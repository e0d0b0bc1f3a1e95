// Deep Focus enforcement on this computer: while a session runs, every two
// seconds it minimises the ordinary windows of applications the person did
// not allow, sparing the always-allowed ones and any program in a call, and
// says whether the takeover window should stay above the active window.
// What it minimised it brings back when the session ends or at quit. It
// follows the focus desk, reads the engine again every three seconds and
// wakes at the session's edge (the earlier of the engine's two ends), where
// the cover lifts without waiting for the next read. Nothing is closed or signalled, and windows
// of programs it cannot name are left alone. Where the desktop lets no
// program do this (Wayland), it hides nothing. GUI thread only; /proc is
// read off it, and a round starts no program.
#pragma once

#include "platform/DesktopWindows.h"

#include <QHash>
#include <QList>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

namespace nv {

class FocusDesk;

class DeepFocusHider : public QObject {
    Q_OBJECT
public:
    static constexpr int kRoundMs = 2000, kReadMs = 3000;

    // One look at the desktop, taken off the GUI thread.
    struct Look {
        QList<platform::DesktopWindow> windows;
        QHash<quint64, QString> appOf; // by window; absent when unknown
        QSet<qint64> inCall;
        std::optional<quint64> active;
    };
    struct Backend {
        std::function<platform::DesktopWindows&()> windows;
        // Runs off the GUI thread: the apps of these windows and who is in a call.
        std::function<Look(QList<platform::DesktopWindow> windows, std::optional<quint64> active)> look;
        // The person's list and what is always allowed, by desktop entry id;
        // asked once as a session starts.
        std::function<QSet<QString>()> allowed;
        // A session starts (true) or ends: what the looks follow meanwhile.
        std::function<void(bool running)> session;
        qint64 ownPid = 0;
        static Backend live();
    };

    // What one look comes to.
    struct Plan {
        QList<quint64> minimize;
        bool cover = false; // the active window is of an app not allowed
        bool operator==(const Plan&) const = default;
    };
    // `covers` are the covering windows themselves; Norvale's other windows
    // are always allowed, so the cover steps behind them.
    static Plan plan(const Look& look, const QSet<QString>& allowed, qint64 ownPid, const QSet<quint64>& covers = {});

    static DeepFocusHider& shared();
    DeepFocusHider(FocusDesk& desk, Backend backend, QObject* parent = nullptr);

    // Once; later calls change nothing until stop().
    void start();
    // Brings back what it hid and stops its timers; a later start() is allowed.
    void stop();

    bool started() const { return m_started; }
    bool active() const { return m_active; }
    // Whether the desktop lets it hide windows at all.
    bool canHide() const;
    bool cover() const { return m_cover; }
    const QList<quint64>& hidden() const { return m_hidden; }
    // One round now, for tests and the first look.
    void round();
    // The covering windows, by window id, as the takeover shows them.
    void setCovers(const QSet<quint64>& ids) { m_covers = ids; }
    // The edge the session's timer is armed for, and that timer (none when no edge).
    const std::optional<QDateTime>& edgeAt() const { return m_edge; }
    const QTimer* edgeTimer() const { return m_edgeTimer.data(); }

Q_SIGNALS:
    void changed();

private:
    void follow();
    // Keeps the timer when the edge is unchanged, else replaces or clears it.
    void arm(const std::optional<QDateTime>& edge);
    void deactivate();
    void take(const Look& look);

    FocusDesk& m_desk;
    Backend m_backend;
    bool m_started = false;
    bool m_active = false;
    bool m_cover = true;
    bool m_looking = false;
    quint64 m_generation = 0;
    QList<quint64> m_hidden;
    QSet<quint64> m_covers;
    QSet<QString> m_allowed;
    QTimer m_round;
    QTimer m_read;
    std::optional<QDateTime> m_edge;
    QPointer<QTimer> m_edgeTimer;
};

} // namespace nv
