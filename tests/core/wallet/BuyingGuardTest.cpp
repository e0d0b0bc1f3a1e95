/*
 * Tests the step that runs before a wallet payment: read the guard, and if it asks for
 * confirmation, sign the payment with this computer's key or refuse. beforePayment() returns
 * nothing when the payment may go out and a finished reply when it is refused; on success it may
 * have added the signature to the items. GuardWorld records the requests that reach the simulated
 * engine, so a test can show which steps took place and in what order. A fake signer stands in for
 * the hardware key where a test needs one. The signed text, the guard record and the switches are
 * also checked on their own.
 */
#include "core/crypto/Crypto.h"
#include "core/crypto/P256.h"
#include "core/wallet/BuyingGuard.h"
#include "core/wallet/EngineWallet.h"
#include "support/FakePaymentSigner.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/SimWorld.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;
using Items = Engine::Items;

namespace {

struct GuardWorld {
    test::SimEngine engine;
    sim::SimWorld world{engine.folder().path()};
    GuardWorld() { world.install(engine.sim()); }

    // Requests as action and op in the order they arrived, so one comparison shows both what was
    // sent and that nothing else was.
    QStringList ops()
    {
        QStringList out;
        for (const sim::Request& r : engine->requests())
            out.append(r.action + "/" + r.op);
        return out;
    }
    // Creating an intent is a request too, which is why tests clear the list after calling this
    // and before the payment they watch.
    QString intent(const QString& target = "yt", const QString& item = "minutes.10")
    {
        const ControlReply reply = Engine::walletAction("intent", {{"item", item}, {"target", target}});
        return reply.json["intent"]["intent_id"].toString();
    }
};

} // namespace

TEST(BuyingGuardTest, SignedMessage)
{
    // Version, challenge and op each take a line, then one line per item with its value in
    // unpadded base64url, so "ab" becomes YWI. The op and fmt items are left out.
    const auto text = BuyingGuard::message("ch1", "spend", {{"op", "spend"}, {"fmt", "json"}, {"intent", "ab"}});
    EXPECT_EQ(text, QByteArray("nv-pay/1\nch1\nspend\nintent=YWI\n"));
    // The t, ts and auth items are not signed either, so with just these the message ends after
    // the op.
    EXPECT_EQ(BuyingGuard::message("c", "topup", {{"t", "x"}, {"ts", "1"}, {"auth", "os"}}), QByteArray("nv-pay/1\nc\ntopup\n"));
    // Items are signed in order of name, whatever order they are written in, and an empty value
    // keeps its line.
    EXPECT_EQ(BuyingGuard::message("c", "topup", {{"state", ""}, {"item", "topup.1"}}),
              QByteArray("nv-pay/1\nc\ntopup\nitem=dG9wdXAuMQ\nstate=\n"));
    // A capital letter or a name of more than 64 characters gives no message at all, instead of
    // one with the item dropped.
    EXPECT_FALSE(BuyingGuard::message("c", "spend", {{"Intent", "ab"}}));
    EXPECT_FALSE(BuyingGuard::message("c", "spend", {{QString(65, 'a'), "ab"}}));
    EXPECT_TRUE(BuyingGuard::message("c", "spend", {{QString(64, 'a'), "ab"}}));
}

TEST(BuyingGuardTest, GuardRecord)
{
    // Loosely typed values are read where they make sense: "yes" is true, 0 is false, and 100.9 is
    // cut to second 100. A time of 1e300 and an empty key count as absent, without spoiling the
    // rest of the record.
    const auto info = WalletGuardInfo::fromJson(
        {{"guard", QJsonObject{{"buying_off", "yes"}, {"os_auth", 0}, {"buying_on_at", 100.9}, {"os_auth_off_at", 1e300},
                               {"os_key", ""}, {"os_key_root", true}}},
         {"challenge", "abc"}});
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->buyingOff);
    EXPECT_FALSE(info->osAuth);
    EXPECT_EQ(info->buyingOnAt, QDateTime::fromSecsSinceEpoch(100, Qt::UTC));
    EXPECT_FALSE(info->osAuthOffAt);
    EXPECT_FALSE(info->osKey);
    EXPECT_TRUE(info->osKeyRoot);
    EXPECT_EQ(info->challenge, "abc");

    // The challenge counts only beside the record, and the two switches are required.
    const auto inside = WalletGuardInfo::fromJson(
        {{"guard", QJsonObject{{"buying_off", false}, {"os_auth", true}, {"challenge", "abc"}}}});
    ASSERT_TRUE(inside);
    EXPECT_FALSE(inside->challenge);
    // A missing switch makes the whole record unreadable; it is not taken as false.
    EXPECT_FALSE(WalletGuardInfo::fromJson({{"guard", QJsonObject{{"buying_off", false}}}}));
    EXPECT_FALSE(WalletGuardInfo::fromJson({{"guard", "x"}}));
}

TEST(BuyingGuardTest, NeedsKeyUpdate)
{
    // Confirmation is on but no key is recorded, so an update is due as soon as this computer has
    // a key and the version is at least 56.
    WalletGuardInfo on;
    on.osAuth = true;
    WalletGuardInfo root;
    root.osKeyRoot = true;
    // The key that root registered is this computer's own, so there is nothing to update.
    root.osKey = "Bmine";
    WalletGuardInfo rootOther = root;
    rootOther.osKey = "Bother";
    WalletGuardInfo rootNoKey;
    // A root mark without a key still asks for an update, even though confirmation is off.
    rootNoKey.osKeyRoot = true;
    const struct {
        std::optional<WalletGuardInfo> info;
        std::optional<QString> mine;
        qint64 version;
        bool expected;
    } cases[] = {
        {on, "Bmine", 55, false},       {on, "Bmine", 56, true},          {on, std::nullopt, 60, false},
        {std::nullopt, "Bmine", 60, false}, {WalletGuardInfo{}, "Bmine", 60, false}, {rootNoKey, "Bmine", 60, true},
        {root, "Bmine", 60, false},     {rootOther, "Bmine", 60, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuyingGuard::needsKeyUpdate(c.info, c.mine, c.version), c.expected) << c.version;
}

TEST(BuyingGuardTest, OpsOtherThanPaymentsPassUntouched)
{
    GuardWorld w;
    // The first argument sets buying off, the second asks for confirmation. With confirmation on,
    // a payment would be stopped or signed, so this shows that the op alone lets these pass.
    w.world.setGuard(false, true);
    for (const QString op : {"get", "intent", "history", "refund", "guard"}) {
        Items items{{"x", "1"}};
        EXPECT_FALSE(BuyingGuard::beforePayment(op, items)) << op.toStdString();
        EXPECT_EQ(items, (Items{{"x", "1"}}));
    }
    // Not even the guard is read for these ops.
    EXPECT_TRUE(w.engine->requests().isEmpty());
}

TEST(BuyingGuardTest, WithoutTheNeedForASignatureThePaymentGoesOutUnsigned)
{
    GuardWorld w;
    test::FakePaymentSigner signer;
    signer.makeShared();
    w.world.setGuard(true, true); // buying off: the server refuses, no prompt here
    Items items{{"op", "spend"}, {"intent", "in_1"}};
    EXPECT_FALSE(BuyingGuard::beforePayment("spend", items));
    EXPECT_EQ(items, (Items{{"op", "spend"}, {"intent", "in_1"}}));
    EXPECT_EQ(signer.prompts, 0);
    // A single read of the guard, which asks for a challenge along with the record, so that
    // signing would need no second request.
    EXPECT_EQ(w.ops(), QStringList{"wallet/guard"});
    EXPECT_EQ(w.engine->requests().last().items.value("challenge"), "1");

    // A guard that cannot be read lets the server decide too.
    w.engine->setReply("wallet", "guard", {{"ok", false}, {"error", "offline"}});
    EXPECT_FALSE(BuyingGuard::beforePayment("topup", items));
    EXPECT_EQ(signer.prompts, 0);
}

TEST(BuyingGuardTest, ThisMachineHasNoKeySoAGuardedPaymentIsRefused)
{
    GuardWorld w;
    w.world.setGuard(false, true);
    const QString intent = w.intent();
    w.engine->clearRequests();
    // walletAction() runs the check itself, so callers need not know about it.
    const ControlReply reply = Engine::walletAction("spend", {{"intent", intent}});
    // The refusal is built on this computer but shaped like a server's answer: status 200, with ok
    // false and a code.
    EXPECT_EQ(reply.status, 200);
    EXPECT_FALSE(reply.ok());
    EXPECT_EQ(reply.json["code"].toString(), "os_key_unavailable");
    EXPECT_EQ(reply.json["error"].toString(),
              "This computer has no hardware key to confirm payments with. Use \u201cTurn off buying\u201d instead.");
    // Only the guard was asked; no payment left.
    EXPECT_EQ(w.ops(), QStringList{"wallet/guard"});
    EXPECT_EQ(w.world.balance(), 50000);
}

TEST(BuyingGuardTest, TheFakeKeyRegistersSignsAndItsSignatureVerifies)
{
    GuardWorld w;
    test::FakePaymentSigner signer;
    signer.makeShared();
    w.world.setGuard(false, true);
    const QString intent = w.intent("ig", "minutes.5");
    w.engine->clearRequests();

    const ControlReply reply = Engine::walletAction("spend", {{"intent", intent}});
    // On failure the whole reply is printed, as its code tells which step refused.
    ASSERT_TRUE(reply.ok()) << QJsonDocument(reply.json).toJson().toStdString();
    // The record had no key: this machine's key was registered first.
    EXPECT_EQ(w.ops(), (QStringList{"wallet/guard", "wallet/guard", "wallet/spend"}));
    const auto requests = w.engine->requests();
    EXPECT_EQ(requests[1].items.value("os_key"), signer.publicKey());

    // The third request is the payment; the first read the guard and the second registered the
    // key.
    const sim::Request spend = requests[2];
    EXPECT_EQ(spend.items.value("auth"), "os");
    const QString challenge = spend.items.value("auth_ch");
    EXPECT_FALSE(challenge.isEmpty());
    EXPECT_EQ(signer.lastReason, "pay from your Norvale wallet");
    // The signature is unpadded base64url of 64 bytes over the message built here by hand.
    const QByteArray sigText = spend.items.value("auth_sig").toLatin1();
    // 64 bytes are 512 bits, and at 6 bits a character that takes 86 characters without padding.
    EXPECT_EQ(sigText.size(), 86);
    EXPECT_FALSE(sigText.contains('=') || sigText.contains('+') || sigText.contains('/'));
    const QByteArray expected = "nv-pay/1\n" + challenge.toUtf8() + "\nspend\nintent="
        + crypto::base64Url(intent.toUtf8()) + "\n";
    // The message comes from the public format, not from BuyingGuard::message(), so a mistake in
    // that method cannot hide in both places.
    EXPECT_EQ(signer.lastMessage, expected);
    const auto point = crypto::fromBase64Url(signer.publicKey()->toLatin1());
    const auto signature = crypto::fromBase64Url(sigText);
    ASSERT_TRUE(point && signature);
    // Checked against the registered public key, over the expected text instead of the one the
    // signer reports.
    EXPECT_TRUE(crypto::p256::verify(*point, expected, *signature));

    // The price of minutes.5 is 500 minor units, so the reply and the simulated world must both
    // end at 49500.
    EXPECT_EQ(reply.json["balance_minor"].toInt(), 50000 - 500);
    EXPECT_EQ(w.world.balance(), 49500);
}

TEST(BuyingGuardTest, RefusalsBeforeSigning)
{
    GuardWorld w;
    test::FakePaymentSigner signer;
    signer.makeShared();

    // The person does not confirm.
    w.world.setGuard(false, true);
    signer.confirms = false;
    Items items{{"op", "spend"}, {"intent", "in_9"}};
    auto refused = BuyingGuard::beforePayment("spend", items);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->json["code"].toString(), "os_auth_cancelled");
    EXPECT_EQ(refused->json["error"].toString(), "Nothing was paid. The payment wasn't confirmed.");
    // A refused payment leaves no half-filled signature in the items, so they can be used again
    // below.
    EXPECT_FALSE(items.contains("auth"));
    signer.confirms = true;

    // A parameter name outside the signed form.
    Items odd{{"op", "spend"}, {"Intent", "x"}};
    refused = BuyingGuard::beforePayment("spend", odd);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->json["code"].toString(), "os_auth_cancelled");

    // The challenge only inside the record.
    w.engine->setReply("wallet", "guard",
                       {{"ok", true},
                        {"guard", QJsonObject{{"buying_off", false}, {"os_auth", true}, {"os_key", *signer.publicKey()},
                                              {"challenge", "inside"}}}});
    refused = BuyingGuard::beforePayment("spend", items);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->json["code"].toString(), "os_auth_cancelled");

    // Another key on record.
    w.engine->setReply("wallet", "guard",
                       {{"ok", true},
                        {"guard", QJsonObject{{"buying_off", false}, {"os_auth", true}, {"os_key", "Bsomeone-else"}}},
                        {"challenge", "c"}});
    // The op "exact" counts as a payment too, like spend and topup.
    refused = BuyingGuard::beforePayment("exact", items);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->json["code"].toString(), "os_key_changed");

    // A root-registered one raises the settings flag.
    BuyingGuard::takeRootKeyRefusal();
    w.engine->setReply("wallet", "guard",
                       {{"ok", true},
                        {"guard", QJsonObject{{"buying_off", false}, {"os_auth", true}, {"os_key", "Bsomeone-else"},
                                              {"os_key_root", true}}},
                        {"challenge", "c"}});
    refused = BuyingGuard::beforePayment("topup", items);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->json["code"].toString(), "os_key_root");
    // Taking the flag also lowers it, so the second call returns false and one refusal is reported
    // once.
    EXPECT_TRUE(BuyingGuard::takeRootKeyRefusal());
    EXPECT_FALSE(BuyingGuard::takeRootKeyRefusal());
}

TEST(BuyingGuardTest, ChangingTheSwitches)
{
    GuardWorld w;
    // An empty optional means "leave as it is", so the request carries buying_off and no os_auth.
    const auto off = BuyingGuard::set(true, std::nullopt);
    ASSERT_TRUE(off.ok());
    EXPECT_TRUE(off.value().buyingOff);
    EXPECT_EQ(w.engine->requests().last().items, (Items{{"fmt", "json"}, {"op", "guard"}, {"buying_off", "1"}}));

    // This machine has no key: asking for the signature sends no change.
    w.engine->clearRequests();
    const auto noKey = BuyingGuard::set(std::nullopt, true);
    ASSERT_FALSE(noKey.ok());
    EXPECT_EQ(noKey.error().code, "os_key_unavailable");
    // The one request is a read, made before the missing key stops the change.
    EXPECT_EQ(w.ops(), QStringList{"wallet/guard"});
    EXPECT_FALSE(w.engine->requests().last().items.contains("os_auth"));

    test::FakePaymentSigner signer;
    // From here on BuyingGuard finds a key, though the signer is not passed to any call:
    // makeShared() makes it the one in use.
    signer.makeShared();
    const auto on = BuyingGuard::set(false, true);
    ASSERT_TRUE(on.ok());
    EXPECT_FALSE(on.value().buyingOff);
    EXPECT_TRUE(on.value().osAuth);
    EXPECT_EQ(on.value().osKey, signer.publicKey());
    // The record holds no key yet, so the public key goes along with the change.
    EXPECT_EQ(w.engine->requests().last().items.value("os_key"), signer.publicKey());
    // With the key on record it is not sent again.
    ASSERT_TRUE(BuyingGuard::set(std::nullopt, true).ok());
    EXPECT_FALSE(w.engine->requests().last().items.contains("os_key"));

    BuyingGuard::takeRootKeyRefusal();
    // Here the error is an object with a code, not plain text, and that code must reach the
    // caller.
    w.engine->setReply("wallet", "guard", {{"ok", false}, {"error", QJsonObject{{"code", "os_key_root"}}}});
    const auto root = BuyingGuard::set(std::nullopt, false);
    ASSERT_FALSE(root.ok());
    EXPECT_EQ(root.error().code, "os_key_root");
    // A refused change of the switches raises the same flag as a refused payment, so the settings
    // can ask for the key update in both cases.
    EXPECT_TRUE(BuyingGuard::takeRootKeyRefusal());
}
