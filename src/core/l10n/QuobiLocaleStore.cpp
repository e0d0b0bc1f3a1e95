/*
 * Raises one shared revision before signalling, so slots read the new value.
 */
#include "core/l10n/QuobiLocaleStore.h"

namespace nv {

QuobiLocaleStore& QuobiLocaleStore::shared()
{
    static QuobiLocaleStore store;
    return store;
}

void QuobiLocaleStore::raise()
{
    ++m_revision;
    Q_EMIT changed();
}

} // namespace nv
