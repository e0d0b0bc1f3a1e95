// The Today page's pass door under the Shorts and Reels row: a quiet button
// that opens the pass picker, or, while a pass runs, which pass of the day
// it is and how long it still lasts, counted down every second while it is
// on the screen. Hidden when no door applies (passes not on sale, locked, a
// Focus Lock running, which promises no wallet until it ends, or a Deep
// Focus session on). It owns no state: every tick reads the focus desk
// again, and without a running pass its one clock waits for a lock's end.
#pragma once

#include <QDateTime>
#include <QTimer>
#include <QWidget>

#include <optional>

class QLabel;

namespace nv {

class FocusDesk;
class FocusRouter;
class NVButton;

class TodayPassDoor : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTickMs = 1000;
    static constexpr int kLongestWaitMs = 24 * 3600 * 1000;
    static constexpr qreal kChevronSize = 11, kChevronGap = 2;

    TodayPassDoor(FocusDesk& desk, FocusRouter& router, QWidget* parent = nullptr);

    // The end of the Focus Lock that holds Shorts and Reels; none while none runs.
    void setFocusLock(const std::optional<QDateTime>& until);

    NVButton* door() const { return m_door; }
    QLabel* runningLine() const { return m_running; }
    // Reads the desk and the clock again.
    void tick();
    // Whether the second-by-second countdown runs; a lone wait for the lock's end is not one.
    bool counting() const { return m_timer.isActive() && !m_timer.isSingleShot(); }
    // Milliseconds to the next reading the door waits for; -1 when it waits for none.
    int waitMs() const { return m_timer.isActive() ? m_timer.remainingTime() : -1; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Arms the one clock for what the door shows now.
    void follow();
    bool focusLocked(const QDateTime& now) const;

    FocusDesk& m_desk;
    FocusRouter& m_router;
    NVButton* m_door = nullptr;
    QLabel* m_running = nullptr;
    QTimer m_timer;
    std::optional<QDateTime> m_focusLock;
};

} // namespace nv
