// The two doors of a closed area: `now` opens it at once for a few minutes,
// `later` is a pass asked for now that may open it later. A door status says
// what one door button can do at this moment.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace nv {

enum class NVDoorKind { now, later };

QString rawValue(NVDoorKind kind);
// Exact codes only ("now", "later").
std::optional<NVDoorKind> doorKindFromRaw(const QString& raw);

struct NVDoorStatus {
    enum class Kind { available, open, pending, used, none, unavailable, shut, working };

    Kind kind = Kind::working;
    QString detail;                // available, none, unavailable
    std::optional<QDateTime> at;   // open: until; pending: opens at; used: back at (may be absent)
    qint64 hardDays = 0;           // shut

    static NVDoorStatus available(const QString& detail) { return {Kind::available, detail, {}, 0}; }
    static NVDoorStatus open(const QDateTime& until) { return {Kind::open, {}, until, 0}; }
    static NVDoorStatus pending(const QDateTime& opensAt) { return {Kind::pending, {}, opensAt, 0}; }
    static NVDoorStatus used(const std::optional<QDateTime>& backAt) { return {Kind::used, {}, backAt, 0}; }
    static NVDoorStatus none(const QString& detail) { return {Kind::none, detail, {}, 0}; }
    static NVDoorStatus unavailable(const QString& detail) { return {Kind::unavailable, detail, {}, 0}; }
    static NVDoorStatus shut(qint64 hardDays) { return {Kind::shut, {}, {}, hardDays}; }
    static NVDoorStatus working() { return {Kind::working, {}, {}, 0}; }

    bool operator==(const NVDoorStatus&) const = default;
};

// The two doors of one area.
struct NVDoorPairStatus {
    NVDoorStatus now;
    NVDoorStatus later;
    bool operator==(const NVDoorPairStatus&) const = default;
};

} // namespace nv
