#include "gui/today/ProgressScreen.h"

#include "core/protection/GuardState.h"
#include "core/todaydesks/StatsDesk.h"
#include "core/todaydesks/WeekReportDesk.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVScreen.h"
#include "gui/kit/NVStack.h"
#include "gui/display/QuobiWorlds.h"
#include "gui/today/ProgressContent.h"

namespace nv {

ProgressScreen::ProgressScreen(GuardState& state, StatsDesk* stats, WeekReportDesk* reports, QWidget* parent)
    : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("progress"));
    auto* outer = nvVStack(0, {}, this);
    auto* screen = new NVScreen(QStringLiteral("Progress"), std::nullopt, this);
    outer->addWidget(screen);
    m_content = new ProgressContent(state, stats ? *stats : StatsDesk::shared(),
                                    reports ? *reports : WeekReportDesk::shared(), screen->column());
    screen->content()->addWidget(m_content);
    connect(&m_state, &GuardState::changed, this, &ProgressScreen::applyWorld);
    applyWorld();
}

void ProgressScreen::applyWorld()
{
    nvScope(this, {.world = QuobiWorlds::of(m_state)});
}

} // namespace nv
