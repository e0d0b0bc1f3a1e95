#include "gui/growth/GrowthLayout.h"

#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/NVStack.h"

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

QVBoxLayout* sectionRows(QWidget* owner, const QString& eyebrow, bool showsTitle)
{
    auto* column = nvVStack(0, {}, owner);
    auto* section = new NVSettingsSection(eyebrow, showsTitle, owner);
    column->addWidget(section);
    auto* host = new QWidget(section);
    QVBoxLayout* rows = nvVStack(0, {}, host);
    section->addRow(host);
    return rows;
}

} // namespace nv::GrowthLayout
