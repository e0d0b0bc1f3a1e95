// The main window's own offer of the engine update: at most once while the
// window lives (also after Later), when the installed engine is older than the
// one this application carries and nothing holds it back (an offer to move
// the application, or a whole-window screen in place of the working window).
#pragma once

#include "gui/setup/UpdateSheet.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace nv {

class GuardState;
class RelocateDesk;

class UpdateOffer : public QObject {
    Q_OBJECT
public:
    // Lives as long as `window`; `waits` tells whether something holds the offer back.
    // `outdated` is the state's own verdict unless a test gives another.
    UpdateOffer(QWidget& window, GuardState& state, InstallFlow& flow, std::function<bool()> waits,
                std::function<bool()> outdated = {});

    bool offered() const { return m_offered; }
    UpdateSheet* sheet() const { return m_sheet; }
    // Offers the sheet when everything allows it.
    void consider();
    // Holds the offer back while `relocate` offers to move the application,
    // and looks again whenever that offer comes or goes.
    void holdWhileMoveOffered(const RelocateDesk& relocate);

Q_SIGNALS:
    // The offered sheet is gone, whichever way it closed.
    void sheetClosed();

private:
    QWidget& m_window;
    GuardState& m_state;
    InstallFlow& m_flow;
    std::function<bool()> m_waits;
    std::function<bool()> m_outdated;
    QPointer<const RelocateDesk> m_relocate;
    bool m_offered = false;
    QPointer<UpdateSheet> m_sheet;
};

} // namespace nv
