/*
 * Puts a single plain host widget into the section as its one row and returns that host's column,
 * so callers can clear and refill their rows without touching the section.
 */
#include "gui/growth/GrowthLayout.h"

#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/NVStack.h"

#include <QBoxLayout>
#include <QWidget>

namespace nv::GrowthLayout {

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
