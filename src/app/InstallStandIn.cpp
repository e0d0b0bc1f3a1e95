#include "app/InstallStandIn.h"

#include "core/install/AdminRun.h"
#include "core/install/EngineInstall.h"
#include "platform/AdminRunner.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace nv::InstallStandIn {

bool wire([[maybe_unused]] InstallFlow::Backend& install)
{
#ifdef NV_DEV_OVERRIDES
    const QString folder = QDir::cleanPath(qEnvironmentVariable("NORVALE_INSTALLER"));
    const QFileInfo admin(folder + QStringLiteral("/admin-standin.sh"));
    if (folder.isEmpty() || !QFileInfo(folder + u'/' + Engine::kInstallerName).isFile() || !admin.isExecutable())
        return false;
    platform::AdminLauncher launcher = platform::AdminLauncher::pkexec();
    launcher.program = admin.filePath();
    // Lives as long as the program: the shared runner points at it.
    static platform::ProcessAdminRunner runner(launcher);
    platform::AdminRunner::setShared(&runner);
    QDir().mkpath(folder + QStringLiteral("/private"));
    // Root's run folders must belong to root, which they do only when all of this runs as root.
    AdminRun::setPlaces(AdminRun::Places{folder + QStringLiteral("/logs/norvale-runs"), folder + QStringLiteral("/private"),
                                         ::geteuid() == 0});
    install.install = [folder](const Engine::InstallOptions& options, const Engine::OutputHandler& out) {
        Engine::InstallSetup setup = Engine::InstallSetup::current();
        setup.resources = folder;
        return Engine::install(options, out, setup);
    };
    install.certificateTrusted = [] { return true; };
    // The engine this build carries is the one that installer installs, so an
    // older stand-in engine is offered the update as a shipped build offers it.
    Engine::carryInstallerIn(folder);
    return true;
#else
    return false;
#endif
}

} // namespace nv::InstallStandIn
