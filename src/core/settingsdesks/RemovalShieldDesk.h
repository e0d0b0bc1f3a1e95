// Turns the engine's removal shield on, one request at a time, and remembers
// that the person answered the Today page's offer (turned it on, or not now).
// GUI thread; the request runs on the pool.
#pragma once

#include "core/engine/ControlReply.h"

#include <QObject>

#include <functional>

namespace nv {

class GuardState;
class Prefs;

class RemovalShieldDesk : public QObject {
    Q_OBJECT
public:
    inline static const QString kHiddenKey = QStringLiteral("nv.shield.offerHidden");

    RemovalShieldDesk(Prefs& prefs, std::function<ControlReply()> send, QObject* parent = nullptr);
    static RemovalShieldDesk& shared();

    bool busy() const { return m_busy; }
    bool hidden() const { return m_hidden; }

    void turnOn(GuardState& state);
    // The offer's not now: it stays away, also after a restart.
    void notNow();
    // The offer not answered again, in the store too, for the next test of the process.
    void resetForTests();

Q_SIGNALS:
    void changed();

private:
    void hide();

    Prefs& m_prefs;
    std::function<ControlReply()> m_send;
    bool m_busy = false;
    bool m_hidden = false;
};

} // namespace nv
