// The small text models shown beside the Today scene: the hero's title and
// subtitle, the streak card and the note card.
#pragma once

#include "core/l10n/QuobiWords.h"
#include "core/scene/SceneInputs.h"

#include <QList>

namespace nv {

namespace TodayHeroText {
QuobiWords title();
QuobiWords subtitle(SceneMood mood);
} // namespace TodayHeroText

struct TodayStreakCard {
    int days = 0;
    QuobiWords label;
    QuobiWords greeting;
    // Seven feathers: a week lights them all, the eighth day one again.
    int feathersLit = 0;
    QuobiWords featherLabel;

    TodayStreakCard(int streak, int hour);
};

struct TodayNoteCard {
    QString image;
    QuobiWords label;
    QuobiWords quote;
    QuobiWords action;

    // The six notes that rotate day by day, "note.0" to "note.5".
    static const QList<QuobiWords>& notes();

    TodayNoteCard(SceneMood mood, int streak);
};

} // namespace nv
