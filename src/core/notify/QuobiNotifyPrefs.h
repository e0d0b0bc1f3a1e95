// The two notification switches of the settings, read on every use. Unset,
// or set to anything but a Boolean, means on. Only the settings write them.
#pragma once

#include <QString>

namespace nv::QuobiNotifyPrefs {

inline const QString kStreakRemindersKey = QStringLiteral("nv.notify.streakReminders");
inline const QString kOwnerWarnKey = QStringLiteral("nv.notify.ownerWarn");

bool streakReminders();
bool ownerWarn();

} // namespace nv::QuobiNotifyPrefs
