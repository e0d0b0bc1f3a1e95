/*
 * Builds the Today header and keeps its two changing buttons in step with state held elsewhere. A
 * press acts on the sound player or the shared appearance, and their change signals lead back to
 * follow(), so no action sets a symbol or label itself. Changes in the widget's scope arrive
 * through event() and end in the same follow().
 */
#include "gui/mascot/HeroHeader.h"

#include "core/kit/NVDestination.h"
#include "core/scene/QuobiMemory.h"
#include "core/scene/TodayCards.h"
#include "core/shell/AppRouter.h"
#include "gui/design/NVAppearance.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVScope.h"
#include "gui/mascot/HeroIconButton.h"
#include "gui/mascot/QuobiSoundPlayer.h"
#include "gui/mascot/SceneStage.h"
#include "gui/mascot/SceneWordsText.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace nv {

namespace {

QuobiWords words(const char* key)
{
    return {QString::fromLatin1(key), {}};
}

} // namespace

HeroHeader::HeroHeader(SceneMood mood, std::function<void()> onFocusLock, QuobiMemory& memory, Options options,
                       QWidget* parent)
    : QWidget(parent), m_onFocusLock(std::move(onFocusLock)), m_memory(memory), m_options(std::move(options))
{
    setObjectName(QStringLiteral("nv.today.header"));
    // The buttons call this clock without checking it, so an empty one is replaced before any
    // button is made.
    if (!m_options.now)
        m_options.now = SceneStage::withDefaults({}).now;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_title = new SceneWordsText(TodayHeroText::title(), QuobiTokens::Typography::title, &QuobiColors::ink, this);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setHeading(true);
    texts->addWidget(m_title);
    m_subtitle = new SceneWordsText(TodayHeroText::subtitle(mood), QuobiTokens::Typography::subtitle,
                                    &QuobiColors::ink2, this);
    m_subtitle->setObjectName(QStringLiteral("subtitle"));
    texts->addWidget(m_subtitle);
    // The stretch of 1 gives the texts all the spare width, so the buttons keep to the far end of
    // the row.
    row->addLayout(texts, 1);
    // The short form ends here: m_music and m_look stay null and no change signal is connected.
    if (!m_options.showsButtons)
        return;

    // Capturing by reference works because this runs only inside the constructor; the connection
    // keeps its own copy of the action.
    const auto add = [&](const QString& symbol, const char* label, const char* id, auto action) {
        auto* button = new HeroIconButton(symbol, words(label), QString::fromLatin1(id), m_options.now, this);
        connect(button, &QAbstractButton::clicked, this, action);
        row->addWidget(button, 0, Qt::AlignTop);
        return button;
    };
    add(QStringLiteral("chart.bar"), "today.a11y.weekly", "nv.today.weekly", [this] { openProgress(); });
    // This face and the next are only starting values: follow() sets both at the end of the
    // constructor and after each change.
    m_music = add(QStringLiteral("speaker.wave.2"), "today.a11y.musicOff", "nv.today.music", [this] { toggleMusic(); });
    m_look = add(QStringLiteral("moon"), "today.a11y.night", "nv.today.theme", [this] { toggleLook(); });
    add(QStringLiteral("lock"), "focus.title", "nv.today.focus", [this] {
        if (m_onFocusLock)
            m_onFocusLock();
    });
    connect(&sound(), &QuobiSoundPlayer::changed, this, &HeroHeader::follow);
    connect(&NVAppearance::shared(), &NVAppearance::modeChanged, this, &HeroHeader::follow);
    follow();
}

QuobiSoundPlayer& HeroHeader::sound() const
{
    return m_options.sound ? *m_options.sound : QuobiSoundPlayer::shared();
}

// Asks this widget's own environment, not the mode stored in NVAppearance, so the symbol and the
// next press go by the look in effect here.
bool HeroHeader::dark() const
{
    return NVViewEnv::of(this).dark;
}

void HeroHeader::setMood(SceneMood mood)
{
    m_subtitle->setWords(TodayHeroText::subtitle(mood));
}

QString HeroHeader::titleText() const
{
    return m_title->text();
}

QString HeroHeader::subtitleText() const
{
    return m_subtitle->text();
}

void HeroHeader::follow()
{
    // event() calls this in the short form too, where there are no buttons to update.
    if (!m_music)
        return;
    const bool musicOff = sound().settings().music == QuobiMusicMode::off;
    m_music->setSymbol(musicOff ? QStringLiteral("speaker.slash") : QStringLiteral("speaker.wave.2"));
    // The label names what a press will do while the symbol shows the present state: with the
    // music off they are today.a11y.musicOn and speaker.slash.
    m_music->setLabel(words(musicOff ? "today.a11y.musicOn" : "today.a11y.musicOff"));
    const bool isDark = dark();
    // Here symbol and label both point to the look a press leads to: sun.max and today.a11y.day
    // while it is dark.
    m_look->setSymbol(isDark ? QStringLiteral("sun.max") : QStringLiteral("moon"));
    m_look->setLabel(words(isDark ? "today.a11y.day" : "today.a11y.night"));
}

bool HeroHeader::event(QEvent* event)
{
    if (NVScope::isChange(this, event))
        follow();
    return QWidget::event(event);
}

void HeroHeader::openProgress()
{
    sound().play(QuobiSfx::tap, QuobiSoundPlace::today, 1.0);
    AppRouter::shared().setTab(NVDestination::progress);
}

void HeroHeader::toggleMusic()
{
    QuobiSoundPlayer& player = sound();
    // Read before setMusic() overwrites the setting, because the toast needs the old value as
    // well.
    const bool wasOff = player.settings().music == QuobiMusicMode::off;
    // Turning it back on asks for the short plays, whatever the setting was before.
    player.setMusic(wasOff ? QuobiMusicMode::short_ : QuobiMusicMode::off);
    // The player keeps the music silent until a first touch is recorded, so on a first press it is
    // this call, not setMusic(), that can start it.
    player.setTouched();
    m_memory.setToast(words(wasOff ? "toast.musicOn" : "toast.musicOff"));
}

void HeroHeader::toggleLook()
{
    if (!m_look)
        return;
    // Read before the mode changes: leaving dark plays trill and sets light, leaving light plays
    // chirp2 and sets dark.
    const bool wasDark = dark();
    sound().play(wasDark ? QuobiSfx::trill : QuobiSfx::chirp2, QuobiSoundPlace::today, 1.0);
    // The count only grows, so the symbol keeps turning the same way: the third press aims at 3 *
    // 360 = 1080 degrees.
    m_look->setSpin(++m_themeSpin);
    // The button always chooses a look of its own, never the system's.
    NVAppearance::shared().setMode(wasDark ? NVAppearance::Mode::light : NVAppearance::Mode::dark);
}

} // namespace nv
