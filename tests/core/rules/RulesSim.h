// What the rules desk tests share: the engine stand-in with its limits,
// block list and adjust switch, the real protection state over its folder,
// and a preferences file of the test's own.
#pragma once

#include "core/base/Prefs.h"
#include "core/base/Async.h"
#include "core/engine/RunningEngine.h"
#include "core/protection/GuardState.h"
#include "support/SimEngine.h"
#include "support/TempDir.h"
#include "tools/engine-sim/FeatureEngine.h"
#include "tools/engine-sim/SimWorld.h"
#include "support/Patience.h"

#include <QCoreApplication>
#include <QTest>
#include <QThreadPool>

#include <memory>

namespace nv::test {

struct RulesSim {
    explicit RulesSim(qint64 version = 54, int builtInKeys = 1)
        : engine(version)
        , features(engine.sim())
        , world(engine.folder().path())
        , prefs(dir.filePath(QStringLiteral("prefs.json")))
    {
        RunningEngine::shared().setVersion(std::nullopt);
        features.setDir(engine.folder().path());
        world.install(engine.sim());
        world.setInstalled(true);
        GuardState::Options options;
        options.intervalMs = 0;
        options.builtInKeyCount = builtInKeys;
        state = std::make_unique<GuardState>(GuardState::Backend::live(), GuardState::Neighbours{}, options);
    }

    // The server thread answers through the replies below: it stops first,
    // and requests still on the pool finish before anything goes away.
    ~RulesSim()
    {
        engine->stop();
        nv::backgroundPool().waitForDone();
        QCoreApplication::processEvents();
    }

    QList<sim::Request> sent(const QString& action, const QString& op = {}) const
    {
        QList<sim::Request> out;
        for (const auto& r : engine.sim().requests()) {
            if (r.action == action && (op.isEmpty() || r.op == op))
                out << r;
        }
        return out;
    }
    // Reads the engine again until the store shows the stand-in's block list
    // (its fetch runs off the GUI thread).
    bool settle()
    {
        const QList<Engine::CustomDomain> want = Engine::CustomDomain::list(features.customEntries());
        const bool settled = nv::test::waitUntil([&] {
            state->refresh();
            QTest::qWait(20);
            return state->customDomains() == want;
        }, 5000);
        // The reading can land at the very end of a wait; views apply it partly
        // through posted events (a new row shows on the loop's next turn).
        QCoreApplication::processEvents();
        return settled;
    }

    mutable SimEngine engine;
    sim::FeatureEngine features;
    sim::SimWorld world;
    TempDir dir;
    Prefs prefs;
    std::unique_ptr<GuardState> state;
};

} // namespace nv::test
