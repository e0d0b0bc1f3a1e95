/*
 * Sizes and paints a raised key from one set of numbers, the subclass's measures(), so the height
 * asked for fits what is drawn. labelSize() measures label and lead together for both the size
 * hints and the painting. A shown lead widget goes before a picture, and a picture before a
 * symbol. Changing the lead asks for a new layout and a repaint.
 */
#include "gui/kit/NVLipButton.h"

#include "gui/design/QuobiColors.h"
#include "gui/design/QuobiImages.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/NVSymbols.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {
// Measuring and drawing share these flags; if they differed, the label could wrap into more lines
// than its height was reckoned for.
constexpr int kTextFlags = Qt::AlignCenter | Qt::TextWordWrap;
} // namespace

NVLipButton::NVLipButton(const QString& text, bool fullWidth, bool stretch, QWidget* parent)
    : NVPressable(parent)
{
    setText(text);
    QSizePolicy policy(fullWidth ? QSizePolicy::Expanding : QSizePolicy::Preferred,
                       stretch ? QSizePolicy::Expanding : QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

qreal NVLipButton::sunk() const
{
    return isDown() && isEnabled() ? measures().sink : 0;
}

QRectF NVLipButton::faceRect() const
{
    // The height leaves out the whole lip whether pressed or not, so a press moves the face
    // without resizing it. A button lower than its lip gets an empty face, not a negative one.
    return QRectF(0, sunk(), width(), std::max<qreal>(0, height() - measures().lip));
}

qreal NVLipButton::lipDrop() const
{
    // With height 48, lip 4 and sink 3 the face spans 0 to 44 with a drop of 4 at rest, and 3 to
    // 47 with a drop of 1 when pressed: the lip ends at 48 both times.
    return measures().lip - sunk();
}

void NVLipButton::setLeadSymbol(const QString& symbol, qreal size)
{
    // A picture leaves m_symbol empty, so setting an empty symbol could look like no change; the
    // picture test lets it through to clear the picture.
    if (symbol == m_symbol && m_picture.isEmpty() && size == m_symbolSize)
        return;
    m_symbol = symbol;
    m_picture.clear();
    m_symbolSize = symbol.isEmpty() ? 0 : size;
    updateGeometry();
    update();
}

void NVLipButton::setLeadPicture(const QString& picture, qreal size)
{
    if (picture == m_picture && size == m_symbolSize)
        return;
    m_picture = picture;
    m_symbol.clear();
    m_symbolSize = picture.isEmpty() ? 0 : size;
    updateGeometry();
    update();
}

void NVLipButton::setLeadWidget(QWidget* widget)
{
    if (widget == m_leadWidget)
        return;
    if (m_leadWidget)
        m_leadWidget->removeEventFilter(this);
    m_leadWidget = widget;
    if (widget) {
        // The button becomes the owner. Qt hides a widget when its parent changes, so it has to be
        // shown after this call.
        widget->setParent(this);
        // Clicks on the lead go through to the button.
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        widget->installEventFilter(this);
    }
    updateGeometry();
    update();
}

bool NVLipButton::eventFilter(QObject* watched, QEvent* event)
{
    // These two events arrive even while the button itself is off screen, which matches the
    // isVisibleTo() test in leadWidgetShown().
    if (watched == m_leadWidget && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        updateGeometry();
        update();
    }
    return NVPressable::eventFilter(watched, event);
}

bool NVLipButton::leadWidgetShown() const { return m_leadWidget && m_leadWidget->isVisibleTo(this); }

QSizeF NVLipButton::leadSize() const
{
    if (leadWidgetShown())
        return QSizeF(m_leadWidget->sizeHint());
    return m_symbol.isEmpty() && m_picture.isEmpty() ? QSizeF() : QSizeF(m_symbolSize, m_symbolSize);
}

qreal NVLipButton::symbolRoom() const
{
    const QSizeF lead = leadSize();
    return lead.isEmpty() ? 0 : lead.width() + kLeadGap;
}

QSizeF NVLipButton::labelSize(qreal width) const
{
    const QFontMetricsF fm(labelSetting().font());
    const qreal room = symbolRoom();
    // A width of zero or less means unlimited, as sizeHint() asks with -1. Otherwise the text
    // wraps in what the lead leaves, at least 1 point.
    const QSizeF text = fm.boundingRect(QRectF(0, 0, width > 0 ? std::max<qreal>(1, width - room) : 1e6, 1e6),
                                        kTextFlags, this->text()).size();
    return {text.width() + room, std::max(text.height(), leadSize().height())};
}

int NVLipButton::heightForWidth(int width) const
{
    const Measures m = measures();
    const QSizeF label = labelSize(width - 2 * m.padH);
    // With the default measures a label 18 high needs 18 + 30 = 48, plus the lip 52; one 10 high
    // is raised to the minimum 44, plus the lip 48.
    return int(std::ceil(std::max(m.minHeight, label.height() + 2 * m.padV) + m.lip));
}

QSize NVLipButton::sizeHint() const
{
    // The extra point is slack for rounding, so the label does not wrap when measured again at
    // this width.
    const int w = int(std::ceil(labelSize(-1).width() + 2 * measures().padH)) + 1;
    return {w, heightForWidth(w)};
}

QSize NVLipButton::minimumSizeHint() const
{
    const Measures m = measures();
    return {int(m.minHeight), int(m.minHeight + m.lip)};
}

void NVLipButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (isEnabled()) {
        paintKey(p);
        return;
    }
    // Disabled (busy with its spinner too), the whole key dims, lip and all. It
    // dims as one layer, so the lip does not show through the face.
    const qreal ratio = devicePixelRatioF();
    // The layer has device pixels but is painted in points: a 100 by 48 button at ratio 2 gets 200
    // by 96 pixels.
    QImage layer((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        // The block ends this painter before the layer is drawn.
        QPainter lp(&layer);
        paintKey(lp);
    }
    p.setOpacity(kDisabledOpacity);
    p.drawImage(QPointF(0, 0), layer);
}

void NVLipButton::paintKey(QPainter& p)
{
    const NVViewEnv env = NVViewEnv::of(this);
    const Measures m = measures();
    const Colors c = colors(env.quobiColors);
    const QRectF face = faceRect();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The lip goes first, as the face is painted over it.
    NVSurface::pressLip(p, face, m.radius, env.resolve(c.lip), lipDrop());
    NVSurface::fill(p, face, m.radius, env.resolve(c.face));
    if (m.border > 0)
        NVSurface::insideBorder(p, face, m.radius, env.resolve(c.lip), m.border);
    p.setFont(labelSetting().font());
    p.setPen(env.resolve(c.ink));
    const QRectF inner = face.adjusted(m.padH, m.padV, -m.padH, -m.padV);
    const QSizeF leadBox = leadSize();
    if (leadBox.isEmpty()) {
        NVPaintedText::draw(p, inner, kTextFlags, text(), this);
        return;
    }
    // The lead and the label stand centred together.
    const QSizeF label = labelSize(inner.width());
    // In an inner width of 168, a 16 point lead, the gap of 6 and a 60 point text make 82: the
    // lead starts 43 in and the text 65 in. A label wider than the face starts at its left edge.
    const qreal left = inner.left() + std::max<qreal>(0, (inner.width() - label.width()) / 2);
    const QRectF lead(QPointF(left, inner.center().y() - leadBox.height() / 2), leadBox);
    if (leadWidgetShown()) {
        // Placed where it is drawn, so a new text or width moves it with the label.
        const QRect at = lead.toAlignedRect();
        // Moving a child asks for another paint, so it is moved only when its place has changed.
        if (m_leadWidget->geometry() != at)
            m_leadWidget->setGeometry(at);
    } else if (!m_picture.isEmpty()) {
        // Fitted into its square, never stretched.
        const QSizeF natural = QSizeF(QuobiImages::size(m_picture).value_or(QSize(1, 1)));
        const QSizeF fitted = natural.scaled(lead.size(), Qt::KeepAspectRatio);
        const qreal ratio = devicePixelRatioF();
        // If no image comes back, nothing is drawn, but the label still leaves room for it.
        if (const auto image = QuobiImages::scaled(m_picture, (fitted * ratio).toSize())) {
            const QRectF at(lead.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
            p.drawImage(at, *image);
        }
    } else {
        NVSymbols::paint(p, m_symbol, lead, env.resolve(c.ink), NVSymbols::Weight::bold);
    }
    NVPaintedText::draw(p, QRectF(left + symbolRoom(), inner.top(), label.width() - symbolRoom(), inner.height()),
                        kTextFlags, text(), this);
}

} // namespace nv
