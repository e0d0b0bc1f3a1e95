// The allow list's rules, the installed test over real desktop entries in a
// temporary XDG folder, and the device names of the deep-focus texts.
#include "core/focus/DeepAppAllow.h"
#include "core/focus/DeepCallApps.h"
#include "core/focus/DeepDevices.h"
#include "core/engine/NVNamespace.h"
#include "support/TempDir.h"
#include "support/XdgHome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Makes the ids org.example.App1 to org.example.App followed by n. None of them is a call app, so
// each counts towards the ten that may be kept.
QStringList others(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out.append(QStringLiteral("org.example.App%1").arg(i));
    return out;
}

using XdgHome = test::XdgHome;

} // namespace

TEST(DeepAppAllowTest, CappedKeepsCallAppsAndTenOthers)
{
    const QString zoom = "us.zoom.Zoom";
    // App11 and App12 are past the ten others and fall away, while zoom stays because call apps
    // are outside that count. What follows zoom, a repeat of App1, this program's own ids and two
    // desktop ids, adds nothing to the result.
    QStringList list = others(12) + QStringList{zoom, "org.example.App1", NVNamespace::bundleId,
                                                NVNamespace::bundleId + ".helper", "org.gnome.Calls", "org.gnome.Shell"};
    const QStringList capped = DeepAppAllow::capped(list);
    EXPECT_EQ(capped, others(10) + QStringList{zoom});

    // An alias is a call app in every rule.
    EXPECT_EQ(DeepAppAllow::ownCount({"slack", "teams", "org.example.App1"}), 1);
    // Ten others and one alias: slack does not use up one of the ten places, so all eleven stay.
    EXPECT_EQ(DeepAppAllow::capped(others(10) + QStringList{"slack"}).size(), 11);
}

TEST(DeepAppAllowTest, Adding)
{
    const QStringList ten = others(10);
    // With ten others stored, an eleventh is turned away and the list comes back unchanged,
    // whereas a call app, by id or by alias, still goes on.
    EXPECT_EQ(DeepAppAllow::adding("org.example.App11", ten), ten);
    EXPECT_EQ(DeepAppAllow::adding("com.discordapp.Discord", ten).last(), "com.discordapp.Discord");
    EXPECT_EQ(DeepAppAllow::adding("discord", ten).size(), 11);
    EXPECT_EQ(DeepAppAllow::adding("org.example.App1", ten), ten);
    // The list is empty here, so the limit plays no part: these ids are refused for what they are.
    // An id that extends this program's own id after a dot is refused as well.
    EXPECT_EQ(DeepAppAllow::adding("org.gnome.Calls", {}), QStringList{});
    EXPECT_EQ(DeepAppAllow::adding(NVNamespace::bundleId + ".x", {}), QStringList{});
    // Removing takes out all copies of the id, not just the first one.
    EXPECT_EQ(DeepAppAllow::removing("a", {"a", "b", "a"}), QStringList{"b"});

    QStringList names;
    for (const auto& [id, name] : DeepAppAllow::defaultCallApps())
        names.append(name);
    EXPECT_EQ(names, (QStringList{"Zoom", "Microsoft Teams", "Slack", "WhatsApp", "Discord", "Skype", "Webex",
                                  "Google Meet"}));
    EXPECT_EQ(DeepAppAllow::defaultCallApps().last().first, DeepCallApps::meetWebAppId());
}

TEST(DeepAppAllowTest, InstalledAppsAreDesktopEntries)
{
    XdgHome home;
    EXPECT_FALSE(DeepAppAllow::isInstalled("us.zoom.Zoom"));
    EXPECT_FALSE(DeepAppAllow::displayName("org.example.Editor"));

    // Installed under an alias, in the system folder.
    home.entry("system", "zoom", "[Desktop Entry]\nName=Zoom Workplace\n");
    EXPECT_TRUE(DeepAppAllow::isInstalled("us.zoom.Zoom"));
    // The name has to come from the [Desktop Entry] group. The action group stands first and has a
    // Name of its own, so taking the first Name in the file would give "New window".
    home.entry("home", "org.example.Editor", "[Desktop Action new]\nName=New window\n[Desktop Entry]\nName=Editor\n");
    EXPECT_TRUE(DeepAppAllow::isInstalled("org.example.Editor"));
    EXPECT_EQ(DeepAppAllow::displayName("org.example.Editor"), "Editor");
    // A call app shows the name from the fixed list; the "Zoom Workplace" in its installed entry
    // is not used.
    EXPECT_EQ(DeepAppAllow::displayName("us.zoom.Zoom"), "Zoom");
    // An id is a plain name, never a path.
    EXPECT_FALSE(DeepAppAllow::isInstalled("../applications/org.example.Editor"));

    // The web app is not installed until the browser has an entry for it. Such an entry is named
    // after the browser, the app's id and the profile, here Default.
    EXPECT_FALSE(DeepAppAllow::isInstalled(DeepCallApps::meetWebAppId()));
    home.entry("home", "chrome-kjgfgldnnfoeklkmfkjfagphfepbbdan-Default", "[Desktop Entry]\nName=Google Meet\n");
    EXPECT_TRUE(DeepAppAllow::isInstalled(DeepCallApps::meetWebAppId()));
}

TEST(DeepDevicesTest, Names)
{
    const V3Words w{"en"};
    EXPECT_EQ(DeepDevices::platformName(std::nullopt), "device");
    // The platform is matched without regard to case, so "IOS" still reads as iPhone.
    EXPECT_EQ(DeepDevices::platformName(QString("IOS")), "iPhone");
    EXPECT_EQ(DeepDevices::platformName(QString("Linux")), "Linux");
    AccountDevice mine;
    mine.id = "d1";
    mine.platform = "mac";
    AccountDevice phone;
    phone.id = "d2";
    phone.name = "Pixel";
    phone.platform = "android";
    // The device whose id equals the given one is called this device. The other shows its own
    // name, and its platform is not needed.
    EXPECT_EQ(DeepDevices::names({mine, phone}, QString("d1"), w), (QStringList{w.t("deep.thisDevice"), "Pixel"}));
    // With no own id given, nothing is called this device. This one has no name either, so its
    // platform decides, and "mac" reads as Linux.
    EXPECT_EQ(DeepDevices::names({mine}, std::nullopt, w), QStringList{"Linux"});
    EXPECT_FALSE(DeepDevices::hasIphone({mine, phone}));
    phone.platform = "iPhone";
    EXPECT_TRUE(DeepDevices::hasIphone({mine, phone}));
}

TEST(DeepAppAllowTest, TheConfirmSheetStartsWithTheStoredListOrTheInstalledCallApps)
{
    XdgHome home;
    home.entry("system", "us.zoom.Zoom", "[Desktop Entry]\nType=Application\nName=Zoom\n");
    // With nothing stored, the list is filled with the call apps that are installed, and Zoom is
    // the one with an entry in this temporary home.
    EXPECT_EQ(DeepAppAllow::startList(std::nullopt), QStringList{"us.zoom.Zoom"});
    // Not a list of texts: as if nothing were stored.
    EXPECT_EQ(DeepAppAllow::startList(QJsonArray{"org.a", 3}), QStringList{"us.zoom.Zoom"});
    // A stored list goes through the usual rules, so the repeat and the desktop's shell drop out.
    EXPECT_EQ(DeepAppAllow::startList(QJsonArray{"org.a", "org.a", "org.gnome.Shell"}), QStringList{"org.a"});
    // An empty stored list is kept as it is. It differs from nothing stored, so the installed Zoom
    // is not filled in.
    EXPECT_TRUE(DeepAppAllow::startList(QJsonArray{}).isEmpty());
}
