// What Deep Focus never hides: the desktop's own settings among them, as the
// confirm sheet says, whichever common desktop this is.
#include "core/focus/DeepAlwaysAllowed.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(DeepAlwaysAllowedTest, TheDesktopsOwnSettingsStayOpen)
{
    // Desktop entry ids, as the hider names an application.
    const char* const settings[] = {
        "org.gnome.Settings",    // GNOME
        "gnome-control-center",  // GNOME before 3.38
        "systemsettings",        // KDE Plasma
        "xfce-settings-manager", // Xfce
        "cinnamon-settings",     // Cinnamon
        "matecc",                // MATE
        "lxqt-config",           // LXQt
    };
    for (const char* id : settings)
        EXPECT_TRUE(DeepAlwaysAllowed::system().contains(QString::fromLatin1(id))) << id;
    EXPECT_FALSE(DeepAlwaysAllowed::system().contains(QStringLiteral("org.mozilla.firefox")));
}
