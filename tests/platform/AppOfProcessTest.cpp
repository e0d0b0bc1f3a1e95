// Which application a process is: its systemd scope, else the entry in its
// environment, else a window's WM_CLASS against the entries.
#include "platform/AppOfProcess.h"

#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace nv::platform;

namespace {
// Stands in for the installed desktop entries. An id outside this list is refused even when the
// scope name is well formed, as org.example.Unknown shows below.
bool knownApp(const QString& id)
{
    static const QStringList installed{"org.gnome.Maps", "firefox-esr", "org.mozilla.firefox", "code"};
    return installed.contains(id);
}
} // namespace

TEST(AppOfProcessTest, FromTheCgroupScope)
{
    struct Case {
        const char* cgroup;
        std::optional<QString> id;
    };
    // The id is what remains of the last path part without "app-", an optional launcher name and
    // the trailing number or @instance: app-gnome-org.gnome.Maps-4242.scope gives org.gnome.Maps.
    // systemd writes a hyphen inside a name as \x2d, so firefox\x2desr must be unescaped to
    // firefox-esr before it is looked up. A session scope names no application.
    const Case cases[] = {
        {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-gnome-org.gnome.Maps-4242.scope\n",
         QString("org.gnome.Maps")},
        {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-org.gnome.Maps-17.scope", QString("org.gnome.Maps")},
        {"0::/user.slice/app.slice/app-gnome-firefox\\x2desr-99.scope", QString("firefox-esr")},
        {"0::/user.slice/app.slice/app-flatpak-org.mozilla.firefox-1234.scope", QString("org.mozilla.firefox")},
        {"0::/user.slice/app.slice/app-kde-code@a1b2c3.service", QString("code")},
        {"0::/user.slice/app.slice/app-gnome-org.example.Unknown-5.scope", std::nullopt},
        {"0::/user.slice/user-1000.slice/session-2.scope", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cgroup);
        EXPECT_EQ(AppOfProcess::fromCgroup(QByteArray(c.cgroup), knownApp), c.id);
    }
}

TEST(AppOfProcessTest, FromTheEnvironmentAndTheWindowClass)
{
    // The variables are separated by NUL bytes, so the length is given by hand: 14 + 73 + 7 = 94.
    // Without it QByteArray would stop at the first NUL and hold only HOME. Change the number
    // along with the text.
    const QByteArray environ("HOME=/home/me\0GIO_LAUNCHED_DESKTOP_FILE=/usr/share/applications/org.gnome.Maps.desktop\0"
                             "LANG=C\0",
                             94);
    EXPECT_EQ(AppOfProcess::fromEnviron(environ), QString("org.gnome.Maps"));
    // The variable is there, but its value is not a .desktop file, so no id can be taken from it.
    EXPECT_FALSE(AppOfProcess::fromEnviron(QByteArray("GIO_LAUNCHED_DESKTOP_FILE=/usr/bin/thing\0", 41)));
    EXPECT_FALSE(AppOfProcess::fromEnviron(QByteArray("HOME=/\0", 7)));

    DesktopApps::Entry code{"code", "Code", "", "Code", true};
    DesktopApps::Entry maps{"org.gnome.Maps", "Maps", "", "", true};
    const QList<DesktopApps::Entry> entries{maps, code};
    EXPECT_EQ(AppOfProcess::fromWmClass({"code", "Code"}, entries), QString("code"));
    // Case does not matter in the comparison, and the answer is the entry's id, not the window's
    // class.
    EXPECT_EQ(AppOfProcess::fromWmClass({"CODE"}, entries), QString("code"));
    EXPECT_FALSE(AppOfProcess::fromWmClass({"org.gnome.Maps"}, entries)); // no StartupWMClass to match
    EXPECT_FALSE(AppOfProcess::fromWmClass({}, entries));

    // A process's own files: the scope first, then the environment.
    nv::test::TempDir proc;
    // Process 7 gets an environ file but no cgroup file, so the scope gives nothing and the
    // environment has to answer. Process 8 has no folder at all and yields no application.
    QDir().mkpath(proc.path() + "/7");
    QFile env(proc.path() + "/7/environ");
    ASSERT_TRUE(env.open(QIODevice::WriteOnly));
    env.write(environ);
    // Closing writes out the buffered bytes before ofProcess opens the same file by its path.
    env.close();
    EXPECT_EQ(AppOfProcess::ofProcess(7, knownApp, proc.path()), QString("org.gnome.Maps"));
    EXPECT_FALSE(AppOfProcess::ofProcess(8, knownApp, proc.path()));
}
