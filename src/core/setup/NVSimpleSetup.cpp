/*
 * Builds one map entry for each listed id, so an added id missing from the list is dropped.
 */
#include "core/setup/NVSimpleSetup.h"

namespace nv::NVSimpleSetup {

QMap<QString, qint64> levels(const QSet<QString>& added, const QStringList& ids)
{
    QMap<QString, qint64> out;
    for (const QString& id : ids)
        out.insert(id, added.contains(id) ? 3 : 0);
    return out;
}

} // namespace nv::NVSimpleSetup
