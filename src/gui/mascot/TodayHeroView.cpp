#include "gui/mascot/TodayHeroView.h"

#include "core/base/Clock.h"
#include "core/protection/GuardState.h"
#include "core/scene/QuobiMemory.h"
#include "core/scene/TodayCards.h"
#include "core/todaydesks/StatsDesk.h"
#include "core/todaydesks/TodayFacts.h"
#include "gui/kit/NVScope.h"
#include "gui/mascot/HeroBannerRow.h"
#include "gui/mascot/SceneActivity.h"
#include "gui/mascot/HeroHeader.h"
#include "gui/mascot/MascotSheets.h"
#include "gui/mascot/SceneToastHost.h"
#include "gui/mascot/TodayNoteCardView.h"
#include "gui/mascot/TodayStreakCardView.h"

#include <QBoxLayout>
#include <QDialog>
#include <QResizeEvent>
#include <QShowEvent>

namespace nv {

namespace {

TodayHeroView::Parts& heroParts()
{
    static TodayHeroView::Parts parts;
    return parts;
}

} // namespace

void TodayHeroView::setParts(Parts parts)
{
    heroParts() = std::move(parts);
}

TodayHeroView::TodayHeroView(GuardState& state, std::function<void()> onFocusLock, QWidget* parent)
    : TodayHeroView(state, std::move(onFocusLock), parent, Options{})
{
}

TodayHeroView::TodayHeroView(GuardState& state, std::function<void()> onFocusLock, QWidget* parent, Options options)
    : QWidget(parent), m_state(state), m_onFocusLock(std::move(onFocusLock)), m_options(std::move(options)),
      m_memory(m_options.memory ? *m_options.memory : QuobiMemory::shared())
{
    setObjectName(QStringLiteral("nv.today.hero"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The stage's timing is filled once here, so the scene, the moment and the toast share one clock.
    m_options.scene.timing = SceneStage::withDefaults(m_options.scene.timing);
    if (m_options.sound && !m_options.scene.hooks.sound)
        m_options.scene.hooks.sound = m_options.sound;
    m_inputs = sceneInputs(m_state, now());
    const auto focusLock = [this] {
        if (m_onFocusLock)
            m_onFocusLock();
    };

    m_header = new HeroHeader(m_inputs.mood(), focusLock, m_memory,
                              {!m_options.simple, m_options.sound, m_options.scene.timing.now}, this);
    m_scene = new TodaySceneView(m_inputs, focusLock, m_options.scene, this);
    if (m_options.simple) {
        // The band the simple form shows the scene in: the full width, 220 points, the rest cut off.
        m_band = new QWidget(this);
        m_band->setObjectName(QStringLiteral("nv.today.band"));
        m_band->setFixedHeight(kBand);
        auto* band = new QVBoxLayout(m_band);
        band->setContentsMargins(0, 0, 0, 0);
        band->addWidget(m_scene);
    } else {
        const int streak = int(m_inputs.streak.value_or(0));
        m_streakCard = new TodayStreakCardView(TodayStreakCard(streak, m_inputs.hour), m_inputs.walletRuns,
                                               [this] { setSheet(HeroSheet::of(HeroSheet::Kind::streak)); }, this,
                                               m_options.scene.timing, &m_memory, m_options.sound);
        m_noteCard = new TodayNoteCardView(TodayNoteCard(m_inputs.mood(), streak),
                                           [this] { setSheet(HeroSheet::of(HeroSheet::Kind::story)); }, this);
        const Parts& parts = heroParts();
        m_banner = new HeroBannerRow(m_state, parts.keepBanner, this);
        if (parts.focusCard) {
            m_focusCard = parts.focusCard(m_state, this);
            if (m_focusCard)
                m_focusCard->setObjectName(QStringLiteral("focus-card"));
        }
    }
    m_sheets = new MascotSheets(m_state, this, {m_options.scene.timing, &m_memory, m_options.sound, {}});
    connect(m_sheets, &MascotSheets::sheetChanged, this, &TodayHeroView::sheetChanged);
    m_toast = new SceneToastHost(this, &m_memory, m_options.scene.timing.later);
    arrange();
    followWorld();

    // The day's facts change with the clock too: the share used, the hour.
    m_tick.setInterval(kTickMs);
    connect(&m_tick, &QTimer::timeout, this, &TodayHeroView::refresh);
    connect(&SceneActivity::shared(), &SceneActivity::visibleChanged, this, &TodayHeroView::followTick);
    connect(&m_state, &GuardState::changed, this, &TodayHeroView::refresh);
    // The streak is the server's count once its summary comes.
    connect(&StatsDesk::shared(), &StatsDesk::changed, this, &TodayHeroView::refresh);
    connect(&m_memory, &QuobiMemory::changed, this, [this] {
        if (m_memory.moment() && !sheet())
            showMoment();
    });
}

QDateTime TodayHeroView::now() const
{
    return m_options.now ? m_options.now() : Clock::now();
}

const std::optional<HeroSheet>& TodayHeroView::sheet() const
{
    return m_sheets->sheet();
}

QDialog* TodayHeroView::sheetWindow() const
{
    return m_sheets->window();
}

QString TodayHeroView::titleText() const
{
    return m_header->titleText();
}

QString TodayHeroView::subtitleText() const
{
    return m_header->subtitleText();
}

void TodayHeroView::arrange()
{
    m_wide = !m_options.simple && m_width >= kWide;
    if (m_arranged == m_wide)
        return;
    m_arranged = m_wide;
    // The widgets stay; only the boxes that place them are made anew.
    delete layout();
    const auto column = [](int spacing) {
        auto* box = new QVBoxLayout;
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(spacing);
        return box;
    };
    const auto cards = [this](QBoxLayout* box) {
        box->addWidget(m_streakCard);
        box->addWidget(m_banner);
        if (m_focusCard)
            box->addWidget(m_focusCard);
        box->addWidget(m_noteCard);
    };
    QBoxLayout* outer = nullptr;
    if (m_options.simple) {
        outer = column(12);
        outer->addWidget(m_header);
        m_scene->setMinimumSize(0, kBand);
        m_scene->setMaximumSize(QWIDGETSIZE_MAX, kBand);
        outer->addWidget(m_band);
    } else if (m_wide) {
        outer = new QHBoxLayout;
        outer->setSpacing(24);
        m_scene->setFixedSize(kWideScene);
        outer->addWidget(m_scene, 0, Qt::AlignTop);
        QBoxLayout* side = column(12);
        side->addWidget(m_header);
        cards(side);
        side->addStretch(1);
        outer->addLayout(side, 1);
    } else {
        outer = column(16);
        outer->addWidget(m_header);
        m_scene->setMinimumSize(0, kStackedSceneHeight);
        m_scene->setMaximumSize(kStackedSceneWidth, kStackedSceneHeight);
        outer->addWidget(m_scene);
        cards(outer);
    }
    outer->setContentsMargins(0, 0, 0, 24);
    setLayout(outer);
}

void TodayHeroView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_width = event->size().width();
    arrange();
}

void TodayHeroView::refresh()
{
    m_inputs = sceneInputs(m_state, now());
    m_scene->setInputs(m_inputs);
    m_header->setMood(m_inputs.mood());
    if (m_streakCard) {
        const int streak = int(m_inputs.streak.value_or(0));
        m_streakCard->setCard(TodayStreakCard(streak, m_inputs.hour));
        m_streakCard->setWalletRuns(m_inputs.walletRuns);
        m_noteCard->setCard(TodayNoteCard(m_inputs.mood(), streak));
    }
    followWorld();
    // Only while on screen: a hidden hero's day would raise a toast nobody sees.
    if (isVisible())
        dayCheck();
}

void TodayHeroView::followWorld()
{
    const QuobiWorld world = SceneMoods::isTrapped(m_inputs.mood()) ? QuobiWorld::trapped : QuobiWorld::free;
    if (NVScope* scope = NVScope::find(this); !scope || scope->values().world != world)
        nvScope(this, {.world = world});
}

void TodayHeroView::followTick()
{
    // A hidden page or a minimised window keeps no clock; back on screen, the facts are read at once.
    const bool run = isVisible() && SceneActivity::shared().visible();
    if (run == m_tick.isActive())
        return;
    if (!run) {
        m_tick.stop();
        return;
    }
    m_tick.start();
    refresh();
}

void TodayHeroView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    followTick();
}

void TodayHeroView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    followTick();
    if (event->spontaneous())
        return;
    m_checked.reset();
    dayCheck();
}

void TodayHeroView::dayCheck()
{
    const TodayFacts facts(m_state, now());
    const CheckKey key{facts.streak().days, facts.dayKey(), m_state.newestDay()};
    // Only a new streak or a new day is told, or a day the engine now records; the memory decides what follows.
    if (m_checked == key)
        return;
    m_checked = key;
    const TodayFacts::Yesterday yesterday = facts.yesterday();
    m_memory.saw(key.streak, key.day, yesterday.verdict, yesterday.runBefore, key.newest);
    showMoment();
}

void TodayHeroView::setCovered(bool covered)
{
    if (m_covered == covered)
        return;
    m_covered = covered;
    m_scene->setCovered(covered || sheet().has_value());
    showMoment();
}

void TodayHeroView::showMoment()
{
    // While something covers the hero, or it is out of sight, the moment waits with the memory.
    if (m_covered || sheet() || !m_memory.moment() || !isVisible())
        return;
    const StoryMoment moment = *m_memory.moment();
    m_memory.setMoment(std::nullopt);
    // Taken now: one that meets a sheet or a cover come in the meantime is dropped, not kept for later.
    m_options.scene.timing.later(kMomentDelay, this, [this, moment] {
        if (!m_covered && !sheet() && isVisible())
            setSheet(HeroSheet::momentOf(moment));
    });
}

void TodayHeroView::setSheet(std::optional<HeroSheet> sheet)
{
    m_sheets->setSheet(std::move(sheet));
}

void TodayHeroView::sheetChanged()
{
    // The scene tells the sound player; music rests while a sheet covers it.
    m_scene->setCovered(m_covered || sheet().has_value());
    if (!sheet())
        showMoment();
}

} // namespace nv
