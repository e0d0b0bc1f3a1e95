#include "gui/mascot/SceneCard.h"

#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"

#include <QPainter>

#include <cmath>

namespace nv {

SceneCard::SceneCard(qreal padding, std::optional<Color> fill, QWidget* parent)
    : QuobiCard(padding, parent)
    , m_fill(fill)
{
    // No lip below, so no room kept for one.
    const int pad = int(std::round(padding));
    content()->setContentsMargins(pad, pad, pad, pad);
    // The mascot pages' cards hold wrapping words, which grow with the text size.
    letContentWrap();
}

void SceneCard::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = env.resolve(m_fill.value_or(env.quobiColors.surface));
    NVSurface::box(p, QRectF(rect()), kRadius, fill, m_fill ? QColor(Qt::transparent) : env.resolve(env.quobiColors.line));
}

} // namespace nv
