#include "gui/mascot/TodayHeroView.h"

#include "core/base/Clock.h"
#include "core/protection/GuardState.h"
#include "core/scene/QuobiMemory.h"
#include "core/scene/TodayCards.h"
#include "core/todaydesks/TodayFacts.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVScope.h"
#include "gui/mascot/MascotPages.h"
#include "gui/mascot/SceneToastHost.h"
#include "gui/mascot/SceneWordsText.h"
#include "gui/mascot/StoryMomentView.h"

#include <QShowEvent>
#include <QVBoxLayout>

namespace nv {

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

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 24);
    column->setSpacing(12);
    auto* header = new QVBoxLayout;
    header->setSpacing(2);
    m_title = new SceneWordsText(TodayHeroText::title(), QuobiTokens::Typography::title, &QuobiColors::ink, this);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setHeading(true);
    header->addWidget(m_title);
    m_subtitle = new SceneWordsText(TodayHeroText::subtitle(m_inputs.mood()), QuobiTokens::Typography::subtitle,
                                    &QuobiColors::ink2, this);
    m_subtitle->setObjectName(QStringLiteral("subtitle"));
    header->addWidget(m_subtitle);
    column->addLayout(header);

    m_scene = new TodaySceneView(m_inputs, [this] {
        if (m_onFocusLock)
            m_onFocusLock();
    }, m_options.scene, this);
    m_scene->setObjectName(QStringLiteral("nv.today.band"));
    m_scene->setFixedHeight(kBand);
    column->addWidget(m_scene);
    m_toast = new SceneToastHost(this, &m_memory, m_options.scene.timing.later);
    followWorld();

    // The day's facts change with the clock too: the share used, the hour.
    m_tick.setInterval(kTickMs);
    connect(&m_tick, &QTimer::timeout, this, &TodayHeroView::refresh);
    m_tick.start();
    connect(&m_state, &GuardState::changed, this, &TodayHeroView::refresh);
    connect(&m_memory, &QuobiMemory::changed, this, [this] {
        if (m_memory.moment() && !m_sheet)
            showMoment();
    });
}

QDateTime TodayHeroView::now() const
{
    return m_options.now ? m_options.now() : Clock::now();
}

QString TodayHeroView::titleText() const
{
    return m_title->text();
}

QString TodayHeroView::subtitleText() const
{
    return m_subtitle->text();
}

void TodayHeroView::refresh()
{
    m_inputs = sceneInputs(m_state, now());
    m_scene->setInputs(m_inputs);
    m_subtitle->setWords(TodayHeroText::subtitle(m_inputs.mood()));
    followWorld();
    if (m_seen)
        dayCheck();
}

void TodayHeroView::followWorld()
{
    const QuobiWorld world = SceneMoods::isTrapped(m_inputs.mood()) ? QuobiWorld::trapped : QuobiWorld::free;
    if (NVScope* scope = NVScope::find(this); !scope || scope->values().world != world)
        nvScope(this, {.world = world});
}

void TodayHeroView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    m_seen = true;
    m_checked.reset();
    dayCheck();
}

void TodayHeroView::dayCheck()
{
    const TodayFacts facts(m_state, now());
    const std::pair<qint64, QString> key{facts.streak().days, facts.dayKey()};
    // Only a new streak or a new day is told; the memory decides what follows.
    if (m_checked == key)
        return;
    m_checked = key;
    const TodayFacts::Yesterday yesterday = facts.yesterday();
    m_memory.saw(key.first, key.second, yesterday.verdict, yesterday.runBefore);
    showMoment();
}

void TodayHeroView::setCovered(bool covered)
{
    if (m_covered == covered)
        return;
    m_covered = covered;
    m_scene->setCovered(covered || m_sheet.has_value());
    showMoment();
}

void TodayHeroView::showMoment()
{
    if (m_covered || m_sheet || !m_memory.moment())
        return;
    // The moment stays with the memory until it is on screen, so one that
    // meets a sheet opened in the meantime is not lost: it waits its turn.
    m_options.scene.timing.later(kMomentDelay, this, [this] {
        if (m_covered || m_sheet || !m_memory.moment() || !isVisible())
            return;
        const StoryMoment moment = *m_memory.moment();
        m_memory.setMoment(std::nullopt);
        setSheet(HeroSheet::momentOf(moment));
    });
}

void TodayHeroView::setSheet(std::optional<HeroSheet> sheet)
{
    if (m_sheetWindow) {
        QDialog* old = m_sheetWindow;
        m_sheetWindow = nullptr;
        old->disconnect(this);
        old->close();
        old->deleteLater();
    }
    m_sheet = sheet;
    // The scene tells the sound player; music rests while a sheet covers it.
    m_scene->setCovered(m_covered || m_sheet.has_value());
    if (!m_sheet) {
        showMoment();
        return;
    }
    QDialog* view = nullptr;
    if (m_sheet->kind == HeroSheet::Kind::moment && m_sheet->moment)
        view = new StoryMomentView(*m_sheet->moment, m_inputs.walletRuns, [] {}, window(), m_options.scene.timing,
                                   m_options.sound);
    else
        view = MascotPages::make(m_sheet->kind, m_state, window()); // the pages other areas draw
    if (!view)
        return;
    m_sheetWindow = view;
    connect(view, &QDialog::finished, this, [this] {
        m_sheetWindow = nullptr;
        setSheet(std::nullopt);
    });
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->open();
}

} // namespace nv
