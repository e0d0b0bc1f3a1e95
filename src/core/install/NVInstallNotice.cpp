#include "core/install/NVInstallNotice.h"

#include "core/install/NVMakerPage.h"
#include "core/l10n/NVText.h"

namespace nv::NVInstallNotice {

const QList<QPair<QString, QUrl>>& links()
{
    static const QList<QPair<QString, QUrl>> list = {
        {kTermsLink, NVMakerPage::url(QStringLiteral("/norvale/legal/terms"))},
        {kHowLink, NVMakerPage::url(QStringLiteral("/norvale/how-it-works"))},
    };
    return list;
}

const QMap<QString, QString>& catalogKeys()
{
    static const QMap<QString, QString> keys = {
        {kTitle, QStringLiteral("install.title")},
        {kRemoval, QStringLiteral("install.body")},
        {kConsent, QStringLiteral("install.consent")},
        {kTermsLink, QStringLiteral("mac.signup.terms")},
        {kHowLink, QStringLiteral("mac.signup.how")},
    };
    return keys;
}

QString shown(const QString& text, const QString& language)
{
    const auto it = catalogKeys().constFind(text);
    if (it == catalogKeys().constEnd())
        return text;
    if (nv::tr(*it, inLanguage(QStringLiteral("en"))) != text)
        return text;
    return nv::tr(*it, inLanguage(language));
}

QStringList meaning(const QString& language)
{
    QStringList lines;
    for (const char* key : {"mac.install.means.1", "mac.install.means.2", "mac.install.means.3"})
        lines << NVText::text(QString::fromLatin1(key), {}, language);
    return lines;
}

} // namespace nv::NVInstallNotice
