/*
 * Draws a text on a capsule and sizes itself to that text, with default colours and type taken
 * from the surroundings.
 */
#include "gui/kit/V3Chip.h"

#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVPillText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/V3Theme.h"

#include <QPainter>

namespace nv {

V3Chip::V3Chip(const QString& text, std::optional<Color> fill, std::optional<Color> ink, QWidget* parent)
    : QWidget(parent), m_text(text), m_fill(fill), m_ink(ink)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The text is painted, not held by a label, so the accessible name carries it to screen
    // readers.
    setAccessibleName(text);
}

QColor V3Chip::fillColor() const
{
    const NVViewEnv env = NVViewEnv::of(this);
    return env.resolve(m_fill.value_or(env.quobiColors.softBlue));
}

QColor V3Chip::inkColor() const
{
    const NVViewEnv env = NVViewEnv::of(this);
    return env.resolve(m_ink.value_or(env.quobiColors.accentInk));
}

QSize V3Chip::sizeHint() const
{
    // Type setting and padding must match those in paintEvent(), or the text would no longer fit
    // its capsule.
    return NVPillText::size(m_text, v3Setting(QuobiTokens::Typography::label, this), kPadH, kPadV);
}

void V3Chip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    NVPillText::paint(p, QRectF(rect()), m_text, v3Setting(QuobiTokens::Typography::label, this), kPadH, kPadV,
                      fillColor(), inkColor(), NVViewEnv::of(this).direction);
}

bool V3Chip::event(QEvent* event)
{
    // The hint depends on the surrounding type settings, so the parent layout has to ask for it
    // again.
    if (NVScope::isChange(this, event))
        updateGeometry();
    return QWidget::event(event);
}

} // namespace nv
