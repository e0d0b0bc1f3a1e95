/*
 * Checks how LiveMoneyBackend turns wallet replies into typed results and MoneyErrors, and which
 * items it sends for a call. Some tests let SimWorld keep real balances, caps and purchases, so
 * that a top-up, its payment and its refund follow from one another. Others replace a reply with
 * setReply to feed in missing, oversized or badly typed values. The request log shows what was
 * sent, and also that calls refused on this side sent no payment.
 */
#include "core/l10n/NVText.h"
#include "core/wallet/EngineWallet.h"
#include "core/wallet/LiveMoneyBackend.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/SimWorld.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// engine comes first because world takes its folder path, and world is installed before a test
// makes its first backend call.
struct BackendWorld {
    test::SimEngine engine;
    sim::SimWorld world{engine.folder().path()};
    LiveMoneyBackend backend;
    BackendWorld() { world.install(engine.sim()); }

    // Reads the newest request, so at least one must have been sent since the log was last
    // cleared. The items include "fmt" and "op" beside the call's own values.
    QMap<QString, QString> lastItems() { return engine->requests().last().items; }
    QString intent(const QString& target, const QString& item)
    {
        // Goes straight through Engine, not the backend under test. It also becomes the newest
        // request, so lastItems must be read before another intent is asked for.
        const ControlReply reply = Engine::walletAction("intent", {{"item", item}, {"target", target}});
        return reply.json["intent"]["intent_id"].toString();
    }
};

} // namespace

TEST(LiveMoneyBackendTest, CheckoutAddresses)
{
    // Secure addresses pass whatever the case of their letters, while plain http passes just for
    // this machine. "localhost.example.com" guards against comparing only the start of the host.
    // An address without a host or without a scheme is refused too.
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {{"https://pay.example.com/c/1", true}, {"HTTPS://PAY.EXAMPLE.COM/", true},
                 {"http://localhost:8080/pay", true},   {"http://127.0.0.1/pay", true},
                 {"http://pay.example.com/", false},    {"http://localhost.example.com/", false},
                 {"https:///nohost", false},            {"javascript:alert(1)", false},
                 {"file:///etc/passwd", false},         {"pay.example.com/c/1", false}};
    for (const auto& c : cases)
        EXPECT_EQ(Engine::checkoutURLAllowed(QUrl(c.url)), c.allowed) << c.url;
}

TEST(LiveMoneyBackendTest, ASpendLowersTheBalanceAndACappedOneIsExplained)
{
    BackendWorld w;
    const auto wallet = w.backend.wallet();
    ASSERT_TRUE(wallet.ok());
    EXPECT_EQ(wallet.value().balanceMinor, 50000);

    const auto limits = w.backend.limits(LimitChange::set(1200), LimitChange::keep());
    ASSERT_TRUE(limits.ok());
    EXPECT_EQ(limits.value().dayLimitMinor, 1200);
    EXPECT_FALSE(limits.value().monthlyLimitMinor);
    // A kept limit is left out of the request altogether: there is a "day" item but no "month"
    // item.
    EXPECT_EQ(w.lastItems(), (QMap<QString, QString>{{"fmt", "json"}, {"op", "limits"}, {"day", "1200"}}));

    const auto spent = w.backend.spend(w.intent("yt", "minutes.10"));
    ASSERT_TRUE(spent.ok()) << spent.error().code.toStdString();
    EXPECT_EQ(spent.value().balanceMinor, 49000);
    EXPECT_TRUE(spent.value().ref);
    EXPECT_EQ(spent.value().target, "yt");
    EXPECT_EQ(w.backend.wallet().value().balanceMinor, 49000);

    // 1000 of the 1200 is used up, so 200 is left for the day, and this purchase doesn't fit into
    // that.
    const auto refused = w.backend.spend(w.intent("ig", "minutes.5"));
    ASSERT_FALSE(refused.ok());
    const MoneyError& e = refused.error();
    EXPECT_EQ(e.code, "spend_cap_reached");
    EXPECT_EQ(e.message, "You reached your daily spending limit.");
    EXPECT_TRUE(e.hasServerWords);
    EXPECT_EQ(e.capMinor, 1200);
    // As in the balance below, the refused spend has added nothing to the 1000.
    EXPECT_EQ(e.spentMinor, 1000);
    EXPECT_EQ(e.period, "day");
    EXPECT_TRUE(e.resetsAt);
    EXPECT_EQ(w.world.balance(), 49000);

    // The month's cap names its period; removing the day's lets it speak.
    ASSERT_TRUE(w.backend.limits(LimitChange::remove(), LimitChange::set(1100)).ok());
    // Removing a limit is sent as the word "none". Leaving the item out would mean keeping the
    // limit.
    EXPECT_EQ(w.lastItems().value("day"), "none");
    // With 1000 already spent, a month's cap of 1100 leaves 100, so the same purchase is now
    // refused for the month.
    EXPECT_EQ(w.backend.spend(w.intent("ig", "minutes.5")).error().period, "month");

    // The statement lists the one spend.
    const auto page = w.backend.history(std::nullopt);
    ASSERT_TRUE(page.ok());
    ASSERT_EQ(page.value().rows.size(), 1);
    // Money going out is a negative amount in the statement. The refused attempts have left no
    // rows.
    EXPECT_EQ(page.value().rows[0].amountMinor, -1000);
    EXPECT_EQ(page.value().rows[0].ref, spent.value().ref);
    EXPECT_FALSE(page.value().nextBefore);
    // The first page is asked for without a "before" item, and the page size of 50 is sent along.
    EXPECT_EQ(w.lastItems(), (QMap<QString, QString>{{"fmt", "json"}, {"op", "history"}, {"limit", "50"}}));
}

TEST(LiveMoneyBackendTest, ATopUpIsFollowedUntilPaidAndRefunded)
{
    BackendWorld w;
    const auto checkout = w.backend.topup("topup.100", QStringLiteral("KA"));
    ASSERT_TRUE(checkout.ok()) << checkout.error().code.toStdString();
    EXPECT_EQ(w.lastItems().value("back"), "norvale://wallet");
    EXPECT_EQ(w.lastItems().value("state"), "KA");
    // The id is optional in a checkout. Without it the payment could not be followed below, so the
    // test stops here if it is missing.
    ASSERT_TRUE(checkout.value().purchaseID);
    EXPECT_EQ(checkout.value().creditMinor, 10000);
    EXPECT_EQ(checkout.value().bonusMinor, 0);
    const QString id = *checkout.value().purchaseID;

    EXPECT_EQ(w.backend.purchase(id).value().status, "pending");
    // Plays the payer's part: until this call the purchase stays "pending" and the balance doesn't
    // move.
    ASSERT_TRUE(w.world.payPurchase(id));
    const auto paid = w.backend.purchase(id);
    ASSERT_TRUE(paid.ok());
    EXPECT_EQ(paid.value().status, "paid");
    EXPECT_EQ(paid.value().creditMinor, 10000);
    // 50000 + 10000 credit, with no bonus on this top-up.
    EXPECT_EQ(w.backend.wallet().value().balanceMinor, 60000);

    const auto refund = w.backend.refund(id);
    ASSERT_TRUE(refund.ok());
    // The fields are the status, the amount taken back and the balance after it: 60000 - 10000 =
    // 50000.
    EXPECT_EQ(refund.value(), (RefundResult{"refunded", 10000, 50000}));
    // A purchase can be refunded once. The second try is refused and must not take another 10000.
    const auto again = w.backend.refund(id);
    ASSERT_FALSE(again.ok());
    EXPECT_EQ(again.error().code, "not_refundable");
    EXPECT_EQ(w.world.balance(), 50000);
    // One row for the top-up and one for the refund; the refused second refund adds none.
    EXPECT_EQ(w.backend.history(std::nullopt).value().rows.size(), 2);
}

TEST(LiveMoneyBackendTest, ReadingsAndOwnRefusals)
{
    BackendWorld w;
    // Of the three entries one survives: 3 is not an object and the last one has no id. A bad
    // entry is skipped without losing the page.
    w.engine->setReply("wallet", "history",
                       {{"ok", true},
                        {"items", QJsonArray{3, QJsonObject{{"id", "r1"}, {"kind", "spend"}}, QJsonObject{{"kind", "topup"}}}},
                        {"next_before", "r1"}});
    const auto page = w.backend.history(QStringLiteral("r0"));
    ASSERT_TRUE(page.ok());
    EXPECT_EQ(page.value().rows.size(), 1);
    EXPECT_EQ(page.value().nextBefore, "r1");
    EXPECT_EQ(w.lastItems().value("before"), "r0");

    // A bare "ok" is accepted here and reads as no limits at all. With both limits kept, neither
    // "day" nor "month" is sent.
    w.engine->setReply("wallet", "limits", {{"ok", true}});
    EXPECT_EQ(w.backend.limits(LimitChange::keep(), LimitChange::keep()).value(), WalletLimits());
    EXPECT_EQ(w.lastItems(), (QMap<QString, QString>{{"fmt", "json"}, {"op", "limits"}}));

    // Amounts beyond 64 bits read as absent, never wrapped; fractions are cut.
    w.engine->setReply("wallet", "refund", {{"ok", true}, {"amount_minor_removed", 1e19}, {"balance_minor", "12.9"}});
    // 1e19 is above the 64-bit maximum of about 9.22e18, so the amount is absent. The text "12.9"
    // becomes 12, and the missing status reads as "requested".
    EXPECT_EQ(w.backend.refund("pur_1").value(), (RefundResult{"requested", std::nullopt, 12}));

    // Only the address is in good order here. The purchase id of 81 characters is dropped, the
    // nested credit of 12.9 becomes 12, and the bonus of about -1.86e19 doesn't fit in 64 bits and
    // reads as 0.
    w.engine->setReply("wallet", "topup",
                       {{"ok", true},
                        {"checkout_url", "https://pay.example.com/x"},
                        {"purchase_id", QString(81, 'a')},
                        {"credit", QJsonObject{{"minor", 12.9}}},
                        {"bonus_minor", -9.3e18 * 2}});
    const auto topup = w.backend.topup("topup.1", std::nullopt);
    ASSERT_TRUE(topup.ok());
    EXPECT_EQ(topup.value(), (TopupCheckout{QUrl("https://pay.example.com/x"), std::nullopt, 12, 0}));
    // Without a state the item is left out, not sent empty.
    EXPECT_FALSE(w.lastItems().contains("state"));

    // An address that the checkout rule refuses and an address that is missing end in the same
    // error, though the reply itself said "ok".
    const MoneyError noPage("unexpected", "The engine didn't send a pay page. Try again.");
    w.engine->setReply("wallet", "exact", {{"ok", true}, {"checkout_url", "http://pay.example.com/x"}, {"usd_minor", 5}});
    EXPECT_EQ(w.backend.exact("in_1").error(), noPage);
    w.engine->setReply("wallet", "topup", {{"ok", true}});
    EXPECT_EQ(w.backend.topup("topup.1", std::nullopt).error(), noPage);
    w.engine->setReply("wallet", "exact",
                       {{"ok", true}, {"checkout_url", "https://pay.example.com/e"}, {"purchase_id", "p-1"}, {"local_minor", 7}});
    // "usd_minor" was not sent and stays absent, while the local amount of 7 is kept. The missing
    // one does not turn into zero.
    EXPECT_EQ(w.backend.exact("in_1").value(),
              (ExactCheckout{QUrl("https://pay.example.com/e"), QStringLiteral("p-1"), std::nullopt, 7}));

    // A wallet without a balance is an error. Showing it as zero would tell the user that the
    // money is gone.
    w.engine->setReply("wallet", "get", {{"ok", true}});
    EXPECT_EQ(w.backend.wallet().error().message, "The answer about your wallet was incomplete. Try again.");
    w.engine->setReply("wallet", "pricing", {{"ok", true}, {"items", 5}});
    EXPECT_EQ(w.backend.pricing().error().code, "unexpected");
    // A purchase needs its status. A credit alone doesn't say whether it was paid.
    w.engine->setReply("wallet", "purchase", {{"ok", true}, {"purchase", QJsonObject{{"credit_minor", 5}}}});
    EXPECT_EQ(w.backend.purchase("pur_1").error().message, "The answer about your payment was incomplete. Try again.");

    // The log has to be empty first, because the last check here is that the two bad ids sent no
    // request.
    w.engine->clearRequests();
    EXPECT_EQ(w.backend.purchase("").error(), MoneyError("bad_purchase", "unknown purchase"));
    // An id with a space in it is turned down just like an empty one, before anything is sent.
    EXPECT_EQ(w.backend.purchase("a b").error().code, "bad_purchase");
    EXPECT_TRUE(w.engine->requests().isEmpty());
}

TEST(LiveMoneyBackendTest, AGuardedPaymentRefusedHereSendsNothing)
{
    BackendWorld w;
    w.world.setGuard(false, true);
    // The intent is fetched before the log is cleared, so its own request can't be mistaken for
    // part of the payment.
    const QString intent = w.intent("yt", "minutes.10");
    w.engine->clearRequests();
    const auto refused = w.backend.spend(intent);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().code, "os_key_unavailable");
    // Requests named "guard" may go out, or none at all. A "spend" among them would mean that
    // money was asked for after the refusal.
    for (const sim::Request& r : w.engine->requests())
        EXPECT_EQ(r.op, "guard");
    EXPECT_EQ(w.world.balance(), 50000);
}

TEST(LiveMoneyBackendTest, PurchaseRecordAndToast)
{
    // The credit stands in a nested object and the bonus in a flat field; both forms are read from
    // the same reply.
    const auto info = NVPurchaseInfo::fromJson(
        {{"purchase", QJsonObject{{"status", "paid"}, {"credit", QJsonObject{{"minor", 500}}}, {"bonus_minor", 200},
                                  {"item", "topup.5"}, {"currency", "USD"}}}});
    ASSERT_TRUE(info);
    EXPECT_EQ(info->creditMinor, 500);
    EXPECT_EQ(info->currency->code, "USD");
    // A negative credit is raised to 0, while the record itself is still accepted.
    EXPECT_EQ(NVPurchaseInfo::fromJson({{"purchase", QJsonObject{{"status", "x"}, {"credit_minor", -5}}}})->creditMinor, 0);
    // Without a status there is no record, and the same goes for a "purchase" that is not an
    // object.
    EXPECT_FALSE(NVPurchaseInfo::fromJson({{"purchase", QJsonObject{{"credit_minor", 5}}}}));
    EXPECT_FALSE(NVPurchaseInfo::fromJson({{"purchase", "paid"}}));

    NVPurchaseInfo plain = *info;
    plain.bonusMinor = 0;
    // Passes a default currency on purpose, so that USD in the lead can only come from the
    // purchase.
    const auto toast = plain.toast(MoneyCurrency{}, std::nullopt);
    EXPECT_EQ(toast.text, tr(QStringLiteral("wallet.neverMoney")));
    // The purchase's own currency words the amounts.
    EXPECT_TRUE(toast.lead.contains(MoneyCurrency::from(QJsonObject{{"currency", "USD"}}).text(500)));
    const auto withBonus = info->toast(MoneyCurrency{}, 900);
    // Built in the same way as the expected sentence, so the test doesn't depend on the wording or
    // on how 200 is written in USD.
    const QString bonus = tr(QStringLiteral("recharge.bonusAddedAmt"),
                             QString("+" + MoneyCurrency::from(QJsonObject{{"currency", "USD"}}).text(200)));
    // The bonus sentence comes first, and the space shows that more text follows it.
    EXPECT_TRUE(withBonus.text.startsWith(bonus + " ")) << withBonus.text.toStdString();
}
