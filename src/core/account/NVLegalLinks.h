// Addresses of legal pages and agreements as the server sends them: only
// secure web addresses are ever opened.
#pragma once

#include <QJsonValue>
#include <QUrl>

#include <optional>

namespace nv::NVLegalLinks {

// A text that, trimmed, parses as an address with the scheme https (any case).
std::optional<QUrl> https(const std::optional<QJsonValue>& value);

} // namespace nv::NVLegalLinks
