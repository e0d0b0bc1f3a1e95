// The card of a running Deep Focus session on the Today page and the focus
// page: until when it runs, the ways out open right now (the exit panel), a
// waiting line while a deep command is on its way, and the open-focus
// button when the embedder gives its action. It keeps no state: every
// command goes through the focus desk or the focus router, and outcomes
// come back as toasts. Without a fixed moment it redraws every 30 seconds
// and a quarter second after the cancel window closes.
#pragma once

#include "core/focus/DeepExitModel.h"
#include "core/focus/V3DeepState.h"
#include "core/focus/V3Pricing.h"
#include "core/kit/V3Words.h"

#include "gui/kit/QuobiWait.h"

#include <QDateTime>
#include <QPointer>
#include <QTimeZone>
#include <QWidget>

#include <functional>
#include <optional>

namespace nv {

class DeepExitPanel;
class FocusDesk;
class FocusRouter;
class FocusText;
class QuobiWait;
class TodayOpenFocusButton;
class V3MomentsTimer;
namespace platform {
class OSInternet;
}

class DeepActiveCard : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        V3DeepSession session;
        std::optional<V3Pricing> pricing;
        V3DeepState deep;
        V3Words w;
        QTimeZone tz = QTimeZone::systemTimeZone();
        std::optional<QDateTime> now;
        std::optional<qint64> wallet;
        std::function<void()> onOpenFocus;
        bool canHide = true; // the desktop lets the session hide other apps
    };
    using Clock = std::function<QDateTime()>;

    static constexpr qreal kPad = 16, kRadius = 22, kSpacing = 10, kArt = 52;
    static constexpr double kPayFailedWindow = 1800, kReconnectBefore = 60, kReconnectAfter = 1800;

    // The desk's running session, price list and wallet as the inputs.
    static Inputs fromDesk(const FocusDesk& desk, const V3Words& w, std::optional<QDateTime> now = std::nullopt,
                           std::function<void()> onOpenFocus = {});
    // A failed payment words the panel for half an hour after it, on the system clock.
    static bool payFailed(const std::optional<QDateTime>& at, const QDateTime& current);
    static bool reconnected(const std::optional<QDateTime>& reconnectAt, const QDateTime& moment);
    // The face of the dark focus cards: the deep-focus gradient on a rounded rectangle.
    static void paintFace(QWidget* card, qreal radius);

    DeepActiveCard(Inputs inputs, FocusDesk& desk, platform::OSInternet& net, QWidget* parent = nullptr,
                   Clock clock = {});

    void setInputs(Inputs inputs);
    const Inputs& inputs() const { return m_in; }
    // The focus page's card takes its inputs from the desk at every change.
    void setFollowsDesk(bool follows);
    void setRouter(FocusRouter* router) { m_router = router; }
    // Only the ways out, for a screen that shows the session's end and art itself.
    void setPanelOnly(bool only);
    bool panelOnly() const { return m_panelOnly; }

    // The model of the last drawing, and its moment.
    const DeepExitModel& model() const { return m_model; }
    const QDateTime& drawnAt() const { return m_drawnAt; }
    DeepExitModel modelAt(const QDateTime& moment) const;

    DeepExitPanel* panel() const { return m_panel; }
    QuobiWait* waiting() const { return m_wait; }
    TodayOpenFocusButton* openFocusButton() const { return m_open; }
    FocusText* title() const { return m_title; }
    V3MomentsTimer* timer() const { return m_timer; }

    // Draws at a moment: the card's timer calls it at each of its instants.
    void draw(const QDateTime& moment);

    // The four ways out, as the panel calls them.
    void cancel();
    void takeBreak();
    void slowExit(const QString& reason);
    void keepFocusing();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void redraw();
    void showWait();
    void armTimer();

    Inputs m_in;
    FocusDesk& m_desk;
    platform::OSInternet& m_net;
    Clock m_clock;
    QPointer<FocusRouter> m_router;
    bool m_follows = false;
    DeepExitModel m_model;
    QDateTime m_drawnAt;
    std::optional<QDateTime> m_armedFor;
    bool m_armed = false;

    bool m_panelOnly = false;
    QWidget* m_header = nullptr;
    FocusText* m_title = nullptr;
    FocusText* m_line = nullptr;
    DeepExitPanel* m_panel = nullptr;
    QPointer<QuobiWait> m_wait;
    std::optional<int> m_waitStep;
    TodayOpenFocusButton* m_open = nullptr;
    V3MomentsTimer* m_timer = nullptr;
};

} // namespace nv
