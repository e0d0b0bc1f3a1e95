// The versions of the terms and of the before-install notice that a person
// agrees to before the engine is installed; handed to the installer.
#pragma once

#include <QMap>
#include <QString>

namespace nv::NVInstallConsent {

const QMap<QString, QString>& installerEnv();

} // namespace nv::NVInstallConsent
