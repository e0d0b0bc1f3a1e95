/*
 * Lets a JSON value through as an id only when its whole text fits one pattern.
 */
#include "core/money/NVCheckout.h"

#include "core/base/JSONRead.h"

#include <QRegularExpression>

namespace nv::NVCheckout {

std::optional<QString> validID(const QJsonValue& value)
{
    // Unlike $, \z refuses a trailing newline, so "abc\n" fails.
    static const QRegularExpression shape(QStringLiteral("\\A[A-Za-z0-9_-]{1,80}\\z"));
    const auto text = JSONRead::string(value);
    if (!text || !shape.match(*text).hasMatch())
        return std::nullopt;
    return text;
}

} // namespace nv::NVCheckout
