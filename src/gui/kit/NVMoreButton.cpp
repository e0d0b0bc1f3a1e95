/*
 * Opens the button's own menu under it on each click and makes the first item active.
 */
#include "gui/kit/NVMoreButton.h"

#include "gui/kit/NVMenuPlace.h"

#include <QMenu>

namespace nv {

NVMoreButton::NVMoreButton(QWidget* parent)
    : NVButton(QString(), {NVButtonStyle::Kind::quiet, NVButtonStyle::Size::compact, false}, parent),
      m_menu(new QMenu(this))
{
    setLeadingSymbol(QStringLiteral("ellipsis"), kSymbol, 0);
    setMinimumSize(int(kHitMin), int(kHitMin));
    connect(this, &QAbstractButton::clicked, this, [this] {
        // QMenu emits aboutToShow while it opens, so the actions read below include those a
        // listener has just added.
        NVMenuPlace::popup(m_menu, this);
        // From the keyboard the first item is ready for Return.
        if (!m_menu->actions().isEmpty())
            m_menu->setActiveAction(m_menu->actions().first());
    });
}

} // namespace nv
