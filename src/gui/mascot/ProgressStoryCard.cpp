/*
 * Shows the streak and story tiles and rebuilds them when the guard state, statistics, mascot
 * memory or language changes. rebuild() compares the new texts with those last drawn and replaces
 * both tiles only if they differ. A click goes to MascotSheets, which owns the opening and closing
 * of the pages.
 */
#include "gui/mascot/ProgressStoryCard.h"

#include "core/base/Clock.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/l10n/QuobiVoice.h"
#include "core/protection/GuardState.h"
#include "core/scene/QuobiMemory.h"
#include "core/scene/StreakPageModel.h"
#include "core/todaydesks/StatsDesk.h"
#include "core/todaydesks/TodayFacts.h"
#include "gui/kit/NVEqualColumns.h"
#include "gui/kit/NVScope.h"
#include "gui/mascot/StreakTiles.h"

#include <QVBoxLayout>

namespace nv {

ProgressStoryCard::ProgressStoryCard(GuardState& state, QWidget* parent)
    : ProgressStoryCard(state, parent, Options{})
{
}

// m_memory is declared before m_sheets, so the options are read here before they are moved on.
// With no memory given, the card and its sheets both fall back to the shared one.
ProgressStoryCard::ProgressStoryCard(GuardState& state, QWidget* parent, Options options)
    : QWidget(parent), m_state(state), m_memory(options.memory ? *options.memory : QuobiMemory::shared()),
      m_sheets(new MascotSheets(state, this, std::move(options)))
{
    setObjectName(QStringLiteral("story"));
    nvScope(this, {.world = QuobiWorld::free});
    // Side by side in two equal columns; one above the other when a column
    // would break a tile's word in two (large text in a narrow window).
    new NVEqualColumns(2, 0, kSpacing, 1, this);
    rebuild();
    connect(&m_state, &GuardState::changed, this, &ProgressStoryCard::rebuild);
    connect(&StatsDesk::shared(), &StatsDesk::changed, this, &ProgressStoryCard::rebuild);
    connect(&m_memory, &QuobiMemory::changed, this, &ProgressStoryCard::rebuild);
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, &ProgressStoryCard::rebuild);
}

void ProgressStoryCard::rebuild()
{
    const StreakPageModel model(TodayFacts(m_state, Clock::now()).streak().days, m_memory.best(), m_memory.found(),
                                m_state.walletRuns());
    const QString streakName = StreakTiles::streakName(model);
    const QString storyName = StreakTiles::storyName(model);
    // A key of what the tiles say: redrawing them while one holds focus would take it away.
    const QString key = streakName + QLatin1Char('|') + storyName;
    // The property is unset at first and reads as an empty text, while a key holds at least the
    // bar, so the first call always draws.
    if (property("nvDrawn").toString() == key)
        return;
    setProperty("nvDrawn", key);
    // Focus is noted before the tiles are deleted, since it goes with them, and is given back to
    // the matching new tile at the end.
    const bool streakFocused = m_streakTile && m_streakTile->hasFocus();
    const bool storyFocused = m_storyTile && m_storyTile->hasFocus();
    // Both tiles are replaced even if only one text changed. On the first call the pointers are
    // null and deleting them does nothing; later, deletion also takes the old tiles out of the
    // layout.
    delete m_streakTile;
    delete m_storyTile;

    auto* streak = new StreakTileButton(StreakTileButton::Face::surface, this);
    streak->setObjectName(QStringLiteral("nv.progress.streak"));
    streak->setAccessibleName(streakName);
    auto* face = new QVBoxLayout(streak);
    face->setContentsMargins(16, 16, 16 + 24, 16);
    face->addLayout(StreakTiles::streakFace(model, streak));
    StreakTileButton* story = StreakTileButton::story(model, this);
    story->setObjectName(QStringLiteral("nv.progress.story"));

    connect(streak, &QAbstractButton::clicked, this, [this] { setSheet(HeroSheet::of(HeroSheet::Kind::streak)); });
    connect(story, &QAbstractButton::clicked, this, [this] { setSheet(HeroSheet::of(HeroSheet::Kind::story)); });
    layout()->addWidget(streak);
    layout()->addWidget(story);
    m_streakTile = streak;
    m_storyTile = story;
    // The tiles are new widgets after each rebuild, so their tab order has to be set again.
    setTabOrder(streak, story);
    if (streakFocused)
        streak->setFocus();
    if (storyFocused)
        story->setFocus();
}

} // namespace nv
