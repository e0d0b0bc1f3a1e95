// The engine stand-in with its about-me replies and a linked account, and
// the desks of the about-me facts over it: the setup answers (offline), the
// other-apps switch, the about-me desk and a protection state that reads the
// account. For one test.
#pragma once

#include "core/base/Async.h"
#include "core/base/Prefs.h"
#include "core/engine/Engine.h"
#include "core/engine/RunningEngine.h"
#include "core/protection/GuardState.h"
#include "core/setupdesks/AboutMeDesk.h"
#include "core/setupdesks/OtherAppsDesk.h"
#include "core/setupdesks/SetupDesk.h"
#include "support/OfflineSetupDesk.h"
#include "support/SimEngine.h"
#include "support/TempDir.h"
#include "tools/engine-sim/AboutMeReplies.h"
#include "tools/engine-sim/SimWorld.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QThreadPool>

#include <memory>

namespace nv::test {

struct AboutSim {
    SimEngine engine;
    sim::SimWorld world{engine.folder().path()};
    TempDir dir;
    Prefs prefs{dir.filePath("prefs.json")};
    SetupDesk setup{&prefs, offlineSetupBackend()};
    OtherAppsDesk other{prefs, OtherAppsDesk::liveBackend()};
    std::unique_ptr<AboutMeDesk> about;
    std::unique_ptr<GuardState> state;

    explicit AboutSim(qint64 version = 60) : engine(version)
    {
        RunningEngine::shared().setVersion(std::nullopt);
        sim::installAboutMeReplies(engine.sim());
        world.install(engine.sim());
        world.setInstalled(true);
        setLinked(true);
        AboutMeDesk::Backend b = AboutMeDesk::liveBackend();
        b.setup = &setup;
        b.other = &other;
        about = std::make_unique<AboutMeDesk>(b);
        GuardState::Options options;
        options.intervalMs = 0;
        options.builtInKeyCount = 1;
        state = std::make_unique<GuardState>(GuardState::Backend::live(), GuardState::Neighbours{}, options);
        state->refresh();
    }
    ~AboutSim()
    {
        engine->stop();
        nv::backgroundPool().waitForDone();
        QCoreApplication::processEvents();
    }
    // The engine's account file says the device is, or is no longer, signed in.
    void setLinked(bool linked)
    {
        world.setAccount(QJsonObject{{"linked", linked}, {"device_id", "mac-1"}, {"updated_at", 1.0}});
    }
    QList<sim::Request> sent(const QString& op)
    {
        QList<sim::Request> out;
        for (const auto& r : engine.sim().requests())
            if (r.action == u"account" && r.op == op)
                out << r;
        return out;
    }
    qsizetype asked(const QString& op) { return sent(op).size(); }
};

} // namespace nv::test
