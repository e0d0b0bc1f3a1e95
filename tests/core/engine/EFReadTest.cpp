/*
 * Checks the readers that turn loosely typed JSON values into text, numbers, truth values and web
 * addresses. Each gives an empty optional when the value does not fit, so callers can tell "not
 * given" from zero or false. The inputs are JSON source text, which is why quotes and backslashes
 * are escaped twice.
 */
#include "core/engine/EFRead.h"
#include "support/JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace nv;

using test::absent;
using test::json;

TEST(EFReadTest, Texts)
{
    // Text is trimmed, and what is blank after that counts as absent. Numbers and truth values are
    // not turned into text.
    EXPECT_EQ(EFRead::string(json("\"  hello\\n\"")), "hello");
    EXPECT_EQ(EFRead::string(json("\" \\t\\n \"")), std::nullopt);
    EXPECT_EQ(EFRead::string(json("42")), std::nullopt);
    EXPECT_EQ(EFRead::string(json("true")), std::nullopt);
    EXPECT_EQ(EFRead::string(absent), std::nullopt);
}

TEST(EFReadTest, Numbers)
{
    // White space may come before a number but not after it. Infinity is refused, both when it is
    // spelled out and when 1e999 overflows to it.
    EXPECT_EQ(EFRead::number(json("\"\\t12.5\"")), 12.5);
    EXPECT_EQ(EFRead::number(json("\"12\\n\"")), std::nullopt);
    EXPECT_EQ(EFRead::number(json("\"-1e2\"")), -100);
    EXPECT_EQ(EFRead::number(json("7")), 7);
    EXPECT_EQ(EFRead::number(json("true")), std::nullopt);
    EXPECT_EQ(EFRead::number(json("\"inf\"")), std::nullopt);
    EXPECT_EQ(EFRead::number(json("\"1e999\"")), std::nullopt);
    EXPECT_EQ(EFRead::number(json("null")), std::nullopt);
}

TEST(EFReadTest, Booleans)
{
    // Words count in any letter case and "0" is false, but the bare number 1 is no truth value,
    // unlike in ControlReply::ok.
    const struct {
        const char* text;
        std::optional<bool> value;
    } cases[] = {{"true", true},  {"false", false}, {"\"YES\"", true}, {"\"Off\"", false}, {"\"0\"", false},
                 {"\"maybe\"", std::nullopt}, {"1", std::nullopt}, {"\"\"", std::nullopt}, {"null", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EFRead::bool_(json(c.text)), c.value);
    }
}

TEST(EFReadTest, WebAddresses)
{
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"\"https://norvale.app/help\"", true},  {"\" https://norvale.app \"", true},
        {"\"http://127.0.0.1:8080/x\"", true},   {"\"http://LocalHost/x\"", true},
        {"\"HTTP://localhost\"", true},          {"\"http://norvale.app\"", false},
        {"\"https:///path\"", false},            {"\"mailto:help@norvale.app\"", false},
        {"\"ftp://norvale.app\"", false},        {"\"norvale.app\"", false},
        {"42", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EFRead::webURL(json(c.text)).has_value(), c.accepted);
    }
    // Outer spaces go, while the capital in the path has to stay.
    EXPECT_EQ(EFRead::webURL(json("\" https://norvale.app/A \"")), QUrl("https://norvale.app/A"));
}
