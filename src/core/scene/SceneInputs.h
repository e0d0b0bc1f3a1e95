// The day's facts that choose the Today scene, and the mood they give: the
// mascot at home, watched, crept up on, chased, caged, hooked by paid time,
// or asleep through a focus lock. The mood's raw names are those of the
// scene anchors file.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace nv {

class GuardState;

enum class SceneMood { free, watching, creeping, chase, caged, hooked, focus };

namespace SceneMoods {
QString rawValue(SceneMood mood);
std::optional<SceneMood> from(const QString& raw);
// Caged and hooked.
bool isTrapped(SceneMood mood);
} // namespace SceneMoods

struct SceneInputs {
    bool focusRunning = false;
    bool deepRunning = false;
    bool paidRunning = false;
    // The wallet is part of this build.
    bool walletRuns = false;
    bool budgetClosed = false;
    // The largest share of an allowance already used, over the open sites.
    double usedShare = 0;
    // The fewest whole minutes left over the open sites; 0 when none is open.
    int minutesLeft = 0;
    std::optional<QString> focusEndClock;
    std::optional<int> streak;
    int hour = 0;
    std::optional<QDateTime> paidUntil;

    bool operator==(const SceneInputs&) const = default;

    SceneMood mood() const;
};

// The facts of the protection state at `now`, from YouTube's and Instagram's
// status (Shorts and Reels never count as a site here).
SceneInputs sceneInputs(const GuardState& state, const QDateTime& now);

} // namespace nv
