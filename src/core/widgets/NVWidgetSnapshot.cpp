#include "core/widgets/NVWidgetSnapshot.h"

#include <algorithm>

namespace nv {

bool NVWidgetSnapshot::Improvement::nothingMarked() const
{
    return std::none_of(days.begin(), days.end(),
                        [](const Day& d) { return d.mark == Day::Mark::on || d.mark == Day::Mark::off; });
}

QString NVWidgetSnapshot::Improvement::moodArt(bool engineStopped) const
{
    if (engineStopped)
        return QStringLiteral("quobi_20_worried_thinking");
    if (mood)
        return QStringLiteral("MoodsV3/") + mood->image;
    if (!words.start)
        return streak <= 2 ? QStringLiteral("quobi_01_happy_singing") : QStringLiteral("quobi_07_proud");
    return nothingMarked() ? QStringLiteral("quobi_17_waving_hello") : QStringLiteral("quobi_28_back_to_freedom");
}

} // namespace nv
