#include "gui/kit/NVSurfaceBox.h"

#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"

#include <QPainter>

namespace nv {

NVSurfaceBox::NVSurfaceBox(qreal radius, QWidget* parent)
    : QWidget(parent), m_radius(radius)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void NVSurfaceBox::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    NVSurface::surfaceBox(p, rect(), m_radius, env.palette, env.scheme());
}

} // namespace nv
