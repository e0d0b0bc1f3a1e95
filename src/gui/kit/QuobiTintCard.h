// A flat card of the mascot screens: its content padded on every side on a
// continuous-corner rounded face of one soft colour of the world's colour set
// (the pays-for and problem cards of the top-up sheet).
#pragma once

#include "gui/design/QuobiColors.h"

#include <QWidget>

class QVBoxLayout;

namespace nv {

class QuobiTintCard : public QWidget {
    Q_OBJECT
public:
    QuobiTintCard(QuobiColors::Field fill, qreal radius, qreal padding, qreal spacing, QWidget* parent = nullptr);

    QVBoxLayout* content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QuobiColors::Field m_fill;
    qreal m_radius;
    QVBoxLayout* m_content;
};

} // namespace nv
