/*
 * Checks how a control reply is read from its status and JSON: success, error code, message and
 * single values. The readers accept several shapes of the same answer, and the tables fix which
 * place wins when more than one is filled.
 */
#include "core/engine/ControlReply.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using nv::ControlReply;

namespace {
// JSON that does not parse becomes an empty object here, so a typo in a test's text shows up as
// missing values and not as a parse error.
ControlReply reply(const char* json)
{
    return ControlReply{200, QJsonDocument::fromJson(json).object()};
}
} // namespace

TEST(ControlReplyTest, OkIsReadLeniently)
{
    EXPECT_TRUE(reply(R"({"ok":true})").ok());
    EXPECT_TRUE(reply(R"({"ok":"true"})").ok());
    EXPECT_TRUE(reply(R"({"ok":1})").ok());
    EXPECT_FALSE(reply(R"({"ok":"maybe"})").ok());
    EXPECT_FALSE(reply(R"({})").ok());
    EXPECT_FALSE((ControlReply{500, {}}).ok());
}

TEST(ControlReplyTest, ErrorCodesAndServerMessages)
{
    // A lone error text in lower case with underscores is a code; a capital, a hyphen or a
    // trailing newline makes it a message. The newline row calls for a match of the whole text,
    // since $ in a Qt regular expression also matches before a final newline. Beside a separate
    // code, even bad_code is the message.
    const struct {
        const char* json;
        std::optional<QString> code;
        std::optional<QString> message;
    } cases[] = {
        {R"({"error":{"code":"rate_limited","message":"Slow down"}})", "rate_limited", "Slow down"},
        {R"({"error":{"code":42},"message":"Top"})", "42", "Top"},
        {R"({"code":"otp_invalid","error":"bad_code"})", "otp_invalid", "bad_code"},
        {R"({"error":"bad_code"})", "bad_code", std::nullopt},
        {R"({"error":"Bad_code"})", std::nullopt, "Bad_code"},
        {R"({"error":"bad-code"})", std::nullopt, "bad-code"},
        {R"({"error":"bad_code\n"})", std::nullopt, "bad_code\n"},
        {R"({"error":7})", std::nullopt, std::nullopt},
        {R"({"message":"Saved."})", std::nullopt, "Saved."},
        {R"({})", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(reply(c.json).errorCode(), c.code);
        EXPECT_EQ(reply(c.json).serverMessage(), c.message);
    }
}

TEST(ControlReplyTest, ValuesAndPayloads)
{
    // The null at the top hides the 5 inside error, while retry_after is found there because the
    // top has none. When the key holds no object, payload gives the whole reply.
    const auto r = reply(R"({"a":null,"b":{"x":1},"error":{"retry_after":30,"a":5}})");
    EXPECT_EQ(r.value("a"), QJsonValue(QJsonValue::Null));
    EXPECT_EQ(r.value("retry_after"), QJsonValue(30));
    EXPECT_EQ(r.value("missing"), std::nullopt);
    EXPECT_EQ(r.payload("b"), (QJsonObject{{"x", 1}}));
    EXPECT_EQ(r.payload("a"), r.json);
    EXPECT_EQ(reply(R"({"error":"x"})").value("retry_after"), std::nullopt);
}
