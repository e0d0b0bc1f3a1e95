// The account side of the store: copying the engine's account record, the
// pending record that stands in for it after the application learned of a
// change itself, the notes of sign-in, contact, sign-out and balance, and
// today's limit adjustment.
#include "core/protection/GuardState.h"

#include "core/base/Async.h"
#include "core/base/Clock.h"
#include "core/base/Prefs.h"
#include "core/install/BuildConfig.h"
#include "core/protection/DayKey.h"
#include "core/protection/EngineFile.h"
#include "core/wallet/MoneyStore.h"
#include "core/widgets/NVDaysOnTrack.h"

#include <QFileInfo>

namespace nv {

namespace {

// A pending record stands in for the engine's file at most this long.
constexpr qint64 kPendingMs = 120000;
// An adjustment from a ping answer is believed over the file this long.
constexpr qint64 kAdjustFreshMs = 20000;
constexpr qint64 kNotSyncedSeconds = 1800;

// The total and its owner go together, so neither is left to be matched with a later account.
void forgetServerTotal()
{
    Prefs::shared().remove(NVDaysOnTrack::kLastServerKey);
    Prefs::shared().remove(NVDaysOnTrack::kLastServerOwnerKey);
}

} // namespace

// Runs in every pass, before updateDayAdjust(), which reads the link state and the file adjustment
// set here. It first picks the record to believe, then compares it with the old members, and only
// then overwrites them.
void GuardState::refreshAccount(const QDateTime& now)
{
    AccountFile file = m_installed ? AccountFile::load() : AccountFile();

    if (m_pendingAccount) {
        // A file without an update time is older than any note.
        const bool stillAhead = !file.account.updatedAt || *file.account.updatedAt < m_pendingAccount->at;
        // With a note made at 12:00:00 and a file updated at 11:59:50, the note is used until
        // 12:02:00. A file updated at 12:00:00 or later wins at once, and the note is then dropped
        // for good.
        if (stillAhead && m_pendingAccount->at.msecsTo(now) < kPendingMs)
            file = m_pendingAccount->file;
        else
            m_pendingAccount.reset();
    }

    // Taken before m_account is replaced, so the clearing below happens on the pass that loses the
    // link and not on each later one.
    const bool wasLinked = m_account.linked;
    if (wasLinked && !file.account.linked && m_neighbours.clearAccountStore)
        m_neighbours.clearAccountStore();
    // Another device ID also ends the old total's validity, but only when both IDs are known; a
    // missing one is no sign of a change.
    if (wasLinked
        && (!file.account.linked
            || (m_account.deviceID && file.account.deviceID && *m_account.deviceID != *file.account.deviceID)))
        forgetServerTotal();

    set(m_account, file.account);
    // The neighbour hears of the wallet only when it differs, whereas noticesAt below is called on
    // every pass.
    if (m_wallet != file.wallet) {
        set(m_wallet, file.wallet);
        if (m_neighbours.followKept)
            m_neighbours.followKept(file.wallet);
    }
    set(m_pricing, file.pricing);
    set(m_intentPaid, file.intentPaid);
    set(m_disclosure, file.disclosure);
    set(m_accountDevices, file.devices);
    set(m_deviceAlerts, file.deviceAlerts);
    if (m_spendReturns != file.spendReturns) {
        set(m_spendReturns, file.spendReturns);
        if (m_neighbours.observeSpendReturns)
            m_neighbours.observeSpendReturns(file.spendReturns, Clock::now());
    }
    if (m_neighbours.noticesAt)
        m_neighbours.noticesAt(file.noticesAt, file.account.linked);

    // Devices reported off without a start time are collected, so that one request can ask for all
    // of them.
    QStringList offWithoutTime;
    for (const AccountDevice& d : m_accountDevices)
        if (d.protection == QLatin1String("off") && !d.offSince)
            offWithoutTime << d.id;
    if (m_account.linked && !offWithoutTime.isEmpty() && m_neighbours.loadDevicesForOffSince)
        m_neighbours.loadDevicesForOffSince(offWithoutTime);

    set(m_sharedBudget, file.sharedBudget);
    // Assigned directly because it is only a source; what the store shows is m_dayAdjust, which
    // updateDayAdjust() derives from it.
    m_fileAdjust = file.adjust;

    // Only the top engine folder holds the server keys, never data/.
    std::optional<qint64> keys;
    if (const auto bytes = EngineFile::read(EnginePaths::current().file(QStringLiteral("server-keys.json")))) {
        // Kept between calls on the same thread, so the keys are counted again only when the
        // file's bytes change. An unreadable file leaves the count absent rather than zero.
        thread_local std::optional<std::pair<QByteArray, qint64>> counted;
        if (!counted || counted->first != *bytes)
            counted.emplace(*bytes, BuildConfig::publicKeyCount(QString::fromUtf8(*bytes)));
        keys = counted->second;
    }
    set(m_engineServerKeys, keys);
}

std::optional<WalletInfo> GuardState::moneyWallet() const
{
    const std::optional<WalletInfo>& stored = MoneyStore::shared().wallet();
    return stored ? stored : m_wallet;
}

std::optional<PricingInfo> GuardState::moneyPricing() const
{
    const std::optional<PricingInfo>& stored = MoneyStore::shared().pricing();
    return stored ? stored : m_pricing;
}

void GuardState::followMoneyStore()
{
    const MoneyStore& store = MoneyStore::shared();
    if (store.wallet() == m_storeWallet && store.pricing() == m_storePricing)
        return;
    m_storeWallet = store.wallet();
    m_storePricing = store.pricing();
    // The store's wallet and prices are read through moneyWallet() and moneyPricing(), so the
    // change has to be marked by hand for publish() to signal it.
    m_dirty = true;
    publish();
}

AccountFile GuardState::rebuiltAccount() const
{
    AccountFile f;
    f.account = m_account;
    f.wallet = m_wallet;
    f.pricing = m_pricing;
    f.intentPaid = m_intentPaid;
    f.disclosure = m_disclosure;
    f.devices = m_accountDevices;
    f.sharedBudget = m_sharedBudget;
    f.adjust = m_fileAdjust;
    f.deviceAlerts = m_deviceAlerts;
    f.spendReturns = m_spendReturns;
    return f;
}

// Successive notes build on each other: the change is applied to the pending record if there is
// one, else to the members as they stand. Each note also restarts the time limit, so notes at 0
// and 60 seconds hold until 180. The refresh then brings the result into the members.
void GuardState::applyPending(const std::function<void(AccountFile&)>& change)
{
    AccountFile base = m_pendingAccount ? m_pendingAccount->file : rebuiltAccount();
    change(base);
    base.account.present = true;
    m_pendingAccount = PendingAccount{base, Clock::now()};
    refresh();
}

void GuardState::applyFetched(const AccountResult<AccountStatus>& status, const std::optional<WalletInfo>& wallet,
                              const std::optional<PricingInfo>& pricing)
{
    // Up to three pending changes follow, each with its own refresh; the raised depth holds them
    // to one signal at the end.
    ++m_depth;
    if (status.ok() && status.value().file && status.value().file->account.linked) {
        const AccountFile fetched = *status.value().file;
        applyPending([&fetched](AccountFile& f) {
            f.account = fetched.account;
            // A status without a wallet, prices or disclosure lines leaves the earlier ones
            // standing.
            if (fetched.wallet)
                f.wallet = fetched.wallet;
            if (fetched.pricing)
                f.pricing = fetched.pricing;
            if (!fetched.disclosure.lines.isEmpty())
                f.disclosure = fetched.disclosure;
        });
    }
    // The refresh inside applyPending() has already updated m_account, so a link learned just
    // above counts here. The wallet fetched on its own replaces the one from the status.
    if (wallet && m_account.linked)
        applyPending([&wallet](AccountFile& f) { f.wallet = wallet; });
    if (pricing && m_account.linked)
        applyPending([&pricing](AccountFile& f) { f.pricing = pricing; });
    --m_depth;
    publish();
}

// Shows the account as linked at once from what sign-in returned, then fetches the full status,
// wallet and prices in the background.
void GuardState::noteSignedIn(const AccountUser& user)
{
    applyPending([&user](AccountFile& f) {
        f.account.linked = true;
        f.account.serverReachable = true;
        if (user.phoneMasked)
            f.account.phoneMasked = user.phoneMasked;
        if (user.emailMasked)
            f.account.emailMasked = user.emailMasked;
    });
    struct Fetched {
        AccountResult<AccountStatus> status;
        std::optional<WalletInfo> wallet;
        std::optional<PricingInfo> pricing;
    };
    // The work captures this copy, so it does not reach into the store while it runs.
    const Backend b = m_backend;
    if (!b.accountStatus)
        return;
    inBackground(
        this,
        [b] {
            AccountResult<AccountStatus> status = b.accountStatus();
            std::optional<WalletInfo> wallet = b.wallet ? b.wallet() : std::nullopt;
            std::optional<PricingInfo> pricing = b.pricing ? b.pricing() : std::nullopt;
            return Fetched{std::move(status), std::move(wallet), std::move(pricing)};
        },
        [this](const Fetched& f) { applyFetched(f.status, f.wallet, f.pricing); });
}

void GuardState::noteContactAdded(const std::optional<QString>& email, const std::optional<QString>& phone)
{
    applyPending([&](AccountFile& f) {
        if (email)
            f.account.emailMasked = email;
        if (phone)
            f.account.phoneMasked = phone;
    });
}

void GuardState::noteSignedOut()
{
    // Done here whatever the link state was; refreshAccount() does it only when a link is lost.
    if (m_neighbours.clearAccountStore)
        m_neighbours.clearAccountStore();
    forgetServerTotal();
    applyPending([](AccountFile& f) {
        f.account.linked = false;
        f.account.phoneMasked.reset();
        f.account.emailMasked.reset();
        f.wallet.reset();
        f.pricing.reset();
        f.intentPaid.clear();
        f.disclosure = Disclosure();
    });
}

void GuardState::noteBalance(qint64 minor)
{
    applyPending([minor](AccountFile& f) {
        if (!f.wallet)
            return;
        // A negative balance becomes 0, and the spendable part never exceeds the balance: with 800
        // spendable, a balance of 500 lowers it to 500, while one of 900 leaves it at 800.
        f.wallet->balanceMinor = minor > 0 ? minor : 0;
        f.wallet->spendableMinor = std::min(f.wallet->spendableMinor, f.wallet->balanceMinor);
    });
}

WalletAvailability GuardState::walletAvailability() const
{
    WalletAvailability::Inputs in;
    in.builtInKeyCount = m_builtInKeys;
    in.engineServerKeys = m_engineServerKeys;
    in.accountAvailable = m_account.available;
    in.linked = m_account.linked;
    in.serverReachable = m_account.serverReachable;
    in.engineInstalled = m_installed;
    in.engineVersion = m_engineVersion;
    // The account record's wallet; screens that show the money store's read moneyWallet().
    in.wallet = m_wallet;
    return WalletAvailability::decide(in);
}

std::optional<QDateTime> GuardState::thisMacNotSyncedSince(const QDateTime& now) const
{
    const AccountInfo& a = m_account;
    if (!a.linked || a.serverReachable || !a.updatedAt)
        return std::nullopt;
    // For a last update at 12:00:00 this gives nothing at 12:29:59 and 12:00:00 from 12:30:00 on.
    if (a.updatedAt->msecsTo(now) >= kNotSyncedSeconds * 1000)
        return a.updatedAt;
    return std::nullopt;
}

// Day adjustment ---------------------------------------------------------------

void GuardState::noteAdjust(const QJsonValue& raw, const QDateTime& at)
{
    // Pings pass the time they were sent, so a late answer to an older question cannot replace a
    // newer one.
    if (m_engineAdjust && m_engineAdjust->at > at)
        return;
    const QDateTime now = Clock::now();
    // The limits as the engine's file holds them, before today's adjustment.
    const auto parsed = NVDayAdjust::parse(raw, now, 0, DayKey::of(now, m_options.zone),
                                           NVDayAdjust::Limits{m_limits.yt.daily, m_limits.ig.daily});
    m_engineAdjust = NotedAdjust{parsed, at};
    const std::optional<NVDayAdjust> before = m_dayAdjust;
    ++m_depth;
    updateDayAdjust();
    // Today's limits follow from the adjustment, so a change needs a whole pass; an unchanged one
    // does not.
    if (before != m_dayAdjust)
        refresh();
    --m_depth;
    publish();
}

void GuardState::updateDayAdjust()
{
    const QDateTime now = Clock::now();
    std::optional<NVDayAdjust> result;
    if (m_account.linked) {
        // A fresh engine answer is used even if it holds no adjustment, so the file cannot bring
        // back one that has just ended.
        const std::optional<NVDayAdjust> source = m_engineAdjust && m_engineAdjust->at.msecsTo(now) < kAdjustFreshMs
                                                      ? m_engineAdjust->adjust
                                                      : m_fileAdjust;
        // An adjustment without an end stays as long as its source does; one with an end is
        // dropped at that very moment.
        if (source && (!source->until || *source->until > now))
            result = source;
    }
    set(m_dayAdjust, result);
}

} // namespace nv
