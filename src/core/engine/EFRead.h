// Lenient member readers for the records built from engine-feature replies.
// Unlike JSONRead, the text reader trims and refuses numbers, and the boolean
// reader refuses numbers and gives nothing for words it does not know.
// An absent member is a QJsonValue of type Undefined.
#pragma once

#include <QJsonValue>
#include <QString>
#include <QUrl>

#include <optional>

namespace nv::EFRead {

// A JSON text, trimmed; empty gives nothing.
std::optional<QString> string(const QJsonValue& v);
// A JSON number, or a text that is one after trimming blanks and tabs; only finite values.
std::optional<double> number(const QJsonValue& v);
// number() truncated toward zero; nothing outside the signed 64-bit range.
std::optional<qint64> whole(const QJsonValue& v);
// A JSON boolean, or 1/true/yes/on and 0/false/no/off in any case.
std::optional<bool> bool_(const QJsonValue& v);
// An https address, or http to localhost or 127.0.0.1.
std::optional<QUrl> webURL(const QJsonValue& v);

} // namespace nv::EFRead
