// The two checks the e-mail sheet makes before anything is sent.
#pragma once

#include <QString>

#include <optional>

namespace nv::NVAddEmail {

// The trimmed address when it looks like one (3 to 254 characters, no space,
// one "@" with a dot after it), else none.
std::optional<QString> validAddress(const QString& typed);
// The trimmed code when it is 4 to 10 ASCII digits, else none.
std::optional<QString> validCode(const QString& typed);

} // namespace nv::NVAddEmail
