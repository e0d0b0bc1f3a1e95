/*
 * Two flags make registration and testing run once each until reset(), with test() registering
 * first so the faces it checks are in the shared index.
 */
#include "gui/design/FontSet.h"

namespace nv {

void FontSet::add()
{
    if (m_added)
        return;
    m_added = true;
    FontFaces::shared().addFolder(m_source.who, m_source.folder(), m_source.files());
}

QMap<QString, bool> FontSet::test()
{
    if (m_tested)
        return m_status;
    add();
    m_tested = true;
    m_status = FontFaces::shared().test(m_source.who, m_source.faces());
    return m_status;
}

void FontSet::reset()
{
    m_added = false;
    m_tested = false;
    m_status.clear();
}

} // namespace nv
