// The engine installs of the tests: the fixture installer staged in an
// application folder of its own and run by the real root script, with a
// stand-in for the password dialog; or a flow whose outside world answers at
// once.
#pragma once

#include "ScriptPlaces.h"
#include "core/install/EngineInstall.h"
#include "core/install/InstallFlow.h"
#include "platform/AdminRunner.h"
#include "support/TestFolders.h"

#include <QFile>

#include <memory>

namespace nv::test {

class FixtureInstall {
public:
    static QString fixture(const QString& name)
    {
        return nv::TestFolders::source(QStringLiteral("tests/core/install/fixtures/")) + name;
    }

    // A flow whose install, certificate and pings all succeed at once.
    static InstallFlow::Backend quiet()
    {
        InstallFlow::Backend b;
        b.install = [](const Engine::InstallOptions&, const Engine::OutputHandler&) { return EngineResult{true, {}, {}}; };
        b.certificateTrusted = [] { return true; };
        b.trustCertificate = [] { return EngineResult{true, {}, {}}; };
        b.ping = [] { return true; };
        b.sleep = [](int) {};
        return b;
    }

    FixtureInstall()
    {
        AdminRun::setPlaces(AdminRun::Places{places.logDir(), places.privateBase(), ScriptPlaces::asRoot()});
        platform::AdminLauncher standIn = platform::AdminLauncher::pkexec();
        standIn.program = fixture("pkexec-standin.sh");
        launcher = std::make_unique<platform::ProcessAdminRunner>(standIn);
        platform::AdminRunner::setShared(launcher.get());
        setup.bundle = places.dir().filePath("app");
        setup.resources = places.dir().filePath("app/resources");
        setup.channel = "real";
        setup.expected.mayComputeDigests = true;
        QFile f(fixture("norvale-install.sh"));
        if (f.open(QIODevice::ReadOnly))
            places.dir().write("app/resources/norvale-install.sh", f.readAll());
    }
    ~FixtureInstall()
    {
        platform::AdminRunner::setShared(nullptr);
        AdminRun::setPlaces(std::nullopt);
    }

    // The live flow, installing through the staged fixture, the certificate taken as trusted.
    InstallFlow::Backend backend()
    {
        InstallFlow::Backend b = InstallFlow::Backend::live();
        b.install = [this](const Engine::InstallOptions& o, const Engine::OutputHandler& out) {
            return Engine::install(o, out, setup);
        };
        b.certificateTrusted = [] { return true; };
        return b;
    }

    ScriptPlaces places;
    Engine::InstallSetup setup;

private:
    std::unique_ptr<platform::ProcessAdminRunner> launcher;
};

} // namespace nv::test
