/*
 * Paints a rounded, bordered face behind a padded vertical layout, looking its colours up in the
 * surrounding view environment at each paint and tying its size hint to its present width.
 */
#include "gui/kit/V3Card.h"

#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/NVWidthHint.h"

#include <QPainter>

namespace nv {

V3Card::V3Card(std::optional<Color> tint, QWidget* parent)
    : QWidget(parent), m_tint(tint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Maximum lets the card shrink but not grow past its hint, so spare height is not taken up by
    // the face.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    m_content = new QVBoxLayout(this);
    const int pad = int(kPadding);
    m_content->setContentsMargins(pad, pad, pad, pad);
}

V3Card::V3Card(QuobiColors::Field tint, QWidget* parent) : V3Card(std::nullopt, parent)
{
    // Keeps which field to read, not a colour, so faceColor() follows the set in force; it wins
    // over m_tint.
    m_setTint = tint;
}

QColor V3Card::faceColor() const
{
    const NVViewEnv env = NVViewEnv::of(this);
    if (m_setTint)
        return env.resolve(env.quobiColors.*m_setTint);
    return env.resolve(m_tint.value_or(env.quobiColors.surface));
}

QSize V3Card::sizeHint() const { return nvHintAtWidth(this, QWidget::sizeHint()); }

void V3Card::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    nvRehintOnWidth(this, event);
}

void V3Card::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    NVSurface::box(p, QRectF(rect()), kRadius, faceColor(), env.resolve(env.quobiColors.line));
}

} // namespace nv
