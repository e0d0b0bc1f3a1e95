/*
 * Draws one toast as a glyph beside a wrapped sentence. lay() breaks and measures the text for the
 * current environment, and both sizeHint() and paintEvent() call it, so the size and the drawing
 * agree. The widget is larger than the toast it shows: sizeHint() adds shadowRoom() around the
 * body and bodyRect() takes it off again. Painting and tap testing both work from bodyRect().
 */
#include "gui/kit/NVToastView.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStateGlyph.h"
#include "gui/kit/NVSurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <memory>

namespace nv {

namespace {
// Rounded up to whole points, so the margins never fall short of the shadow and the body starts on
// a whole coordinate.
QMarginsF shadowRoom()
{
    const QMarginsF m = NVSurface::dropShadowMargins(QuobiTokens::Shadow::toast);
    return {std::ceil(m.left()), std::ceil(m.top()), std::ceil(m.right()), std::ceil(m.bottom())};
}

// The desktop body text; the lead words in its semibold face. Both go
// through the skin's mapping at the user's text size.
TypeSetting sentenceSetting(const NVViewEnv& env, bool lead)
{
    NVTextStyle style = NV::Typography::bodyDesktop;
    if (lead)
        style.face = NV::FontFace::sansSemibold;
    return NVTypeModifier{style}.setting(env.textSize, env.interfaceScript);
}

QFont sentenceFont(const NVViewEnv& env, bool lead) { return sentenceSetting(env, lead).font(); }
} // namespace

// The result of one layout pass. The text sits behind a shared pointer because a QTextLayout
// cannot be copied, while this struct is returned by value.
struct NVToastView::Laid {
    std::shared_ptr<QTextLayout> text;
    qreal glyph = 0;
    QSizeF textSize;
    qreal firstLineCenter = 0;
    qreal lineGap = 0;

    // With a glyph of 12 and text of 200 by 40, the body is 32 + 12 + 12 + 200 = 256 wide and 24 +
    // 40 = 64 high.
    QSizeF bodySize() const
    {
        return {kPadH * 2 + glyph + kGap + textSize.width(), kPadV * 2 + std::max(textSize.height(), glyph)};
    }
};

NVToastView::NVToastView(const NVToast& toast, QWidget* parent)
    : QWidget(parent), m_toast(toast)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setToast(toast);
}

void NVToastView::setToast(const NVToast& toast)
{
    m_toast = toast;
    setAccessibleName(toast.spoken());
    // The view resizes itself besides announcing the new hint, since the toast host positions it
    // by hand rather than through a layout.
    updateGeometry();
    resize(sizeHint());
    update();
}

void NVToastView::setAppearance(qreal opacity, qreal rise)
{
    m_opacity = opacity;
    m_rise = rise;
    update();
}

NVToastView::Laid NVToastView::lay(const NVViewEnv& env) const
{
    Laid laid;
    laid.glyph = NVStateGlyph::side(kGlyph, env.textFactor);
    const QString lead = m_toast.lead + QLatin1Char(' ');
    laid.text = std::make_shared<QTextLayout>(lead + m_toast.text, sentenceFont(env, false));
    QTextCharFormat leadFormat;
    leadFormat.setFont(sentenceFont(env, true));
    // The range covers the lead and its joining space; the rest keeps the layout's own font.
    laid.text->setFormats({QTextLayout::FormatRange{0, int(lead.size()), leadFormat}});
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(layoutDirection());
    laid.text->setTextOption(option);

    // The sentence wraps within what the toast's width leaves it, and never truncates.
    const qreal room = kMaxWidth - kPadH * 2 - laid.glyph - kGap;
    // For a glyph of 12 the room is 460 - 32 - 12 - 12 = 404 points.
    const QFontMetricsF fm(sentenceFont(env, false));
    laid.lineGap = sentenceSetting(env, false).lineSpacing;
    qreal y = 0;
    qreal widest = 0;
    laid.text->beginLayout();
    for (QTextLine line = laid.text->createLine(); line.isValid(); line = laid.text->createLine()) {
        // The width must be set before the line's height and natural width are read, as it decides
        // which words the line takes.
        line.setLineWidth(room);
        line.setPosition(QPointF(0, y));
        // The middle of the capitals, not of the line box: an ascent of 15 and a cap height of 10
        // give 10. The glyph is centred on this height, so it stays beside the first line of a
        // wrapped sentence.
        if (line.lineNumber() == 0)
            laid.firstLineCenter = line.ascent() - fm.capHeight() / 2;
        y += line.height() + laid.lineGap;
        widest = std::max(widest, line.naturalTextWidth());
    }
    laid.text->endLayout();
    // The loop adds a gap after the last line too, so one is taken off: three lines of 18 with
    // gaps of 4 reach 66, and the height is 62.
    laid.textSize = QSizeF(std::ceil(widest), std::ceil(y - laid.lineGap));
    return laid;
}

QRectF NVToastView::bodyRect() const { return QRectF(rect()).marginsRemoved(shadowRoom()); }

QSize NVToastView::sizeHint() const
{
    const QSizeF body = lay(NVViewEnv::of(this)).bodySize();
    return QSizeF(body.grownBy(shadowRoom())).toSize();
}

void NVToastView::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    const Laid laid = lay(env);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setOpacity(m_opacity);
    // The rise shifts only the drawing; the widget and its tap area stay in place.
    p.translate(0, m_rise);
    const QRectF body = bodyRect();
    NVSurface::dropShadow(p, body, kRadius, QuobiTokens::Shadow::toast, env.scheme());
    NVSurface::fill(p, body, kRadius, QuobiTokens::Fixed::toast.resolve(env.scheme()));

    const Color& inkToken = m_toast.money ? QuobiTokens::StatusDark::warnInk : QuobiTokens::Fixed::toastInk;
    const QColor ink = inkToken.resolve(env.scheme());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const qreal top = body.top() + kPadV;
    const qreal glyphX = rtl ? body.right() - kPadH - laid.glyph : body.left() + kPadH;
    NVStateGlyph::paint(p, m_toast.glyph,
                        QRectF(glyphX, top + laid.firstLineCenter - laid.glyph / 2, laid.glyph, laid.glyph), ink);
    // Lines are laid out in the full room; right-to-left text ends at the glyph.
    const qreal room = kMaxWidth - kPadH * 2 - laid.glyph - kGap;
    // Right to left, the text box keeps the full room's width and lies one gap left of the glyph.
    const qreal textX = rtl ? glyphX - kGap - room : glyphX + laid.glyph + kGap;
    p.setPen(ink);
    laid.text->draw(&p, QPointF(textX, top));
}

void NVToastView::mouseReleaseEvent(QMouseEvent* event)
{
    // A release over the shadow margin does not count as a tap. The handler runs inside this event
    // and the base call follows, so it must not delete the view at once.
    if (bodyRect().contains(event->position()) && m_onTap)
        m_onTap();
    QWidget::mouseReleaseEvent(event);
}

bool NVToastView::event(QEvent* event)
{
    // A change of environment, such as the text size, can alter the line breaks, so the size is
    // worked out again.
    if (NVScope::isChange(this, event)) {
        updateGeometry();
        resize(sizeHint());
    }
    return QWidget::event(event);
}

} // namespace nv
