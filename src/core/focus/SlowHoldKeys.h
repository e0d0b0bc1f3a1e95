// The hold keys of the slow exit: Space, Return and the keypad's Enter work
// as the hold button inside the takeover window. Slow-exit sections there
// arm the keys while their hold area shows; the window's key monitor hands
// each key event to `take`, which sets `down` and swallows the event only
// while at least one section is armed. One instance; GUI thread only.
#pragma once

#include <QObject>

#include <array>

namespace nv {

class SlowHoldKeys : public QObject {
    Q_OBJECT
public:
    static constexpr std::array<int, 3> keyCodes{Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};

    static SlowHoldKeys& shared();
    using QObject::QObject;

    bool down() const { return m_down; }
    int armed() const { return m_armed; }
    void arm();
    // Never below 0.
    void disarm();
    void setDown(bool down);

    static bool isHoldKey(int key);
    // One key event of the takeover window; true when it is consumed. An
    // auto-repeat changes nothing but is consumed as well.
    bool take(int key, bool press, bool autoRepeat);

Q_SIGNALS:
    void downChanged(bool down);
    void armedChanged();

private:
    bool m_down = false;
    int m_armed = 0;
};

} // namespace nv
