// The first run's position: one capsule per step, filled in the accent up to
// the current step and in the hairline colour after it; read aloud as
// "step n of m".
#pragma once

#include <QWidget>

namespace nv {

class NVSetupStepBar : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSegmentWidth = 56, kSegmentHeight = 4, kSpacing = 4;

    NVSetupStepBar(int step, int total, QWidget* parent = nullptr);
    void setStep(int step, int total);
    int step() const { return m_step; }
    // At least one segment, whatever the total.
    int segments() const { return qMax(m_total, 1); }
    bool filled(int segment) const { return segment <= m_step; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;

private:
    void name();
    int m_step;
    int m_total;
};

} // namespace nv
