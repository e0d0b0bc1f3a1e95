// The self-test row: its title, the test's status line and the button that
// runs it now, disabled while it runs or while no engine is installed. A
// test answers within milliseconds, so its running state stands a moment
// longer, long enough to be seen; then the result shows and is read out. The
// row is drawn again when the test or the protection state changes; the
// button stays the same one, so keyboard focus stays on it.
#pragma once

#include "gui/diagnostics/RedrawnPart.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace nv {

class GuardState;
class NVButton;
class ProtectionTestDesk;

class SelfTestRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRunningShownMs = 1000;
    // Runs `work` once, `ms` later, while the row lives.
    using Later = std::function<void(int ms, std::function<void()> work)>;

    SelfTestRow(GuardState& state, ProtectionTestDesk& test, QWidget* parent = nullptr);
    // Tests hold the running state's moment themselves.
    void setLater(Later later) { m_later = std::move(later); }

    NVButton* button() const { return m_button; }
    // The status line the row shows.
    QString line() const;

private:
    void redraw();

    GuardState& m_state;
    ProtectionTestDesk& m_test;
    NVButton* m_button = nullptr;
    RedrawnPart m_row{this};
    Later m_later;
    bool m_refocus = false;
    bool m_refocusByKeys = false;
    bool m_testing = false;  // the desk's phase was running at the last drawing
    bool m_holding = false;  // the running state's moment is not over yet
    bool m_shownRunning = false;
    QString m_drawn;
};

} // namespace nv
