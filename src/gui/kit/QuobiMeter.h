// A horizontal capsule meter that shows a fraction in one of five tones: the
// free world's track with a fill from the leading edge. Any positive
// fraction shows at least a round dot; none, a negative one or one that is
// not a number shows only the track. It does not animate by itself.
//
// A meter is a picture beside words that already say its value, so screen
// readers pass it by; named with setAccessibleName it reads as a progress
// bar with its percentage instead.
#pragma once

#include "gui/kit/NVAccessible.h"

#include <QWidget>

namespace nv {

struct NVViewEnv;

class QuobiMeter : public QWidget, public NVAccessibleSource {
    Q_OBJECT
public:
    enum class Tone { accent, gold, danger, violet, quiet };

    QuobiMeter(double fraction, Tone tone, qreal height, QWidget* parent = nullptr);

    double fraction() const { return m_fraction; }
    void setFraction(double fraction);
    Tone tone() const { return m_tone; }
    void setTone(Tone tone);

    // How wide the fill is on a track `width` wide and `height` high.
    static qreal fillWidth(double fraction, qreal width, qreal height);
    static QColor fillColor(Tone tone, const NVViewEnv& env);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QAccessible::Role accessibleRole() const override { return QAccessible::ProgressBar; }
    QString accessibleValue() const override;
    void addAccessibleState(QAccessible::State& state) const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double m_fraction;
    Tone m_tone;
    qreal m_height;
};

} // namespace nv
