// Whether the application's main window is being looked at: the application
// is active, one of its windows is exposed and its ordinary windows are not
// all minimised. Every animated mascot view pauses while `visible` is false;
// a countdown rests only while no window is on the screen.
// One instance follows the application; GUI thread only.
#pragma once

#include <QList>
#include <QObject>

class QWindow;

namespace nv {

class SceneActivity : public QObject {
    Q_OBJECT
public:
    static SceneActivity& shared();

    bool visible() const { return m_visible; }
    // A window of the application is on the screen (exposed, not all minimised), looked at or not:
    // what a glance reads, a countdown, keeps to this rather than to `visible`.
    bool onScreen() const { return m_onScreen; }

    // True only when there is at least one ordinary window and every one is minimised:
    // a panel or a hidden window never counts.
    static bool minimised(const QList<QWindow*>& windows);

    // Reads the application's state again (the object does so on every change it hears of).
    void update();

Q_SIGNALS:
    void visibleChanged(bool visible);
    void onScreenChanged(bool onScreen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SceneActivity();

    bool m_visible = true;
    bool m_onScreen = true;
    bool m_pending = false;
};

} // namespace nv
