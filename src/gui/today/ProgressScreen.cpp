/*
 * Wires the page together: the content's share button calls back here to open the week card sheet,
 * and each change of the protection state sets the page's world again.
 */
#include "gui/today/ProgressScreen.h"

#include "core/growth/InviteDesk.h"
#include "core/protection/GuardState.h"
#include "core/todaydesks/StatsDesk.h"
#include "core/todaydesks/WeekReportDesk.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVScreen.h"
#include "gui/kit/NVStack.h"
#include "gui/display/QuobiWorlds.h"
#include "gui/growth/WeekCardSheet.h"
#include "gui/today/ProgressContent.h"

namespace nv {

ProgressScreen::ProgressScreen(GuardState& state, StatsDesk* stats, WeekReportDesk* reports, QWidget* parent)
    : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("progress"));
    auto* outer = nvVStack(0, {}, this);
    auto* screen = new NVScreen(QStringLiteral("Progress"), std::nullopt, this);
    outer->addWidget(screen);
    // A null desk stands for the shared one. The content keeps the stats desk by reference, so a
    // desk passed in must outlive the page.
    m_content = new ProgressContent(state, stats ? *stats : StatsDesk::shared(),
                                    reports ? *reports : WeekReportDesk::shared(), screen->column());
    screen->content()->addWidget(m_content);
    m_content->setOnShare([this] { openWeekCard(); });
    connect(&m_state, &GuardState::changed, this, &ProgressScreen::applyWorld);
    applyWorld();
}

WeekCardSheet* ProgressScreen::weekCard() const
{
    return m_weekCard;
}

void ProgressScreen::openWeekCard()
{
    // Each press builds the sheet afresh.
    if (m_weekCard)
        m_weekCard->close();
    m_weekCard = new WeekCardSheet(m_state, StatsDesk::shared(), InviteDesk::shared(), window());
    // Closing deletes the sheet, and the guarded pointer then turns null by itself, so weekCard()
    // never returns a destroyed sheet.
    m_weekCard->setAttribute(Qt::WA_DeleteOnClose);
    m_weekCard->open();
}

void ProgressScreen::applyWorld()
{
    nvScope(this, {.world = QuobiWorlds::of(m_state)});
}

} // namespace nv
