#include "gui/mascot/ProgressStoryCard.h"

#include "core/base/Clock.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/l10n/QuobiVoice.h"
#include "core/protection/GuardState.h"
#include "core/scene/QuobiMemory.h"
#include "core/scene/StreakPageModel.h"
#include "core/todaydesks/TodayFacts.h"
#include "gui/kit/NVScope.h"
#include "gui/mascot/MascotPages.h"
#include "gui/mascot/StoryMomentView.h"
#include "gui/mascot/StoryPageView.h"
#include "gui/mascot/StreakPageView.h"
#include "gui/mascot/StreakTiles.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace nv {


ProgressStoryCard::ProgressStoryCard(GuardState& state, QWidget* parent)
    : ProgressStoryCard(state, parent, Options{})
{
}

ProgressStoryCard::ProgressStoryCard(GuardState& state, QWidget* parent, Options options)
    : QWidget(parent), m_state(state), m_options(std::move(options)),
      m_memory(m_options.memory ? *m_options.memory : QuobiMemory::shared())
{
    setObjectName(QStringLiteral("story"));
    m_options.timing = SceneStage::withDefaults(m_options.timing);
    nvScope(this, {.world = QuobiWorld::free});
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    rebuild();
    connect(&m_state, &GuardState::changed, this, &ProgressStoryCard::rebuild);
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
    if (property("nvDrawn").toString() == key)
        return;
    setProperty("nvDrawn", key);
    const bool streakFocused = m_streakTile && m_streakTile->hasFocus();
    const bool storyFocused = m_storyTile && m_storyTile->hasFocus();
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
    auto* row = static_cast<QHBoxLayout*>(layout());
    row->addWidget(streak, 1);
    row->addWidget(story, 1);
    m_streakTile = streak;
    m_storyTile = story;
    setTabOrder(streak, story);
    if (streakFocused)
        streak->setFocus();
    if (storyFocused)
        story->setFocus();
}

ProgressStoryCard::FriendsPage ProgressStoryCard::friendsPage() const
{
    if (m_options.friends)
        return m_options.friends;
    // Growth registers its page; looked up when asked, so one wired after the card was made still counts.
    if (!MascotPages::has(HeroSheet::Kind::friends))
        return {};
    return [this](QWidget* over, std::function<void()>) { return MascotPages::make(HeroSheet::Kind::friends, m_state, over); };
}

void ProgressStoryCard::moveTo(HeroSheet next)
{
    setSheet(std::nullopt);
    m_options.timing.later(kNextSheet, this, [this, next] { setSheet(next); });
}

void ProgressStoryCard::setSheet(std::optional<HeroSheet> sheet)
{
    if (m_window) {
        QDialog* old = m_window;
        m_window = nullptr;
        old->disconnect(this);
        old->close();
        old->deleteLater();
    }
    m_sheet = sheet;
    if (!sheet)
        return;
    const auto closed = [this] {
        m_window = nullptr;
        m_sheet.reset();
    };
    QWidget* over = window();
    QDialog* dialog = nullptr;
    switch (sheet->kind) {
    case HeroSheet::Kind::streak: {
        StreakPageView::Moves moves;
        moves.openStory = [this] { moveTo(HeroSheet::of(HeroSheet::Kind::story)); };
        moves.openPreview = [this] { moveTo(HeroSheet::momentOf(StoryMoment::celebrate(30))); };
        if (friendsPage())
            moves.openFriends = [this] { moveTo(HeroSheet::of(HeroSheet::Kind::friends)); };
        dialog = new StreakPageView(m_state, moves, over, {m_options.timing, &m_memory, m_options.sound});
        break;
    }
    case HeroSheet::Kind::story:
        dialog = new StoryPageView(m_state, {}, over, {m_options.timing, &m_memory, m_options.sound});
        break;
    case HeroSheet::Kind::friends:
        if (const FriendsPage page = friendsPage())
            dialog = page(over, [] {});
        break;
    case HeroSheet::Kind::moment:
        if (sheet->moment)
            dialog = new StoryMomentView(*sheet->moment, m_state.walletRuns(), [] {}, over, m_options.timing, m_options.sound);
        break;
    }
    if (!dialog) {
        m_sheet.reset();
        return;
    }
    m_window = dialog;
    connect(dialog, &QDialog::finished, this, closed);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

} // namespace nv
