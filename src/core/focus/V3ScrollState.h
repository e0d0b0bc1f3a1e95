// The scrolling passes as the engine's state file records them: passes used
// per day, a lock after too many, the last pass, and the pass open now.
#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>

#include <optional>

namespace nv {

struct V3ScrollState {
    struct Last {
        std::optional<QString> gid;
        qint64 n = 0;
        qint64 max = 0;
        qint64 minutes = 0;
        double at = 0;
        double until = 0; // seconds since 1970
        bool operator==(const Last&) const = default;
    };

    QMap<QString, qint64> days; // day key -> passes bought that day
    std::optional<double> lockUntil;
    std::optional<Last> last;
    std::optional<double> openUntil; // present while a pass is open

    // From the state file object at `now` (seconds since 1970); the empty
    // state when there is no "scroll" member.
    static V3ScrollState from(const QJsonObject& state, double now);

    bool operator==(const V3ScrollState&) const = default;
};

} // namespace nv
