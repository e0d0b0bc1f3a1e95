#include "gui/kit/NVMoreButton.h"

#include <QMenu>

namespace nv {

NVMoreButton::NVMoreButton(QWidget* parent)
    : NVButton(QString(), {NVButtonStyle::Kind::quiet, NVButtonStyle::Size::compact, false}, parent),
      m_menu(new QMenu(this))
{
    setLeadingSymbol(QStringLiteral("ellipsis"), kSymbol, 0);
    setMinimumSize(int(kHitMin), int(kHitMin));
    connect(this, &QAbstractButton::clicked, this, [this] {
        m_menu->popup(mapToGlobal(QPoint(0, height())));
        // From the keyboard the first item is ready for Return.
        if (!m_menu->actions().isEmpty())
            m_menu->setActiveAction(m_menu->actions().first());
    });
}

} // namespace nv
