#include "gui/setup/UpdateOffer.h"

#include "core/protection/GuardState.h"
#include "gui/setup/UpdateSheet.h"

#include <QWidget>

namespace nv {

UpdateOffer::UpdateOffer(QWidget& window, GuardState& state, InstallFlow& flow, std::function<bool()> waits,
                         std::function<bool()> outdated)
    : QObject(&window), m_window(window), m_state(state), m_flow(flow), m_waits(std::move(waits)),
      m_outdated(outdated ? std::move(outdated) : std::function<bool()>([&state] { return state.engineOutdated(); }))
{
    connect(&state, &GuardState::changed, this, &UpdateOffer::consider);
}

void UpdateOffer::consider()
{
    if (m_offered || !m_outdated() || !m_window.isVisible() || (m_waits && m_waits()))
        return;
    m_offered = true;
    m_sheet = new UpdateSheet(m_flow, m_state, nullptr, Engine::bundledEngineVersion, false, &m_window);
    m_sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_sheet, &QObject::destroyed, this, &UpdateOffer::sheetClosed);
    m_sheet->open();
}

} // namespace nv
