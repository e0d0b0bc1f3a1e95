// The two notification switches of the settings, read on every use. Unset,
// or set to anything but a Boolean, means on. Only the settings write them.
#pragma once

#include <QString>

namespace nv::QuobiNotifyPrefs {

extern const QString kStreakRemindersKey;
extern const QString kOwnerWarnKey;

bool streakReminders();
bool ownerWarn();

} // namespace nv::QuobiNotifyPrefs
