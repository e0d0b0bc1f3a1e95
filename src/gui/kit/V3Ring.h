// The progress ring with a number in it: a track, the share filled from the
// top clockwise, and the digit when it is 1 or more. Rings above 60 points
// are large (a line and number that scale with the ring); the rest small.
#pragma once

#include "gui/design/QuobiTextStyle.h"

#include <QWidget>

namespace nv {

class V3Ring : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSmallUpTo = 60;

    V3Ring(int digit, double fraction, qreal size, QWidget* parent = nullptr);

    static bool isLarge(qreal size) { return size > kSmallUpTo; }
    static qreal lineWidth(qreal size);
    // The inset of the drawing: half the line for a large ring, none for a small.
    static qreal inset(qreal size);
    // The share drawn: within 0...1, a value that is not a number as full.
    static double shownFraction(double fraction);
    // "" below 1.
    static QString digitText(int digit);
    static QuobiTextStyle numberStyle(qreal size);

    // A ring that follows a countdown takes its new values here.
    void setValues(int digit, double fraction);
    int digit() const { return m_digit; }
    double fraction() const { return m_fraction; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_digit;
    double m_fraction;
    qreal m_size;
};

} // namespace nv
