// The one road for door requests: the now door asks the engine for emergency
// minutes, the later door for a pass. It knows which targets have a request
// running, refuses a second one for the same target, and after every answer
// clears the target, has the protection state read again and hands the
// result back unchanged. Lives on the GUI thread; the request runs on the pool
// and is never cancelled (the engine's own time-out bounds it).
#pragma once

#include "core/display/NVDoorStatus.h"
#include "core/engine/EngineResult.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace nv {

class GuardState;

class DoorDesk : public QObject {
    Q_OBJECT
public:
    // Blocking engine requests, run off the GUI thread; tests give fakes.
    struct Backend {
        std::function<EngineResult(const QString& target)> emergency;
        std::function<EngineResult(const QString& target)> pass;
        static Backend live();
    };

    static DoorDesk& shared();
    explicit DoorDesk(Backend backend = Backend::live(), QObject* parent = nullptr);

    // Target id → the door being asked for.
    const QMap<QString, NVDoorKind>& working() const { return m_working; }

    using Done = std::function<void(const EngineResult&)>;
    // Nothing happens, and `done` is not called, while `target` has a request running.
    void ask(NVDoorKind kind, const QString& target, GuardState* state, Done done);

Q_SIGNALS:
    void changed();

private:
    Backend m_backend;
    QMap<QString, NVDoorKind> m_working;
};

} // namespace nv
