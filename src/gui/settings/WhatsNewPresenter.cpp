#include "gui/settings/WhatsNewPresenter.h"

#include "core/settingsdesks/UpdateGateDesk.h"
#include "gui/kit/NVOnShow.h"
#include "gui/settings/WhatsNewSheet.h"

#include <QTimer>

namespace nv {

WhatsNewPresenter::WhatsNewPresenter(QWidget& window, UpdateGateDesk& desk, std::function<bool()> mayShow)
    : QObject(&window), m_window(window), m_desk(desk), m_mayShow(std::move(mayShow))
{
    connect(&desk, &UpdateGateDesk::whatsNewChanged, this, &WhatsNewPresenter::consider);
    // Notes that came while the window was away come up when it is back.
    nvOnShow(&window, [this] { QTimer::singleShot(0, this, &WhatsNewPresenter::consider); });
}

void WhatsNewPresenter::consider()
{
    if (m_sheet) {
        if (m_desk.whatsNew().isEmpty())
            m_sheet->close();
        return;
    }
    if (m_desk.whatsNew().isEmpty() || !m_window.isVisible() || (m_mayShow && !m_mayShow()))
        return;
    m_sheet = new WhatsNewSheet(m_desk.whatsNew(), [this] { m_sheet->accept(); }, false, &m_window);
    m_sheet->setAttribute(Qt::WA_DeleteOnClose);
    // Done, Escape or the window closing it: the notes were seen.
    connect(m_sheet, &QDialog::finished, &m_desk, &UpdateGateDesk::markWhatsNewShown);
    m_sheet->open();
}

} // namespace nv
