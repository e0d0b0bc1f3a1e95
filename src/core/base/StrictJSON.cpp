/*
 * Reads typed values out of a decoded JSON object and gathers failures in one flag. Key lookups
 * and kind checks can turn `ok` false and none sets it back, so one look after the last read
 * covers them all. A failed read still returns a value, which counts only while `ok` holds.
 */
#include "core/base/StrictJSON.h"

#include <cmath>

namespace nv {

QJsonValue StrictJSON::need(const QJsonObject& o, const char* key)
{
    if (!o.contains(QLatin1String(key)))
        ok = false;
    return o.value(QLatin1String(key));
}

QJsonValue StrictJSON::present(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        ok = false;
    return v;
}

bool StrictJSON::absent(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isUndefined() || v.isNull();
}

double StrictJSON::number(const QJsonValue& v)
{
    if (!v.isDouble() || !std::isfinite(v.toDouble())) {
        ok = false;
        return 0;
    }
    return v.toDouble();
}

qint64 StrictJSON::integer(const QJsonValue& v)
{
    // toInteger gives the fallback for a fraction or a value beyond 64 bits.
    if (!v.isDouble() || v.toInteger(0) != v.toInteger(1)) {
        // 1.5 lands here, as the two calls give 0 and 1; 7 gives 7 twice and passes.
        ok = false;
        return 0;
    }
    return v.toInteger();
}

bool StrictJSON::boolean(const QJsonValue& v)
{
    if (!v.isBool())
        ok = false;
    return v.toBool();
}

QString StrictJSON::text(const QJsonValue& v)
{
    if (!v.isString())
        ok = false;
    return v.toString();
}

QJsonObject StrictJSON::object(const QJsonValue& v)
{
    if (!v.isObject())
        ok = false;
    return v.toObject();
}

QJsonArray StrictJSON::array(const QJsonValue& v)
{
    // An array over the limit is still returned whole; only `ok` tells.
    if (!v.isArray() || v.toArray().size() > m_maxList)
        ok = false;
    return v.toArray();
}

} // namespace nv
