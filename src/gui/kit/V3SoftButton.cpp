/*
 * Measures and paints one label under the same rules: labelSize() and paintEvent() share the font,
 * the flags and the text, and the padding added to the size is taken off again for drawing. The
 * font is looked up on each call through v3Setting(), so it follows the screen language and text
 * size.
 */
#include "gui/kit/V3SoftButton.h"

#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/V3Theme.h"

#include <QPainter>

#include <cmath>

namespace nv {

namespace {
constexpr int kSoftButtonTextFlags = Qt::AlignCenter | Qt::TextWordWrap;
}

V3SoftButton::V3SoftButton(const QString& text, QWidget* parent)
    : NVPressable(parent)
{
    setText(text);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    new NVFocusRing(this, {std::nullopt, 2, kRadius});
}

qreal V3SoftButton::drawnOpacity() const
{
    // Disabled wins over pressed.
    if (!isEnabled())
        return kDisabledOpacity;
    return isDown() ? kPressedOpacity : 1.0;
}

QSizeF V3SoftButton::labelSize(qreal width) const
{
    const QFontMetricsF fm(v3Setting(QuobiTokens::Typography::buttonSm, this).font());
    // Without a positive width the box is a million points wide, so the text breaks only at its
    // own line breaks.
    return fm.boundingRect(QRectF(0, 0, width > 0 ? width : 1e6, 1e6), kSoftButtonTextFlags, text()).size();
}

int V3SoftButton::heightForWidth(int width) const
{
    // A label 20 points high needs 20 + 2 * 6 = 32 and is raised to 36; one of 40 gives 52.
    return int(std::ceil(std::max(kMinHeight, labelSize(width - 2 * kPadH).height() + 2 * kPadV)));
}

QSize V3SoftButton::sizeHint() const
{
    // The extra point leaves slack, so that rounding does not wrap the last word at the very width
    // asked for here.
    const int w = int(std::ceil(labelSize(-1).width() + 2 * kPadH)) + 1;
    return {w, heightForWidth(w)};
}

void V3SoftButton::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setOpacity(drawnOpacity());
    const QRectF face(rect());
    NVSurface::fill(p, face, kRadius, env.resolve(env.quobiColors.softBlue));
    p.setFont(v3Setting(QuobiTokens::Typography::buttonSm, this).font());
    p.setPen(env.resolve(env.quobiColors.accentInk));
    NVPaintedText::draw(p, face.adjusted(kPadH, kPadV, -kPadH, -kPadV), kSoftButtonTextFlags, text(), this);
}

} // namespace nv
