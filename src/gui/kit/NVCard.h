// The boxed content of every screen: the card of a style (plain, closed,
// money, alert, dashed) with its 2-point inside border, padding on every
// side, as wide as offered and, with fillHeight, as tall as offered. Cards
// cast no shadow of their own; a raised surface asks for a shadow stack,
// which the card then paints around itself within room it keeps for it.
#pragma once

#include "gui/design/NVShadowLayer.h"
#include "gui/kit/NVSurface.h"

#include <QBoxLayout>
#include <QWidget>

namespace nv {

class NVCard : public QWidget {
    Q_OBJECT
public:
    NVCard(NVCardStyle style, qreal padding, qreal radius, bool fillHeight = false, QWidget* parent = nullptr);

    // The content goes here; its margins are the padding.
    QVBoxLayout* content() const { return m_content; }

    // A shadow drawn from the card's outline: every layer with its spread
    // (shaped) or the drop-shadow form (first two outer layers, no spread).
    void setShadow(NVShadowStack layers, bool shaped);

    // The card itself, without the room kept for its shadow.
    QRectF cardRect() const;

    // Never shorter than its content at its width: a card in a column is
    // held to its hint, and a wrapped line's hint is for a wider one.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    NVCardStyle m_style;
    qreal m_padding;
    qreal m_radius;
    QVBoxLayout* m_content;
    NVShadowStack m_shadow;
    bool m_shaped = false;
    QMarginsF m_room;
};

} // namespace nv
