/*
 * Turns each wallet call into one op with its items, sends it through m_send and reads the JSON of
 * the reply into a typed result. run is the common path: a refused reply becomes a MoneyError
 * there, so the reading lambdas see accepted replies only. The wallet, prices, a purchase and the
 * pay pages give the error "unexpected" when the reply lacks what they need; the other calls pass
 * on what their readers make of it. topup and exact share payPage.
 */
#include "core/wallet/LiveMoneyBackend.h"

#include "core/base/JSONRead.h"
#include "core/money/NVCheckout.h"
#include "core/wallet/EngineWallet.h"

namespace nv {

namespace {

const QString kNoPayPage = QStringLiteral("The engine didn't send a pay page. Try again.");

struct PayPage {
    QUrl url;
    std::optional<QString> purchaseID;
};

// A missing or refused address gives nothing, while a purchase id that is not valid only leaves
// purchaseID empty: the page can still be opened.
std::optional<PayPage> payPage(const QJsonObject& json)
{
    const auto url = JSONRead::link(json.value(QStringLiteral("checkout_url")));
    if (!url || !Engine::checkoutURLAllowed(*url))
        return std::nullopt;
    return PayPage{*url, NVCheckout::validID(json.value(QStringLiteral("purchase_id")))};
}

} // namespace

LiveMoneyBackend::LiveMoneyBackend(Send send) : m_send(std::move(send))
{
    // An empty `send` means the real engine; one that is given takes its place for every op.
    if (!m_send)
        m_send = [](const QString& op, const Engine::Items& items) { return Engine::walletAction(op, items); };
}

// Sends one wallet op; a refused reply becomes its MoneyError, an accepted one
// goes to `read`.
template <typename T, typename Read>
Result<T, MoneyError> LiveMoneyBackend::run(const QString& op, const Engine::Items& items, Read read)
{
    const ControlReply reply = m_send(op, items);
    if (!reply.ok())
        return err(MoneyError(reply));
    return read(reply.json);
}

// The host is compared whole, so a name that merely begins with "localhost" is refused over http,
// and so is the IPv6 loopback. The port is not looked at.
bool Engine::checkoutURLAllowed(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    const QString host = url.host().toLower();
    if (scheme == QLatin1String("https"))
        return !host.isEmpty();
    if (scheme == QLatin1String("http"))
        return host == QLatin1String("localhost") || host == QLatin1String("127.0.0.1");
    return false;
}

// An accepted reply that WalletInfo cannot read becomes an error, so the caller never gets a
// half-filled wallet.
Result<WalletInfo, MoneyError> LiveMoneyBackend::wallet()
{
    return run<WalletInfo>(QStringLiteral("get"), {}, [](const QJsonObject& json) -> Result<WalletInfo, MoneyError> {
        if (auto info = WalletInfo::fromJson(json))
            return *info;
        return err(MoneyError(QStringLiteral("unexpected"),
                              QStringLiteral("The answer about your wallet was incomplete. Try again.")));
    });
}

Result<PricingInfo, MoneyError> LiveMoneyBackend::pricing()
{
    return run<PricingInfo>(QStringLiteral("pricing"), {}, [](const QJsonObject& json) -> Result<PricingInfo, MoneyError> {
        if (auto info = PricingInfo::fromJson(json))
            return *info;
        return err(MoneyError(QStringLiteral("unexpected"),
                              QStringLiteral("The answer about the prices was incomplete. Try again.")));
    });
}

Result<MoneyHistoryPage, MoneyError> LiveMoneyBackend::history(const std::optional<QString>& before)
{
    Engine::Items items{{QStringLiteral("limit"), QStringLiteral("50")}};
    // For the first page the item is left out altogether rather than sent empty.
    if (before)
        items.insert(QStringLiteral("before"), *before);
    return run<MoneyHistoryPage>(QStringLiteral("history"), items, [](const QJsonObject& json) {
        return Result<MoneyHistoryPage, MoneyError>(MoneyHistoryPage::fromReply(json));
    });
}

Result<NVPurchaseInfo, MoneyError> LiveMoneyBackend::purchase(const QString& id)
{
    // An id that is not valid ends here and no request is made; otherwise the id as validID
    // returned it is sent.
    const auto valid = NVCheckout::validID(id);
    if (!valid)
        return err(MoneyError(QStringLiteral("bad_purchase"), QStringLiteral("unknown purchase")));
    return run<NVPurchaseInfo>(QStringLiteral("purchase"), {{QStringLiteral("id"), *valid}},
                               [](const QJsonObject& json) -> Result<NVPurchaseInfo, MoneyError> {
                                   if (auto info = NVPurchaseInfo::fromJson(json))
                                       return *info;
                                   return err(MoneyError(QStringLiteral("unexpected"),
                                                         QStringLiteral("The answer about your payment was incomplete. Try again.")));
                               });
}

Result<TopupCheckout, MoneyError> LiveMoneyBackend::topup(const QString& item, const std::optional<QString>& state)
{
    Engine::Items items{{QStringLiteral("item"), item}, {QStringLiteral("back"), QStringLiteral("norvale://wallet")}};
    // Without a state the item is absent, which also makes it a different request for
    // walletAction's in-flight check.
    if (state)
        items.insert(QStringLiteral("state"), *state);
    return run<TopupCheckout>(QStringLiteral("topup"), items, [](const QJsonObject& json) -> Result<TopupCheckout, MoneyError> {
        const auto page = payPage(json);
        if (!page)
            return err(MoneyError(QStringLiteral("unexpected"), kNoPayPage));
        TopupCheckout checkout{page->url, page->purchaseID, std::nullopt, 0};
        // A missing credit stays none, while a missing bonus counts as 0: a credit with minor 500
        // and no "bonus_minor" gives 500 and 0.
        const QJsonValue credit = json.value(QStringLiteral("credit"));
        if (credit.isObject())
            checkout.creditMinor = JSONRead::int_(credit.toObject().value(QStringLiteral("minor")));
        checkout.bonusMinor = JSONRead::int_(json.value(QStringLiteral("bonus_minor"))).value_or(0);
        return checkout;
    });
}

// The buying guard may answer in place of the server here; its refusal has the same reply form, so
// run turns it into a MoneyError as well.
Result<MoneySpent, MoneyError> LiveMoneyBackend::spend(const QString& intent)
{
    return run<MoneySpent>(QStringLiteral("spend"), {{QStringLiteral("intent"), intent}}, [](const QJsonObject& json) {
        return Result<MoneySpent, MoneyError>(MoneySpent::fromJson(json));
    });
}

Result<ExactCheckout, MoneyError> LiveMoneyBackend::exact(const QString& intent)
{
    return run<ExactCheckout>(QStringLiteral("exact"), {{QStringLiteral("intent"), intent}},
                              [](const QJsonObject& json) -> Result<ExactCheckout, MoneyError> {
                                  // The page is required, but the two amounts are not: one that is
                                  // missing stays none and the checkout still succeeds.
                                  const auto page = payPage(json);
                                  if (!page)
                                      return err(MoneyError(QStringLiteral("unexpected"), kNoPayPage));
                                  return ExactCheckout{page->url, page->purchaseID,
                                                       JSONRead::int_(json.value(QStringLiteral("usd_minor"))),
                                                       JSONRead::int_(json.value(QStringLiteral("local_minor")))};
                              });
}

// Setting the day to 1500 and leaving the month alone sends only day="1500"; removing the day
// limit sends day="none". Set with 0 sends "0", which is not the same as removing.
Result<WalletLimits, MoneyError> LiveMoneyBackend::limits(LimitChange day, LimitChange month)
{
    Engine::Items items;
    const auto put = [&](const QString& name, const LimitChange& change) {
        if (change.kind == LimitChange::Kind::Set)
            items.insert(name, QString::number(change.minor));
        else if (change.kind == LimitChange::Kind::Remove)
            items.insert(name, QStringLiteral("none"));
    };
    put(QStringLiteral("day"), day);
    put(QStringLiteral("month"), month);
    // A reply without a "limits" object hands WalletLimits none rather than an empty object, so
    // the two cases stay distinct for it.
    return run<WalletLimits>(QStringLiteral("limits"), items, [](const QJsonObject& json) {
        const QJsonValue limits = json.value(QStringLiteral("limits"));
        return Result<WalletLimits, MoneyError>(
            WalletLimits(limits.isObject() ? std::optional<QJsonObject>(limits.toObject()) : std::nullopt));
    });
}

// A missing status reads as "requested". Missing amounts stay none instead of 0, so a caller can
// tell an unknown balance from an empty one.
Result<RefundResult, MoneyError> LiveMoneyBackend::refund(const QString& purchase)
{
    return run<RefundResult>(QStringLiteral("refund"), {{QStringLiteral("purchase"), purchase}}, [](const QJsonObject& json) {
        return Result<RefundResult, MoneyError>(
            RefundResult{JSONRead::string(json.value(QStringLiteral("status"))).value_or(QStringLiteral("requested")),
                         JSONRead::int_(json.value(QStringLiteral("amount_minor_removed"))),
                         JSONRead::int_(json.value(QStringLiteral("balance_minor")))});
    });
}

} // namespace nv
