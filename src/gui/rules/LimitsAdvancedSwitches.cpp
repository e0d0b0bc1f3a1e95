/*
 * Ties one switch to the daily limits desk in both directions and stacks it above the adjust block
 * in a single section. A press goes to the desk, and the desk's changed signal brings the switch
 * back in line.
 */
#include "gui/rules/LimitsAdvancedSwitches.h"

#include "core/l10n/NVText.h"
#include "core/rules/DailyLimitsDesk.h"
#include "gui/kit/NVRowSwitch.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/rules/AdjustSwitchBlock.h"

#include <QVBoxLayout>

namespace nv {

LimitsAdvancedSwitches::LimitsAdvancedSwitches(GuardState& state, DailyLimitsDesk& desk, AdjustDesk& adjust,
                                               QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* section = new NVSettingsSection(trEn(QStringLiteral("nav.daily_limits"), QStringLiteral("Daily limits")), true, this);
    column->addWidget(section);
    const QString title = nv::tr(QStringLiteral("limits2.different"));
    // The starting value is set before toggled is connected, so building the section writes
    // nothing to the desk.
    m_different = new NVRowSwitch(title, desk.different());
    m_different->setObjectName(DailyLimitsDesk::kPrefDifferent);
    connect(m_different, &QAbstractButton::toggled, this, [&desk](bool on) { desk.setDifferent(on); });
    // The comparison stops the echo: a press changes the desk, and by the time its signal returns
    // here both sides agree.
    connect(&desk, &DailyLimitsDesk::changed, m_different, [this, &desk] {
        if (m_different->isChecked() != desk.different())
            m_different->setChecked(desk.different());
    });
    section->addRow(new NVSettingsRow(title, nv::tr(QStringLiteral("limits2.differentText")), true,
                                      QStringLiteral("hourglass"), m_different));
    section->addRow(new AdjustSwitchBlock(state, adjust, false));
}

} // namespace nv
