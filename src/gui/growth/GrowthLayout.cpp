#include "gui/growth/GrowthLayout.h"

#include <QBoxLayout>
#include <QWidget>

namespace nv::GrowthLayout {

void addCentred(QBoxLayout* stack, QWidget* widget, qreal maxWidth)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    widget->setMaximumWidth(int(maxWidth));
    widget->setSizePolicy(QSizePolicy::Expanding, widget->sizePolicy().verticalPolicy());
    row->addStretch(0);
    row->addWidget(widget, 1);
    row->addStretch(0);
    stack->addLayout(row);
}

} // namespace nv::GrowthLayout
