#include "core/engine/EFRead.h"

#include "core/base/JSONRead.h"

#include <cmath>

namespace nv::EFRead {

std::optional<QString> string(const QJsonValue& v)
{
    if (!v.isString())
        return std::nullopt;
    const QString text = v.toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

std::optional<double> number(const QJsonValue& v)
{
    if (v.isDouble())
        return JSONRead::double_(v);
    if (v.isString())
        return JSONRead::parseNumber(v.toString());
    return std::nullopt;
}

std::optional<qint64> whole(const QJsonValue& v)
{
    const std::optional<double> n = number(v);
    // 2^63 itself does not fit; every double below it in magnitude does.
    if (!n || !(std::fabs(*n) < 9223372036854775808.0))
        return std::nullopt;
    return qint64(std::trunc(*n));
}

std::optional<bool> bool_(const QJsonValue& v)
{
    if (v.isBool())
        return v.toBool();
    if (!v.isString())
        return std::nullopt;
    const QString word = v.toString().toLower();
    if (word == u"1" || word == u"true" || word == u"yes" || word == u"on")
        return true;
    if (word == u"0" || word == u"false" || word == u"no" || word == u"off")
        return false;
    return std::nullopt;
}

std::optional<QUrl> webURL(const QJsonValue& v)
{
    const auto text = string(v);
    if (!text)
        return std::nullopt;
    const QUrl url(*text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https")
        return url;
    if (scheme == u"http" && (host == u"localhost" || host == u"127.0.0.1"))
        return url;
    return std::nullopt;
}

} // namespace nv::EFRead
