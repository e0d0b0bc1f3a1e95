// What a new user answers before the account is made; sent with the code check.
#pragma once

#include <QString>

#include <optional>

namespace nv {

struct SignupAnswers {
    qint64 birthMonth = 0;
    qint64 birthYear = 0;
    QString termsVersion;
    QString privacyVersion;
    bool marketing = false;
    std::optional<QString> tester; // the test edition's agreement version

    bool operator==(const SignupAnswers&) const = default;
};

} // namespace nv
