// The ways out of a running session as a table: free cancel, paid break, no
// break sold, the slow exit and its reason, and the one extra line.
#include "core/focus/DeepExitModel.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace nv;
using Arg = QuobiStrings::Arg;

namespace {

const V3Words kW{QStringLiteral("en")};
const QTimeZone kTz = QTimeZone::utc();
// A fixed noon in UTC. The clock times in the expected texts are counted from it, so they do not
// depend on when or where the tests run.
const QDateTime kNow = QDateTime(QDate(2026, 3, 5), QTime(12, 0), QTimeZone::utc());

// Prices with a single break item of 10000 minor units, which is 100.00 at two decimals. The slow
// mode given here applies as long as the session has none of its own, which is how the cases
// called auto below get theirs.
V3Pricing pricing(bool breakable = true, qint64 cancel = 120, const char* slowMode = "auto")
{
    return *V3Pricing::from(QJsonObject{
        {"rate_version", "t"},
        {"group", QJsonObject{{"currency", "INR"}, {"symbol", "₹"}, {"decimals", 2}}},
        {"checkout", "razorpay"},
        {"rules", QJsonObject{{"cancel_start_seconds", cancel}, {"slow_mode", slowMode}}},
        {"items", QJsonArray{QJsonObject{{"item", "break"}, {"amount_minor", 10000}, {"breakable", breakable}}}}});
}

// The plain case: a session that ends at 12:30, with a hold of 10 seconds and a wait of 30
// minutes, and default prices. No wallet balance is set and no cancel time, so the cancel window
// is closed until a test opens it.
DeepExitModel::Input input()
{
    DeepExitModel::Input in;
    in.session.id = "s1";
    in.session.endsAt = kNow.addSecs(1800);
    in.session.holdSeconds = 10;
    in.session.waitMinutes = 30;
    in.pricing = pricing();
    in.now = kNow;
    in.tz = kTz;
    in.w = kW;
    return in;
}

// Builds the expected reason in two steps: the code picks a short text, and that text is placed in
// the sentence that carries it.
QString reasonLine(const char* code)
{
    return kW.t("slow.reason", {Arg::text(kW.t(QStringLiteral("slow.reason.") + code))});
}

} // namespace

TEST(DeepExitModelTest, PrimaryAction)
{
    // Cancel window open, the last payment failed: cancel, with the retry line, no slow exit.
    auto in = input();
    in.session.cancelUntil = kNow.addSecs(60);
    in.payFailed = true;
    DeepExitModel m(in);
    // The note names the whole window from the prices, 120 seconds, and not the 60 seconds that
    // are still left of it.
    EXPECT_EQ(m.primary, DeepExitModel::Primary(DeepExitModel::CancelStart{kW.t("deep.cancelStart"),
                                                                           kW.t("deep.cancelNote", {Arg::number(120)})}));
    EXPECT_EQ(m.failure, kW.t("deep.payFailedRetry"));
    EXPECT_FALSE(m.slow);
    EXPECT_EQ(m.endsLine, kW.t("deep.until", {Arg::text("12:30")}));

    // A window of 0 seconds never opens.
    in.pricing = pricing(true, 0);
    // The session's cancel time is still 60 seconds ahead, so it is the 0 in the prices that takes
    // the free cancel away and puts the paid break in its place.
    EXPECT_TRUE(std::holds_alternative<DeepExitModel::EndNow>(DeepExitModel(in).primary));

    // The wallet covers the fee: wallet price; one unit short or unknown: checkout price.
    const auto label = [](const DeepExitModel& e) { return std::get<DeepExitModel::EndNow>(e.primary).label; };
    in = input();
    in.wallet = 10000;
    const QString fromWallet = label(DeepExitModel(in));
    in.wallet = 9999;
    const QString atCheckout = label(DeepExitModel(in));
    in.wallet.reset();
    EXPECT_EQ(label(DeepExitModel(in)), atCheckout);
    EXPECT_EQ(fromWallet, kW.t("deep.endNow", {Arg::text(in.pricing->money(10000, "en"))}));

    // Minutes left: ceiling, at least one.
    for (const auto& [seconds, minutes] : {std::pair{30, 1}, {61, 2}, {-100, 1}}) {
        // 30 seconds round up to 1 minute and 61 to 2. A session 100 seconds past its end still
        // says 1, so the text never shows zero or a negative number.
        in.session.endsAt = kNow.addSecs(seconds);
        EXPECT_EQ(std::get<DeepExitModel::EndNow>(DeepExitModel(in).primary).left,
                  kW.t("deep.minLeft", {Arg::number(minutes)})) << seconds;
    }

    in = input();
    // A break that is not sold and prices that are not known are two different answers: the first
    // has a text to show, the second carries none.
    in.pricing = pricing(false);
    EXPECT_EQ(DeepExitModel(in).primary, DeepExitModel::Primary(DeepExitModel::None{kW.t("deep.noBreakHere")}));
    in.pricing.reset();
    EXPECT_EQ(DeepExitModel(in).primary, DeepExitModel::Primary(DeepExitModel::Unknown{}));
    // Without prices the mode comes from the session or is off.
    EXPECT_FALSE(DeepExitModel(in).slow);
}

TEST(DeepExitModelTest, SlowExit)
{
    struct Case {
        const char* name;
        std::function<void(DeepExitModel::Input&)> set;
        std::optional<QString> code;   // none: no slow exit
        std::optional<QString> reason; // the reason line
        std::optional<QString> note;
    };
    // The session's own mode wins over the auto in the prices. Under "on" a slow exit can be
    // offered without a reason, under "auto" it takes a reason or an exit already pending, and
    // under "off" there is none. A pending exit with no reason under "auto" is given the code
    // "offline".
    const Case cases[] = {
        {"mode on, no reason", [](auto& in) { in.session.slowMode = "on"; }, "no_payment_rail_on_device", std::nullopt,
         std::nullopt},
        {"auto, store unavailable",
         [](auto& in) {
             in.session.slowAvailable = true;
             in.session.slowReason = "store_unavailable";
         },
         "store_unavailable", reasonLine("store_unavailable"), std::nullopt},
        {"auto, payment failed", [](auto& in) { in.payFailed = true; }, "payment_failed", kW.t("deep.payFailed"),
         std::nullopt},
        {"auto, no reason", [](auto&) {}, std::nullopt, std::nullopt, std::nullopt},
        {"used today, nothing pending",
         [](auto& in) {
             // The slow exit for today is spent and none is pending, so the offer goes away and
             // the extra line says why.
             in.session.slowMode = "on";
             in.slowUsedToday = true;
         },
         std::nullopt, std::nullopt, kW.t("slow.usedToday")},
        {"used today, one pending",
         [](auto& in) {
             in.session.slowMode = "on";
             in.slowUsedToday = true;
             // A pending exit outweighs the used-today flag: the slow part stays, so that its
             // waiting line can be shown, and the note is left out.
             in.session.slowExitAt = kNow.addSecs(600);
         },
         "no_payment_rail_on_device", std::nullopt, std::nullopt},
        {"server blocked: offline reason never used",
         [](auto& in) {
             // internetWorks is left at its default here. The next case sets it to false, and then
             // the reason "offline" does bring up the slow exit.
             in.offline = true;
             in.session.slowAvailable = true;
             in.session.slowReason = "offline";
         },
         std::nullopt, std::nullopt, kW.t("slow.serverBlocked")},
        {"no internet at all", [](auto& in) {
             in.offline = true;
             in.internetWorks = false;
         },
         "offline", reasonLine("offline"), std::nullopt},
        {"reconnected beats server blocked",
         [](auto& in) {
             // Being offline and having reconnected would each have something to say, but there is
             // a single note, and the reconnect text takes it.
             in.offline = true;
             in.reconnected = true;
         },
         std::nullopt, std::nullopt, kW.t("deep.macReconnect")},
        {"auto without reason but pending", [](auto& in) { in.session.localExitEndsAt = kNow.addSecs(60); }, "offline",
         reasonLine("offline"), std::nullopt},
        {"mode off", [](auto& in) { in.session.slowMode = "off"; }, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        auto in = input();
        c.set(in);
        const DeepExitModel m(in);
        // The code stands for the whole slow part: when that is absent the left side is nullopt,
        // so a case without a code also checks that no slow exit is offered.
        EXPECT_EQ(m.slow ? std::optional<QString>(m.slow->reasonCode) : std::nullopt, c.code) << c.name;
        if (m.slow) {
            // The reason sits inside the slow part and can be compared only when that exists. It
            // may be empty there: the cases coded "no_payment_rail_on_device" expect a slow exit
            // with no reason line.
            EXPECT_EQ(m.slow->reason, c.reason) << c.name;
        }
        EXPECT_EQ(m.note, c.note) << c.name;
    }

    auto in = input();
    in.session.slowMode = "on";
    in.session.slowExitAt = kNow.addSecs(1200);
    const DeepExitModel pending(in);
    ASSERT_TRUE(pending.slow);
    // 1200 seconds after noon is 12:20, and this is the time the waiting line names.
    EXPECT_EQ(pending.slow->waitingLine, kW.t("deep.slowExitAt", {Arg::text("12:20")}));
    EXPECT_EQ(pending.slow->keepLabel, kW.t("slow.keep"));
    // The 10 and the 30 are the hold in seconds and the wait in minutes that input() gave the
    // session.
    EXPECT_EQ(pending.slow->how, kW.t("slow.how", {Arg::number(10), Arg::number(30)}));
    EXPECT_EQ(pending.slow->holdSeconds, 10);
    // A failed payment under "auto" gives a reason, so no failure line.
    in = input();
    in.payFailed = true;
    EXPECT_FALSE(DeepExitModel(in).failure);
}

TEST(DeepExitModelTest, RefusedSlowExitToast)
{
    // Builds a refused answer that differs only in its code and message, either of which may be
    // missing.
    const auto refused = [](std::optional<QString> code, std::optional<QString> message) {
        return DeepToasts::slowRefused({false, code, message, {}}, kW);
    };
    // A known code decides the text, even when the server sent a message such as "x". With an
    // unknown code the server's message is shown as it came, and with neither the text for a
    // failed payment is used.
    EXPECT_EQ(refused("slow_exit_used_today", "x"), kW.t("slow.usedToday"));
    EXPECT_EQ(refused("server_blocked", std::nullopt), kW.t("slow.serverBlocked"));
    EXPECT_EQ(refused("odd", "The server said no."), QStringLiteral("The server said no."));
    EXPECT_EQ(refused(std::nullopt, std::nullopt), kW.t("deep.payFailed"));
}
