#include "core/todaydesks/FreeStep.h"

namespace nv {

namespace {
constexpr qint64 kGrantSeconds = 180;
constexpr qint64 kCatchUpSeconds = 15;
} // namespace

FreeLive FreeLive::of(NVDoorKind door, const QString& target, const QDateTime& asked, const QDateTime& now,
                      const std::optional<PassInfo>& pass, const std::optional<NVSector>& sector)
{
    if (door == NVDoorKind::later) {
        if (pass && pass->target == target) {
            if (now < pass->opensAt)
                return {Kind::waiting, pass->opensAt};
            if (now < pass->until)
                return {Kind::open, pass->until};
            return {};
        }
        if (asked.msecsTo(now) < kCatchUpSeconds * 1000)
            return {Kind::waiting, asked.addSecs(kGrantSeconds)};
        return {};
    }
    if (sector && sector->state.kind == NVSector::State::Kind::door && sector->state.at) {
        if (*sector->state.at > now)
            return {Kind::open, *sector->state.at};
        return {};
    }
    const QDateTime end = asked.addSecs(kGrantSeconds);
    if (end > now)
        return {Kind::open, end};
    return {};
}

} // namespace nv
