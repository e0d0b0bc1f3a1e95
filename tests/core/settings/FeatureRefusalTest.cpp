/*
 * Checks how a failed control reply, an HTTP status plus a JSON body, becomes an AccountError with
 * a code and a sentence to show. A table feeds featureRefusal one reply at a time, and the second
 * test calls AccountError::make directly to see when a supplied sentence is used. The last check
 * of the first test calls failure(false) on the reply itself, which keeps an unknown op as a code
 * of its own.
 */
#include "core/settings/FeatureRefusal.h"

#include <QJsonDocument>

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;

namespace {
const QString kRefusalOutdated = "Update the engine in Settings to use your account and wallet.";
}

TEST(FeatureRefusalTest, OldEnginesAreToldToUpdate)
{
    // Statuses 0, 403, 503 and 500 are worded here without any error text in the body. At 200 the
    // body decides: the code may be a string, an object with "code", or missing while the message
    // gives it away. "busy" keeps its message "Try later.", "timeout" drops "slow" for the offline
    // sentence, "xyz_1" has no message and so is quoted in a general sentence, and a body with no
    // code at all becomes "failed".
    const struct {
        int status;
        QJsonObject json;
        QString code;
        QString message;
    } cases[] = {
        {200, {{"ok", false}, {"error", "unknown_op"}}, "engine_outdated", kRefusalOutdated},
        {200, {{"ok", false}, {"error", "unknown_operation"}}, "engine_outdated", kRefusalOutdated},
        {200, {{"ok", false}, {"error", QJsonObject{{"code", "bad_op"}}}}, "engine_outdated", kRefusalOutdated},
        {200, {{"ok", false}, {"message", "This engine does not support filters"}}, "engine_outdated", kRefusalOutdated},
        {200, {{"ok", false}, {"error", "Unknown operation: list"}}, "engine_outdated", kRefusalOutdated},
        {0, {}, "engine_unreachable", "The engine did not answer. Is Norvale running?"},
        {403, {{"ok", false}}, "not_authorised", "Not authorised (app token missing — update the engine in Settings)."},
        {503, {}, "offline", "Norvale couldn't reach its server. Check the internet connection and try again."},
        {500, {}, "unexpected", "Unexpected reply from the engine (HTTP 500)."},
        {200, {{"ok", false}, {"error", "timeout"}, {"message", "slow"}}, "timeout",
         "Norvale couldn't reach its server. Check the internet connection and try again."},
        {200, {{"ok", false}, {"error", "busy"}, {"message", "Try later."}}, "busy", "Try later."},
        {200, {{"ok", false}, {"error", "xyz_1"}}, "xyz_1", "It did not go through. Error code: xyz_1."},
        {200, {{"ok", false}}, "failed", "It did not go through. Error code: failed."},
    };
    for (const auto& c : cases) {
        const AccountError error = Engine::featureRefusal(ControlReply{c.status, c.json});
        // Several rows share the code engine_outdated, so the status and the body are printed to
        // tell which row failed.
        EXPECT_EQ(error.code, c.code) << c.status << QJsonDocument(c.json).toJson().toStdString();
        EXPECT_EQ(error.message, c.message) << c.code.toStdString();
    }
    // Only the feature requests turn the engine's "can't yet" into the update text.
    EXPECT_EQ((ControlReply{200, {{"ok", false}, {"error", "unknown_op"}}}).failure(false).code, "unknown_operation");
}

TEST(FeatureRefusalTest, AServerSentenceStandsForCodesWithoutText)
{
    EXPECT_EQ(AccountError::make("unexpected", QString("The answer was incomplete.")).message, "The answer was incomplete.");
    // The update text wins over the sentence passed in, unlike "unexpected" above, which takes the
    // caller's sentence.
    EXPECT_EQ(AccountError::make("engine_outdated", QString("ignored")).message, kRefusalOutdated);
    EXPECT_EQ(AccountError::make("network").message,
              "Norvale couldn't reach its server. Check the internet connection and try again.");
}
