#include "support/SimEngine.h"

namespace nv::test {

SimEngine::SimEngine(qint64 version, const QString& token)
{
    sim::EngineSim::Options options;
    options.dir = m_folder.path();
    options.version = version;
    options.token = token;
    m_sim = std::make_unique<sim::EngineSim>(options);
    m_started = m_sim->start();
    m_folder.setPort(m_sim->port());
    m_folder.makeCurrent();
}

} // namespace nv::test
