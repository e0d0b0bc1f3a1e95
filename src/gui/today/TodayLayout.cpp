#include "gui/today/TodayLayout.h"

#include <QLayout>
#include <QWidget>

#include <algorithm>

namespace nv::TodayLayout {

bool sideBySide(qreal width)
{
    return width >= kSideBySide;
}

qreal sideWidth(qreal width)
{
    return std::clamp((width - kGap) * 0.42, 320.0, 400.0);
}

void clearLater(QWidget* container)
{
    for (QWidget* child : container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->hide();
        child->setParent(nullptr);
        child->deleteLater();
    }
    if (QLayout* layout = container->layout())
        while (QLayoutItem* item = layout->takeAt(0))
            delete item;
}

Refill::Refill(QWidget* container)
    : m_container(container)
{
    clearLater(container);
}

Refill::~Refill()
{
    // Off the screen they come up with the container; one hidden on purpose stays so.
    if (!m_container->isVisible())
        return;
    for (QWidget* child : m_container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isHidden() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            child->show();
}

} // namespace nv::TodayLayout
