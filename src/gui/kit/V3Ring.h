// The progress ring with a number in it: a track, the share filled from the
// top clockwise, and the digit when it is 1 or more. Rings above 60 points
// are large (a line and number that scale with the ring); the rest small.
// A change of values given a motion glides the filled share to its new
// value; without one it jumps.
#pragma once

#include "gui/design/Animation.h"
#include "gui/design/QuobiTextStyle.h"

#include <QVariantAnimation>
#include <QWidget>

#include <optional>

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

    // A ring that follows a countdown takes its new values here. While a
    // glide runs, values given without a motion become where it heads.
    void setValues(int digit, double fraction, std::optional<Animation> motion = std::nullopt);
    int digit() const { return m_digit; }
    double fraction() const { return m_fraction; }
    // The share drawn now, within 0...1: on its way while a glide runs.
    double drawnFraction() const { return m_drawn; }
    const QVariantAnimation& glide() const { return m_glide; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_digit;
    double m_fraction;
    qreal m_size;
    double m_drawn;
    QVariantAnimation m_glide;
};

} // namespace nv
