/*
 * Paints one horizontal hairline across the widget's width, taking its colour from the environment
 * at each paint.
 */
#include "gui/kit/NVDottedRule.h"

#include "gui/kit/NVScope.h"

#include <QPainter>

#include <cmath>

namespace nv {

NVDottedRule::NVDottedRule(Color color, QList<qreal> dash, qreal lineWidth, QWidget* parent)
    : QWidget(parent), m_color(color), m_dash(std::move(dash)), m_lineWidth(lineWidth)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Widget heights are whole numbers, so the 1.5 frame rounds up to 2.
    setFixedHeight(int(std::ceil(kFrame)));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize NVDottedRule::sizeHint() const { return {0, int(std::ceil(kFrame))}; }

void NVDottedRule::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(env[NVRoleKey::hairline], kStroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    p.setPen(pen);
    // A line width of 1.5 centres the stroke at 0.75, so it covers 0 to 1.5.
    p.drawLine(QPointF(0, lineY()), QPointF(width(), lineY()));
}

} // namespace nv
