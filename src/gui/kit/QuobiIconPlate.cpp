/*
 * Paints a symbol centred on a fixed-size rounded square, with its colours looked up in the
 * widget's environment at each paint.
 */
#include "gui/kit/QuobiIconPlate.h"

#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/NVSymbols.h"

#include <QPainter>

#include <cmath>

namespace nv {

QuobiIconPlate::QuobiIconPlate(const QString& symbol, qreal size, QWidget* parent)
    : QWidget(parent), m_symbol(symbol), m_size(size)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(int(std::lround(size)), int(std::lround(size)));
}

void QuobiIconPlate::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    NVSurface::fill(p, rect(), kRadius, env.resolve(env.palette.soft));
    // The symbol is half as wide as the plate: on a plate of 36 it is 18 and starts (36 - 18) / 2
    // = 9 from each edge.
    const qreal side = m_size * 0.5;
    const QRectF symbol(QPointF((width() - side) / 2, (height() - side) / 2), QSizeF(side, side));
    NVSymbols::paint(p, m_symbol, symbol, env.resolve(env.palette.accentInk), NVSymbols::Weight::semibold);
}

} // namespace nv
