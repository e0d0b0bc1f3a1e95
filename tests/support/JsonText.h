// JSON values written as JSON text, for the tests of the lenient readers.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace nv::test {

// The value a JSON text decodes to; any value, not only an object or array.
inline QJsonValue json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

// What QJsonObject::value gives for a missing member.
inline const QJsonValue absent = QJsonObject().value(QStringLiteral("missing"));

} // namespace nv::test
