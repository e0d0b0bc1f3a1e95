/*
 * Serialises a JSON value into a single byte buffer that is passed down by reference and only
 * appended to. writeValue calls itself for array items and object members, and sends both keys and
 * texts through writeString so they are escaped alike.
 */
#include "core/base/JsonText.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>

#include <cmath>

namespace nv::JsonText {

namespace {

void writeString(QByteArray& out, const QString& text)
{
    out += '"';
    // Works on UTF-8 bytes: those of a non-ASCII character are all 0x80 or above, so they match no
    // case and are copied unchanged.
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '/': out += "\\/"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out += "\\u00" + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
            else
                out += c;
        }
    }
    out += '"';
}

void writeValue(QByteArray& out, const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Bool:
        out += v.toBool() ? "true" : "false";
        break;
    case QJsonValue::Double: {
        // Differing defaults reveal a number that is not a whole 64-bit one; infinities and NaN
        // then end up as null.
        const qint64 whole = v.toInteger(0);
        if (whole == v.toInteger(1))
            out += QByteArray::number(whole);
        else if (std::isfinite(v.toDouble()))
            out += QByteArray::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
        else
            out += "null";
        break;
    }
    case QJsonValue::String:
        writeString(out, v.toString());
        break;
    case QJsonValue::Array: {
        out += '[';
        bool first = true;
        for (const QJsonValue& item : v.toArray()) {
            if (!first)
                out += ',';
            first = false;
            writeValue(out, item);
        }
        out += ']';
        break;
    }
    case QJsonValue::Object: {
        const QJsonObject object = v.toObject();
        QStringList keys = object.keys();
        // Sorts by UTF-16 code unit, so "B" comes before "a".
        keys.sort();
        out += '{';
        bool first = true;
        for (const QString& key : keys) {
            if (!first)
                out += ',';
            first = false;
            writeString(out, key);
            out += ':';
            writeValue(out, object.value(key));
        }
        out += '}';
        break;
    }
    // Null and undefined values are both written as null.
    default:
        out += "null";
    }
}

} // namespace

QByteArray write(const QJsonValue& value)
{
    QByteArray out;
    writeValue(out, value);
    return out;
}

} // namespace nv::JsonText
