// Stateful replies of the stand-in for the engine-feature actions: the two
// content filters with their waiting turn-off, the update gate ("config"), the
// notice queue with its acknowledgement, the weekly report e-mail (account op
// "weekly-email"), the person's own block list ("custom": list, add, remove,
// keep, peek; SimCustom.cpp) and the adjust-my-limit switch (account op
// "adjustments"). Below engine version 35 it answers these like an older
// engine: "unknown_op".
//
// Tests reach the state through the setters; everything is guarded by one lock
// since the server answers on its own thread.
#pragma once

#include "tools/engine-sim/EngineSim.h"

#include <QJsonArray>
#include <QMutex>

#include <functional>
#include <optional>

namespace nv::sim {

class FeatureEngine {
public:
    struct Filter {
        bool on = true;
        qint64 offAt = 0; // seconds since 1970; 0: no turn-off waiting
    };

    // Installs its handlers on `sim`, which must outlive it.
    explicit FeatureEngine(EngineSim& sim);
    // Its handlers point here, so the stand-in stops serving before this goes.
    ~FeatureEngine();

    // The engine's clock, in seconds since 1970.
    void setNow(std::function<qint64()> now);
    // Between 3 and 4 days; fixed by tests that check the day.
    void setTurnOffDelay(qint64 seconds);

    Filter filter(const QString& name) const;
    void setFilter(const QString& name, Filter filter);

    // The members of the "config"/"update" answer besides "ok".
    void setUpdateGate(const QJsonObject& members);
    // Read from this JSON file at every request instead, so it can change while the stand-in runs.
    void setUpdateGateFile(const QString& path);
    // Queues a notice and gives its id.
    qint64 pushNotice(const QString& kind, const QString& text, qint64 at = 0);
    qint64 acked() const;

    void setWeeklyEmail(const QJsonObject& email);
    QJsonObject weeklyEmail() const;
    // Changes of the weekly e-mail are refused with this code and message; an
    // empty code takes them again.
    void refuseWeeklyEmailChanges(const QString& code, const QString& message = {});

    void setCustomEntries(const QJsonArray& entries);
    QJsonArray customEntries() const;
    // Where custom-domains.txt is written after every change; none when empty.
    void setDir(const QString& dir);
    // Without a signed-in account the list keeps at most this many sites
    // ("plan_limit"); none: no cap.
    void setCustomCap(std::optional<int> cap);

    struct Adjust {
        bool enabled = false;
        qint64 offAt = 0; // a turn-off waits until then; 0: none
    };
    Adjust adjust() const;
    void setAdjust(Adjust adjust);

private:
    bool tooOld() const;
    qint64 now() const;
    void install();
    Answer filters(const QString& name, const QString& what);
    QJsonObject filterState() const; // with the lock held
    // SimCustom.cpp
    void installCustom();
    Answer custom(const QString& op, const Request& request);
    Answer adjustments(const Request& request);
    void writeCustomFile() const; // with the lock held

    EngineSim& m_sim;
    mutable QMutex m_lock;
    std::function<qint64()> m_now;
    qint64 m_turnOffDelay = 3 * 86400 + 43200;
    QMap<QString, Filter> m_filters;
    QJsonObject m_gate;
    QString m_gateFile;
    QJsonArray m_notices;
    qint64 m_lastID = 0;
    qint64 m_acked = 0;
    QJsonObject m_weekly;
    std::optional<Answer> m_weeklyRefusal;
    QJsonArray m_custom;
    QString m_dir;
    std::optional<int> m_customCap;
    Adjust m_adjust;
};

} // namespace nv::sim
