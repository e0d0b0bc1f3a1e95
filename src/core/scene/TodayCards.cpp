/*
 * Picks text keys and pictures from the scene's mood, the streak and the hour; translation is left
 * to whoever reads the QuobiWords. Negative streaks count as 0 throughout.
 */
#include "core/scene/TodayCards.h"

#include <algorithm>

namespace nv {

namespace {
QuobiWords words(const char* key)
{
    return {QLatin1String(key), {}};
}
} // namespace

QuobiWords TodayHeroText::title()
{
    return words("today.title");
}

// Trapped is tested first, so it wins over the other moods.
QuobiWords TodayHeroText::subtitle(SceneMood mood)
{
    if (SceneMoods::isTrapped(mood))
        return words("today.sub.trapped");
    return words(mood == SceneMood::focus ? "today.sub.focus" : "today.sub");
}

// The label and the feathers read days, so days must stay declared before them in the struct.
// Hours 5 to 11 are morning and 22 onwards night. A streak of 7 or 14 lights 7 feathers, 8 lights
// 1 and 10 lights 3.
TodayStreakCard::TodayStreakCard(int streak, int hour)
    : days(std::max(streak, 0))
    , label{QStringLiteral("today.daysFree"), {QuobiWords::Arg::integer(days)}}
    , greeting(words(hour <= 4 ? "greet.late"
                     : hour <= 11 ? "greet.morning"
                     : hour <= 16 ? "greet.afternoon"
                     : hour <= 21 ? "greet.evening"
                                  : "greet.night"))
    , feathersLit(days == 0 ? 0 : (days % 7 == 0 ? 7 : days % 7))
    , featherLabel(words("today.a11y.feather"))
{
}

const QList<QuobiWords>& TodayNoteCard::notes()
{
    static const QList<QuobiWords> all = [] {
        QList<QuobiWords> list;
        for (int i = 0; i < 6; ++i)
            list.append({QStringLiteral("note.%1").arg(i), {}});
        return list;
    }();
    return all;
}

TodayNoteCard::TodayNoteCard(SceneMood mood, int streak)
    : action(words("note.read"))
{
    if (SceneMoods::isTrapped(mood)) {
        image = QStringLiteral("girl_04_worried_at_window");
        label = words("note.waitingLabel");
        quote = words("note.waiting");
    } else {
        image = QStringLiteral("girl_05_blowing_kiss");
        label = words("note.label");
        // The remainder must match the length of notes(): a streak of 8 picks "note.2", and 6
        // starts over at "note.0".
        quote = {QStringLiteral("note.quote"), {QuobiWords::Arg::words(notes()[std::max(streak, 0) % 6])}};
    }
}

} // namespace nv
