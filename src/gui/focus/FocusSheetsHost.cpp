/*
 * Keeps one dialog in step with the router's slot. Each router change runs follow, which compares
 * ids, closes the old dialog and builds the next. Closing also runs the other way: a dismissed
 * dialog empties the slot, and that change comes back to follow. The m_closing flag tells the
 * host's own closings from those of the person.
 */
#include "gui/focus/FocusSheetsHost.h"

#include "core/focus/FocusDesk.h"
#include "gui/focus/DeepBreakSheet.h"
#include "gui/focus/DeepConfirmSheet.h"
#include "gui/focus/FocusPageSheet.h"
#include "gui/kit/V3Theme.h"
#include "platform/OSInternet.h"

#include <QHash>
#include <QKeyEvent>
#include <QTimer>

namespace nv {

namespace {

// Built at first use, so a view can be registered at any time, and shared by all hosts.
QHash<int, FocusSheetsHost::View>& hostViews()
{
    static QHash<int, FocusSheetsHost::View> views;
    return views;
}

} // namespace

// A second view for the same kind replaces the first. An empty function brings the built-in sheet
// back. A sheet already open stays as it is.
void FocusSheetsHost::setView(FocusSheet::Kind kind, View view)
{
    hostViews().insert(int(kind), std::move(view));
}

FocusSheetsHost::FocusSheetsHost(FocusRouter& router, GuardState& state, QWidget* page, FocusDesk* desk)
    : QObject(page), m_router(router), m_state(state), m_desk(desk ? *desk : FocusDesk::shared()), m_page(page)
{
    connect(&m_router, &FocusRouter::changed, this, &FocusSheetsHost::follow);
    // The router may already hold a sheet, which no signal would announce.
    follow();
}

QDialog* FocusSheetsHost::build(const FocusSheet& sheet)
{
    QWidget* window = m_page ? m_page->window() : nullptr;
    FocusRouter* router = &m_router;
    std::function<void()> onClose = [router] { router->setSheet(std::nullopt); };
    if (sheet.flow) {
        // A flow's sheet may close again long after it went (a checkout paid
        // later): it empties the slot only while the slot still shows it.
        onClose = [router, id = sheet.id()] {
            // If flow A closes while the slot shows B, the ids differ and B stays.
            if (router->sheet() && router->sheet()->id() == id)
                router->setSheet(std::nullopt);
        };
    }
    // A view another part gives comes first.
    const auto it = hostViews().constFind(int(sheet.kind));
    if (it != hostViews().constEnd() && *it)
        return (*it)(sheet, m_state, onClose, window);
    if (sheet.kind == FocusSheet::Kind::deepBreak && sheet.flow)
        return new DeepBreakSheet(sheet.flow, m_desk, m_state, onClose, window);
    if (sheet.kind == FocusSheet::Kind::focusPage || sheet.kind == FocusSheet::Kind::focusPageDeep) {
        const auto mode = sheet.kind == FocusSheet::Kind::focusPageDeep ? FocusPageModel::Mode::deep
                                                                        : FocusPageModel::Mode::traps;
        return new FocusPageSheet(mode, onClose, m_state, m_desk, platform::OSInternet::shared(), m_router,
                                  {}, window);
    }
    if (sheet.kind == FocusSheet::Kind::deepConfirm)
        return new DeepConfirmSheet(sheet.minutes, onClose, m_state, m_desk, m_router, {}, {}, window);
    return nullptr;
}

void FocusSheetsHost::follow()
{
    const std::optional<FocusSheet>& sheet = m_router.sheet();
    // A change signal with the same id leaves the open dialog alone. If the dialog was destroyed
    // in the meantime, the guarded pointer is null and the sheet is built again.
    if (sheet && m_current && m_id == sheet->id())
        return;
    closeCurrent();
    if (!sheet)
        return;
    QDialog* dialog = build(*sheet);
    if (!dialog) {
        // Nothing can show it here: leave the slot free for the sheets that can.
        QTimer::singleShot(0, &m_router, [router = &m_router, id = sheet->id()] {
            if (router->sheet() && router->sheet()->id() == id)
                router->setSheet(std::nullopt);
        });
        return;
    }
    m_current = dialog;
    m_id = sheet->id();
    m_refuseDismissal = sheet->refusesDismissal();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    v3Theme(dialog, QuobiWorld::free);
    dialog->installEventFilter(this);
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        // Dismissed by the person, not by us: the slot empties.
        if (dialog == m_current && !m_closing) {
            // Forgotten before the slot is emptied, so that follow finds no dialog to close a
            // second time.
            m_current = nullptr;
            m_router.setSheet(std::nullopt);
        }
    });
    dialog->open();
}

void FocusSheetsHost::closeCurrent()
{
    if (!m_current)
        return;
    QDialog* dialog = m_current;
    // done emits finished at once. With the pointer cleared and the flag set, the handler does not
    // take this for a dismissal and leaves the slot, which may already hold the next sheet, as it
    // is.
    m_current = nullptr;
    m_closing = true;
    dialog->done(QDialog::Rejected);
    m_closing = false;
}

bool FocusSheetsHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_current && m_refuseDismissal && !m_closing) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
        if (event->type() == QEvent::Close) {
            // A close event starts out accepted, so swallowing it is not enough: it must be
            // ignored for the window to stay open.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace nv
