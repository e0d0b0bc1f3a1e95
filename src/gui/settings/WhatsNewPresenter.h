// Brings the what's-new sheet up over the working window while the update
// gate desk lists unseen notes, never over the engine update sheet (it comes
// after that one closes). However the sheet closes, Done or otherwise, the
// notes count as shown; it closes by itself when the list empties.
#pragma once

#include "gui/settings/WhatsNewSheet.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace nv {

class UpdateGateDesk;

class WhatsNewPresenter : public QObject {
    Q_OBJECT
public:
    // `mayShow`: the working window is on screen and no update sheet is up.
    // Lives as long as `window`; call consider() when what `mayShow` reads changes.
    WhatsNewPresenter(QWidget& window, UpdateGateDesk& desk, std::function<bool()> mayShow);

    WhatsNewSheet* sheet() const { return m_sheet; }
    void consider();

private:
    QWidget& m_window;
    UpdateGateDesk& m_desk;
    std::function<bool()> m_mayShow;
    QPointer<WhatsNewSheet> m_sheet;
};

} // namespace nv
