// JSON written the way the engine's tools and the original platform expect it:
// one line, no spaces, keys sorted, and every "/" escaped as "\/".
// (QJsonDocument leaves "/" alone, so printouts compared byte for byte differ.)
#pragma once

#include <QByteArray>
#include <QJsonValue>

namespace nv::JsonText {

QByteArray write(const QJsonValue& value);

} // namespace nv::JsonText
