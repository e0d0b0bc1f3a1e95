#include "gui/kit/V3Art.h"

#include "gui/design/QuobiImages.h"

#include <QPainter>

#include <cmath>

namespace nv {

V3Art::V3Art(const QString& name, qreal width, QWidget* parent)
    : QWidget(parent), m_image(QuobiImages::image(name).value_or(QImage())), m_width(width)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(sizeHint());
}

QSize V3Art::sizeHint() const
{
    const int w = int(std::round(m_width));
    if (m_image.isNull() || m_image.width() <= 0)
        return {w, w};
    return {w, int(std::round(m_width * m_image.height() / m_image.width()))};
}

void V3Art::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(rect()), m_image);
}

} // namespace nv
