/*
 * Paints a chevron and a label as one button, while QAbstractButton keeps the pressed state and
 * sends the clicks. sizeHint and paintEvent add up the same paddings and must stay in agreement,
 * or the label no longer fits its space. Hover only sets a flag that the next paint turns into an
 * underline.
 */
#include "gui/onboarding/NVSetupBackButton.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVScope.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace nv {

namespace {
NVTextStyle backStyle()
{
    // A copy, so the shared body style keeps its own face and size.
    NVTextStyle s = NV::Typography::body;
    s.face = NV::FontFace::sansMedium;
    s.size = 14;
    return s;
}
} // namespace

NVSetupBackButton::NVSetupBackButton(const QString& text, QWidget* parent) : QAbstractButton(parent)
{
    setText(text);
    setAccessibleName(text);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    nvType(this, backStyle());
    m_ring = new NVFocusRing(this, NVFocusRing::Spec{std::nullopt, kRingWidth, kRingRadius});
}

// Measuring and painting both take the font from here; with different fonts the hinted width would
// not suit the drawn label.
QFont NVSetupBackButton::labelFont() const
{
    return font();
}

QSize NVSetupBackButton::sizeHint() const
{
    const QFontMetricsF m(labelFont());
    // The fixed parts come to 10 + 13 + 4 + 10 = 37, so a label 30 wide asks for 67. The height is
    // 44 unless the font is taller.
    const qreal w = kPadH + kChevron + kGap + m.horizontalAdvance(text()) + kPadH;
    return QSizeF(w, qMax(kMinHeight, m.height())).toSize();
}

void NVSetupBackButton::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Set on the painter, so chevron and label dim together while pressed.
    p.setOpacity(isDown() ? kPressedOpacity : 1.0);
    const QColor ink = env[NVRoleKey::text];
    const qreal mid = height() / 2.0;

    // The chevron, drawn as a line figure at the text's size.
    const qreal h = kChevron * 0.6;
    QPainterPath chevron;
    // With kChevron at 13 the figure is 7.8 high, its ends at x 18.45 and its tip at x 13.9,
    // pointing left.
    chevron.moveTo(kPadH + kChevron * 0.65, mid - h / 2);
    chevron.lineTo(kPadH + kChevron * 0.3, mid);
    chevron.lineTo(kPadH + kChevron * 0.65, mid + h / 2);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(chevron);

    QFont f = labelFont();
    // Only this local copy is underlined; the widget's font, and with it the size hint, stays as
    // it was.
    f.setUnderline(m_hover);
    p.setFont(f);
    p.setPen(ink);
    const QRectF textRect(kPadH + kChevron + kGap, 0, width() - (kPadH * 2 + kChevron + kGap), height());
    NVPaintedText::draw(p, textRect, Qt::AlignVCenter | Qt::AlignLeft, text(), this);
}

void NVSetupBackButton::enterEvent(QEnterEvent* event)
{
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void NVSetupBackButton::leaveEvent(QEvent* event)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void NVSetupBackButton::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter click at once and go no further; other keys, Space among them, keep the
    // base class's handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

bool NVSetupBackButton::event(QEvent* event)
{
    if (NVScope::isChange(this, event)) {
        // A scope change can bring other font metrics, so the layout is asked to measure again
        // before the repaint.
        updateGeometry();
        update();
    }
    return QAbstractButton::event(event);
}

} // namespace nv
