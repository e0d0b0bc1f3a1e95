// Replies of the stand-in for the setup facts of engines from version 41:
// "config" op "location" (where this machine is) and op "regions" (the
// regions of a country, from small built-in lists). Older engines answer
// "unknown_op". Tests reach the state through the setters; one lock guards
// it, since the server answers on its own thread.
#pragma once

#include "tools/engine-sim/EngineSim.h"

#include <QJsonArray>
#include <QMutex>

namespace nv::sim {

class FactsEngine {
public:
    explicit FactsEngine(EngineSim& sim);
    ~FactsEngine();

    // The whole "location" answer (default: ok, US, US-CA).
    void setLocation(const QJsonObject& reply);
    // The "regions" list of one country ({"code", "name"} objects).
    void setRegions(const QString& country, const QJsonArray& regions);
    // Holds every answer back this long (a slow network).
    void setDelay(int ms);
    void refuse(const QString& op, const QString& code);
    void clearRefusals();

    static QJsonArray builtInRegions(const QString& country);

private:
    EngineSim& m_sim;
    mutable QMutex m_lock;
    QJsonObject m_location;
    QMap<QString, QJsonArray> m_regions;
    int m_delay = 0;
    Refusals m_refusals;
};

} // namespace nv::sim
