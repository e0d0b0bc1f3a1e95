/*
 * Pins down how a JSON value turns into a set of named flag texts and how a lookup then decides
 * between that set and the built-in defaults. parse turns scalar members into text and drops the
 * rest; on reads the text, and falls back to the flag's default when the text is absent or not
 * recognised. The two names used here have opposite defaults, so both directions of an override
 * can be seen.
 */
#include "core/design/NVLayoutFlags.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace nv {
namespace {

// A document that fails to parse gives an empty object, so parse then receives an undefined value
// rather than an error.
NVLayoutFlagSet parseText(const char* json)
{
    return NVLayoutFlags::parse(QJsonDocument::fromJson(json).object().value(QStringLiteral("flags")));
}

const QString kToday = QStringLiteral("mac_v3_today");
const QString kSms = QStringLiteral("sign_in.sms");

TEST(NVLayoutFlagsTest, NoUsableObjectGivesEmptySetAndDefaults)
{
    for (const QJsonValue& v : {QJsonValue(QJsonValue::Undefined), QJsonValue(QJsonValue::Null),
                                QJsonValue(QJsonArray{1, 2}), QJsonValue(QStringLiteral("on")),
                                QJsonValue(1)}) {
        const NVLayoutFlagSet flags = NVLayoutFlags::parse(v);
        EXPECT_TRUE(flags.isEmpty());
        EXPECT_TRUE(NVLayoutFlags::on(kToday, flags));
        EXPECT_FALSE(NVLayoutFlags::on(kSms, flags));
        EXPECT_FALSE(NVLayoutFlags::on(QStringLiteral("unknown"), flags));
    }
}

TEST(NVLayoutFlagsTest, MembersBecomeTextsAndOddValuesAreDropped)
{
    const NVLayoutFlagSet flags = parseText(
        R"({"flags":{"a":true,"b":false,"c":1,"d":1.0,"e":0.5,"f":"Yes","g":{},"h":[],"i":null}})");
    // Numbers take their shortest form: 1.0 becomes "1", the same text as the integer, while 0.5
    // stays "0.5".
    const NVLayoutFlagSet expected{{"a", "true"}, {"b", "false"}, {"c", "1"},
                                   {"d", "1"},    {"e", "0.5"},   {"f", "Yes"}};
    EXPECT_EQ(flags, expected);
}

TEST(NVLayoutFlagsTest, ServerValuesOverrideDefaultsOnlyWhenRecognised)
{
    struct Case {
        const char* json;
        const QString& name;
        bool expected;
    };
    // The number 0 becomes "0" and turns kToday off, but 2 becomes "2", which is not recognised,
    // so kSms keeps its default of false.
    const Case cases[] = {
        {R"({"flags":{"mac_v3_today":false}})", kToday, false},
        {R"({"flags":{"mac_v3_today":0}})", kToday, false},
        {R"({"flags":{"mac_v3_today":"OFF"}})", kToday, false},
        {R"({"flags":{"mac_v3_today":"No"}})", kToday, false},
        {R"({"flags":{"mac_v3_today":" true"}})", kToday, true},    // not trimmed: default
        {R"({"flags":{"mac_v3_today":"false "}})", kToday, true},
        {R"({"flags":{"sign_in.sms":true}})", kSms, true},
        {R"({"flags":{"sign_in.sms":1}})", kSms, true},
        {R"({"flags":{"sign_in.sms":"YES"}})", kSms, true},
        {R"({"flags":{"sign_in.sms":"On"}})", kSms, true},
        {R"({"flags":{"sign_in.sms":2}})", kSms, false},
        {R"({"flags":{"sign_in.sms":"enabled"}})", kSms, false},
        {R"({"flags":{"sign_in.sms":{"v":true}}})", kSms, false},
        {R"({"flags":{"other":"true"}})", kToday, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NVLayoutFlags::on(c.name, parseText(c.json)), c.expected) << c.json;
}

} // namespace
} // namespace nv
