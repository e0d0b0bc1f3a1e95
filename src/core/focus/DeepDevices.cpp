#include "core/focus/DeepDevices.h"

#include <QHash>

namespace nv::DeepDevices {

QString platformName(const std::optional<QString>& platform)
{
    static const QHash<QString, QString> names{{QStringLiteral("android"), QStringLiteral("Android")},
                                               {QStringLiteral("ios"), QStringLiteral("iPhone")},
                                               {QStringLiteral("iphone"), QStringLiteral("iPhone")},
                                               {QStringLiteral("mac"), QStringLiteral("Mac")},
                                               {QStringLiteral("windows"), QStringLiteral("Windows")}};
    const QString known = names.value(platform.value_or(QString()).toLower());
    if (!known.isEmpty())
        return known;
    return platform ? *platform : QStringLiteral("device");
}

QStringList names(const QList<AccountDevice>& devices, const std::optional<QString>& thisDeviceID, const V3Words& w)
{
    QStringList out;
    for (const AccountDevice& d : devices) {
        if (thisDeviceID && *thisDeviceID == d.id)
            out.append(w.t(QStringLiteral("deep.thisDevice")));
        else
            out.append(d.name ? *d.name : platformName(d.platform));
    }
    return out;
}

bool hasIphone(const QList<AccountDevice>& devices)
{
    for (const AccountDevice& d : devices) {
        const QString p = d.platform.value_or(QString()).toLower();
        if (p == u"ios" || p == u"iphone")
            return true;
    }
    return false;
}

} // namespace nv::DeepDevices
