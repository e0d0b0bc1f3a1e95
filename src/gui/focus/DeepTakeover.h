// Puts the Deep Focus screen on every screen while a session runs (and
// follows screens as they come and go), keeps it above the active window
// only while that window is of an application not allowed, waits while a
// spend sheet is open, and at the session's end closes it and brings the
// main window back. Norvale's own windows stand over it. GUI thread only.
#pragma once

#include "gui/focus/DeepTakeoverWindow.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QScreen;

namespace nv {

class DeepFocusHider;
class FocusDesk;

class DeepTakeover : public QObject {
    Q_OBJECT
public:
    static constexpr int kSheetWaitMs = 1000;

    struct Hooks {
        std::function<bool()> spendSheetOpen;
        std::function<void()> showMain;
        DeepTakeoverWindow::OpenApp openApp;
        // The applications shown with an Open button.
        std::function<QList<DeepTakeoverWindow::App>()> apps;
        // Whether the windows are made full screen (tests keep them as they are).
        bool fullScreen = true;
    };

    DeepTakeover(DeepFocusHider& hider, FocusDesk& desk, Hooks hooks, QObject* parent = nullptr);
    ~DeepTakeover() override;

    QList<DeepTakeoverWindow*> windows() const;
    // Norvale's own windows shown now (the main window, its sheets, the panel
    // window): the cover never hides them.
    static QList<QWidget*> ownWindows();
    // The live hooks: the router's spend sheet, the running programs, the stored list.
    static Hooks liveHooks(std::function<void()> showMain);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    // Stands Norvale's own windows over the cover while it is kept above.
    void keepOwnOver(bool over);
    // Ties each of Norvale's own windows to the cover of its screen, so the
    // window manager keeps them over it even when the cover has the keys and
    // it raises the full-screen cover to the top; unties them all when not.
    void tieOwnToCovers(bool tie);
    void place(QScreen* screen);
    void closeAll();
    void tellCovers();
    void refreshWindows();

    DeepFocusHider& m_hider;
    FocusDesk& m_desk;
    Hooks m_hooks;
    QList<QPointer<DeepTakeoverWindow>> m_windows;
    QTimer m_sheetWait;
    bool m_shown = false;
    // Norvale's window that had the keys when the cover came up.
    QPointer<QWidget> m_keysBack;
    // The own windows tied to a cover, to untie even once they are hidden.
    QList<QPointer<QWidget>> m_tied;
};

} // namespace nv
