/*
 * Leaves state, keys and accessibility to QCheckBox and, when rendering is on, replaces its size,
 * hit area and painting. These overrides switch on the same flag and share the same symbol and
 * spacing constants, so they have to change together; with the flag off each one defers to
 * QCheckBox.
 */
#include "gui/kit/NVSetupCheckbox.h"

#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSymbols.h"

#include <QPainter>

#include <cmath>

namespace nv {

NVSetupCheckbox::NVSetupCheckbox(const QString& text, bool render, QWidget* parent)
    : QCheckBox(text, parent), m_render(render)
{
    // Either look shows the kit's ring: the platform's own focus mark is a faint dotted line.
    new NVFocusRing(this, {std::nullopt, 2, kRingRadius});
}

QSize NVSetupCheckbox::sizeHint() const
{
    if (!m_render)
        return QCheckBox::sizeHint();
    const QFontMetricsF m(font());
    // Rounded up so that a fraction never cuts the label: 14 + 6 + 50.3 gives 71.
    return {int(std::ceil(kSymbol + kSpacing + m.horizontalAdvance(text()))), int(std::ceil(std::max(kSymbol, m.height())))};
}

QSize NVSetupCheckbox::minimumSizeHint() const
{
    return m_render ? sizeHint() : QCheckBox::minimumSizeHint();
}

bool NVSetupCheckbox::hitButton(const QPoint& pos) const
{
    // The drawn look has its own geometry, so the whole widget takes the press and not the area
    // the platform style would work out.
    return m_render ? rect().contains(pos) : QCheckBox::hitButton(pos);
}

void NVSetupCheckbox::paintEvent(QPaintEvent* event)
{
    if (!m_render)
        return QCheckBox::paintEvent(event);
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF m(font());
    // The square sits on the label's first line.
    const qreal lineMid = m.height() / 2;
    const QColor ink = env[NVRoleKey::text];
    NVSymbols::paint(p, isChecked() ? QStringLiteral("checkmark.square.fill") : QStringLiteral("square"),
                     QRectF(0, lineMid - kSymbol / 2, kSymbol, kSymbol), ink);
    if (!isEnabled())
        p.setOpacity(0.55);
    p.setFont(font());
    p.setPen(ink);
    NVPaintedText::draw(p, QRectF(kSymbol + kSpacing, 0, width() - kSymbol - kSpacing, height()),
                        Qt::AlignLeft | Qt::AlignTop, text(), this);
}

} // namespace nv
