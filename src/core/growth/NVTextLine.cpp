#include "core/growth/NVTextLine.h"

#include "core/base/JSONRead.h"

#include <QJsonObject>

namespace nv {

std::optional<NVTextLine> NVTextLine::fromJson(const QJsonValue& json)
{
    if (!json.isObject())
        return std::nullopt;
    const QJsonObject object = json.toObject();
    const std::optional<QString> en = JSONRead::string(object.value(QStringLiteral("en")));
    if (!en)
        return std::nullopt;
    NVTextLine line;
    line.en = *en;
    line.key = JSONRead::string(object.value(QStringLiteral("key"))).value_or(QString());
    line.hi = JSONRead::string(object.value(QStringLiteral("hi"))).value_or(*en);
    return line;
}

bool NVTextLine::isHindi(const QString& language)
{
    return language.section(u'-', 0, 0) == u"hi";
}

QString NVTextLine::text(const QString& language) const
{
    return isHindi(language) && !hi.isEmpty() ? hi : en;
}

} // namespace nv
