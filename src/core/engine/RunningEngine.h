// The version the running engine reported to the last ping. Absent until a ping
// succeeds, and again after any ping that fails.
#pragma once

#include <QJsonObject>
#include <QMutex>

#include <optional>

namespace nv {

class RunningEngine {
public:
    static RunningEngine& shared();

    std::optional<qint64> version() const;
    void setVersion(std::optional<qint64> version);

    // The engine version in a ping answer: "ok" must read true and "version"
    // must be a whole number of at least 1 (as a number or a text).
    static std::optional<qint64> versionFromPing(const std::optional<QJsonObject>& reply);

private:
    RunningEngine() = default;
    mutable QMutex m_lock;
    std::optional<qint64> m_version;
};

} // namespace nv
