#include "gui/kit/QuobiArt.h"

#include "gui/design/QuobiImages.h"

#include <QPainter>

#include <cmath>

namespace nv {

QuobiArt::QuobiArt(const QString& name, std::optional<qreal> width, std::optional<qreal> height, bool fill,
                   QWidget* parent)
    : QWidget(parent), m_name(name), m_width(width), m_height(height), m_fill(fill)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    m_picture = QuobiImages::image(name).value_or(QImage());
    if (m_width)
        setFixedWidth(int(std::lround(*m_width)));
    if (m_height)
        setFixedHeight(int(std::lround(*m_height)));
    if (m_picture.isNull() && !m_width && !m_height)
        setFixedSize(0, 0); // nothing to show: no size either
}

QSize QuobiArt::sizeHint() const
{
    if (m_picture.isNull())
        return {int(std::lround(m_width.value_or(0))), int(std::lround(m_height.value_or(0)))};
    QSizeF size = m_picture.deviceIndependentSize();
    if (m_width && m_height)
        size = {*m_width, *m_height};
    else if (m_width)
        size = {*m_width, size.height() * *m_width / std::max<qreal>(1, size.width())};
    else if (m_height)
        size = {size.width() * *m_height / std::max<qreal>(1, size.height()), *m_height};
    return size.toSize();
}

void QuobiArt::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF frame = size();
    const QSizeF scaled = m_picture.deviceIndependentSize().scaled(
        frame, m_fill ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    const QRectF target(QPointF((frame.width() - scaled.width()) / 2, (frame.height() - scaled.height()) / 2), scaled);
    if (m_fill)
        p.setClipRect(rect());
    p.drawImage(target, m_picture);
}

QuobiArt* quobiSheetArt(const QString& name, qreal size, QWidget* parent)
{
    return new QuobiArt(name, size, size, false, parent);
}

} // namespace nv
