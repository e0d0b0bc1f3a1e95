// The focus card of the Today page: Focus Lock at one press (an hour or two
// from now), until when a running lock holds, the way to the focus page and
// its Deep Focus entry; while a Deep Focus session runs it gives its whole
// place to the active deep card. It sends one engine command of its own,
// the lock; every other action sets the focus router's sheet. It redraws
// every 30 seconds, exactly when a lock ends and a quarter second after a
// session's cancel window closes, and at every change of the stores.
#pragma once

#include "gui/focus/DeepActiveCard.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace nv {

class FocusDesk;
class FocusRouter;
class FocusText;
class GuardState;
class V3MomentsTimer;
namespace platform {
class OSInternet;
}

class TodayFocusCard : public QWidget {
    Q_OBJECT
public:
    enum class Face { idle, locked, deep };
    using Clock = std::function<QDateTime()>;

    static constexpr qreal kPad = 16, kRadius = 22, kArt = 56;

    TodayFocusCard(GuardState& state, FocusDesk& desk, platform::OSInternet& net, QWidget* parent = nullptr,
                   Clock clock = {});

    void setRouter(FocusRouter* router) { m_router = router; }

    Face face() const { return m_face; }
    bool starting() const { return m_starting; }
    const std::optional<QString>& failure() const { return m_failure; }
    DeepActiveCard* deepCard() const { return m_deep; }
    V3MomentsTimer* timer() const { return m_timer; }

    // The one-press lock of 1 or 2 hours.
    void lock(int hours);
    // Draws at a moment; the card's timer calls it at each of its instants.
    void draw(const QDateTime& moment);

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent* event) override;

private:
    void redraw();
    // Puts the new face in the column.
    void placeBody();
    void armTimer();
    void openFocus(bool deep);
    QWidget* idle();
    QWidget* locked(const QDateTime& until);

    GuardState& m_state;
    FocusDesk& m_desk;
    platform::OSInternet& m_net;
    Clock m_clock;
    QPointer<FocusRouter> m_router;
    Face m_face = Face::idle;
    std::optional<QString> m_faceKey;
    bool m_starting = false;
    std::optional<QString> m_failure;
    QVBoxLayout* m_column = nullptr;
    QPointer<QWidget> m_body;
    QPointer<DeepActiveCard> m_deep;
    V3MomentsTimer* m_timer = nullptr;
    std::optional<QString> m_schedule;
};

} // namespace nv
