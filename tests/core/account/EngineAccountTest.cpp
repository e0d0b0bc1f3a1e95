#include "core/account/EngineAccount.h"
#include "core/base/Async.h"
#include "core/base/Prefs.h"
#include "core/diagnostics/AppDiagnostics.h"
#include "core/engine/EngineOpAction.h"
#include "core/install/BuildConfig.h"
#include "core/today/NVLocalWipe.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/AccountReplies.h"

#include <QJsonArray>
#include <QMutex>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace nv;
using sim::Answer;

namespace {

const QString kAccount = QStringLiteral("account");

class EngineAccountTest : public ::testing::Test {
protected:
    void reply(const char* op, const QJsonObject& json, int status = 200)
    {
        engine->setReply(kAccount, QString::fromLatin1(op), json, status);
    }
    sim::Request last() { return engine->requests().last(); }

    test::SimEngine engine;
};

} // namespace

TEST_F(EngineAccountTest, GateNamesTheOpAndReportsTechnicalFailures)
{
    reply("devices", {{"ok", true}});
    const ControlReply r = Engine::accountAction(QStringLiteral("devices"), {{QStringLiteral("op"), QStringLiteral("x")}});
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(last().op, u"devices");
    EXPECT_EQ(last().action, kAccount);
    EXPECT_EQ(last().host, u"www.youtube.com");

    QMutex lock;
    QList<NVAppDiagEvent> events;
    AppDiagnostics::shared().reset();
    AppDiagnostics::shared().setRecorder([&](const NVAppDiagEvent& e) {
        QMutexLocker locker(&lock);
        events.append(e);
        return true;
    });
    AppDiagnostics::shared().setAllowed(true);
    engine->stop();
    const ControlReply none = Engine::accountAction(QStringLiteral("status"), {});
    EXPECT_EQ(none.status, 0);
    EXPECT_TRUE(none.json.isEmpty());
    Engine::accountAction(QStringLiteral("status"), {}, std::nullopt, false);
    // The shared op requests report the same way once the note is installed.
    Engine::installRefusalNote();
    Engine::opAction(QStringLiteral("get"), {}, QStringLiteral("deep"), 2);
    Engine::setRefusalNote({});
    nv::backgroundPool().waitForDone();
    {
        QMutexLocker locker(&lock);
        ASSERT_EQ(events.size(), 2);
        // Each report is sent from the thread pool, so they may arrive in either order.
        QStringList routes;
        for (const NVAppDiagEvent& e : events) {
            EXPECT_EQ(e.attrs.value(QStringLiteral("error_code")).toString(), u"engine_unreachable");
            routes << e.attrs.value(QStringLiteral("route")).toString();
        }
        routes.sort();
        EXPECT_EQ(routes, (QStringList{QStringLiteral("/account/status"), QStringLiteral("/deep/get")}));
    }
    AppDiagnostics::shared().reset();
    AppDiagnostics::shared().setRecorder({});
}

TEST_F(EngineAccountTest, DeviceList)
{
    reply("devices", {{"ok", true}, {"devices", QJsonObject{{"devices", QJsonArray{QJsonObject{{"id", "a"}}}}}}});
    EXPECT_EQ(Engine::devices().value().size(), 1);
    reply("devices", {{"ok", true}, {"devices", QJsonArray{QJsonObject{{"id", "a"}}, QJsonObject{{"id", "b"}}, 3}}});
    EXPECT_EQ(Engine::devices().value().size(), 2);

    // An engine that does not know "devices" lists them in its status.
    reply("devices", {{"ok", false}, {"error", "unknown_operation"}});
    reply("status", {{"ok", true}, {"devices", QJsonArray()}});
    ASSERT_TRUE(Engine::devices().ok());
    EXPECT_TRUE(Engine::devices().value().isEmpty());
    reply("status", {{"ok", true}});
    EXPECT_EQ(Engine::devices().error().code, u"unknown_operation");
    reply("devices", {{"ok", false}, {"error", "not_linked"}});
    EXPECT_EQ(Engine::devices().error().message, u"Sign in to Norvale first.");
}

TEST_F(EngineAccountTest, Status)
{
    reply("status", {{"ok", true}, {"account", QJsonObject{{"linked", QJsonValue::Null}, {"device_id", "d"}}}});
    auto status = Engine::accountStatus();
    ASSERT_TRUE(status.value().file);
    EXPECT_EQ(status.value().file->account.deviceID, u"d");
    EXPECT_FALSE(status.value().devices);
    reply("status", {{"ok", true}});
    status = Engine::accountStatus();
    EXPECT_FALSE(status.value().file);
    EXPECT_FALSE(status.value().devices);
    reply("status", {}, 502);
    EXPECT_EQ(Engine::accountStatus().error().code, u"offline");
}

TEST_F(EngineAccountTest, CodeCheckItemsAndOutcomes)
{
    reply("otp-verify", {{"ok", true}, {"user", QJsonObject{{"email_masked", "a•••@x.org"}}}});
    const SignupAnswers answers{3, 1990, QStringLiteral("t2"), QStringLiteral("p3"), false, QStringLiteral("tv1")};
    const VerifyOutcome in = Engine::verifyCode(QStringLiteral("ch_1"), QStringLiteral(" 123456 "), answers, QStringLiteral("old"));
    ASSERT_TRUE(in.is<VerifyOutcome::SignedIn>());
    EXPECT_EQ(in.get<VerifyOutcome::SignedIn>()->user.line(), u"a•••@x.org");
    const auto items = last().items;
    EXPECT_EQ(items.value(QStringLiteral("code")), u" 123456 ");
    EXPECT_EQ(items.value(QStringLiteral("birth_month")), u"3");
    EXPECT_EQ(items.value(QStringLiteral("birth_year")), u"1990");
    EXPECT_EQ(items.value(QStringLiteral("terms")), u"t2");
    EXPECT_EQ(items.value(QStringLiteral("privacy")), u"p3");
    EXPECT_EQ(items.value(QStringLiteral("marketing")), u"0");
    EXPECT_EQ(items.value(QStringLiteral("replace")), u"old");
    EXPECT_EQ(items.value(QStringLiteral("tester")), u"tv1"); // the flow fills it only in the test edition
    EXPECT_EQ(items.contains(QStringLiteral("app_version")), BuildConfig::appVersion() != u"dev");

    reply("otp-verify", {{"ok", false}, {"error", "signup_required"}});
    const auto signup = Engine::verifyCode(QStringLiteral("c"), QStringLiteral("1"), std::nullopt, std::nullopt);
    ASSERT_TRUE(signup.is<VerifyOutcome::SignupRequired>());
    EXPECT_EQ(signup.get<VerifyOutcome::SignupRequired>()->legal, LegalInfo::fromJson(std::nullopt));
    reply("otp-verify", {{"ok", false}, {"error", QJsonObject{{"code", "device_limit"}, {"devices", QJsonArray{QJsonObject{{"id", "m"}}}}}}});
    const auto limit = Engine::verifyCode(QStringLiteral("c"), QStringLiteral("1"), std::nullopt, std::nullopt);
    ASSERT_TRUE(limit.is<VerifyOutcome::DeviceLimit>());
    EXPECT_EQ(limit.get<VerifyOutcome::DeviceLimit>()->devices.size(), 1);
    reply("otp-verify", {{"ok", false}, {"error", "under_18"}});
    EXPECT_TRUE(Engine::verifyCode(QStringLiteral("c"), QStringLiteral("1"), std::nullopt, std::nullopt).is<VerifyOutcome::Under18>());
    reply("otp-verify", {{"ok", false}});
    const auto failed = Engine::verifyCode(QStringLiteral("c"), QStringLiteral("1"), std::nullopt, std::nullopt);
    ASSERT_TRUE(failed.is<VerifyOutcome::Failed>());
    EXPECT_EQ(failed.get<VerifyOutcome::Failed>()->error.code, u"failed");
}

TEST_F(EngineAccountTest, SendingCodes)
{
    reply("otp-send", {{"ok", true}, {"challenge", "abc"}});
    auto c = Engine::sendCode(OTPChannel::email, QStringLiteral(" A@b.org"));
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(c.value(), (OTPChallenge{QStringLiteral("abc"), 30, 600, std::nullopt, std::nullopt}));
    EXPECT_EQ(last().items.value(QStringLiteral("to")), u" A@b.org");
    EXPECT_EQ(last().items.value(QStringLiteral("channel")), u"email");

    reply("delete-otp", {{"ok", true}, {"challenge", QJsonObject{{"challenge_id", "abc"}, {"resend_after", 10}, {"expires_in", 0},
                                                                 {"sent_to", "a•••"}, {"fallback", QJsonObject{{"channel", "sms"}, {"offer_after_seconds", 0.2}}}}}});
    c = Engine::sendDeletionCode(OTPChannel::sms, QStringLiteral("+4420"));
    EXPECT_EQ(last().op, u"delete-otp");
    EXPECT_EQ(c.value().resendAfter, 30);
    EXPECT_EQ(c.value().expiresIn, 0);
    EXPECT_EQ(c.value().sentTo, u"a•••");
    EXPECT_EQ(c.value().fallback, (NVOTPFallback{OTPChannel::sms, 1, false}));

    // The challenge object's id, else the reply's; the last fallback is the
    // reply's own "challenge" text, never a text nested in the object.
    reply("otp-send", {{"ok", true}, {"challenge_id", "outer"}, {"challenge", QJsonObject{{"resend_after", 40}}}});
    c = Engine::sendCode(OTPChannel::sms, QStringLiteral("1"));
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(c.value().id, u"outer");
    EXPECT_EQ(c.value().resendAfter, 40);
    reply("otp-send", {{"ok", true}, {"challenge", QJsonObject{{"challenge", "inner"}, {"resend_after", 40}}}});
    EXPECT_EQ(Engine::sendCode(OTPChannel::sms, QStringLiteral("1")).error().code, u"unexpected");

    reply("otp-send", {{"ok", true}});
    EXPECT_EQ(Engine::sendCode(OTPChannel::sms, QStringLiteral("1")).error().message,
              u"The engine didn't say which code it sent. Try again.");
    reply("otp-send", {{"ok", false}, {"error", QJsonObject{{"code", "rate_limited"}, {"retry_after", 20}}}});
    EXPECT_EQ(Engine::sendCode(OTPChannel::sms, QStringLiteral("1")).error().message,
              u"Wait 20 seconds before asking for another code.");
    reply("otp-send", {{"ok", false}, {"error", "bad_email"}, {"message", "nope"}});
    EXPECT_EQ(Engine::sendCode(OTPChannel::email, QStringLiteral("x")).error().message, u"That email address doesn't look right.");
}

TEST_F(EngineAccountTest, DeletionWipesOnlyOnSuccess)
{
    Prefs::shared().setText(QStringLiteral("nv.setup.name"), QStringLiteral("Sam"));
    reply("delete", {{"ok", false}, {"error", "bad_code"}});
    EXPECT_EQ(Engine::deleteAccount(QStringLiteral("c"), QStringLiteral("1")).error().code, u"bad_code");
    EXPECT_TRUE(Prefs::shared().contains(QStringLiteral("nv.setup.name")));

    reply("delete", {{"ok", true}});
    const auto done = Engine::deleteAccount(QStringLiteral("c"), QStringLiteral("1"));
    ASSERT_TRUE(done.ok());
    EXPECT_FALSE(done.value());
    EXPECT_FALSE(Prefs::shared().contains(QStringLiteral("nv.setup.name")));
    reply("delete", {{"ok", true}, {"deletion_scheduled_at", "2030-01-01T00:00:00Z"}});
    EXPECT_EQ(Engine::deleteAccount(QStringLiteral("c"), QStringLiteral("1")).value(),
              QDateTime(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC));
}

TEST_F(EngineAccountTest, RenameRemoveAndLanguage)
{
    reply("device-rename", {{"ok", true}});
    EXPECT_TRUE(Engine::renameDevice(QStringLiteral("d1"), QStringLiteral(" New ")).ok());
    EXPECT_EQ(last().items.value(QStringLiteral("name")), u" New ");
    reply("device-remove", {{"ok", false}, {"error", "xyz_1"}});
    EXPECT_EQ(Engine::removeDevice(QStringLiteral("d1")).error().message, u"It did not go through. Error code: xyz_1.");

    engine.folder().version(QStringLiteral("42"));
    engine->clearRequests();
    EXPECT_EQ(Engine::setAccountLanguage(QStringLiteral("de")).error().message,
              u"Update the engine in Settings to use your account and wallet.");
    EXPECT_TRUE(engine->requests().isEmpty());
    engine.folder().version(QStringLiteral("43"));
    reply("language", {{"ok", false}, {"error", "not_signed_in"}});
    EXPECT_TRUE(Engine::setAccountLanguage(QStringLiteral("de")).ok());
    EXPECT_EQ(last().items.value(QStringLiteral("lang")), u"de");
    reply("language", {{"ok", false}, {"error", "expired"}});
    EXPECT_EQ(Engine::setAccountLanguage(QStringLiteral("de")).error().code, u"expired");
}

TEST_F(EngineAccountTest, AgainstTheStandInAccount)
{
    sim::installAccountReplies(engine.sim());
    const auto code = Engine::sendCode(OTPChannel::email, QStringLiteral("me@example.com"));
    ASSERT_TRUE(code.ok());
    const auto wrong = Engine::verifyCode(code.value().id, QStringLiteral("111111"), std::nullopt, std::nullopt);
    EXPECT_EQ(wrong.get<VerifyOutcome::Failed>()->error.message, u"That code isn't right — 2 tries left.");
    EXPECT_TRUE(Engine::verifyCode(code.value().id, QStringLiteral("000000"), std::nullopt, std::nullopt)
                    .is<VerifyOutcome::SignupRequired>());
    EXPECT_TRUE(Engine::verifyCode(code.value().id, QStringLiteral("123456"), std::nullopt, std::nullopt)
                    .is<VerifyOutcome::SignedIn>());
    const auto list = Engine::devices();
    ASSERT_EQ(list.value().size(), 2);
    EXPECT_TRUE(Engine::renameDevice(QStringLiteral("phone-1"), QStringLiteral("My phone")).ok());
    EXPECT_TRUE(Engine::removeDevice(QStringLiteral("mac-1")).ok());
    const auto after = Engine::accountStatus();
    ASSERT_EQ(after.value().devices->size(), 1);
    EXPECT_EQ(after.value().devices->first().name, u"My phone");
    EXPECT_TRUE(after.value().file->account.linked);
    EXPECT_EQ(Engine::sendCode(OTPChannel::email, QStringLiteral("slow@example.com")).error().message,
              u"Wait 20 seconds before asking for another code.");
    EXPECT_TRUE(Engine::setAccountLanguage(QStringLiteral("fr")).ok());
}
