// What the setup desk tests share: the engine stand-in with the setup and
// rules replies, and waiting for answers that run off the GUI thread.
#pragma once

#include "core/engine/RunningEngine.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/SetupEngine.h"

#include <QTest>

namespace nv::test {

struct SetupSim {
    explicit SetupSim(qint64 version = 48) : engine(version), setup(engine.sim())
    {
        RunningEngine::shared().setVersion(std::nullopt);
    }
    qsizetype asked(const QString& action, const QString& op) const
    {
        qsizetype n = 0;
        for (const auto& r : engine.sim().requests())
            n += r.action == action && r.op == op;
        return n;
    }
    QList<sim::Request> sent(const QString& action, const QString& op) const
    {
        QList<sim::Request> out;
        for (const auto& r : engine.sim().requests()) {
            if (r.action == action && r.op == op)
                out << r;
        }
        return out;
    }

    mutable SimEngine engine;
    sim::SetupEngine setup;
};

} // namespace nv::test
