// What one protected area of a widget snapshot is doing at a moment: open
// with some allowance left, closed until its day ends, open in a bought or
// free window, about to open, or held by a Focus Lock. Worked out from the
// record and the moment alone, so the widget program and the builder agree
// without asking the live state.
#pragma once

#include "core/widgets/NVWidgetSnapshot.h"

#include <QDateTime>

#include <optional>

namespace nv {

struct NVWidgetSectorState {
    enum class Kind { open, closed, paid, door, pending, focusLock };
    Kind kind = Kind::open;
    double left = 0;                 // open
    bool started = false;            // open: the area's day is under way
    bool later = false;              // door: asked for ahead
    std::optional<QDateTime> backAt; // closed
    QDateTime start;                 // paid, door
    QDateTime until;                 // paid, door, focusLock
    QDateTime opensAt;               // pending

    static NVWidgetSectorState open(double left, bool started);
    static NVWidgetSectorState closed(std::optional<QDateTime> backAt);
    static NVWidgetSectorState paid(const QDateTime& start, const QDateTime& until);
    static NVWidgetSectorState door(bool later, const QDateTime& start, const QDateTime& until);
    static NVWidgetSectorState pending(const QDateTime& opensAt);
    static NVWidgetSectorState focusLock(const QDateTime& until);

    // First rule that holds: a missing area, a Focus Lock, a running window,
    // a pending opening, a past day end (the whole new allowance), what is left.
    static NVWidgetSectorState of(const NVWidgetSnapshot& snapshot, NVWidgetSnapshot::SectorKey key,
                                  const QDateTime& now);

    bool operator==(const NVWidgetSectorState&) const = default;
};

} // namespace nv
