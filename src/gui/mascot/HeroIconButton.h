// One round icon button of the Today hero's header in its full form: a
// 44-point circle on the surface colour with a line ring, its symbol in the
// ink colour. Each step of its spin count turns the symbol one full turn on
// a spring; under reduced motion it stays still. Its label is the tooltip
// and the name a screen reader says.
#pragma once

#include "gui/mascot/SceneRoundButton.h"

#include <functional>

namespace nv {

class SceneFrames;

class HeroIconButton : public SceneRoundButton {
    Q_OBJECT
public:
    static constexpr qreal kSide = 44, kSymbol = 16, kRing = 1.5;

    // `now` gives seconds on a steady clock (the spin's time).
    HeroIconButton(const QString& symbol, const QuobiWords& label, const QString& id, std::function<double()> now,
                   QWidget* parent = nullptr);

    void setSymbol(const QString& symbol);
    QString symbol() const { return m_symbol; }

    // Turns to `spin` full turns.
    void setSpin(int spin);
    int spin() const { return m_spin; }
    // The symbol's turn now, in degrees.
    double angle() const;
    bool spinning() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool reduceMotion() const;

    QString m_symbol;
    std::function<double()> m_now;
    int m_spin = 0;
    double m_from = 0;
    double m_start = 0;
    SceneFrames* m_frames;
};

} // namespace nv
