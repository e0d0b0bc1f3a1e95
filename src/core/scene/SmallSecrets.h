// The cue lists of the small hidden toys away from the Today scene: the
// mascot peeking into the sound settings, the golden feather of the streak
// card, and the streak page's sky, whose every seventh click brings the
// couple flying past. Whoever plays a list plays all of it at once.
#pragma once

#include "core/l10n/QuobiWords.h"
#include "core/scene/SceneReactor.h"

#include <QList>

namespace nv {

namespace SmallSecrets {
QList<SceneCue> peekTap();
QList<SceneCue> featherTap();
const QuobiWords& peekLabel();
} // namespace SmallSecrets

struct SkyTaps {
    static constexpr int kFlyBy = 7;
    int count = 0;

    // Counts the click.
    QList<SceneCue> tap();

    bool operator==(const SkyTaps&) const = default;
};

} // namespace nv
