/*
 * Builds the sheet's lines in a fixed order, two to four of them. A run of 1 day has its own
 * wording, from 2 on the number is filled in, and zero or less gives no run line.
 */
#include "core/settingscontent/NVBeforeYouGo.h"

#include "core/l10n/NVText.h"

namespace nv::NVBeforeYouGo {

QStringList facts(qint64 days, bool signedIn, bool shield, const QString& language)
{
    QStringList lines;
    if (days == 1)
        lines << tr(QStringLiteral("mac.bye.run1"), inLanguage(language));
    else if (days >= 2)
        lines << tr(QStringLiteral("mac.bye.total"), days, inLanguage(language));
    lines << tr(QStringLiteral("mac.bye.shortsOpen"), inLanguage(language));
    if (signedIn)
        lines << tr(QStringLiteral("mac.bye.money"), inLanguage(language));
    lines << tr(shield ? QStringLiteral("mac.set.startWaitText") : QStringLiteral("mac.bye.noWait"), inLanguage(language));
    return lines;
}

} // namespace nv::NVBeforeYouGo
