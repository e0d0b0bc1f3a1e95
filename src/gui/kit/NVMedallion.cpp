/*
 * Paints a round badge: a filled disc, a ring along its edge and a picture set slightly low, all
 * clipped to the circle. The size is fixed at construction. The picture's natural size gives its
 * proportions, and pictureAt() supplies a copy in device pixels that is kept between paints.
 */
#include "gui/kit/NVMedallion.h"

#include "gui/design/QuobiImages.h"
#include "gui/kit/NVScope.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

const QString nv::NVMedallion::kPicture = QStringLiteral("quobi_01_happy_singing");

namespace nv {

NVMedallion::NVMedallion(qreal size, Bezel, std::optional<QString> label, QWidget* parent)
    : QWidget(parent), m_size(size), m_label(std::move(label)), m_natural(QuobiImages::size(kPicture))
{
    NVAccessible::install();
    setAttribute(Qt::WA_TranslucentBackground);
    const int side = int(std::ceil(size));
    setFixedSize(side, side);
    if (m_label)
        setAccessibleName(*m_label);
}

qreal NVMedallion::ringWidth(qreal size)
{
    // A size of 36 gives a ring of 2; below 18 the ring stays at 1.
    return std::max(size / 18, 1.0);
}

QSize NVMedallion::sizeHint() const
{
    const int side = int(std::ceil(m_size));
    return {side, side};
}

QAccessible::Role NVMedallion::accessibleRole() const
{
    return m_label ? QAccessible::Graphic : QAccessible::NoRole;
}

void NVMedallion::addAccessibleState(QAccessible::State& state) const
{
    // Without a label the badge is mere decoration, so screen readers are told it is not there.
    if (!m_label)
        state.invisible = true;
}

void NVMedallion::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    const QuobiColors& c = env.quobiColors;
    const QRectF box(0, 0, m_size, m_size);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath disc;
    disc.addEllipse(box);
    p.setClipPath(disc);
    p.fillPath(disc, env.resolve(c.softBlue));
    const qreal ring = ringWidth(m_size);
    p.setPen(QPen(env.resolve(c.line), ring));
    p.setBrush(Qt::NoBrush);
    // A pen straddles its path, so the path is inset by half the ring to keep the full stroke
    // inside the clip.
    p.drawEllipse(box.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
    if (!m_natural || m_natural->isEmpty())
        return;
    const qreal fit = 0.84 * m_size;
    const QSizeF shown = QSizeF(*m_natural).scaled(fit, fit, Qt::KeepAspectRatio);
    // At size 100 a square picture is 84 wide and stands at 8 across and 8 + 4 = 12 down.
    const QRectF target(QPointF((m_size - shown.width()) / 2, (m_size - shown.height()) / 2 + 0.04 * m_size), shown);
    if (const QImage* picture = pictureAt((shown * devicePixelRatioF()).toSize()))
        p.drawImage(target, *picture);
}

const QImage* NVMedallion::pictureAt(const QSize& pixels) const
{
    // The picture is drawn for far larger places; only the few pixels shown
    // here are kept (read from the disk copy at that size after the first start).
    if (pixels.isEmpty())
        return nullptr;
    // Only one size is kept, so a screen with another pixel ratio makes a new copy.
    if (!m_picture || m_picture->size() != pixels)
        m_picture = QuobiImages::scaled(kPicture, pixels);
    // The pointer is into m_picture and holds only until the next call replaces it.
    return m_picture && !m_picture->isNull() ? &*m_picture : nullptr;
}

} // namespace nv
