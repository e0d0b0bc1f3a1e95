// The spend notice card of the focus sheets: it says what a paid break or a
// scrolling pass means (badge, title, three rows of facts, how it is paid),
// keeps its yes button locked for a few seconds on the uptime clock with a
// ring and a ticking countdown, and follows the spend flow's phase (paying,
// a checkout page open in the browser, failed). It decides nothing about
// money: its sheet hands in the texts, phase and lock, rebuilds them when
// the flow changes, and is told the three answers. The keep button holds
// the keyboard focus and Escape keeps the money, except while paying.
#pragma once

#include "core/focus/V3NoticeContent.h"
#include "core/focus/V3NoticeLock.h"
#include "core/focus/V3SpendFlow.h"
#include "core/kit/V3Words.h"
#include "gui/kit/NVAccessible.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QVBoxLayout;

namespace nv {

class FocusText;
class V3Button;
class V3Ring;

// For assistive technologies the card is one modal container that keeps its children.
class V3NoticeView : public QWidget, public NVAccessibleSource {
    Q_OBJECT
public:
    using Phase = V3SpendFlow::Phase;

    struct State {
        V3NoticeContent content;
        Phase phase;
        V3NoticeLock lock;
    };
    struct Actions {
        std::function<void()> onKeep;
        std::function<void()> onYes;
        std::function<void()> onAskAgain;
    };
    struct Options {
        // Drawn as at this uptime, with no countdown.
        std::optional<double> frozenUptime;
        // The uptime clock; the system's when empty.
        std::function<double()> uptime;
        // The countdown's tick; the sound player's at its notice place when empty.
        std::function<void()> tickSound;
    };

    static constexpr int kRedrawMs = 100;
    static constexpr qreal kRing = 54, kInset = 24, kSpacing = 12, kShake = 3, kViaPull = 4, kSpinner = 16;
    static constexpr int kShakeStepMs = 55;
    static constexpr double kLockedOpacity = 0.55;

    V3NoticeView(State state, Actions actions, const V3Words& words, Options options = {}, QWidget* parent = nullptr);

    // The sheet's rebuild after the flow changed: the card's own state stays.
    void setState(const State& state);
    const State& state() const { return m_state; }

    double now() const;
    bool locked() const { return m_state.lock.locked(now()); }
    std::optional<QString> notYet() const { return m_notYet; }
    qreal shake() const { return m_shake; }
    int shakes() const { return m_shakes; }
    bool countdownRunning() const { return m_counting; }

    V3Button* keepButton() const { return m_keep; }
    V3Button* yesButton() const { return m_yes; }
    V3Button* askAgainButton() const { return m_askAgain; }
    V3Button* closeButton() const { return m_close; }
    V3Ring* ring() const { return m_ring; }
    FocusText* statusLine() const { return m_status; }
    FocusText* notYetLine() const { return m_notYetLine; }
    FocusText* title() const { return m_title; }
    FocusText* viaLine() const { return m_via; }

    QAccessible::Role accessibleRole() const override { return QAccessible::Grouping; }
    void addAccessibleState(QAccessible::State& state) const override { state.modal = true; }

    // One redraw and countdown step; the card's timer runs them every 0.1 s.
    void redraw();
    void pressYes();

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void showTexts();
    void showButtons();
    void startCountdown();
    void countdownStep();
    void pressedWhileLocked(qint64 digit);
    void setShake(qreal dx);
    bool reduceMotion() const;
    void tick();

    State m_state;
    Actions m_actions;
    V3Words m_words;
    Options m_options;
    std::optional<QString> m_notYet;
    qreal m_shake = 0;
    int m_shakes = 0;
    bool m_counting = false;
    bool m_countdownDone = false;
    qint64 m_lastDigit = 0;
    bool m_lastLocked = false;
    QTimer m_timer;

    QWidget* m_badge = nullptr;
    FocusText* m_badgeText = nullptr;
    FocusText* m_title = nullptr;
    V3Ring* m_ring = nullptr;
    FocusText* m_extra = nullptr;
    QWidget* m_rows = nullptr;
    QVBoxLayout* m_rowsColumn = nullptr;
    QList<V3NoticeContent::Row> m_shownRows;
    FocusText* m_status = nullptr;
    FocusText* m_notYetLine = nullptr;
    QWidget* m_buttonRow = nullptr;
    QVBoxLayout* m_tail = nullptr;
    QHBoxLayout* m_buttonLayout = nullptr;
    V3Button* m_keep = nullptr;
    V3Button* m_yes = nullptr;
    QWidget* m_spinner = nullptr;
    V3Button* m_askAgain = nullptr;
    V3Button* m_close = nullptr;
    FocusText* m_via = nullptr;
};

} // namespace nv
