// A day-change moment the mascot's memory raises once: the mascot escaped
// (a new run began), a run was lost (with or without paid time), or a
// milestone is celebrated. Its look is the fixed scene the moment sheet
// draws for it.
#pragma once

#include "core/l10n/QuobiWords.h"
#include "core/scene/SceneReactions.h"
#include "core/scene/QuobiSfx.h"
#include "core/scene/StoryPlace.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace nv {

struct StoryMoment {
    enum class Kind { escape, lost, celebrate };
    Kind kind = Kind::escape;
    // escape and celebrate: the run's length; lost: the best run to show.
    int days = 0;
    int best = 0;
    // lost: the run was lost on a day that used paid time.
    bool paid = false;

    static StoryMoment escape(int days) { return {Kind::escape, days, 0, false}; }
    static StoryMoment lost(int best, bool paid) { return {Kind::lost, 0, best, paid}; }
    static StoryMoment celebrate(int days) { return {Kind::celebrate, days, 0, false}; }

    bool operator==(const StoryMoment&) const = default;

    // "escape(days: 5)", "lost(best: 9, paid: true)", "celebrate(days: 30)".
    QString text() const;
    // The streak the share card shows: 0 for a lost run.
    int shareDays() const { return kind == Kind::lost ? 0 : days; }

    struct Look;
    Look look(bool walletRuns) const;
};

struct StoryMoment::Look {
    QString background;
    QList<StoryActor> actors;
    QuobiWords title, text, button;
    std::optional<QuobiWords> secondButton;
    // The main button opens the share sheet instead of closing the moment.
    bool buttonShares = false;
    QList<QuobiSfx> sounds;
    // A particle burst of that kind, that many seconds after the moment shows.
    QList<std::pair<FXKind, double>> bursts;

    // Compared by what it says and where, not by how it moves.
    bool operator==(const Look& other) const;
};

size_t qHash(const StoryMoment& moment, size_t seed = 0);

} // namespace nv
