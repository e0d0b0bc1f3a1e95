// The Today page's pass door under the Shorts and Reels row: a quiet button
// that opens the pass picker, or, while a pass runs, which pass of the day
// it is and how long it still lasts, counted down every second. Hidden when
// no door applies (passes not on sale, locked, or a Deep Focus session on).
// It owns no state: every tick reads the focus desk again.
#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

namespace nv {

class FocusDesk;
class FocusRouter;
class NVButton;

class TodayPassDoor : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTickMs = 1000;
    static constexpr qreal kChevronSize = 11, kChevronGap = 2;

    TodayPassDoor(FocusDesk& desk, FocusRouter& router, QWidget* parent = nullptr);

    NVButton* door() const { return m_door; }
    QLabel* runningLine() const { return m_running; }
    // Reads the desk and the clock again.
    void tick();

private:
    FocusDesk& m_desk;
    FocusRouter& m_router;
    NVButton* m_door = nullptr;
    QLabel* m_running = nullptr;
    QTimer m_timer;
};

} // namespace nv
