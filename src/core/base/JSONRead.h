// Lenient readers of decoded JSON: the engine and the server behind it change
// over time, so a member may come as a number or its text, a boolean or a word,
// epoch seconds or ISO text. Each reader gives one typed value or nothing, and
// never fails; the caller supplies its own default.
//
// An absent member is a QJsonValue of type Undefined (what QJsonObject::value
// gives for a missing key) and reads like null. Readers whose names are C++
// keywords carry a trailing underscore.
#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace nv::JSONRead {

// true, or a number exactly 1, or the words 1/true/yes/on (any case) give true;
// false, 0 and every other text give false; anything else gives nothing.
std::optional<bool> bool_(const QJsonValue& v);
// A non-empty text as it stands; a number as its plain decimal text; a boolean as 1 or 0.
std::optional<QString> string(const QJsonValue& v);
// A number; a boolean as 1 or 0; a text that parses whole as a C-locale number
// after trimming blanks and tabs. Values that are not finite give nothing, so no
// caller ever turns one into an integer or a time.
std::optional<double> double_(const QJsonValue& v);
// double_ truncated toward zero; nothing outside the signed 64-bit range.
std::optional<qint64> int_(const QJsonValue& v);
// Positive epoch seconds (up to the end of year 9999), or an RFC 3339 date-time
// with whole seconds and Z or a +hh:mm offset. In UTC.
std::optional<QDateTime> date(const QJsonValue& v);
// An http or https address, the scheme in any case, as its text was written
// (a URL object would lower the scheme's letters). Those who open it check the
// scheme again.
std::optional<QString> url(const QJsonValue& v);
// url() as an address to open or hand on.
std::optional<QUrl> link(const QJsonValue& v);

// Strict, unlike the readers above: an array whose items are all texts, in
// order; nothing when it is not an array or any item is not a text.
std::optional<QStringList> strings(const QJsonValue& v);

// Shared by the other lenient readers: the text trimmed of blanks and tabs
// (never line ends) parsed whole as a finite C-locale floating-point number.
std::optional<double> parseNumber(const QString& text);

// The records of an array, in order, each read by T::fromJson (which gives
// nothing for an object it cannot use); what is not an object is skipped, and
// anything but an array gives an empty list.
template <typename T>
QList<T> list(const QJsonValue& v)
{
    QList<T> out;
    for (const QJsonValue& e : v.toArray()) {
        if (!e.isObject())
            continue;
        if (auto item = T::fromJson(e.toObject()))
            out.append(std::move(*item));
    }
    return out;
}

} // namespace nv::JSONRead
