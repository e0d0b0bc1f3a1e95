// The engine stand-in running in this process on a free port, with its own
// temporary engine folder made the current engine paths, for one test.
#pragma once

#include "support/EngineFolder.h"
#include "tools/engine-sim/EngineSim.h"

#include <memory>

namespace nv::test {

class SimEngine {
public:
    explicit SimEngine(qint64 version = 45, const QString& token = {});

    sim::EngineSim& sim() { return *m_sim; }
    sim::EngineSim* operator->() { return m_sim.get(); }
    EngineFolder& folder() { return m_folder; }
    EnginePaths paths() const { return m_folder.paths(); }
    bool started() const { return m_started; }

private:
    EngineFolder m_folder;
    std::unique_ptr<sim::EngineSim> m_sim;
    bool m_started = false;
};

} // namespace nv::test
