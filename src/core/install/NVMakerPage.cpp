/*
 * Joins paths to a web host fixed at build time; a build that defines NV_WEB_HOST replaces the
 * default below.
 */
#include "core/install/NVMakerPage.h"

#ifndef NV_WEB_HOST
#define NV_WEB_HOST "https://www.norvale.app"
#endif

namespace nv::NVMakerPage {

QString host()
{
    return QStringLiteral(NV_WEB_HOST);
}

QUrl url(const QString& path)
{
    return QUrl(host() + path);
}

QUrl accountPage(const QString& below)
{
    return url(QStringLiteral("/norvale/account") + below);
}

} // namespace nv::NVMakerPage
