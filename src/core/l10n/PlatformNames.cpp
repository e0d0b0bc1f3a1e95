#include "core/l10n/PlatformNames.h"

#include "core/l10n/NVText.h"

#include <QHash>

namespace nv::PlatformNames {

bool isOwn(const QString& id)
{
    return id.compare(u"mac", Qt::CaseInsensitive) == 0 || id.compare(u"macos", Qt::CaseInsensitive) == 0;
}

QString name(const QString& id)
{
    // Proper names, the same in every language.
    static const QHash<QString, QString> names{{QStringLiteral("android"), QStringLiteral("Android")},
                                               {QStringLiteral("ios"), QStringLiteral("iPhone")},
                                               {QStringLiteral("iphone"), QStringLiteral("iPhone")},
                                               {QStringLiteral("windows"), QStringLiteral("Windows")}};
    if (isOwn(id))
        return QStringLiteral("Linux");
    return names.value(id.toLower(), id);
}

QString thisDevice(const QString& language)
{
    return tr(QStringLiteral("platform.thisDevice"), inLanguage(language));
}

} // namespace nv::PlatformNames
