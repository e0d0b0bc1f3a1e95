#include "core/setup/NVAdjustCopy.h"

namespace nv::NVAdjustCopy {

QString days(qint64 count, const QString& word)
{
    return QString::number(count) + u' ' + word + (count == 1 ? QStringLiteral(" day") : QStringLiteral(" days"));
}

QString rewardLine(qint64 seconds, qint64 runLength)
{
    const bool one = seconds >= 60 && seconds < 120;
    return u'+' + QString::number(seconds / 60) + (one ? QStringLiteral(" minute") : QStringLiteral(" minutes"))
           + QStringLiteral(" today: ") + days(runLength, QStringLiteral("good")) + QStringLiteral(" in a row");
}

} // namespace nv::NVAdjustCopy
