/*
 * Reads two switches from the shared preferences, keeping no copy.
 */
#include "core/notify/QuobiNotifyPrefs.h"

#include "core/base/Prefs.h"

// Saved choices are found under these names; renaming one would turn that switch back on.
const QString nv::QuobiNotifyPrefs::kStreakRemindersKey = QStringLiteral("nv.notify.streakReminders");
const QString nv::QuobiNotifyPrefs::kOwnerWarnKey = QStringLiteral("nv.notify.ownerWarn");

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
