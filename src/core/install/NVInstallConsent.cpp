/*
 * Hands out one fixed map of environment names and version texts, built on the first call and
 * shared afterwards.
 */
#include "core/install/NVInstallConsent.h"

namespace nv::NVInstallConsent {

const QMap<QString, QString>& installerEnv()
{
    static const QMap<QString, QString> env = {
        {QStringLiteral("NV_INSTALL_TERMS"), QStringLiteral("2026-11-09")},
        {QStringLiteral("NV_INSTALL_NOTICE"), QStringLiteral("mac-install-2026-11-05")},
    };
    return env;
}

} // namespace nv::NVInstallConsent
