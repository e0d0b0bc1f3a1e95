// The streak card a person shares: 340 by 420 points of sunrise with the
// champion mascot, the run's days in large digits and a footer with the
// product's name and web address. Its colours are fixed, the same in every
// appearance; `image` draws it at twice the density, corners rounded.
#pragma once

#include "core/l10n/QuobiWords.h"

#include <QImage>
#include <QWidget>

namespace nv {

class StreakShareCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 340, kHeight = 420, kRadius = 24;

    explicit StreakShareCard(int days, QWidget* parent = nullptr);

    int days() const { return m_days; }
    // 680 by 840 pixels at a scale of 2; a null image when it cannot be drawn.
    static QImage image(int days, qreal scale = 2);
    // "12 days free" under the digits (0 for a negative count).
    static QuobiWords words(int days);
    // "Norvale · norvale.app".
    static QString footer();

    QSize sizeHint() const override { return {kWidth, kHeight}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_days;
};

} // namespace nv
