// One step of a door request dialogue (confirm, working, done with the moment
// of success, failed with its reason) and what a granted door counts down to.
#pragma once

#include "core/display/NVDoorStatus.h"
#include "core/display/NVSector.h"
#include "core/protection/PassInfo.h"
#include "core/todaydesks/FreeFailure.h"

#include <QDateTime>

#include <optional>

namespace nv {

struct FreeStep {
    enum class Kind { confirm, working, done, failed };
    Kind kind = Kind::confirm;
    NVDoorKind door = NVDoorKind::now;
    QDateTime asked;      // done
    FreeFailure failure;  // failed

    static FreeStep confirm(NVDoorKind door) { return {Kind::confirm, door, {}, {}}; }
    static FreeStep working(NVDoorKind door) { return {Kind::working, door, {}, {}}; }
    static FreeStep done(NVDoorKind door, const QDateTime& asked) { return {Kind::done, door, asked, {}}; }
    static FreeStep failed(NVDoorKind door, const FreeFailure& f) { return {Kind::failed, door, {}, f}; }
    bool operator==(const FreeStep&) const = default;
};

// What a granted door shows at a moment.
struct FreeLive {
    enum class Kind { waiting, open, over };
    Kind kind = Kind::over;
    QDateTime at; // waiting: opens at; open: until

    bool operator==(const FreeLive&) const = default;

    // A granted door the protection state does not show yet counts from the
    // moment of success with three minutes; a later door that stays invisible
    // for 15 seconds ends. `sector`: the target's own sector, for "yt", "ig", "vert".
    static FreeLive of(NVDoorKind door, const QString& target, const QDateTime& asked, const QDateTime& now,
                       const std::optional<PassInfo>& pass, const std::optional<NVSector>& sector);
};

} // namespace nv
