/*
 * Draws a selectable tile from two wrapped labels stacked in a column; the choosing itself comes
 * from NVChoiceButton, and paintEvent reads isSelected() for the fill and ring.
 */
#include "gui/support/ComplaintTile.h"

#include "gui/design/NVTypography.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSurface.h"
#include "gui/support/SupportLabels.h"

#include <QLabel>
#include <QPainter>

namespace nv {

ComplaintTile::ComplaintTile(const QString& title, const QString& subtitle, QWidget* parent)
    : NVChoiceButton(kRadius, parent)
{
    auto* column = nvVStack(2, {12, 12, 12, 12}, this);
    m_title = SupportLabels::wrapped(SupportLabels::heading(), NVRoleKey::text, this);
    m_title->setText(title);
    m_subtitle = SupportLabels::wrapped(sized(NV::Typography::callout, 12), NVRoleKey::text3, this);
    m_subtitle->setText(subtitle);
    for (QLabel* label : {m_title, m_subtitle}) {
        // Presses and hovering over the words reach the tile itself, so its whole face acts as one
        // target.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        column->addWidget(label);
    }
    // Spare height goes below the text, keeping both labels at the top when the tile is stretched.
    column->addStretch(1);
    setAccessibleName(title + QStringLiteral(". ") + subtitle);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QSize ComplaintTile::sizeHint() const
{
    const QSize inner = layout() ? layout()->sizeHint() : QSize();
    // Content of 180 by 50 gives 200 by 64; content of 240 by 90 is kept as it is.
    return {std::max(inner.width(), 200), std::max(inner.height(), kMinHeight)};
}

QSize ComplaintTile::minimumSizeHint() const
{
    // Narrower than the hint's 200, so a tight row may squeeze the tile to 160.
    return {160, kMinHeight};
}

void ComplaintTile::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    const QuobiColors& c = env.quobiColors;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    NVSurface::fill(p, r, kRadius, isSelected() ? env.resolve(c.softBlue) : env[NVRoleKey::surface]);
    NVSurface::insideBorder(p, r, kRadius, isSelected() ? env[NVRoleKey::focus] : env[NVRoleKey::control], 2);
}

} // namespace nv
