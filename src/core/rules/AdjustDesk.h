// The one store behind the switch "Adjust my limit to how my days go": the
// switch as last read or answered, one status line, and the open turn-off
// question. Turning on applies at once; turning off is confirmed first and
// then waits in the engine for its day. A sign-out noticed by a refresh
// resets the desk and makes every answer still on its way stale.
// GUI thread only; the account requests run on the pool.
#pragma once

#include "core/account/EngineAccount.h"
#include "core/setup/NVAdjustSwitch.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

namespace nv {

class GuardState;

class AdjustDesk : public QObject {
    Q_OBJECT
public:
    enum class Load { idle, loading, loaded, needsEngine, failed };

    struct Backend {
        // Both block; called off the GUI thread with the account's clock offset.
        std::function<AccountResult<NVAdjustSwitch>(double clockOffset)> read;
        std::function<AccountResult<NVAdjustAnswer>(bool on, double clockOffset)> send;
        std::function<QDateTime()> now;
        std::function<void(const QString&)> announce; // polite; none says nothing
    };
    static Backend liveBackend();

    static const QString kFailed;
    static const QString kStaysOn;
    static const QString kOn;

    explicit AdjustDesk(Backend backend, QObject* parent = nullptr);
    static AdjustDesk& shared();
    void setAnnouncer(std::function<void(const QString&)> announce) { m_backend.announce = std::move(announce); }

    Load load() const { return m_load; }
    const std::optional<NVAdjustSwitch>& sw() const { return m_sw; }
    bool busy() const { return m_busy; }
    const std::optional<QString>& status() const { return m_status; }
    bool asking() const { return m_asking; }
    void setAsking(bool asking);
    QDateTime now() const { return m_backend.now(); }

    void refresh(const GuardState& state);
    void toggle(bool to, const GuardState& state);
    void set(bool on, const GuardState& state);

    // The day a turn-off takes effect, in words; none when not drawn yet.
    std::optional<QString> dayText(const std::optional<QDateTime>& offAt) const;

Q_SIGNALS:
    void changed();

private:
    void say(const std::optional<QString>& line);

    Backend m_backend;
    Load m_load = Load::idle;
    std::optional<NVAdjustSwitch> m_sw;
    bool m_busy = false;
    std::optional<QString> m_status;
    bool m_asking = false;
    qint64 m_generation = 0;
};

} // namespace nv
