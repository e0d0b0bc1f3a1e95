// The preset table built into the application, for when neither the resources
// nor the engine give one. Version 4, no layers, no short-video domains.
#pragma once

#include "core/setup/NVSetupTable.h"

#include <QByteArray>

namespace nv::NVSetupBuiltIn {

// The table's JSON text.
QByteArray json();
// The table itself, read once by the same reader as any other table.
const NVSetupTable& table();

} // namespace nv::NVSetupBuiltIn
