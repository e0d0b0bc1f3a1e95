/*
 * Turns the account's devices into display names and tells whether an iPhone is among them.
 * names() gives one text per device in the given order.
 */
#include "core/focus/DeepDevices.h"

#include "core/l10n/PlatformNames.h"

namespace nv::DeepDevices {

QString platformName(const std::optional<QString>& platform)
{
    return platform ? PlatformNames::name(*platform) : QStringLiteral("device");
}

QStringList names(const QList<AccountDevice>& devices, const std::optional<QString>& thisDeviceID, const V3Words& w)
{
    QStringList out;
    for (const AccountDevice& d : devices) {
        // The id decides before the name does. Without a known id for this device, it is listed
        // like the others.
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
        // Lower case lets "iOS" and "iPhone" match; a missing platform becomes an empty text and
        // matches neither.
        const QString p = d.platform.value_or(QString()).toLower();
        if (p == u"ios" || p == u"iphone")
            return true;
    }
    return false;
}

} // namespace nv::DeepDevices
