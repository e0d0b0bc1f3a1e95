// The test edition's tester agreement, as far as the installer needs it.
#pragma once

#include <QString>

namespace nv::NVTesterAgreement {

// An agreement version is a calendar date written yyyy-MM-dd.
bool isVersion(const QString& text);

} // namespace nv::NVTesterAgreement
