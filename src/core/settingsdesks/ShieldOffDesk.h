// Sends the removal shield's turn-off request, or the request to keep it on,
// one at a time, then refreshes the protection state and tells the outcome
// in a toast. GUI thread; the request runs on the pool.
#pragma once

#include "core/engine/ControlReply.h"

#include <QObject>

#include <functional>

namespace nv {

class GuardState;

class ShieldOffDesk : public QObject {
    Q_OBJECT
public:
    struct Backend {
        std::function<ControlReply()> off;
        std::function<ControlReply()> on;
    };
    static Backend liveBackend();

    explicit ShieldOffDesk(Backend backend = liveBackend(), QObject* parent = nullptr);
    static ShieldOffDesk& shared();

    bool busy() const { return m_busy; }

    void turnOff(GuardState& state);
    void keepOn(GuardState& state);

Q_SIGNALS:
    void changed();

private:
    void run(GuardState& state, bool off);
    void setBusy(bool busy);

    Backend m_backend;
    bool m_busy = false;
};

} // namespace nv
