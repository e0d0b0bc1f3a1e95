/*
 * Checks when a ping answer counts as a full disk by passing hand-written replies through
 * DiskFull::fromPing at one fixed answer time.
 */
#include "core/protection/DiskFull.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;

TEST(DiskFullTest, UnsavedForTenMinutes)
{
    constexpr double answered = 1'800'000'000;
    struct Case {
        const char* reply;
        bool ok;
        bool full;
    };
    // Ten minutes before answered is 1799999400, and that exact second already counts.
    // 1799999400.9 is only 599.1 seconds back and counts too, so whole seconds decide; 1799999401
    // is 599 back and does not.
    const QList<Case> cases{
        {R"({"ok": true, "unsaved_since": 1799999400})", true, true},
        {R"({"ok": true, "unsaved_since": 1799999400.9})", true, true},
        {R"({"ok": true, "unsaved_since": "1799999400"})", true, true},
        {R"({"ok": true, "unsaved_since": 1799999401})", true, false},
        {R"({"ok": true, "unsaved_since": 1799999400})", false, false},
        {R"({"ok": true, "unsaved_since": 0.5})", true, false},
        {R"({"ok": true, "unsaved_since": 1e300})", true, false},
        {R"({"ok": true, "unsaved_since": -1e300})", true, false},
        {R"({"ok": true})", true, false},
    };
    for (const Case& c : cases) {
        const auto reply = QJsonDocument::fromJson(c.reply).object();
        EXPECT_EQ(DiskFull::fromPing(c.ok, reply, answered), c.full) << c.reply << " ok=" << c.ok;
    }
    EXPECT_FALSE(DiskFull::fromPing(true, std::nullopt, answered));
}
