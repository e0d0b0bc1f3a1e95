// The other programs' windows as the window manager lists them, and the few
// things Deep Focus asks of it: which window is active, minimising a window
// and bringing it back, and keeping one of ours above the rest or behind
// them. Only an X11 desktop with EWMH hints lets a program do this; on
// Wayland (or with no window manager) `canManage` is false and every call
// does nothing. Nothing is ever closed or signalled. GUI thread only.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QWindow;

namespace nv::platform {

struct DesktopWindow {
    quint64 id = 0;
    qint64 pid = 0;        // _NET_WM_PID; 0 when the window does not say
    QStringList wmClass;   // instance, class
    bool normal = true;    // an ordinary application window, not a dock, panel or notification
    bool minimized = false;
    QRect frame;           // where it lies on the root window, its frame included; empty when unknown
    bool operator==(const DesktopWindow&) const = default;
};

class DesktopWindows {
public:
    virtual ~DesktopWindows() = default;
    virtual bool canManage() = 0;
    // _NET_CLIENT_LIST, in the manager's order.
    virtual QList<DesktopWindow> clients() = 0;
    virtual std::optional<quint64> active() = 0;
    virtual void minimize(quint64 id) = 0;
    virtual void restore(quint64 id) = 0;
    // Whether the window manager holds one of Norvale's own windows minimised
    // now, whatever Qt has heard so far.
    virtual bool heldMinimized(QWindow* window) = 0;
    // Above every other window, or back among them and lowered.
    virtual void keepAbove(QWindow* window, bool above) = 0;
    // Above every other window and raised, or back among them where it stands
    // (a window of Norvale's own over a window kept above).
    virtual void keepOver(QWindow* window, bool over) = 0;
    // Stacks one of Norvale's own windows over `under` whatever the window
    // manager does with `under` (a full-screen window it raises to the top
    // when clicked): it tells the manager that `window` belongs to `under`
    // (WM_TRANSIENT_FOR, set behind Qt's back, so no modality of Qt's
    // follows it). A null `under` ends that.
    virtual void standOver(QWindow* window, QWindow* under) = 0;

    static DesktopWindows& shared();
    static void setShared(DesktopWindows* windows);
};

// The X11 window manager through the display Qt opened; nothing elsewhere.
class X11DesktopWindows final : public DesktopWindows {
public:
    X11DesktopWindows();
    ~X11DesktopWindows() override;
    bool canManage() override;
    QList<DesktopWindow> clients() override;
    std::optional<quint64> active() override;
    void minimize(quint64 id) override;
    void restore(quint64 id) override;
    bool heldMinimized(QWindow* window) override;
    void keepAbove(QWindow* window, bool above) override;
    void keepOver(QWindow* window, bool over) override;
    void standOver(QWindow* window, QWindow* under) override;

private:
    struct Atoms;
    void* connection() const;
    const Atoms& atoms();
    std::unique_ptr<Atoms> m_atoms;
};

} // namespace nv::platform
