/*
 * Keeps the notice's English wording as constants and finds a translation by the wording itself.
 * The constants are the keys of catalogKeys(), and shown() goes from text to key to catalog,
 * falling back to the English at the first mismatch. Both tables are built on their first call,
 * which has to come after this file's constants are initialised.
 */
#include "core/install/NVInstallNotice.h"

#include "core/install/NVMakerPage.h"
#include "core/l10n/NVText.h"

const QString nv::NVInstallNotice::kTitle = QStringLiteral("Before you install");
const QString nv::NVInstallNotice::kRemoval = QStringLiteral(
    "Removing Norvale from this computer needs an administrator's password. If you turned on the removal wait (it is "
    "off unless you turn it on; Norvale offers it from your third day), removing waits a random 14 to 23 hours after "
    "you ask, then you have 90 minutes to confirm. You can cancel the removal at any time, and confirmed removal "
    "restores your network settings. Paying never shortens this wait. An administrator can always remove software by "
    "hand. Turning the adult filter or strict mode off later waits a random 3 to 4 days.");
const QString nv::NVInstallNotice::kConsent = QStringLiteral("By pressing Install you agree to the Terms of Service.");
const QString nv::NVInstallNotice::kTermsLink = QStringLiteral("Terms of Service");
const QString nv::NVInstallNotice::kHowLink = QStringLiteral("How Norvale works");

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
    // The catalog's English has to equal the built-in text before a translation counts: with one
    // word changed in kRemoval alone, shown() gives the new English in whatever language is asked
    // for.
    if (nv::tr(*it, inLanguage(QStringLiteral("en"))) != text)
        return text;
    return nv::tr(*it, inLanguage(language));
}

QStringList meaning(const QString& language)
{
    QStringList lines;
    // These lines have no built-in wording to compare with, so unlike shown() they follow the
    // catalog alone.
    for (const char* key : {"mac.install.means.1", "mac.install.means.2", "mac.install.means.3"})
        lines << NVText::text(QString::fromLatin1(key), {}, language);
    return lines;
}

} // namespace nv::NVInstallNotice
