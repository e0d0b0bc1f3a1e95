/*
 * Stacks a centred title, a body text and an optional action in a padded column, then paints a
 * dashed border around them. The texts and the action are children laid out by the column; only
 * the outline is drawn here, in the palette's control colour at the time of painting.
 */
#include "gui/kit/NVEmptyState.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSurface.h"

#include <QPainter>

namespace nv {

NVEmptyState::NVEmptyState(const QString& title, const QString& text, QWidget* action, QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto* column = nvVStack(kSpacing, {kPadding, kPadding, kPadding, kPadding}, this);
    auto* titleText = new NVRunsText(title, this);
    nvType(titleText, NV::Typography::title);
    titleText->setCentered(true);
    titleText->setHeading(true);
    column->addWidget(titleText);
    auto* body = new NVRunsText(text, this);
    nvType(body, NV::Typography::bodyDesktop);
    body->setColor(&NVPalette::text2);
    body->setCentered(true);
    column->addWidget(body);
    if (action) {
        // Reparenting hands the action's ownership to this widget; a null action simply leaves the
        // column with the two texts.
        action->setParent(this);
        action->setMaximumWidth(int(kActionMax));
        nvAdd(column, action, Qt::AlignHCenter);
    }
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The texts can wrap, so the height needed depends on the width offered.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void NVEmptyState::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inside the bounds: the stroke's outer edge lies on them.
    NVSurface::insideBorder(p, rect(), kRadius, env.resolve(env.palette.control), kLine, true);
}

} // namespace nv
