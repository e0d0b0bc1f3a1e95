/*
 * Checks the JSON type of a value before converting it, so booleans, nulls and nested containers
 * never reach JSONRead from here.
 */
#include "core/money/MoneyRead.h"

#include "core/base/JSONRead.h"

#include <QJsonArray>

namespace nv::MoneyRead {

std::optional<QJsonObject> object(const QJsonValue& v)
{
    if (!v.isObject())
        return std::nullopt;
    return v.toObject();
}

std::optional<QString> text(const QJsonValue& v)
{
    if (!v.isString() && !v.isDouble())
        return std::nullopt;
    return JSONRead::string(v);
}

QStringList texts(const QJsonValue& v)
{
    QStringList out;
    for (const QJsonValue& e : v.toArray()) {
        // The limit counts entries kept, not entries visited, so skipped ones use up no room.
        if (out.size() >= kMaxEntries)
            break;
        // A text that is too long is dropped whole, because a shortened one would name something
        // else.
        if (const auto t = text(e); t && t->size() <= kMaxText)
            out << *t;
    }
    return out;
}

QList<qint64> amounts(const QJsonValue& v)
{
    QList<qint64> out;
    for (const QJsonValue& e : v.toArray()) {
        if (out.size() >= kMaxEntries)
            break;
        if (!e.isString() && !e.isDouble())
            continue;
        if (const auto n = JSONRead::int_(e))
            out << *n;
    }
    return out;
}

} // namespace nv::MoneyRead
