/*
 * Draws a rounded button by hand and passes its stored address to a callback on each click. The
 * size hints reserve room around the label, and painting then fits the label into whatever size
 * the layout gave. paintEvent and drawnText use the same inset and the same drawnLabel call, so
 * the text reported is the text painted; change one inset and the other has to follow.
 */
#include "gui/widgets/NVWidgetLinkButton.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/widgets/NVWidgetType.h"

#include <QPainter>
#include <QPainterPath>

namespace nv {

namespace {
constexpr qreal kButtonRadius = 13;
constexpr qreal kOutlineWidth = 2;
constexpr int kButtonPadding = 10;
} // namespace

NVWidgetLinkButton::NVWidgetLinkButton(const QUrl& url, const QString& label, const QString& spoken, const Look& look,
                                       NVWidgetOpen open, QWidget* parent)
    : QAbstractButton(parent), m_url(url), m_look(look)
{
    setText(label);
    setAccessibleName(spoken);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Focus from activating the widget's window shows nothing; the kit's ring shows after the keyboard.
    new NVFocusRing(this, {std::nullopt, 2, kButtonRadius});
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    nvType(this, NVWidgetType::button());
    // The callback moves into the connection, which keeps it for the button's life. An empty
    // callback is allowed: a click then does nothing.
    connect(this, &QAbstractButton::clicked, this, [this, open = std::move(open)] {
        if (open)
            open(m_url);
    });
}

QSize NVWidgetLinkButton::sizeHint() const
{
    // The taller of the look's minimum and the font's need wins: with a minimum of 36, a font 17
    // high needs 27 and gets 36, while one 30 high gets 40.
    const int h = std::max(int(m_look.minHeight), fontMetrics().height() + kButtonPadding);
    return {fontMetrics().horizontalAdvance(text()) + 2 * kButtonPadding, h};
}

QSize NVWidgetLinkButton::minimumSizeHint() const
{
    // The label's width is left out, so a layout may squeeze the button below it; drawnLabel then
    // shrinks or cuts the text.
    return {2 * kButtonPadding, sizeHint().height()};
}

void NVWidgetLinkButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A stroke lies half on each side of its path, so the shape moves in by 1; on the bare
    // rectangle the outline's outer half would be clipped.
    const QRectF box = QRectF(rect()).adjusted(kOutlineWidth / 2, kOutlineWidth / 2, -kOutlineWidth / 2, -kOutlineWidth / 2);
    QPainterPath shape;
    shape.addRoundedRect(box, kButtonRadius, kButtonRadius);
    if (m_look.fill.alpha() > 0)
        p.fillPath(shape, isDown() ? m_look.fill.darker(115) : m_look.fill);
    const QColor edge = m_look.outline;
    if (edge.alpha() > 0)
        p.strokePath(shape, QPen(edge, kOutlineWidth));
    p.setPen(m_look.text);
    const QRect inner = rect().adjusted(kButtonPadding / 2, 0, -kButtonPadding / 2, 0);
    // One line: shrunk as far as 0.8 first, then cut.
    const NVWidgetLabel::Drawn drawn = drawnLabel(inner.size());
    p.setFont(drawn.font);
    NVPaintedText::draw(p, inner, Qt::AlignCenter | Qt::TextSingleLine, drawn.lines.value(0), this);
}

NVWidgetLabel::Drawn NVWidgetLinkButton::drawnLabel(QSize box) const
{
    return NVWidgetLabel::fit(text(), font(), box, 1, kLeastScale);
}

QString NVWidgetLinkButton::drawnText() const
{
    return drawnLabel(rect().adjusted(kButtonPadding / 2, 0, -kButtonPadding / 2, 0).size()).lines.value(0);
}

} // namespace nv
