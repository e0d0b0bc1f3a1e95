/*
 * Reads the list leniently: an unusable element is skipped and the others are still returned.
 */
#include "core/money/IntentPaid.h"

#include "core/base/JSONRead.h"
#include "core/money/MoneyRead.h"

#include <QJsonArray>
#include <QJsonObject>

namespace nv {

namespace {

std::optional<QString> textMember(const QJsonObject& o, const char* key)
{
    return MoneyRead::text(o.value(QLatin1String(key)));
}

} // namespace

QList<IntentPaid> IntentPaid::list(const QJsonValue& value)
{
    QList<IntentPaid> out;
    // A value that is not an array reads as an empty one, so the result is an empty list.
    for (const QJsonValue& e : value.toArray()) {
        if (!e.isObject())
            continue;
        const QJsonObject o = e.toObject();
        const auto id = textMember(o, "intent_id");
        const auto status = textMember(o, "status");
        // Only these two decide whether an element is kept.
        if (!id || !status)
            continue;
        out.append({*id, *status, textMember(o, "item"), JSONRead::date(o.value(QStringLiteral("at")))});
    }
    return out;
}

} // namespace nv
