#include "gui/kit/QuobiLink.h"

#include "core/l10n/NVText.h"
#include "gui/kit/NVScope.h"

namespace nv {

QuobiLink::QuobiLink(const QString& title, const QUrl& url, QWidget* parent)
    : NVTextLink(title, url, nv::tr(QStringLiteral("mac.link.opensBrowser")), parent)
{
}

QColor QuobiLink::inkColor(const NVViewEnv& env) const
{
    return env.resolve(env.quobiColors.accentInk);
}

} // namespace nv
