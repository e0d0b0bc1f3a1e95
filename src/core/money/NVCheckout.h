// Purchase and checkout ids in their one accepted shape, checked both before
// an id is sent to the engine and when one is read from a reply.
#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

namespace nv::NVCheckout {

// 1 to 80 ASCII letters, digits, underscores or hyphens; the text is not trimmed.
std::optional<QString> validID(const QJsonValue& value);

} // namespace nv::NVCheckout
