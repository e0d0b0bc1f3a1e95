/*
 * Builds a card with one navigation row that opens the schedules settings page, and keeps the
 * row's second line equal to the desk's rowSub(): read once while building, then again on each
 * StudyDesk::changed. Showing the widget asks the desk to load, but only for a linked account.
 */
#include "gui/study/SchedulesRow.h"

#include "core/l10n/QuobiLocale.h"
#include "core/protection/GuardState.h"
#include "core/shell/AppRouter.h"
#include "core/study/StudyDesk.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVStack.h"
#include "gui/settings/SettingsNavRow.h"

namespace nv {

SchedulesRow::SchedulesRow(GuardState& state, StudyDesk& desk, QWidget* parent)
    : QWidget(parent), m_state(state), m_desk(desk)
{
    auto* outer = nvVStack(0, {}, this);
    auto* card = new NVCard(NVCardStyle::plain, 0, kRadius, false, this);
    card->content()->setContentsMargins(int(kPadH), 0, int(kPadH), 0);
    m_row = new SettingsNavRow(QuobiLocale::text(QStringLiteral("focus.tab.sched"), {}, QuobiLocale::current()),
                               m_desk.rowSub(), QStringLiteral("calendar.badge.clock"),
                               [] { AppRouter::shared().setSettingsPage(NVSettingsPage::schedules); }, card);
    m_row->setObjectName(QStringLiteral("nv.settings.row.schedules"));
    m_row->setLeadsTo(NVSettingsPage::schedules);
    card->content()->addWidget(m_row);
    outer->addWidget(card);
    // Only the text is replaced, the row itself stays. With this widget as the context the
    // connection ends when it is destroyed, so the lambda never meets a dead m_row.
    connect(&m_desk, &StudyDesk::changed, this, [this] { m_row->setSub(m_desk.rowSub()); });
}

void SchedulesRow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The second line speaks of the saved plan, so it is read when the row shows.
    if (m_state.account().linked)
        m_desk.load();
}

} // namespace nv
