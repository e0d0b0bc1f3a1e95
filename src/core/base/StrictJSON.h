// A strict reader of one decoded JSON object, for the files of ours that must
// be whole to count (the widget snapshot, the mood table, the on-track
// ledger): each read checks the value's kind, and `ok` turns false at the
// first value that does not fit, so the caller drops the whole record.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace nv {

class StrictJSON {
public:
    // `maxList`: the most entries an array may hold.
    explicit StrictJSON(qsizetype maxList) : m_maxList(maxList) {}

    bool ok = true;

    // The key's value; missing fails (null is a value).
    QJsonValue need(const QJsonObject& o, const char* key);
    // The key's value; missing or null fails.
    QJsonValue present(const QJsonObject& o, const char* key);
    static bool absent(const QJsonObject& o, const char* key);

    // A finite number.
    double number(const QJsonValue& v);
    // A whole number within 64 bits.
    qint64 integer(const QJsonValue& v);
    bool boolean(const QJsonValue& v);
    QString text(const QJsonValue& v);
    QJsonObject object(const QJsonValue& v);
    QJsonArray array(const QJsonValue& v);

    // The required readers by key, and the optional ones (absent on missing
    // or null); `read` may be a reader of a class built on this one.
    template <typename T, typename R>
    T req(const QJsonObject& o, const char* key, T (R::*read)(const QJsonValue&))
    {
        return (static_cast<R&>(*this).*read)(present(o, key));
    }
    template <typename T, typename R>
    std::optional<T> opt(const QJsonObject& o, const char* key, T (R::*read)(const QJsonValue&))
    {
        if (absent(o, key))
            return std::nullopt;
        return (static_cast<R&>(*this).*read)(o.value(QLatin1String(key)));
    }

private:
    qsizetype m_maxList;
};

} // namespace nv
