#include "gui/setup/UpdateOffer.h"

#include "core/install/EngineInstall.h"
#include "core/install/RelocateDesk.h"
#include "core/protection/GuardState.h"
#include "gui/kit/NVOnShow.h"
#include "gui/setup/UpdateSheet.h"

#include <QLoggingCategory>
#include <QTimer>
#include <QWidget>

namespace nv {

namespace {
Q_LOGGING_CATEGORY(lcOffer, "nv.window")
} // namespace

UpdateOffer::UpdateOffer(QWidget& window, GuardState& state, InstallFlow& flow, std::function<bool()> waits,
                         std::function<bool()> outdated)
    : QObject(&window), m_window(window), m_state(state), m_flow(flow), m_waits(std::move(waits)),
      m_outdated(outdated ? std::move(outdated) : std::function<bool()>([&state] { return state.engineOutdated(); }))
{
    connect(&state, &GuardState::changed, this, &UpdateOffer::consider);
    // The window may come on screen after its last change of state: it is asked then too.
    nvOnShow(&window, [this] { QTimer::singleShot(0, this, &UpdateOffer::consider); });
}

void UpdateOffer::holdWhileMoveOffered(const RelocateDesk& relocate)
{
    m_relocate = &relocate;
    connect(&relocate, &RelocateDesk::changed, this, &UpdateOffer::consider);
}

void UpdateOffer::consider()
{
    const bool moveOffered = m_relocate && m_relocate->offer().kind != NVRelocate::Offer::Kind::none;
    if (m_offered || !m_outdated() || !m_window.isVisible() || moveOffered || (m_waits && m_waits()))
        return;
    m_offered = true;
    qCInfo(lcOffer) << "engine update offered, engine" << m_state.engineVersion() << "carried"
                    << Engine::bundledEngineVersion();
    m_sheet = new UpdateSheet(m_flow, m_state, nullptr, Engine::bundledEngineVersion, false, &m_window);
    m_sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_sheet, &QObject::destroyed, this, &UpdateOffer::sheetClosed);
    m_sheet->open();
}

} // namespace nv
