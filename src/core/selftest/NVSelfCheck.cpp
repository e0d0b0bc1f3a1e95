/*
 * Turns the report's JSON objects into a short list of checks, passing each text through one
 * helper that tidies and shortens it.
 */
#include "core/selftest/NVSelfCheck.h"

#include "core/base/JSONRead.h"

namespace nv {

namespace {

std::optional<QString> cut(const QJsonValue& value, qsizetype max)
{
    const std::optional<QString> text = JSONRead::string(value);
    if (!text)
        return std::nullopt;
    const QString simplified = text->simplified();
    if (simplified.isEmpty())
        return std::nullopt;
    // The ellipsis takes the last place: a name of 100 characters keeps 79 and ends up at exactly
    // 80.
    return simplified.size() > max ? simplified.left(max - 1) + QChar(0x2026) : simplified;
}

} // namespace

QList<NVSelfCheck> NVSelfCheck::list(const QList<QJsonObject>& checks)
{
    QList<NVSelfCheck> out;
    for (const QJsonObject& check : checks) {
        // Counts the checks kept, so nameless entries don't use up places.
        if (out.size() == kMaxChecks)
            break;
        const std::optional<QString> name = cut(check.value(QStringLiteral("name")), kMaxName);
        if (!name)
            continue;
        // A missing result or one that is not a string compares unequal, so it reads as not
        // failed.
        const bool failed = JSONRead::string(check.value(QStringLiteral("result"))) == QStringLiteral("fail");
        out << NVSelfCheck{*name, failed, cut(check.value(QStringLiteral("detail")), kMaxDetail)};
    }
    return out;
}

} // namespace nv
