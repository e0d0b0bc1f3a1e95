#include "gui/money/SpendOptionTile.h"

#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/NVSymbols.h"
#include "gui/kit/V3Theme.h"

#include <QPainter>

#include <cmath>

namespace nv {

namespace T = QuobiTokens::Typography;

SpendOptionTile::SpendOptionTile(SpendOptionData option, bool selected, QWidget* parent)
    : NVPressable(parent), m_option(std::move(option)), m_selected(selected)
{
    setEnabled(m_option.enabled);
    setAccessibleName(m_option.accessibleName);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    new NVFocusRing(this, {std::nullopt, 2, kRadius});
}

QString SpendOptionTile::unitOf(const SpendOptionData& option)
{
    return QString(option.label).remove(QString::number(option.minutes) + QLatin1Char(' '));
}

void SpendOptionTile::addAccessibleState(QAccessible::State& state) const
{
    state.selected = m_selected;
    state.selectable = true;
    state.disabled = !isEnabled();
}

QSize SpendOptionTile::sizeHint() const
{
    const QFontMetricsF big(v3Setting(T::numberLg, this).font());
    const QFontMetricsF row(v3Setting(T::row, this).font());
    const QFontMetricsF price(v3Setting(T::price, this).font());
    const qreal h = std::max({kMinHeight, big.height() + 2 * kPad, row.height() + price.height() + 2 * kPad});
    return {int(std::ceil(big.horizontalAdvance(QString::number(m_option.minutes)) + kGap
                          + std::max(row.horizontalAdvance(unitOf(m_option)), price.horizontalAdvance(m_option.price))
                          + kGap + kMark + 2 * kPad)),
            int(std::ceil(h))};
}

QSize SpendOptionTile::minimumSizeHint() const
{
    return {int(kMinHeight * 2), sizeHint().height()};
}

void SpendOptionTile::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    const QuobiColors& c = env.quobiColors;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (!isEnabled())
        p.setOpacity(kDimmed);
    const QRectF r = rect();
    NVSurface::fill(p, r, kRadius, env.resolve(m_selected ? c.softBlue : c.surface));
    NVSurface::insideBorder(p, r, kRadius, env.resolve(m_selected ? c.accent : c.line), QuobiTokens::Size::borderCard);

    const QRectF inner = r.adjusted(kPad, kPad, -kPad, -kPad);
    const QFont bigFont = v3Setting(T::numberLg, this).font();
    const QString minutes = QString::number(m_option.minutes);
    const qreal bigWidth = QFontMetricsF(bigFont).horizontalAdvance(minutes);
    p.setFont(bigFont);
    p.setPen(env.resolve(c.accentInk));
    NVPaintedText::draw(p, QRectF(inner.left(), inner.top(), bigWidth + 1, inner.height()),
                        Qt::AlignLeft | Qt::AlignVCenter, minutes, this);

    const QFont rowFont = v3Setting(T::row, this).font();
    const QFont priceFont = v3Setting(T::price, this).font();
    const qreal rowH = QFontMetricsF(rowFont).height();
    const qreal priceH = QFontMetricsF(priceFont).height();
    const qreal x = inner.left() + bigWidth + kGap;
    const qreal textWidth = inner.right() - x - (m_selected ? kMark + kGap : 0);
    const qreal top = inner.center().y() - (rowH + priceH) / 2;
    p.setFont(rowFont);
    p.setPen(env.resolve(c.ink));
    NVPaintedText::draw(p, QRectF(x, top, textWidth, rowH), Qt::AlignLeft | Qt::AlignVCenter, unitOf(m_option), this);
    p.setFont(priceFont);
    p.setPen(env.resolve(c.accentInk));
    NVPaintedText::draw(p, QRectF(x, top + rowH, textWidth, priceH), Qt::AlignLeft | Qt::AlignVCenter, m_option.price,
                        this);
    if (m_selected)
        NVSymbols::paint(p, QStringLiteral("checkmark.circle.fill"),
                         QRectF(inner.right() - kMark, inner.center().y() - kMark / 2, kMark, kMark), env.resolve(c.accent),
                         NVSymbols::Weight::bold);
}

} // namespace nv
