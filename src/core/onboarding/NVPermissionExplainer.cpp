/*
 * Describes permission cards by text keys rather than finished texts, so one shared list serves
 * every language and text() does the lookup when asked.
 */
#include "core/onboarding/NVPermissionExplainer.h"

#include "core/install/NVMakerPage.h"
#include "core/l10n/NVText.h"

namespace nv {

QString NVPermissionExplainer::rawValue(Kind kind)
{
    switch (kind) {
    case Kind::notifications: return QStringLiteral("notifications");
    case Kind::loginItem: return QStringLiteral("loginItem");
    case Kind::certificate: return QStringLiteral("certificate");
    }
    // Reached only by a value outside the enum.
    return {};
}

// Searches through rawValue(), so both directions share one spelling. A new kind has to be added
// to this list as well as to the switch, or its name will not be found.
std::optional<NVPermissionExplainer::Kind> NVPermissionExplainer::kindOf(const QString& raw)
{
    for (const Kind k : {Kind::notifications, Kind::loginItem, Kind::certificate})
        if (rawValue(k) == raw)
            return k;
    return std::nullopt;
}

const QList<NVPermissionExplainer>& NVPermissionExplainer::afterInstall()
{
    // Built on the first call and shared afterwards.
    static const QList<NVPermissionExplainer> list = [] {
        const QUrl how = NVMakerPage::url(QStringLiteral("/norvale/how-it-works"));
        // "mac.perm.notif" gives "mac.perm.notif.sees", then ".never", ".stays" and ".off"; text()
        // joins them in this order.
        const auto keys = [](const char* prefix) {
            QStringList out;
            for (const char* part : {"sees", "never", "stays", "off"})
                out << QString::fromLatin1(prefix) + QLatin1Char('.') + QString::fromLatin1(part);
            return out;
        };
        return QList<NVPermissionExplainer>{
            {Kind::notifications, QStringLiteral("mac.perm.notif.title"), keys("mac.perm.notif"), how},
            {Kind::loginItem, QStringLiteral("mac.perm.login.title"), keys("mac.perm.login"), how},
        };
    }();
    return list;
}

QString NVPermissionExplainer::text(const QString& language) const
{
    QStringList parts;
    for (const QString& key : elementKeys)
        parts << NVText::text(key, {}, language);
    return parts.join(QLatin1Char(' '));
}

} // namespace nv
