// The install choices remembered in the preferences ("dailyLimit",
// "contentFilter", "strictNetwork"), as the settings and the engine update
// read them back: a daily limit counts only as 5, 10 or 15 minutes, a filter
// choice only as a stored Bool; anything else gives 15 and on.
#pragma once

#include <QtGlobal>

namespace nv {

class Prefs;

namespace InstallChoices {

qint64 dailyLimit(const Prefs& prefs);
bool contentFilter(const Prefs& prefs);
bool strictNetwork(const Prefs& prefs);

} // namespace InstallChoices
} // namespace nv
