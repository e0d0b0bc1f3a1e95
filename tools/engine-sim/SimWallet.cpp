// The stand-in's wallet: a balance in rupees, priced intents, spends that
// lower the balance and open a paid window, daily and monthly caps, the
// statement, top-ups whose pay page a test marks paid, refunds of those, and
// the buying guard with its one-time challenges and payment signatures.
#include "tools/engine-sim/SimWorld.h"

#include "core/crypto/Crypto.h"
#include "core/crypto/P256.h"
#include "core/wallet/BuyingGuard.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace nv::sim {

namespace {

// One rupee a minute in minor units: ten minutes cost 1000.
constexpr qint64 kMinorPerMinute = 100;
// The most a user may set as a cap, 1000 rupees a day and 10000 a month. spend() does not apply
// these by themselves: with no cap set, only the balance limits a payment.
constexpr qint64 kDayCeiling = 100000;
constexpr qint64 kMonthCeiling = 1000000;

} // namespace

// Takes no lock of its own, so the caller holds m_lock. Every amount is in minor units, and the
// whole balance counts as spendable.
QJsonObject SimWorld::walletJson() const
{
    QJsonObject wallet{{QStringLiteral("enabled"), true},
            {QStringLiteral("wallet_active"), true},
            {QStringLiteral("currency"), "INR"},
            {QStringLiteral("balance"), QJsonObject{{QStringLiteral("minor"), m_balance}, {QStringLiteral("currency"), "INR"}}},
            {QStringLiteral("balance_minor"), m_balance},
            {QStringLiteral("spendable_minor"), m_balance}};
    addWalletPageHeld(wallet, walletLimitsHeld(kDayCeiling, kMonthCeiling));
    if (!m_spendableOn.isEmpty())
        wallet.insert(QStringLiteral("spendable_on"), QJsonArray::fromStringList(m_spendableOn));
    return wallet;
}

// Dispatches without holding m_lock, because the handlers take it themselves. Only "pricing" and
// "get" lock here, since the functions that build their replies do not.
Answer SimWorld::wallet(const Request& request)
{
    if (request.op == u"guard")
        return guard(request);
    if (request.op == u"intent")
        return intent(request);
    if (request.op == u"spend")
        return spend(request);
    if (request.op == u"exact")
        return exact(request);
    if (request.op == u"limits")
        return spendingLimits(request);
    if (request.op == u"history")
        return history(request);
    if (request.op == u"topup")
        return topup(request);
    if (request.op == u"purchase")
        return purchase(request);
    if (request.op == u"refund")
        return refund(request);
    // Matches by prefix, so "prompt-event", "prompt-signed-out" and any other op starting this way
    // reach prompt().
    if (request.op.startsWith(QLatin1String("prompt")))
        return prompt(request);
    if (request.op == u"pricing") {
        QMutexLocker locker(&m_lock);
        return Answer::ok(pricingJson());
    }
    if (request.op == u"get") {
        QMutexLocker locker(&m_lock);
        return Answer::ok(walletJson());
    }
    return Answer::error(QStringLiteral("unknown_op"));
}

// Changes only the settings the request names, so a request naming none just reads the guard. A
// flag is on for "1" and off for any other value. The key is stored as sent; checkSignature()
// decodes it when a payment comes.
Answer SimWorld::guard(const Request& request)
{
    QMutexLocker locker(&m_lock);
    const auto flag = [&](const QString& name, bool& into) {
        if (request.items.contains(name))
            into = request.items.value(name) == u"1";
    };
    flag(QStringLiteral("buying_off"), m_buyingOff);
    flag(QStringLiteral("os_auth"), m_osAuth);
    if (request.items.contains(QStringLiteral("os_key")))
        m_osKey = request.items.value(QStringLiteral("os_key"));
    QJsonObject reply{{QStringLiteral("guard"),
                       QJsonObject{{QStringLiteral("buying_off"), m_buyingOff},
                                   {QStringLiteral("os_auth"), m_osAuth},
                                   {QStringLiteral("os_key"), m_osKey.value_or(QString())},
                                   {QStringLiteral("os_key_root"), false},
                                   {QStringLiteral("bad"), false}}}};
    // Eighteen random bytes make 24 base64url characters. The challenge waits in m_challenges
    // until checkSignature() takes it out, and several may be waiting at once.
    if (request.items.value(QStringLiteral("challenge")) == u"1") {
        const QString challenge = QString::fromLatin1(crypto::base64Url(crypto::randomBytes(18)));
        m_challenges.append(challenge);
        reply.insert(QStringLiteral("challenge"), challenge);
    }
    return Answer::ok(reply);
}

// Quotes a price and remembers it under a new id; no money moves until spend() or a paid page uses
// that id. Breaks and passes are priced by focusIntent(), while minutes need a target and are
// priced here.
Answer SimWorld::intent(const Request& request)
{
    const QString item = request.items.value(QStringLiteral("item"), QStringLiteral("minutes.10"));
    if (item == u"break" || item.startsWith(QLatin1String("pass."))) {
        QMutexLocker locker(&m_lock);
        return focusIntent(item, request);
    }
    const QString target = request.items.value(QStringLiteral("target"));
    bool ok = false;
    // Takes everything after the first dot, so "minutes.10" gives 10 while "minutes.10.5" leaves
    // "10.5", which is no whole number and is refused. The accepted range is 1 to 180.
    const qint64 minutes = item.section(QLatin1Char('.'), 1).toLongLong(&ok);
    if (!item.startsWith(QLatin1String("minutes.")) || !ok || minutes <= 0 || minutes > 180 || target.isEmpty())
        return Answer::error(QStringLiteral("bad_item"));
    QMutexLocker locker(&m_lock);
    if (const std::optional<QString> locked = focusLockedHeld())
        return Answer::refused(QStringLiteral("focus_locked"), *locked);
    const QString id = QStringLiteral("in_%1").arg(++m_counter);
    const qint64 price = minutes * kMinorPerMinute;
    // Read once, so the stored expiry and the "engine_expires_at" sent back are the same moment.
    const double at = now();
    m_intents.insert(id, {item, target, minutes, price, at + m_lapseSeconds, {}});
    // A balance too small does not stop the quote: with 500 held and a price of 1000,
    // "after_minor" shows 0 rather than -500, and spend() is what refuses later.
    QJsonObject intent{{QStringLiteral("intent_id"), id},
                       {QStringLiteral("item"), item},
                       {QStringLiteral("pay"), m_exactIntents ? "exact" : "wallet"},
                       {QStringLiteral("price"),
                        QJsonObject{{QStringLiteral("minor"), price}, {QStringLiteral("currency"), "INR"}}},
                       {QStringLiteral("balance"), QJsonObject{{QStringLiteral("before_minor"), m_balance},
                                                               {QStringLiteral("after_minor"),
                                                                std::max<qint64>(m_balance - price, 0)}}},
                       {QStringLiteral("month"), QJsonObject{{QStringLiteral("spent_minor"), spendsHeld(Since::month).minor},
                                                             {QStringLiteral("minutes"), spendsHeld(Since::month).minutes}}},
                       {QStringLiteral("warning"), QJsonObject{{QStringLiteral("seconds"), m_warningSeconds}}},
                       {QStringLiteral("engine_expires_at"), at + m_lapseSeconds}};
    return Answer::ok({{QStringLiteral("intent"), intent}});
}

// The checks spend() and exact() share; the caller holds m_lock. An empty result means the payment
// may go on. The signature comes first, so a request with an expired intent has still used up its
// challenge.
std::optional<Answer> SimWorld::paymentRefusal(const Request& request)
{
    if (const auto refused = checkSignature(request))
        return refused;
    const QString id = request.items.value(QStringLiteral("intent"));
    // An intent lapses at its expiry second, not after it. Unknown ids, including those spend()
    // has already used, get the same answer.
    if (!m_intents.contains(id) || now() >= m_intents.value(id).expiresAt)
        return Answer::refused(QStringLiteral("intent_expired"), QStringLiteral("This price has expired. Ask again."));
    // A break ends a Deep Focus session and opens nothing, so a lock lets it through.
    if (const std::optional<QString> locked = focusLockedHeld(); locked && m_intents.value(id).item != u"break")
        return Answer::refused(QStringLiteral("focus_locked"), *locked);
    return std::nullopt;
}

// The exact price paid on a pay page; a test pays it through the account
// file's "intent_paid" list.
Answer SimWorld::exact(const Request& request)
{
    QMutexLocker locker(&m_lock);
    if (const auto refused = paymentRefusal(request))
        return *refused;
    const QString id = request.items.value(QStringLiteral("intent"));
    // Only marks the intent as awaiting its page. The intent stays in m_intents and the balance is
    // untouched, since this price is not paid from the wallet.
    m_exactPending.insert(id);
    const QString purchase = QStringLiteral("pur_%1").arg(++m_counter);
    return Answer::ok({{QStringLiteral("checkout_url"), QString(m_checkoutBase + id)},
                       {QStringLiteral("purchase_id"), purchase}});
}

// An empty result lets the payment go on. Buying off refuses before anything else, and with device
// confirmation off no challenge or signature is asked for. The caller holds m_lock, as
// m_challenges may change here.
std::optional<Answer> SimWorld::checkSignature(const Request& request)
{
    if (m_buyingOff)
        return Answer::refused(QStringLiteral("buying_off"), QStringLiteral("Buying is off on this device."));
    if (!m_osAuth)
        return std::nullopt;
    const QString challenge = request.items.value(QStringLiteral("auth_ch"));
    const auto signature = crypto::fromBase64Url(request.items.value(QStringLiteral("auth_sig")).toLatin1());
    const auto key = m_osKey ? crypto::fromBase64Url(m_osKey->toLatin1()) : std::nullopt;
    // Each challenge serves one payment.
    const bool fresh = !challenge.isEmpty() && m_challenges.removeOne(challenge);
    // The signed text is rebuilt from this request rather than taken from it. By now the challenge
    // is already removed, so a failed check uses it up too and another try needs a new one from
    // guard().
    const auto text = BuyingGuard::message(challenge, request.op, request.items);
    // The key, text and signature are tested for presence before verify() reads them, so that
    // order must stay. Every cause gives the same refusal.
    if (request.items.value(QStringLiteral("auth")) != u"os" || !fresh || !signature || !key || !text
        || !crypto::p256::verify(*key, *text, *signature))
        return Answer::refused(QStringLiteral("os_auth_needed"), QStringLiteral("Confirm this payment on your device."));
    return std::nullopt;
}

// All checks run before anything changes, so a refusal here leaves the balance and the intent as
// they were, and the same intent can be tried again until it expires.
Answer SimWorld::spend(const Request& request)
{
    QMutexLocker locker(&m_lock);
    if (const auto refused = paymentRefusal(request))
        return *refused;
    const QString id = request.items.value(QStringLiteral("intent"));
    const Intent intent = m_intents.value(id);
    // An intent without a target is a break or a pass, and focusSpend() settles it; the caps and
    // balance checks below are for minutes only.
    if (intent.target.isEmpty())
        return focusSpend(id);
    const qint64 spentToday = spendsHeld(Since::day).minor;
    const qint64 spentMonth = spendsHeld(Since::month).minor;
    // Reaching the cap exactly is allowed: with a cap of 5000 and 4500 spent, a price of 500
    // passes and 600 is refused. The day is checked first, so its refusal wins when both caps
    // would be passed.
    if (m_dayCap && spentToday + intent.priceMinor > *m_dayCap)
        return Answer::refused(QStringLiteral("spend_cap_reached"), QStringLiteral("You reached your daily spending limit."),
                               {{QStringLiteral("cap_minor"), *m_dayCap},
                                {QStringLiteral("spent_minor"), spentToday},
                                {QStringLiteral("period"), "day"},
                                {QStringLiteral("resets_at"), nextDayStart()}});
    if (m_monthCap && spentMonth + intent.priceMinor > *m_monthCap)
        return Answer::refused(QStringLiteral("spend_cap_reached"), QStringLiteral("You reached your monthly spending limit."),
                               {{QStringLiteral("cap_minor"), *m_monthCap},
                                {QStringLiteral("spent_minor"), spentMonth},
                                {QStringLiteral("period"), "month"}});
    if (m_balance < intent.priceMinor)
        return Answer::refused(QStringLiteral("balance_low"), QStringLiteral("Your wallet doesn't hold enough for this."),
                               {{QStringLiteral("smallest_minor"), intent.priceMinor}});
    // Removing the intent keeps it from being paid twice. The balance must drop before paidHeld(),
    // because the statement row records m_balance as the balance after the payment.
    m_intents.remove(id);
    m_balance -= intent.priceMinor;
    const Paid paid = paidHeld(intent);
    noteWalletHeld();
    return Answer::ok({{QStringLiteral("item"), intent.item},
                       {QStringLiteral("balance_minor"), m_balance},
                       {QStringLiteral("receipt"), QJsonObject{{QStringLiteral("ref"), paid.ref}}},
                       {QStringLiteral("grant"), QJsonObject{{QStringLiteral("tgt"), intent.target},
                                                             {QStringLiteral("until"), paid.until}}}});
}

// A paid intent, however it was paid: the statement's spend row, which the
// week's and month's spending and minutes count, then what it opens (a
// target's minutes, a pass or the end of a Deep Focus session).
SimWorld::Paid SimWorld::paidHeld(const Intent& intent)
{
    // Leaves the balance alone; a caller paying from the wallet lowers it first.
    Paid paid;
    paid.ref = QStringLiteral("rcpt_%1").arg(++m_counter);
    // Spends are stored negative, so a price of 1000 becomes -1000; spendsHeld() relies on that
    // sign.
    QJsonObject row{{QStringLiteral("kind"), "spend"},
                    {QStringLiteral("ref"), paid.ref},
                    {QStringLiteral("amount_minor"), -intent.priceMinor},
                    {QStringLiteral("item"), intent.item},
                    {QStringLiteral("minutes"), intent.minutes}};
    if (intent.target.isEmpty()) {
        addRow(row);
        applyFocusHeld(intent);
        return paid;
    }
    row.insert(QStringLiteral("target"), intent.target);
    addRow(row);
    const double at = now();
    // Ten minutes last 600 seconds from the payment. Windows are kept by receipt, so a second
    // purchase for the same target gets its own window from its own start and does not lengthen
    // the first.
    paid.until = at + double(intent.minutes * 60);
    m_paid.insert(paid.ref, QJsonObject{{QStringLiteral("tgt"), intent.target},
                                        {QStringLiteral("at"), at},
                                        {QStringLiteral("until"), paid.until}});
    return paid;
}

// Completes a row from the present state, so call it after the balance has changed. New rows go to
// the front, and history() depends on that newest-first order for its paging.
void SimWorld::addRow(QJsonObject row)
{
    row.insert(QStringLiteral("id"), QStringLiteral("row_%1").arg(++m_counter));
    row.insert(QStringLiteral("currency"), "INR");
    row.insert(QStringLiteral("balance_after_minor"), m_balance);
    row.insert(QStringLiteral("at"), now());
    m_rows.prepend(row);
}

SimWorld::Spends SimWorld::spendsHeld(Since since) const
{
    return spendsHeld(startOf(since), std::numeric_limits<double>::infinity());
}

// Counts from `from` up to but not including `until`, so a row on the border of two adjoining
// periods falls in one of them.
SimWorld::Spends SimWorld::spendsHeld(double from, double until) const
{
    Spends spends;
    for (const QJsonValue& value : m_rows) {
        const QJsonObject row = value.toObject();
        const double at = row.value(QStringLiteral("at")).toDouble();
        // Refund rows are not spending, and a spend marked "returned" no longer counts, which
        // gives its amount back to the caps.
        if (row.value(QStringLiteral("kind")).toString() != u"spend" || row.value(QStringLiteral("returned")).toBool()
            || at < from || at >= until)
            continue;
        // Subtracting the negative amounts gives a positive total: rows of -1000 and -500 add up
        // to 1500.
        spends.minor -= row.value(QStringLiteral("amount_minor")).toInteger();
        spends.minutes += row.value(QStringLiteral("minutes")).toInteger();
    }
    return spends;
}

// "day" and "month" take an amount or "none"; a missing one stays.
Answer SimWorld::spendingLimits(const Request& request)
{
    QMutexLocker locker(&m_lock);
    // The tuples hold pointers to the caps, so a change made through `cap` reaches the member
    // itself.
    for (const auto& [name, cap, ceiling] : {std::tuple{QStringLiteral("day"), &m_dayCap, kDayCeiling},
                                             std::tuple{QStringLiteral("month"), &m_monthCap, kMonthCeiling}}) {
        if (!request.items.contains(name))
            continue;
        const QString value = request.items.value(name);
        bool ok = false;
        const qint64 minor = value.toLongLong(&ok);
        const bool day = name == u"day";
        // "none" removes the cap, while 0 is an amount like any other and sets a cap that no
        // priced spend fits under.
        if (value == u"none")
            cap->reset();
        else if (ok && minor >= 0 && minor <= ceiling)
            changeLimitHeld(*cap, day ? m_pendingDayCap : m_pendingMonthCap, day ? m_pendingDayAt : m_pendingMonthAt,
                            minor, ceiling);
        else
            return Answer::error(QStringLiteral("bad_limit"));
    }
    noteWalletHeld();
    const QJsonObject limits = walletLimitsHeld(kDayCeiling, kMonthCeiling);
    return Answer::ok({{QStringLiteral("limits"), limits}});
}

// Pages of `limit` rows older than the row named by `before`.
Answer SimWorld::history(const Request& request)
{
    QMutexLocker locker(&m_lock);
    // A limit that is no number reads as 0 and becomes 1; 500 becomes 200.
    const qsizetype limit = std::clamp<qsizetype>(request.items.value(QStringLiteral("limit"), "50").toInt(), 1, 200);
    const QString before = request.items.value(QStringLiteral("before"));
    qsizetype start = 0;
    if (!before.isEmpty()) {
        // Stops on the named row, and the step after it moves to the next older one. An id that
        // matches no row carries `start` past the end, which gives an empty page with no
        // "next_before".
        while (start < m_rows.size() && m_rows[start].toObject().value(QStringLiteral("id")).toString() != before)
            ++start;
        ++start;
    }
    QJsonArray page;
    for (qsizetype i = start; i < m_rows.size() && page.size() < limit; ++i)
        page.append(m_rows[i]);
    QJsonObject reply{{QStringLiteral("items"), page}};
    // Rows remain only if the page filled up, and its size is at least 1, so last() has a row to
    // read. With 120 rows in pages of 50, the third page holds 20 and names no next one.
    if (start + page.size() < m_rows.size())
        reply.insert(QStringLiteral("next_before"), page.last().toObject().value(QStringLiteral("id")));
    return Answer::ok(reply);
}

// "topup.N" buys N rupees; the purchase waits until a test pays its page.
Answer SimWorld::topup(const Request& request)
{
    QMutexLocker locker(&m_lock);
    // Checks the signature alone: a top-up has no intent to expire, and a focus lock does not stop
    // it, though buying off does.
    if (const auto refused = checkSignature(request))
        return *refused;
    const QString item = request.items.value(QStringLiteral("item"));
    bool ok = false;
    // "topup.500" credits 50000 minor units; the largest accepted is 10000 rupees.
    const qint64 rupees = item.section(QLatin1Char('.'), 1).toLongLong(&ok);
    if (!item.startsWith(QLatin1String("topup.")) || !ok || rupees <= 0 || rupees > 10000)
        return Answer::error(QStringLiteral("bad_item"));
    const QString id = QStringLiteral("pur_%1").arg(++m_counter);
    // Nothing is credited yet: the balance stays the same while the purchase is pending.
    m_purchases.insert(id, {item, rupees * 100, QStringLiteral("pending")});
    // Where the stand-in serves its own checkout page, the top-up's page is that one.
    const QString page = m_checkoutServed ? m_checkoutBase : QStringLiteral("https://pay.example.com/c/");
    return Answer::ok({{QStringLiteral("checkout_url"), QString(page + id)},
                       {QStringLiteral("purchase_id"), id},
                       {QStringLiteral("credit"), QJsonObject{{QStringLiteral("minor"), rupees * 100}}}});
}

// Only reads the stored purchase, so it asks for no signature and can be called repeatedly while
// the page is being paid.
Answer SimWorld::purchase(const Request& request)
{
    QMutexLocker locker(&m_lock);
    const QString id = request.items.value(QStringLiteral("id"));
    if (!m_purchases.contains(id))
        return Answer::error(QStringLiteral("unknown_purchase"));
    const Purchase p = m_purchases.value(id);
    return Answer::ok({{QStringLiteral("purchase"), QJsonObject{{QStringLiteral("status"), p.status},
                                                                {QStringLiteral("credit_minor"), p.creditMinor},
                                                                {QStringLiteral("item"), p.item},
                                                                {QStringLiteral("currency"), "INR"}}}});
}

// A paid top-up comes back whole while the wallet still holds it.
Answer SimWorld::refund(const Request& request)
{
    QMutexLocker locker(&m_lock);
    const QString id = request.items.value(QStringLiteral("purchase"));
    const auto it = m_purchases.find(id);
    // Pending and already refunded purchases are refused alike, as is an id nobody bought.
    if (it == m_purchases.end() || it->status != u"paid")
        return Answer::error(QStringLiteral("not_refundable"));
    // There is no partial refund here: a top-up of 50000 with 49900 left in the wallet is refused.
    if (m_balance < it->creditMinor)
        return Answer::refused(QStringLiteral("balance_low"), QStringLiteral("Part of this top-up is already spent."));
    const qint64 credit = it->creditMinor;
    giveBackHeld(id, credit);
    return Answer::ok({{QStringLiteral("status"), "refunded"},
                       {QStringLiteral("amount_minor_removed"), credit},
                       {QStringLiteral("balance_minor"), m_balance}});
}

// Looser than refund(): the purchase need not be paid, the amount is the caller's, and a balance
// too small lowers what is taken instead of refusing. False means the purchase was already
// refunded.
bool SimWorld::giveBackTopup(const QString& purchaseId, qint64 minor)
{
    QMutexLocker locker(&m_lock);
    return giveBackHeld(purchaseId, minor);
}

bool SimWorld::wasGivenBack(const QString& purchaseId) const
{
    QMutexLocker locker(&m_lock);
    const auto it = m_purchases.constFind(purchaseId);
    return it != m_purchases.constEnd() && it->status == u"refunded";
}

// The one place a refund lowers the balance, so every path leaves its row.
bool SimWorld::giveBackHeld(const QString& purchaseId, qint64 minor)
{
    // A known purchase is marked here and so gives back only once. An unknown id has nothing to
    // mark, so each call for it takes the amount and adds a row.
    const auto it = m_purchases.find(purchaseId);
    if (it != m_purchases.end()) {
        if (it->status == u"refunded")
            return false;
        it->status = QStringLiteral("refunded");
    }
    // Never takes more than the wallet holds: 50000 asked with 30000 left takes 30000, and a
    // negative amount takes nothing. The row below records what was taken, not what was asked.
    const qint64 taken = std::clamp<qint64>(minor, 0, m_balance);
    m_balance -= taken;
    addRow({{QStringLiteral("kind"), "refund"},
            {QStringLiteral("amount_minor"), -taken},
            {QStringLiteral("purchase_id"), purchaseId}});
    noteWalletHeld();
    return true;
}

} // namespace nv::sim
