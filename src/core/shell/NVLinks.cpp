/*
 * Builds mailto links; the shorter overloads fill in the support address or an empty body and end
 * in the longest one.
 */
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
    return mail(address, subject, QString());
}

QUrl mail(const QString& address, const QString& subject, const QString& body)
{
    // Only subject and body are escaped, so the address must already be valid in a URL; strict
    // parsing gives an invalid QUrl instead of correcting one.
    QString text = QStringLiteral("mailto:") + address + QStringLiteral("?subject=")
        + QString::fromLatin1(QUrl::toPercentEncoding(subject));
    if (!body.isEmpty())
        text += QStringLiteral("&body=") + QString::fromLatin1(QUrl::toPercentEncoding(body));
    return QUrl(text, QUrl::StrictMode);
}

} // namespace nv::NVLinks
