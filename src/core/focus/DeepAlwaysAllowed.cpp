/*
 * Holds two fixed sets of desktop entry ids and a test for this application's own id. Both sets
 * are built on first use and then handed out by reference. Lookups are exact and case-sensitive,
 * so an application that installs under several ids needs each of them listed.
 */
#include "core/focus/DeepAlwaysAllowed.h"

#include "core/engine/NVNamespace.h"

namespace nv::DeepAlwaysAllowed {

const QSet<QString>& calls()
{
    // DeepCallApps::prefill() leaves out whatever this set holds, so an id added here also
    // disappears from the suggested call applications.
    static const QSet<QString> set{QStringLiteral("org.gnome.Calls"), QStringLiteral("sm.puri.Chatty")};
    return set;
}

const QSet<QString>& system()
{
    static const QSet<QString> set{
        // shells and panels
        QStringLiteral("org.gnome.Shell"), QStringLiteral("org.kde.plasmashell"), QStringLiteral("xfce4-panel"),
        QStringLiteral("gnome-panel"), QStringLiteral("lxqt-panel"), QStringLiteral("mate-panel"),
        // screen lockers
        QStringLiteral("org.gnome.ScreenSaver"), QStringLiteral("xscreensaver"), QStringLiteral("light-locker"),
        QStringLiteral("xfce4-screensaver"), QStringLiteral("kscreenlocker_greet"),
        // on-screen keyboards and accessibility tools
        QStringLiteral("onboard"), QStringLiteral("org.gnome.Caribou"), QStringLiteral("org.kde.plasma.keyboard"),
        QStringLiteral("org.gnome.Orca"), QStringLiteral("orca"), QStringLiteral("org.kde.kmag"),
        QStringLiteral("org.kde.kmousetool"),
        // the desktops' own settings, which the confirm sheet promises stay open
        QStringLiteral("org.gnome.Settings"), QStringLiteral("gnome-control-center"),
        QStringLiteral("systemsettings"), QStringLiteral("org.kde.systemsettings"), QStringLiteral("kdesystemsettings"),
        QStringLiteral("xfce-settings-manager"), QStringLiteral("xfce4-settings-manager"),
        QStringLiteral("cinnamon-settings"), QStringLiteral("matecc"), QStringLiteral("mate-control-center"),
        QStringLiteral("lxqt-config"), QStringLiteral("budgie-control-center"), QStringLiteral("unity-control-center")};
    return set;
}

bool isNorvale(const QString& id)
{
    QString base = NVNamespace::bundleId;
    if (base.endsWith(QStringLiteral(".real")))
        base.chop(5);
    // The added dot keeps the prefix test to whole id segments: with the base
    // "app.norvale.desktop", "app.norvale.desktop.helper" matches and "app.norvale.desktopper"
    // does not.
    return id == NVNamespace::bundleId || id == base || id.startsWith(base + QLatin1Char('.'));
}

} // namespace nv::DeepAlwaysAllowed
