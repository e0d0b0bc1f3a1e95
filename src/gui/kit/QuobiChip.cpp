/*
 * Paints a short text on a capsule. sizeHint() and paintEvent() both use textSetting() and the
 * same paddings, so the text is drawn as it was measured. Colours are looked up at each paint
 * through fill() and ink(), which answer `plain` from the colour set and hand the other kinds to
 * QuobiStatusChip. When the scope changes, event() asks the layout to measure the chip again.
 */
#include "gui/kit/QuobiChip.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVPillText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/QuobiStatusChip.h"

#include <QPainter>

namespace nv {

namespace {
QuobiStatusChip::Tone toneOf(QuobiChipKind kind)
{
    switch (kind) {
    case QuobiChipKind::ok: return QuobiStatusChip::Tone::ok;
    case QuobiChipKind::warn: return QuobiStatusChip::Tone::warn;
    case QuobiChipKind::bad: return QuobiStatusChip::Tone::bad;
    case QuobiChipKind::plain: break;
    }
    // Reached by `plain`, which fill() and ink() answer themselves before they would call this.
    return QuobiStatusChip::Tone::plain;
}
} // namespace

QuobiChip::QuobiChip(const QString& text, QuobiChipKind kind, QWidget* parent)
    : QWidget(parent), m_text(text), m_kind(kind)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(text);
}

QColor QuobiChip::fill(QuobiChipKind kind, const NVViewEnv& env)
{
    if (kind == QuobiChipKind::plain)
        return env.resolve(env.quobiColors.surface2);
    return QuobiStatusChip::fill(toneOf(kind), env);
}

QColor QuobiChip::ink(QuobiChipKind kind, const NVViewEnv& env)
{
    if (kind == QuobiChipKind::plain)
        return env.resolve(env.quobiColors.ink2);
    return QuobiStatusChip::ink(toneOf(kind), env);
}

void QuobiChip::setTextLanguage(TextLanguage language)
{
    m_language = language;
    // textSetting() depends on the language, so the size hint may be out of date as well as the
    // drawing.
    updateGeometry();
    update();
}

TypeSetting QuobiChip::textSetting() const
{
    return quobiSetting(QuobiTokens::Typography::label, this, m_language);
}

QSize QuobiChip::sizeHint() const
{
    return NVPillText::size(m_text, textSetting(), kPadH, kPadV);
}

void QuobiChip::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    NVPillText::paint(p, QRectF(rect()), m_text, textSetting(), kPadH, kPadV,
                      fill(m_kind, env), ink(m_kind, env), env.direction);
}

bool QuobiChip::event(QEvent* event)
{
    if (NVScope::isChange(this, event))
        updateGeometry();
    return QWidget::event(event);
}

} // namespace nv
