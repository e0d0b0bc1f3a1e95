/*
 * Paints one capsule per step and keeps a spoken name that matches. m_step and m_total are the
 * whole state: setStep replaces both, then renews the name, the layout size and the picture.
 */
#include "gui/onboarding/NVSetupStepBar.h"

#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "gui/kit/NVScope.h"

#include <QPainter>
#include <QPainterPath>

namespace nv {

NVSetupStepBar::NVSetupStepBar(int step, int total, QWidget* parent) : QWidget(parent), m_step(step), m_total(total)
{
    setObjectName(QStringLiteral("nv.setup.stepBar"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The accessible name is stored as finished text, so a language change has to build it again.
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, &NVSetupStepBar::name);
    name();
}

void NVSetupStepBar::setStep(int step, int total)
{
    m_step = step;
    m_total = total;
    name();
    // A different total changes the width the bar asks for.
    updateGeometry();
    update();
}

void NVSetupStepBar::name()
{
    setAccessibleName(QuobiLocale::text(QStringLiteral("setup2.step"), {QuobiStrings::Arg::number(m_step), QuobiStrings::Arg::number(m_total)},
                                        QuobiLocale::current()));
}

QSize NVSetupStepBar::sizeHint() const
{
    const int n = segments();
    // Three segments give 3 * 56 + 2 * 4 = 176 by 4. Since segments() is at least 1, the gap count
    // never goes negative.
    return QSizeF(n * kSegmentWidth + (n - 1) * kSpacing, kSegmentHeight).toSize();
}

void NVSetupStepBar::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 1; i <= segments(); ++i) {
        const QRectF r((i - 1) * (kSegmentWidth + kSpacing), 0, kSegmentWidth, kSegmentHeight);
        // Segments count from 1: step 2 of 3 fills the first two, step 0 fills none.
        p.setBrush(env.resolve(filled(i) ? env.palette.accent : env.palette.hairline));
        p.drawRoundedRect(r, kSegmentHeight / 2, kSegmentHeight / 2);
    }
}

bool NVSetupStepBar::event(QEvent* event)
{
    // A repaint is enough, as the size depends on the total alone.
    if (NVScope::isChange(this, event))
        update();
    return QWidget::event(event);
}

} // namespace nv
