/*
 * Collects the disclosure lines from an array whose entries are plain strings or objects with a
 * "text" string; entries that yield neither are skipped, and a missing array gives no lines.
 */
#include "core/account/Disclosure.h"

#include "core/base/JSONRead.h"

#include <QJsonArray>

namespace nv {

Disclosure Disclosure::fromJson(const QJsonObject& json)
{
    Disclosure d;
    for (const QJsonValue& e : json.value(QStringLiteral("disclosures")).toArray()) {
        if (auto line = JSONRead::string(e))
            d.lines << *line;
        else if (auto inner = JSONRead::string(e.toObject().value(QStringLiteral("text"))))
            d.lines << *inner;
    }
    d.refundURL = JSONRead::link(json.value(QStringLiteral("refund_url")));
    return d;
}

} // namespace nv
