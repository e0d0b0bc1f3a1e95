/*
 * Puts a signed confirmation on outgoing payments when the guard record asks for one, and changes
 * that record's two switches. beforePayment reads the record through Engine::walletAction, builds
 * the bytes with message, has the signer sign them and adds three items to the caller's params; a
 * refusal stops the payment instead. The reads use the op "guard", which is not in paymentOps, so
 * walletAction's own call back into beforePayment returns at once rather than recursing. The
 * shared state is one atomic flag, raised by sawRootKeyRefusal and cleared by takeRootKeyRefusal.
 */
#include "core/wallet/BuyingGuard.h"

#include "core/crypto/Crypto.h"
#include "core/base/Async.h"
#include "core/l10n/NVText.h"
#include "core/wallet/BuyingGuardDesk.h"
#include "core/wallet/EngineWallet.h"
#include "platform/PaymentSigner.h"

#include <QRegularExpression>

#include <atomic>

namespace nv::BuyingGuard {

namespace {

std::atomic<bool> g_rootKeyRefused{false};

const QString kGuard = QStringLiteral("guard");
const QString kChallenge = QStringLiteral("challenge");

struct RefusalText {
    const char* code;
    const char* key;
    const char* english;
};

// The four refusals the guard makes on its own; the person reads them as
// they stand, as the server's own refusals are read.
constexpr RefusalText kRefusals[] = {
    {"os_key_unavailable", "mac.buy.osNoEnclave",
     "This computer has no hardware key to confirm payments with. Use \u201cTurn off buying\u201d instead."},
    {"os_auth_cancelled", "mac.buy.osCancelled", "Nothing was paid. The payment wasn't confirmed."},
    {"os_key_changed", "mac.buy.osKeyChanged",
     "Nothing was paid. This computer's payment key has changed. Turn off confirming payments in Settings (that "
     "takes 3 to 4 days), then turn it on again."},
    {"os_key_root", "mac.buy.osKeyRoot",
     "Nothing was paid. Confirming payments needs this computer's payment key first: update Norvale in Settings (it "
     "asks for your password once), then pay again."},
};

// Nothing stands for two cases, a refused reply and an accepted one that does not parse;
// `replyOut` lets a caller tell them apart.
std::optional<WalletGuardInfo> readGuard(const Engine::Items& items, ControlReply* replyOut = nullptr)
{
    const ControlReply reply = Engine::walletAction(kGuard, items);
    if (replyOut)
        *replyOut = reply;
    if (!reply.ok())
        return std::nullopt;
    return WalletGuardInfo::fromJson(reply.json);
}

// Both root-key exits of beforePayment go through here, so neither returns its refusal without
// raising the flag.
ControlReply rootRefusal()
{
    sawRootKeyRefusal();
    return refusal(QStringLiteral("os_key_root"));
}

} // namespace

const QSet<QString>& paymentOps()
{
    static const QSet<QString> ops{QStringLiteral("spend"), QStringLiteral("exact"), QStringLiteral("topup")};
    return ops;
}

const QSet<QString>& unsignedParams()
{
    // The "auth" items are added after signing and so cannot be part of the signed bytes; "op" has
    // a line of its own in the message.
    static const QSet<QString> names{QStringLiteral("op"),      QStringLiteral("fmt"),      QStringLiteral("auth"),
                                     QStringLiteral("auth_ch"), QStringLiteral("auth_sig"), QStringLiteral("t"),
                                     QStringLiteral("ts")};
    return names;
}

platform::PaymentSigner& signer()
{
    return platform::PaymentSigner::shared();
}

ControlReply refusal(const QString& code)
{
    // A code that is not in kRefusals still gives a reply, but its error text stays empty.
    QString text;
    for (const RefusalText& r : kRefusals) {
        if (code == QLatin1String(r.code))
            text = trEn(QString::fromLatin1(r.key), QString::fromUtf8(r.english));
    }
    return {200, QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("code"), code}, {QStringLiteral("error"), text}}};
}

std::optional<QByteArray> message(const QString& challenge, const QString& op, const Engine::Items& params)
{
    // \z matches only at the very end; $ would also accept a name that ends in a line break, which
    // would split its signed line.
    static const QRegularExpression name(QStringLiteral("\\A[a-z0-9_]{1,64}\\z"));
    // With challenge "c1", op "spend" and intent "abc" the lines are "nv-pay/1", "c1", "spend" and
    // "intent=YWJj", each ended by a line break. Encoding the values keeps a line break inside one
    // from starting a line of its own.
    QByteArray out = "nv-pay/1\n" + challenge.toUtf8() + '\n' + op.toUtf8() + '\n';
    // QMap keeps its keys sorted; for these ASCII names that is byte order.
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
        if (unsignedParams().contains(it.key()))
            continue;
        if (!name.match(it.key()).hasMatch())
            return std::nullopt;
        out += it.key().toUtf8() + '=' + crypto::base64Url(it.value().toUtf8()) + '\n';
    }
    return out;
}

std::optional<ControlReply> beforePayment(const QString& op, Engine::Items& params)
{
    if (!paymentOps().contains(op))
        return std::nullopt;
    std::optional<WalletGuardInfo> info = readGuard({{kChallenge, QStringLiteral("1")}});
    // Without a readable guard the payment goes out unsigned; the server judges it.
    if (!info || !info->osAuth || info->buyingOff)
        return std::nullopt;

    const std::optional<QString> mine = signer().publicKey();
    if (!mine)
        return refusal(QStringLiteral("os_key_unavailable"));

    // No key on record yet: this machine's key is registered as part of the payment, and the
    // payment then goes on with the new record.
    if (!info->osKey) {
        ControlReply reply;
        // The answer replaces the whole record, so a challenge is asked for again; without one the
        // challenge check below would refuse the payment.
        const auto registered = readGuard({{QStringLiteral("os_key"), *mine}, {kChallenge, QStringLiteral("1")}}, &reply);
        if (!reply.ok() && reply.errorCode() == QLatin1String("os_key_root"))
            return rootRefusal();
        if (!registered)
            return refusal(QStringLiteral("os_auth_cancelled"));
        info = registered;
    }
    // Also checks a record that was just registered. The two refusals give different advice, so
    // osKeyRoot decides between updating the engine and turning the confirmation off and on again.
    if (!info->osKey || *info->osKey != *mine)
        return info->osKeyRoot ? rootRefusal() : refusal(QStringLiteral("os_key_changed"));

    if (!info->challenge)
        return refusal(QStringLiteral("os_auth_cancelled"));
    const std::optional<QByteArray> text = message(*info->challenge, op, params);
    if (!text)
        return refusal(QStringLiteral("os_auth_cancelled"));
    const QString reason = trEn(QStringLiteral("mac.buy.osReason"), QStringLiteral("pay from your Norvale wallet"));
    const std::optional<QByteArray> signature = signer().sign(*text, reason);
    if (!signature || signature->size() != 64)
        return refusal(QStringLiteral("os_auth_cancelled"));

    // `params` changes only here, so every refusal above leaves the caller's items as they were.
    params.insert(QStringLiteral("auth"), QStringLiteral("os"));
    params.insert(QStringLiteral("auth_ch"), *info->challenge);
    params.insert(QStringLiteral("auth_sig"), QString::fromLatin1(crypto::base64Url(*signature)));
    return std::nullopt;
}

Result<WalletGuardInfo, MoneyError> set(std::optional<bool> buyingOff, std::optional<bool> osAuth)
{
    const auto digit = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    Engine::Items items;
    if (buyingOff)
        items.insert(QStringLiteral("buying_off"), digit(*buyingOff));
    if (osAuth)
        items.insert(QStringLiteral("os_auth"), digit(*osAuth));
    if (osAuth && *osAuth) {
        // The key is left out only when the record has the switch on and holds a key. An
        // unreadable record, or one with the switch off, gets this machine's key sent along.
        const std::optional<WalletGuardInfo> now = readGuard({});
        if (!now || !now->osAuth || !now->osKey) {
            const std::optional<QString> mine = signer().publicKey();
            if (!mine)
                return err(MoneyError(refusal(QStringLiteral("os_key_unavailable"))));
            items.insert(QStringLiteral("os_key"), *mine);
        }
    }
    ControlReply reply;
    const std::optional<WalletGuardInfo> info = readGuard(items, &reply);
    // Raising the flag does not replace the error: the caller still gets the refusal below.
    if (!reply.ok() && reply.errorCode() == QLatin1String("os_key_root"))
        sawRootKeyRefusal();
    if (reply.ok() && info)
        return *info;
    return err(MoneyError(reply));
}

// With engine version 56 or later, a root-registered key "A" against this machine's "B" gives
// true, and "A" against "A" gives false. Confirming switched on with no key on record gives true
// even without osKeyRoot; a differing key that is not root-registered gives false.
bool needsKeyUpdate(const std::optional<WalletGuardInfo>& info, const std::optional<QString>& mine,
                    qint64 engineVersion)
{
    if (!info || !mine || engineVersion < 56)
        return false;
    if (info->osAuth && !info->osKey)
        return true;
    if (!info->osKeyRoot)
        return false;
    if (!info->osKey)
        return true;
    return *info->osKey != *mine;
}

void sawRootKeyRefusal()
{
    g_rootKeyRefused.store(true);
    // Without an application object nothing is queued, and the flag stays up until someone takes
    // it.
    if (QCoreApplication::instance())
        onMain([] {
            // Two refusals close together queue two calls; the first takes the flag and the second
            // finds it down, so the desk is told once.
            if (takeRootKeyRefusal())
                BuyingGuardDesk::shared().noteRootKeyRefusal();
        });
}

bool takeRootKeyRefusal()
{
    // Reads and clears in one step, so two takers cannot both get the same refusal.
    return g_rootKeyRefused.exchange(false);
}

} // namespace nv::BuyingGuard
