// The three steps by which a person who is not an administrator of this
// machine has an administrator install Norvale.
#pragma once

#include <QStringList>

namespace nv::NVAdminHandoff {

QStringList steps(const QString& language);

} // namespace nv::NVAdminHandoff
