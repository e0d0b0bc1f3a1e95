// The engine's state file is there but cannot be read (beyond one pass that
// may have caught a write): since when, and whether the day shown is the
// last good reading; without one, the times shown are only the limits.
#pragma once

#include <QDateTime>

namespace nv {

struct UnreadDay {
    QDateTime since;
    bool kept = false;
    bool operator==(const UnreadDay&) const = default;
};

} // namespace nv
