// What a sign-up must show and have accepted: the versions and pages of the
// terms and the privacy notice, and in the test edition the tester agreement.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <optional>

namespace nv {

struct LegalInfo {
    QString termsVersion;
    QString privacyVersion;
    QUrl termsURL = builtInPage();
    QUrl privacyURL = builtInPage();
    std::optional<QString> testerAgreementVersion;
    std::optional<QUrl> testerAgreementURL;

    // Always a record; missing members take their defaults.
    static LegalInfo fromJson(const std::optional<QJsonObject>& json);
    // The legal page on the maker's web host (a build setting).
    static QUrl builtInPage();
    // The tester agreement's page: the server's, else the built-in one under the legal page.
    QUrl testerPage() const;

    bool operator==(const LegalInfo&) const = default;
};

} // namespace nv
