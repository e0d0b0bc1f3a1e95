/*
 * Finds a readable name for a short-video service from its web domain, first in a fixed table and
 * then from the domain itself.
 */
#include "core/setup/NVSetupLocalApps.h"

namespace nv::NVSetupLocalApps {

const QMap<QString, QString>& known()
{
    static const QMap<QString, QString> map = {
        {QStringLiteral("mojapp.in"), QStringLiteral("Moj")},
        {QStringLiteral("myjosh.in"), QStringLiteral("Josh")},
        {QStringLiteral("mxtakatak.com"), QStringLiteral("MX TakaTak")},
        {QStringLiteral("chingari.io"), QStringLiteral("Chingari")},
        {QStringLiteral("roposo.com"), QStringLiteral("Roposo")},
        {QStringLiteral("sharechat.com"), QStringLiteral("ShareChat")},
        {QStringLiteral("triller.co"), QStringLiteral("Triller")},
        {QStringLiteral("likee.video"), QStringLiteral("Likee")},
        {QStringLiteral("snackvideo.com"), QStringLiteral("Snack Video")},
    };
    return map;
}

QString name(const QString& id)
{
    QString key = id.toLower();
    if (key.startsWith(QLatin1String("www.")))
        key = key.mid(4);
    const auto it = known().constFind(key);
    if (it != known().constEnd())
        return *it;
    const QStringList pieces = key.split(u'.', Qt::SkipEmptyParts);
    QString first = pieces.isEmpty() ? key : pieces.first();
    if (!first.isEmpty())
        first[0] = first[0].toUpper();
    return first;
}

QStringList names(const QStringList& ids)
{
    QStringList out;
    for (const QString& id : ids) {
        const QString n = name(id);
        // Duplicates are judged by name, not by id, so two domains that yield the same name give
        // one entry, at the place of the first.
        if (!out.contains(n))
            out << n;
    }
    return out;
}

} // namespace nv::NVSetupLocalApps
