/*
 * Measures and paints one text, with an optional symbol before it, on a filled capsule.
 * sizeHint(), heightForWidth() and paintEvent() take off the same paddings and the same lead(), so
 * the text breaks into the lines it was measured for. Colours and type setting are not stored:
 * they are looked up from the view's environment at each measuring and painting.
 */
#include "gui/kit/QuobiStatusChip.h"

#include "gui/design/QuobiTextStyle.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/NVSymbols.h"

#include <QPainter>

#include <cmath>

namespace nv {

namespace {
TypeSetting statusTextSetting(const NVViewEnv& env)
{
    return QuobiTokens::Typography::label.macSetting(env.textSize, env.script);
}
} // namespace

QuobiStatusChip::QuobiStatusChip(const QString& text, Tone tone, std::optional<QString> symbol, QWidget* parent)
    : QWidget(parent), m_tone(tone), m_symbol(std::move(symbol))
{
    NVAccessible::install();
    setAttribute(Qt::WA_TranslucentBackground);
    // The chip may be narrowed, which wraps its text, but it is not stretched beyond its size
    // hint.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setText(text);
}

void QuobiStatusChip::setText(const QString& text)
{
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

// The tone affects colours only, so a repaint is enough; a new text also needs its size asked for
// again.
void QuobiStatusChip::setTone(Tone tone)
{
    m_tone = tone;
    update();
}

// Only the plain tone follows the palette; the others choose between a light and a dark token. A
// value outside the enum yields an invalid colour.
QColor QuobiStatusChip::ink(Tone tone, const NVViewEnv& env)
{
    namespace L = QuobiTokens::StatusLight;
    namespace D = QuobiTokens::StatusDark;
    switch (tone) {
    case Tone::plain: return env.resolve(env.palette.accentInk);
    case Tone::ok: return env.resolve(env.dark ? D::okInk : L::okInk);
    case Tone::bad: return env.resolve(env.dark ? D::badInk : L::badInk);
    case Tone::warn: return env.resolve(env.dark ? D::warnInk : L::warnInk);
    }
    return {};
}

QColor QuobiStatusChip::fill(Tone tone, const NVViewEnv& env)
{
    namespace L = QuobiTokens::StatusLight;
    namespace D = QuobiTokens::StatusDark;
    switch (tone) {
    case Tone::plain: return env.resolve(env.palette.soft);
    case Tone::ok: return env.resolve(env.dark ? D::okBg : L::okBg);
    case Tone::bad: return env.resolve(env.dark ? D::badBg : L::badBg);
    case Tone::warn: return env.resolve(env.dark ? D::warnBg : L::warnBg);
    }
    return {};
}

// The width the symbol takes from the text: 11 + 5 = 16, or 0 without one.
qreal QuobiStatusChip::lead() const { return m_symbol ? kSymbol + kGap : 0; }

QSizeF QuobiStatusChip::textSize(const NVViewEnv& env, qreal width) const
{
    return TypeLayout(m_text, statusTextSetting(env), width).size();
}

QSize QuobiStatusChip::sizeHint() const
{
    // A point to spare, so the measured line never wraps when laid out again at that width.
    const QSizeF text = textSize(NVViewEnv::of(this), -1);
    // For a text 40 wide with a symbol: 2 * 10 + 16 + 40 + 1 = 77. Laid out at 77, the text gets
    // 77 - 20 - 16 = 41, the one point to spare.
    return QSizeF(std::ceil(2 * kPadH + lead() + text.width() + 1), std::ceil(2 * kPadV + text.height())).toSize();
}

int QuobiStatusChip::heightForWidth(int width) const
{
    // A chip narrower than its paddings still lays its text out at a width of 1, not at zero or
    // less.
    const qreal room = std::max<qreal>(1, width - 2 * kPadH - lead());
    return int(std::ceil(2 * kPadV + textSize(NVViewEnv::of(this), room).height()));
}

void QuobiStatusChip::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    NVSurface::fill(p, rect(), QuobiTokens::Radius::chip, fill(m_tone, env));
    const QColor inkColor = ink(m_tone, env);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const qreal room = std::max<qreal>(1, width() - 2 * kPadH - lead());
    const TypeLayout text(m_text, statusTextSetting(env), room, rtl ? Qt::AlignRight : Qt::AlignLeft, layoutDirection());
    const qreal top = (height() - text.size().height()) / 2;
    if (m_symbol) {
        // Right to left the row is mirrored. In a chip 77 wide the symbol spans 56 to 67 and the
        // text room 10 to 51, which leaves the same gap of 5 between them.
        const qreal x = rtl ? width() - kPadH - kSymbol : kPadH;
        // The symbol sits on the first line's middle.
        const qreal firstLine = std::min(text.size().height(), QFontMetricsF(statusTextSetting(env).font()).height());
        // On a text of two 16-point lines, firstLine is 16 and the symbol starts 2.5 below the
        // text's top.
        NVSymbols::paint(p, *m_symbol, QRectF(x, top + (firstLine - kSymbol) / 2, kSymbol, kSymbol), inkColor,
                         NVSymbols::Weight::bold);
    }
    p.setPen(inkColor);
    text.draw(p, QPointF(rtl ? kPadH : kPadH + lead(), top));
}

bool QuobiStatusChip::event(QEvent* event)
{
    // The text size may have changed with the scope, and with it the chip's measurements.
    if (NVScope::isChange(this, event))
        updateGeometry();
    return QWidget::event(event);
}

} // namespace nv
