/*
 * Keeps one process-wide list, empty until the first write; a write replaces it whole, and readers
 * get a copy they can walk without the lock.
 */
#include "core/engine/CustomListCache.h"

namespace nv {

CustomListCache& CustomListCache::shared()
{
    static CustomListCache cache;
    return cache;
}

QList<Engine::CustomDomain> CustomListCache::entries() const
{
    QMutexLocker locker(&m_lock);
    return m_entries;
}

void CustomListCache::setEntries(QList<Engine::CustomDomain> entries)
{
    QMutexLocker locker(&m_lock);
    m_entries = std::move(entries);
}

} // namespace nv
