#include "core/notify/QuobiNotifyPrefs.h"

#include "core/base/Prefs.h"

namespace nv::QuobiNotifyPrefs {

bool streakReminders()
{
    return Prefs::shared().boolValue(kStreakRemindersKey).value_or(true);
}

bool ownerWarn()
{
    return Prefs::shared().boolValue(kOwnerWarnKey).value_or(true);
}

} // namespace nv::QuobiNotifyPrefs
