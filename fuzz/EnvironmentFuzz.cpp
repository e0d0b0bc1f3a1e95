// The environment the program starts in: the development overrides (engine
// folder and port, the stand-in's installer), the measurement switches, the
// XDG folders, the home folder and the display variables. The input is one
// value a line for the variables below in turn (a line of one NUL unsets
// it); every reader of them then runs. Absolute paths are kept inside a
// folder of this run so no reader makes anything elsewhere.
#include "FuzzInput.h"
#include "app/InstallStandIn.h"
#include "core/base/EnginePaths.h"
#include "core/install/AppInstall.h"
#include "core/install/EngineInstall.h"
#include "core/widgets/NVWidgetStore.h"
#include "gui/growth/NVWeekCardExport.h"
#include "gui/shell/PageTour.h"
#include "platform/DesktopApps.h"
#include "platform/DisplayServer.h"
#include "platform/FirstPaint.h"
#include "platform/LoginItem.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

struct Variable {
    const char* name;
    bool path;
};

constexpr Variable kVariables[] = {
    {"NORVALE_ENGINE_DIR", true}, {"NORVALE_ENGINE_PORT", false}, {"NORVALE_INSTALLER", true},
    {"NORVALE_PAGE_TOUR", false}, {"NORVALE_FIRST_PAINT", false}, {"XDG_DATA_HOME", true},
    {"XDG_DATA_DIRS", true},      {"XDG_CONFIG_HOME", true},      {"XDG_RUNTIME_DIR", true},
    {"HOME", true},               {"QT_QPA_PLATFORM", false},     {"WAYLAND_DISPLAY", false},
    {"DISPLAY", false},
};

// A sandbox with a stand-in installer in it, so the installer's reader gets past its first checks.
const QTemporaryDir& sandbox()
{
    static QTemporaryDir dir;
    static const bool made = [] {
        const QString standIn = dir.filePath(QStringLiteral("standin"));
        QDir().mkpath(standIn);
        QFile installer(standIn + u'/' + nv::Engine::kInstallerName);
        QFile admin(standIn + QStringLiteral("/admin-standin.sh"));
        if (installer.open(QIODevice::WriteOnly))
            installer.write("#!/bin/sh\n");
        if (admin.open(QIODevice::WriteOnly))
            admin.write("#!/bin/sh\nexit 0\n");
        admin.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return true;
    }();
    (void)made;
    return dir;
}

// Absolute paths (each of a list) moved under the sandbox; others kept, as a reader must refuse them.
QByteArray contained(const QByteArray& value)
{
    QByteArrayList parts = value.split(':');
    for (QByteArray& part : parts)
        if (part.startsWith('/'))
            part = QFile::encodeName(sandbox().path()) + part.replace("..", ".");
    return parts.join(':');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nv::fuzz::application<QApplication>();
    static const QProcessEnvironment before = QProcessEnvironment::systemEnvironment();
    const QByteArrayList lines = nv::fuzz::bytesOf(data, size).split('\n');
    qsizetype i = 0;
    for (const Variable& v : kVariables) {
        const QByteArray value = lines.value(i++);
        if (value == QByteArray(1, '\0') || i > lines.size())
            qunsetenv(v.name);
        else
            qputenv(v.name, v.path ? contained(value) : value);
    }

    // A reader that falls back on the temporary folder (the week card's) makes its folder in the sandbox's.
    const QString temp = sandbox().filePath(QStringLiteral("tmp"));
    QDir().mkpath(temp);
    qputenv("TMPDIR", QFile::encodeName(temp));

    (void)nv::EnginePaths::fromEnvironment();
    nv::InstallFlow::Backend backend;
    (void)nv::InstallStandIn::wire(backend);
    (void)nv::PageTour::rounds(qgetenv("NORVALE_PAGE_TOUR"));
    nv::PageTour::runIfAsked(nullptr);
    nv::platform::FirstPaint::logIfAsked(nullptr);
    (void)nv::NVWidgetStore::dataHome();
    (void)nv::platform::DesktopApps::folders();
    (void)nv::platform::LoginItem::entryPath();
    (void)nv::NVWeekCardExport::folder();
    (void)nv::AppInstall::desktopPlaces(QDir::homePath() + QStringLiteral("/.local/opt/norvale"));
    (void)nv::platform::DisplayServer::placingPlatform();

    // The next input starts from the environment this process had.
    for (const Variable& v : kVariables) {
        if (before.contains(QString::fromLatin1(v.name)))
            qputenv(v.name, before.value(QString::fromLatin1(v.name)).toLocal8Bit());
        else
            qunsetenv(v.name);
    }
    if (before.contains(QStringLiteral("TMPDIR")))
        qputenv("TMPDIR", before.value(QStringLiteral("TMPDIR")).toLocal8Bit());
    else
        qunsetenv("TMPDIR");
    return 0;
}
