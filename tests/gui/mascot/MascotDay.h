// What a mascot page's test starts from: the scene's clock and sounds, a
// memory of its own that remembers a best run, and the engine's day.
#pragma once

#include "core/scene/QuobiMemory.h"

#include "SceneDriver.h"
#include "SceneSounds.h"
#include "gui/today/TodayDay.h"

#include <optional>

namespace nv::test {

struct MascotDay {
    SceneDriver driver;
    SceneSounds sounds;
    QuobiMemory memory{nullptr};
    guard::Store store;
    GuardState& state;

    explicit MascotDay(TodayDay day = TodayDay::morning, std::optional<int> best = std::nullopt)
        : state(writeDay(store, day))
    {
        if (best)
            memory.saw(*best, QStringLiteral("2026-01-01"), std::nullopt, 0);
    }
};

} // namespace nv::test
