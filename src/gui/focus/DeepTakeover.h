// Puts the Deep Focus screen on every screen while a session runs (and
// follows screens as they come and go), keeps it above the active window
// only while that window is of an application not allowed, waits while a
// spend sheet is open, and at the session's end closes it and brings the
// main window back. GUI thread only.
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
    // The live hooks: the router's spend sheet, the running programs, the stored list.
    static Hooks liveHooks(std::function<void()> showMain);

private:
    void follow();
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
};

} // namespace nv
