/*
 * Measures and paints the button from one set of padding constants and one font setting, and turns
 * a click into the action given at construction. A change of the surrounding scope asks the layout
 * for a new measure, since the font behind sizeHint may have changed with it.
 */
#include "gui/focus/TodayOpenFocusButton.h"

#include "gui/design/QuobiTextStyle.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/V3Theme.h"

#include <QPainter>

#include <cmath>

namespace nv {

namespace {
constexpr Color kOpenFace = Color::quobiHex(0xFFFFFF, 0.12);
constexpr Color kOpenLine = Color::quobiHex(0xFFFFFF, 0.26);
} // namespace

TodayOpenFocusButton::TodayOpenFocusButton(const QString& title, std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("nv.today.openFocus"));
    setText(title);
    setAccessibleName(title);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // The action moves into the connection and stays with it; an empty one makes the press do
    // nothing.
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
}

// A font 17 high gives 17 + 16 = 33, raised to the minimum of 36; one 24 high gives 40.
QSize TodayOpenFocusButton::sizeHint() const
{
    const QFontMetricsF fm(v3Setting(QuobiTokens::Typography::buttonSm, this).font());
    return {int(std::ceil(fm.horizontalAdvance(text()) + 2 * kPadH)),
            int(std::ceil(std::max(kMinHeight, fm.height() + 2 * kPadV)))};
}

bool TodayOpenFocusButton::event(QEvent* event)
{
    if (NVScope::isChange(this, event))
        updateGeometry();
    return QAbstractButton::event(event);
}

void TodayOpenFocusButton::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect());
    NVSurface::fill(p, r, kRadius, env.resolve(kOpenFace));
    NVSurface::insideBorder(p, r, kRadius, env.resolve(kOpenLine), kBorder);
    p.setFont(v3Setting(QuobiTokens::Typography::buttonSm, this).font());
    p.setPen(env.resolve(QuobiTokens::Deep::focusInk));
    NVPaintedText::draw(p, r.adjusted(kPadH, 0, -kPadH, 0), Qt::AlignCenter, text(), this);
    // Inset by 3 with a radius of 12 - 3 = 9, so the ring runs parallel to the outer corners.
    if (hasFocus())
        NVSurface::focusRing(p, r.adjusted(3, 3, -3, -3), kRadius - 3, env.resolve(QuobiTokens::Deep::linkInk), 2);
}

} // namespace nv
