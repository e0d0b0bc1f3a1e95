// Layout flags: switches the maker's server sends inside the engine's
// version-gate answer, so parts of the interface can be turned on or off
// without a new release. Readers test the set of the latest answer they hold;
// a flag the server says nothing usable about takes the shipped default.
#pragma once

#include <QHash>
#include <QJsonValue>
#include <QString>

namespace nv {

// Flag name to flag value; empty when the server sent no flags.
using NVLayoutFlagSet = QHash<QString, QString>;

namespace NVLayoutFlags {

// The defaults this release ships with.
const QHash<QString, bool>& lastRelease();

// The value found under "flags" (undefined when the key is missing).
NVLayoutFlagSet parse(const QJsonValue& value);

bool on(const QString& name, const NVLayoutFlagSet& flags);

} // namespace NVLayoutFlags
} // namespace nv
