// One protected area as the screens show it (YouTube, Instagram, or Shorts
// and Reels together): what it is doing now, today's allowance, its usage
// day and the notes that go with it. Built afresh by the sector adapter on
// every read; views compare records to decide what to redraw.
#pragma once

#include "core/display/NVDoorStatus.h"
#include "core/kit/NVIconKind.h"
#include "core/kit/NVTagState.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace nv {

struct NVSector {
    enum class Key { yt, ig, vert };
    static constexpr std::array<Key, 3> allKeys{Key::yt, Key::ig, Key::vert};
    static QString rawValue(Key key);
    // Exact, case-sensitive codes only.
    static std::optional<Key> keyFromRaw(const QString& raw);

    struct State {
        enum class Kind { open, paid, door, pending, focusLock, closed };
        Kind kind = Kind::closed;
        double secondsLeft = 0;         // open
        std::optional<QDateTime> at;    // paid/door/focusLock: until; pending: opens at
        double totalSeconds = 0;        // paid, door
        NVDoorKind doorKind = NVDoorKind::now; // door

        static State open(double secondsLeft) { return {Kind::open, secondsLeft, {}, 0, NVDoorKind::now}; }
        static State paid(const QDateTime& until, double total) { return {Kind::paid, 0, until, total, NVDoorKind::now}; }
        static State door(NVDoorKind kind, const QDateTime& until, double total)
        {
            return {Kind::door, 0, until, total, kind};
        }
        static State pending(const QDateTime& opensAt) { return {Kind::pending, 0, opensAt, 0, NVDoorKind::now}; }
        static State focusLock(const QDateTime& until) { return {Kind::focusLock, 0, until, 0, NVDoorKind::now}; }
        static State closed() { return {}; }

        bool operator==(const State&) const = default;
    };

    Key key = Key::yt;
    State state;
    double allowanceSeconds = 0;
    std::optional<QDateTime> dayStartedAt;
    std::optional<QDateTime> dayEndsAt;
    std::optional<qint64> sharedDevices;
    std::optional<bool> allDevices;
    std::optional<QString> adjustNote;
    std::optional<double> backToSeconds;
    bool deepFocus = false;

    // What the current state still runs, never negative.
    double secondsLeft(const QDateTime& now) const;
    // "YouTube", "Instagram", or the catalog's name for short videos.
    QString name() const;
    NVIconKind glyph() const;
    NVTagState tag() const;
    QString id() const { return rawValue(key); }

    bool operator==(const NVSector&) const = default;
};

} // namespace nv
