// Local short-video services the setup table may list by web domain, with the
// names people know them by.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace nv::NVSetupLocalApps {

// Keyed by the service's domain, lower case, without "www.".
const QMap<QString, QString>& known();
// The known name of a domain (any case, "www." or not), else its first label
// with an upper-case first letter.
QString name(const QString& id);
// The names of the ids in order, each once.
QStringList names(const QStringList& ids);

} // namespace nv::NVSetupLocalApps
