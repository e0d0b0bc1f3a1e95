// The custom list last fetched from the engine, for engines whose file the
// person's account cannot read. Written by the background fetch, read by the
// protection state's refresh; each side holds the lock only for the copy.
#pragma once

#include "core/engine/CustomDomain.h"

#include <QMutex>

namespace nv {

class CustomListCache {
public:
    static CustomListCache& shared();

    QList<Engine::CustomDomain> entries() const;
    void setEntries(QList<Engine::CustomDomain> entries);

private:
    CustomListCache() = default;
    mutable QMutex m_lock;
    QList<Engine::CustomDomain> m_entries;
};

} // namespace nv
