// The starting level of each setup category in the simple setup: what the
// person added starts at level 3, everything else at 0.
#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace nv::NVSimpleSetup {

QMap<QString, qint64> levels(const QSet<QString>& added, const QStringList& ids);

} // namespace nv::NVSimpleSetup
