/*
 * Builds the sound card and ties it both ways to the QuobiSoundPlayer. A pick or a toggle goes to
 * the player, and the player's changed signal runs follow(), which copies the settings back into
 * both controls. The section keeps no setting of its own: the player's settings decide what is
 * shown. Both controls must exist before follow() first runs.
 */
#include "gui/settings/SoundSettingsSection.h"

#include "core/l10n/QuobiVoice.h"
#include "core/scene/QuobiSoundSettings.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVRunsText.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVRowSwitch.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/QuobiSegmentedBar.h"
#include "gui/mascot/QuobiSoundPlayer.h"
#include "gui/mascot/SceneToastHost.h"
#include "gui/mascot/SettingsPeek.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nv {

namespace {
QString say(const QString& key)
{
    return QuobiVoice::say(QuobiWords{key, {}});
}
} // namespace

SoundSettingsSection::SoundSettingsSection(QuobiSoundPlayer& sound, bool walletRuns, QWidget* parent)
    : QWidget(parent), m_sound(sound)
{
    setObjectName(QStringLiteral("nv.settings.section.sound"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* section = new NVSettingsSection(say(QStringLiteral("settings.soundGroup")), true, this);
    column->addWidget(section);

    // Made without a parent; it gets one when the column that holds it joins soundRow's layout.
    auto* group = new QWidget;
    auto* stack = new QVBoxLayout(group);
    stack->setContentsMargins(0, 12, 0, 12);
    stack->setSpacing(8);
    const QString musicTitle = QuobiVoice::say(QuobiSoundSettings::musicTitle());
    stack->addWidget(NVSettingsRow::titleText(musicTitle, group));
    m_music = new QuobiSegmentedBar(musicTitle,
                                    {NVChoice{int(QuobiMusicMode::off), say(QStringLiteral("settings.musicOff"))},
                                     NVChoice{int(QuobiMusicMode::short_), say(QStringLiteral("settings.musicShort"))},
                                     NVChoice{int(QuobiMusicMode::always), say(QStringLiteral("settings.musicAlways"))}},
                                    group);
    m_music->setObjectName(QStringLiteral("nv.settings.music"));
    m_music->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // An invalid value is dropped, as toInt would turn it into 0 and the player would get a mode
    // that nobody picked.
    connect(m_music, &QuobiSegmentedBar::picked, this, [this](const QVariant& value) {
        if (value.isValid())
            m_sound.setMusic(QuobiMusicMode(value.toInt()));
    });
    stack->addWidget(m_music, 0, Qt::AlignLeft);
    NVTextStyle small = NV::Typography::callout;
    small.size = 12;
    QLabel* text = NVDisplayText::productLabel(small, NVRoleKey::text3, true, group);
    text->setText(QuobiVoice::say(QuobiSoundSettings::musicText()));
    stack->addWidget(text);
    // One row: the music group, a hairline and the effects row in a column, the mascot peeking in at its right end.
    auto* soundRow = new QWidget;
    auto* line = new QHBoxLayout(soundRow);
    line->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    left->addWidget(group);
    left->addWidget(new NVHairline(Qt::Horizontal));
    line->addLayout(left, 1);
    m_peek = new SettingsPeek(walletRuns, soundRow);
    line->addWidget(m_peek, 0, Qt::AlignVCenter);
    section->addRow(soundRow);

    const QString effectsTitle = QuobiVoice::say(QuobiSoundSettings::effectsTitle());
    m_effects = new NVRowSwitch(effectsTitle, sound.settings().effects);
    m_effects->setObjectName(QStringLiteral("nv.settings.soundEffects"));
    // Stops the echo: when follow() moves the switch to match the player, the two already agree
    // and setEffects is not called again.
    connect(m_effects, &QAbstractButton::toggled, this, [this](bool on) {
        if (on != m_sound.settings().effects)
            m_sound.setEffects(on);
    });
    // The effects row joins the left column and not the section, so that the mascot stands beside
    // both rows. The column already belongs to soundRow, so the row can still be added after the
    // section took it.
    left->addWidget(new NVSettingsRow(effectsTitle, std::nullopt, false, std::nullopt, m_effects));

    // follow() uses both controls, so the connection comes after they are made. The direct call
    // then gives the bar its first selection, which its constructor was not told.
    connect(&sound, &QuobiSoundPlayer::changed, this, &SoundSettingsSection::follow);
    follow();
    new SceneToastHost(this);
}

void SoundSettingsSection::follow()
{
    // The bar's choices hold the modes as int, so the selection has to be an int too.
    m_music->setSelection(int(m_sound.settings().music));
    if (m_effects->isChecked() != m_sound.settings().effects)
        m_effects->setChecked(m_sound.settings().effects);
}

} // namespace nv
