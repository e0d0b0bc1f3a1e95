/*
 * Turns an optional legal record into the versions and links a sign-up shows. The terms and
 * privacy links fall back to the built-in page while the record is read; the tester link stays
 * empty there and gets its fallback only in testerPage.
 */
#include "core/account/LegalInfo.h"

#include "core/base/JSONRead.h"

#ifndef NV_LEGAL_PAGE_URL
#define NV_LEGAL_PAGE_URL "https://www.norvale.app/norvale/legal"
#endif

namespace nv {

QUrl LegalInfo::builtInPage()
{
    static const QUrl page(QStringLiteral(NV_LEGAL_PAGE_URL));
    return page;
}

QUrl LegalInfo::testerPage() const
{
    // The suffix is joined as plain text, so a built-in page ending in /legal gives
    // /legal/tester-agreement. The build setting must therefore end without a slash or a query.
    return testerAgreementURL.value_or(QUrl(builtInPage().toString() + QStringLiteral("/tester-agreement")));
}

LegalInfo LegalInfo::fromJson(const std::optional<QJsonObject>& json)
{
    LegalInfo l;
    if (!json)
        return l;
    const auto member = [&](const char* key) { return json->value(QLatin1String(key)); };
    l.termsVersion = JSONRead::string(member("terms_version")).value_or(QString());
    l.privacyVersion = JSONRead::string(member("privacy_version")).value_or(QString());
    l.termsURL = JSONRead::link(member("terms_url")).value_or(builtInPage());
    l.privacyURL = JSONRead::link(member("privacy_url")).value_or(builtInPage());
    l.testerAgreementVersion = JSONRead::string(member("tester_agreement_version"));
    l.testerAgreementURL = JSONRead::link(member("tester_agreement_url"));
    return l;
}

} // namespace nv
