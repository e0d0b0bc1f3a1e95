// The engine's state file is there but cannot be read (beyond one pass that
// may have caught a write): since when, and whether the day shown is the
// last good reading; without one, the times shown are only the limits, and
// when not even those could ever be read, they are not the person's own.
#pragma once

#include <QDateTime>

namespace nv {

struct UnreadDay {
    QDateTime since;
    bool kept = false;
    bool limitsUnread = false;
    bool operator==(const UnreadDay&) const = default;
};

} // namespace nv
