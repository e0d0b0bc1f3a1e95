#include "gui/kit/QuobiRowsCard.h"

#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSurface.h"

#include <QPainter>

namespace nv {

QuobiRowsCard::QuobiRowsCard(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // As tall as its rows at the width given: a fixed height would hold the
    // card to its rows' one-line hints and squeeze the last row when words wrap.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_rows = nvVStack(0, {kPadH, kPadV, kPadH, kPadV}, this);
}

void QuobiRowsCard::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The skin's surface: under increased contrast its hairline is full ink.
    NVSurface::surfaceBox(p, rect(), kRadius, env.palette, env.scheme());
}

} // namespace nv
