#include "core/engine/RunningEngine.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace nv {
namespace {

// The version a ping answer gives: "ok" true and a whole "version" of at
// least 1, as a number or a text with spaces or tabs around it.
TEST(RunningEngineTest, ThePingGivesAWholeVersionOfAtLeastOne)
{
    const struct {
        const char* reply;
        std::optional<qint64> version;
    } cases[] = {
        {R"({"ok": true, "version": 7})", 7},
        {R"({"ok": true, "version": "7"})", 7},
        {R"({"ok": true, "version": " \t+12 "})", 12},
        {R"({"ok": true, "version": 1})", 1},
        {R"({"ok": true, "version": 0})", std::nullopt},
        {R"({"ok": true, "version": "-3"})", std::nullopt},
        {R"({"ok": true, "version": 7.5})", std::nullopt},
        {R"({"ok": true, "version": "7\n"})", std::nullopt},
        {R"({"ok": true, "version": " 7 \n"})", std::nullopt},
        {R"({"ok": true, "version": "7 8"})", std::nullopt},
        {R"({"ok": true, "version": ""})", std::nullopt},
        {R"({"ok": true, "version": "99999999999999999999"})", std::nullopt},
        {R"({"ok": true, "version": true})", std::nullopt},
        {R"({"ok": true})", std::nullopt},
        {R"({"ok": false, "version": 7})", std::nullopt},
        {R"({"version": 7})", std::nullopt},
    };
    for (const auto& c : cases) {
        const QJsonObject reply = QJsonDocument::fromJson(c.reply).object();
        EXPECT_EQ(RunningEngine::versionFromPing(reply), c.version) << c.reply;
    }
    EXPECT_EQ(RunningEngine::versionFromPing(std::nullopt), std::nullopt);
}

} // namespace
} // namespace nv
