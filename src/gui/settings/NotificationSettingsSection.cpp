/*
 * Builds two switches whose starting positions the caller passes in, and writes each later flip
 * straight to the shared preferences. Nothing is read back here, so a preference changed elsewhere
 * does not move a switch that is already on the page.
 */
#include "gui/settings/NotificationSettingsSection.h"

#include "core/base/Prefs.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiVoice.h"
#include "core/notify/Notifier.h"
#include "core/notify/QuobiNotifyPrefs.h"
#include "gui/kit/NVRowSwitch.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"

#include <QVBoxLayout>

namespace nv {

NotificationSettingsSection::NotificationSettingsSection(bool streak, bool owner, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("nv.settings.section.notifications"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* section = new NVSettingsSection(nv::tr(QStringLiteral("mac.settings.notifications")), true, this);
    column->addWidget(section);

    const QString streakTitle = QuobiVoice::say(QuobiWords{QStringLiteral("settings.streakRem"), {}});
    // The starting state goes in before toggled is connected, so merely building the page neither
    // writes the preference nor schedules a reminder.
    m_streak = new NVRowSwitch(streakTitle, streak);
    m_streak->setObjectName(QStringLiteral("nv.settings.streakReminders"));
    connect(m_streak, &QAbstractButton::toggled, this, [](bool on) {
        // The preference is stored before the reminder is scheduled, so the new choice is already
        // in place when the notifier runs.
        Prefs::shared().setBool(QuobiNotifyPrefs::kStreakRemindersKey, on);
        Notifier::shared().scheduleStreakReminder();
    });
    section->addRow(new NVSettingsRow(streakTitle, std::nullopt, true, std::nullopt, m_streak));

    const QString ownerTitle = QuobiVoice::say(QuobiWords{QStringLiteral("settings.ownerWarn"), {}});
    m_owner = new NVRowSwitch(ownerTitle, owner);
    m_owner->setObjectName(QStringLiteral("nv.settings.ownerWarn"));
    connect(m_owner, &QAbstractButton::toggled, this,
            [](bool on) { Prefs::shared().setBool(QuobiNotifyPrefs::kOwnerWarnKey, on); });
    // The last row has no divider under it, unlike the one above.
    section->addRow(new NVSettingsRow(ownerTitle, std::nullopt, false, std::nullopt, m_owner));
}

} // namespace nv
