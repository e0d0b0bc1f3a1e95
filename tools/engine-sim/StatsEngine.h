// The stand-in's statistics: account op "summary", worked out from its own
// day (the streak, the time won back this week against a first week of 420
// minutes, the last seven days' grid, the improvement figures and this
// machine's time zone), unless a test sets the whole answer. Engines below
// version 35 do not know the op ("unknown_operation"). One lock guards the
// state, since the server answers on its own thread.
#pragma once

#include "tools/engine-sim/EngineSim.h"

#include <QMutex>

#include <functional>
#include <optional>

namespace nv::sim {

class StatsEngine {
public:
    // `now`: the engine's clock in seconds since 1970 (the system's when empty).
    explicit StatsEngine(EngineSim& sim, std::function<qint64()> now = {});
    ~StatsEngine();

    // The summary object in place of the worked-out one; none goes back.
    void setSummary(const std::optional<QJsonObject>& summary);
    void setStreak(qint64 days);
    void refuse(const QString& code);
    void clearRefusals();
    int asked() const;

    // The summary of the day that holds `now`, in the system's time zone.
    static QJsonObject dayOf(qint64 now, qint64 streak);

private:
    Answer summary();

    EngineSim& m_sim;
    std::function<qint64()> m_now;
    mutable QMutex m_lock;
    std::optional<QJsonObject> m_summary;
    qint64 m_streak = 6;
    Refusals m_refusals;
    int m_asked = 0;
};

} // namespace nv::sim
