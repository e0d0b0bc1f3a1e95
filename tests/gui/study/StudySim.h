// What the schedules tests share: the engine stand-in with its study
// document and account, the real protection state over its folder, a
// preferences file of the test's own and a study desk over the live backend.
#pragma once

#include "core/base/Prefs.h"
#include "core/base/Async.h"
#include "core/engine/RunningEngine.h"
#include "core/protection/GuardState.h"
#include "core/study/LiveStudyBackend.h"
#include "core/study/StudyDesk.h"
#include "support/SimEngine.h"
#include "support/TempDir.h"
#include "tools/engine-sim/SimWorld.h"
#include "tools/engine-sim/StudyEngine.h"
#include "support/Patience.h"

#include <QCoreApplication>
#include <QTest>
#include <QThreadPool>

#include <memory>

namespace nv::test {

struct StudySim {
    explicit StudySim(bool linked = true)
        : world(engine.folder().path())
        , study(engine.sim(), engine.folder().path())
        , prefs(dir.filePath(QStringLiteral("prefs.json")))
    {
        RunningEngine::shared().setVersion(std::nullopt);
        world.install(engine.sim());
        world.setInstalled(true);
        world.setAccount(QJsonObject{{"linked", linked}, {"device_id", "M1"}, {"updated_at", 1.0}});
        study.setZone(QStringLiteral("Europe/Berlin"));
        GuardState::Options options;
        options.intervalMs = 0;
        options.builtInKeyCount = 1;
        state = std::make_unique<GuardState>(GuardState::Backend::live(), GuardState::Neighbours{}, options);
        state->refresh();
        desk = std::make_unique<StudyDesk>(std::make_shared<LiveStudyBackend>(), &prefs);
    }

    // The server answers on its own thread: it stops first, and requests
    // still on the pool finish before anything goes away.
    ~StudySim()
    {
        engine->stop();
        nv::backgroundPool().waitForDone();
        QCoreApplication::processEvents();
    }

    bool settle()
    {
        const bool done = nv::test::waitUntil([this] { return !desk->busy(); }, 10000);
        QCoreApplication::processEvents();
        return done;
    }

    mutable SimEngine engine;
    sim::SimWorld world;
    sim::StudyEngine study;
    TempDir dir;
    Prefs prefs;
    std::unique_ptr<GuardState> state;
    std::unique_ptr<StudyDesk> desk;
};

} // namespace nv::test
