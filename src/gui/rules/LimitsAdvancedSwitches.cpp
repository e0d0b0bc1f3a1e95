#include "gui/rules/LimitsAdvancedSwitches.h"

#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "core/rules/DailyLimitsDesk.h"
#include "gui/kit/NVRowSwitch.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/rules/AdjustSwitchBlock.h"

#include <QVBoxLayout>

namespace nv {

LimitsAdvancedSwitches::LimitsAdvancedSwitches(GuardState& state, DailyLimitsDesk& desk, AdjustDesk& adjust,
                                               QWidget* parent)
    : QWidget(parent), m_state(state), m_desk(desk)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* section = new NVSettingsSection(trEn(QStringLiteral("nav.daily_limits"), QStringLiteral("Daily limits")), true, this);
    column->addWidget(section);
    const QString title = nv::tr(QStringLiteral("limits2.different"));
    m_different = new NVRowSwitch(title, desk.different());
    m_different->setObjectName(DailyLimitsDesk::kPrefDifferent);
    connect(m_different, &QAbstractButton::toggled, this, [this](bool on) {
        // Limits that differ keep the switch on: only the person's own choice is stored.
        if (!m_following && !DailyLimitsDesk::apart(m_state.limits()))
            m_desk.setDifferent(on);
    });
    m_row = new NVSettingsRow(title, nv::tr(QStringLiteral("limits2.differentText")), true, QStringLiteral("hourglass"),
                              m_different);
    section->addRow(m_row);
    section->addRow(new AdjustSwitchBlock(state, adjust, false));
    connect(&desk, &DailyLimitsDesk::changed, this, &LimitsAdvancedSwitches::follow);
    connect(&state, &GuardState::changed, this, &LimitsAdvancedSwitches::follow);
    follow();
}

void LimitsAdvancedSwitches::follow()
{
    // The switch shows the limits as they are: two different limits are on,
    // whatever was chosen, until the two are the same again.
    const bool apart = DailyLimitsDesk::apart(m_state.limits());
    const bool on = apart || m_desk.different();
    // Not by blocking its signals: the switch's track follows them.
    if (m_different->isChecked() != on) {
        m_following = true;
        m_different->setChecked(on);
        m_following = false;
    }
    m_different->setEnabled(!apart);
    m_row->setSub(apart ? nv::tr(QStringLiteral("limits2.differentNow"))
                        : nv::tr(on ? QStringLiteral("limits2.differentOn") : QStringLiteral("limits2.differentText")));
}

} // namespace nv
