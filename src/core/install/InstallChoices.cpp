#include "core/install/InstallChoices.h"

#include "core/base/Prefs.h"

namespace nv::InstallChoices {

qint64 dailyLimit(const Prefs& prefs)
{
    const qint64 stored = prefs.intValue(QStringLiteral("dailyLimit")).value_or(15);
    return stored == 5 || stored == 10 || stored == 15 ? stored : 15;
}

bool contentFilter(const Prefs& prefs)
{
    return prefs.boolValue(QStringLiteral("contentFilter")).value_or(true);
}

bool strictNetwork(const Prefs& prefs)
{
    return prefs.boolValue(QStringLiteral("strictNetwork")).value_or(true);
}

} // namespace nv::InstallChoices
