// What a state tag says: a site open, closed or opening soon, paid time, a
// door, protection on or off, Focus Lock, a setting on or off. The word of a
// waiting state counts down, so it is worked out at each read.
#pragma once

#include <QDateTime>
#include <QString>

namespace nv {

struct NVTagState {
    enum class Kind { pending, open, closed, always, paid, door, protected_, protectionOff, focusLock, on, off };

    Kind kind = Kind::open;
    QDateTime opensAt; // only for `pending`

    static NVTagState pending(const QDateTime& opensAt) { return {Kind::pending, opensAt}; }
    static NVTagState of(Kind kind) { return {kind, {}}; }

    // The localised word; a pending state counts down from `now` to its opening.
    QString word(const QDateTime& now) const;
    QString word() const;

    bool operator==(const NVTagState&) const = default;
};

} // namespace nv
