/*
 * Reads the engine's reply whether its error details sit in an "error" object, at the top level or
 * in a plain "error" text. errorCode and serverMessage try these places in that order, and
 * serverMessage calls errorCode so that a code is not shown to people as a sentence.
 */
#include "core/engine/ControlReply.h"

#include "core/base/JSONRead.h"

#include <QRegularExpression>

namespace nv {

namespace {

bool isCode(const QString& text)
{
    // Anchored at both ends: "rate_limited" is a code, "Rate limited" is not, and \z refuses a
    // trailing line break that $ would let through.
    static const QRegularExpression pattern(QStringLiteral("\\A[a-z][a-z0-9_]*\\z"));
    return pattern.match(text).hasMatch();
}

} // namespace

bool ControlReply::ok() const
{
    // A missing or unreadable "ok" counts as failure.
    return JSONRead::bool_(json.value(QStringLiteral("ok"))).value_or(false);
}

std::optional<QString> ControlReply::errorCode() const
{
    const QJsonValue error = json.value(QStringLiteral("error"));
    if (error.isObject()) {
        if (auto code = JSONRead::string(error.toObject().value(QStringLiteral("code"))))
            return code;
    }
    if (auto code = JSONRead::string(json.value(QStringLiteral("code"))))
        return code;
    if (error.isString() && isCode(error.toString()))
        return error.toString();
    return std::nullopt;
}

std::optional<QString> ControlReply::serverMessage() const
{
    const QJsonValue error = json.value(QStringLiteral("error"));
    if (error.isObject()) {
        if (auto message = JSONRead::string(error.toObject().value(QStringLiteral("message"))))
            return message;
    }
    if (auto message = JSONRead::string(json.value(QStringLiteral("message"))))
        return message;
    if (error.isString()) {
        const auto code = errorCode();
        // {"error":"not_found"} gives a code and no message; {"error":"Try again later"} gives a
        // message and no code.
        if (code && *code == error.toString())
            return std::nullopt;
        return error.toString();
    }
    return std::nullopt;
}

std::optional<QJsonValue> ControlReply::value(const QString& key) const
{
    // Tests with contains because a member that is present but null has to count as found.
    if (json.contains(key))
        return json.value(key);
    const QJsonValue error = json.value(QStringLiteral("error"));
    if (error.isObject() && error.toObject().contains(key))
        return error.toObject().value(key);
    return std::nullopt;
}

QJsonObject ControlReply::payload(const QString& key) const
{
    // A missing key reads as undefined, which is not an object, so it too falls back to the whole
    // reply.
    const QJsonValue member = json.value(key);
    return member.isObject() ? member.toObject() : json;
}

} // namespace nv
