#include "core/shell/NVLinks.h"

namespace nv::NVLinks {

QString supportAddress()
{
    return QStringLiteral(NV_SUPPORT_EMAIL);
}

QUrl mail(const QString& subject)
{
    return mail(supportAddress(), subject);
}

QUrl mail(const QString& address, const QString& subject)
{
    const QByteArray escaped = QUrl::toPercentEncoding(subject);
    return QUrl(QStringLiteral("mailto:") + address + QStringLiteral("?subject=") + QString::fromLatin1(escaped),
                QUrl::StrictMode);
}

} // namespace nv::NVLinks
