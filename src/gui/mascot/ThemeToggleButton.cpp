/*
 * Draws a round button whose symbol, label and click are all worked out from darkNow(), read from
 * the view's environment when needed, so no copy of the look can go stale. A click stores the
 * opposite mode; environmentChanged() then renews the label and repaints, on the store's signal
 * among others.
 */
#include "gui/mascot/ThemeToggleButton.h"

#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/NVSymbols.h"
#include "gui/mascot/QuobiTheme.h"

#include <QPainter>

namespace nv {

ThemeToggleButton::ThemeToggleButton(QWidget* parent, QuobiSoundPlayer* player)
    : NVPressable(parent), m_player(player)
{
    setObjectName(QStringLiteral("nv.themeToggle"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The ring follows the 44-point disc, not the whole widget, which is 2 points taller.
    new NVFocusRing(this, {std::nullopt, 2, kSide / 2}, [] { return QRectF(0, 0, kSide, kSide); });
    connect(this, &QAbstractButton::clicked, this, &ThemeToggleButton::flip);
    connect(&NVAppearance::shared(), &NVAppearance::modeChanged, this, &ThemeToggleButton::environmentChanged);
    environmentChanged();
}

bool ThemeToggleButton::darkNow() const
{
    return NVViewEnv::of(this).dark;
}

QString ThemeToggleButton::symbol() const
{
    return darkNow() ? QStringLiteral("sun.max") : QStringLiteral("moon");
}

void ThemeToggleButton::flip()
{
    // Read once before the store changes, so mode and sound agree: dark gives light with chirp2.
    const bool dark = darkNow();
    QuobiThemes::choose(dark ? NVAppearance::Mode::light : NVAppearance::Mode::dark,
                        dark ? QuobiSfx::chirp2 : QuobiSfx::trill, m_player);
}

void ThemeToggleButton::environmentChanged()
{
    const QString label = QuobiThemes::text(darkNow() ? QStringLiteral("today.a11y.day") : QStringLiteral("today.a11y.night"));
    setAccessibleName(label);
    setToolTip(label);
    update();
}

QSize ThemeToggleButton::sizeHint() const
{
    // 44 by 46: the lip needs its 2 points below the disc.
    return QSizeF(kSide, kSide + kShadowDrop).toSize();
}

void ThemeToggleButton::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    const QRectF disc(0, 0, kSide, kSide);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    NVSurface::pressLip(p, disc, kSide / 2, env[NVRoleKey::hairline], kShadowDrop);
    NVSurface::fill(p, disc, kSide / 2, env[NVRoleKey::surface]);
    // Centred: 22 less 8.5 puts the mark from 13.5 to 30.5 both ways.
    const QRectF mark(disc.center() - QPointF(kSymbol / 2, kSymbol / 2), QSizeF(kSymbol, kSymbol));
    NVSymbols::paint(p, symbol(), mark, env[NVRoleKey::text], NVSymbols::Weight::medium);
}

} // namespace nv
