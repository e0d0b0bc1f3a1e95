// The stand-in's focus side of the wallet: a deep-focus break priced on a
// ladder that climbs with each break of the day, scrolling passes that open a
// window in state.json, and exact checkouts a test marks paid (the server then
// lists the intent as paid in account.json). The server's prompt and the pass
// knobs are SimPrompt.cpp.
#include "tools/engine-sim/SimWorld.h"

#include <QDateTime>

namespace nv::sim {

namespace {

// Break prices in minor units, by how many breaks the day already had. It must not be empty, since
// breakPriceHeld takes its last step as the ceiling.
const QList<qint64> kBreakLadder{10000, 20000, 40000};
constexpr qint64 kPassMaxPerDay = 3;

// Minor units at 200 a minute: a pass of 15 minutes costs 3000, one of 30 costs 6000.
qint64 passPrice(qint64 minutes)
{
    return minutes * 200;
}

// The local calendar day as yyyy-MM-dd. It is the key of m_scrollDays, and todayHeld looks passes
// up by the same form, so the two must stay alike.
QString focusLocalDay(double seconds)
{
    return QDateTime::fromSecsSinceEpoch(qint64(seconds)).date().toString(Qt::ISODate);
}

} // namespace

qint64 SimWorld::breakPriceHeld() const
{
    // The index stops at the last step: 0 breaks give 10000, 1 gives 20000, 2 or more give 40000.
    // Without the min, value() would return 0 past the end and the break would be free.
    return kBreakLadder.value(std::min<qsizetype>(m_breaksToday, kBreakLadder.size() - 1));
}

// Built afresh from the current fields on each call. A copy stored in the account goes stale when
// a break is bought, which is why noteWalletHeld replaces it.
QJsonObject SimWorld::pricingJson() const
{
    QJsonArray items;
    // Rupees become minor units here: topup.100 is 10000.
    for (const qint64 rupees : {100, 500})
        items.append(QJsonObject{{QStringLiteral("item"), QStringLiteral("topup.%1").arg(rupees)},
                                 {QStringLiteral("kind"), "topup"},
                                 {QStringLiteral("amount_minor"), rupees * 100}});
    // Extra minutes cost 100 a minute, so minutes.10 is 1000, and only the wallet pays for them.
    for (const qint64 minutes : {10, 30})
        items.append(QJsonObject{{QStringLiteral("item"), QStringLiteral("minutes.%1").arg(minutes)},
                                 {QStringLiteral("kind"), "minutes"},
                                 {QStringLiteral("amount_minor"), minutes * 100},
                                 {QStringLiteral("pay"), QJsonArray{"wallet"}}});
    // These lengths must match the ones focusIntent accepts; a length added only here would be
    // offered and then refused as bad_item.
    for (const qint64 minutes : {15, 30})
        items.append(QJsonObject{{QStringLiteral("item"), QStringLiteral("pass.%1").arg(minutes)},
                                 {QStringLiteral("kind"), "pass"},
                                 {QStringLiteral("minutes"), minutes},
                                 {QStringLiteral("amount_minor"), passPrice(minutes)},
                                 {QStringLiteral("pay"), QJsonArray{"wallet", "exact"}}});
    QJsonArray ladder;
    for (const qint64 step : kBreakLadder)
        ladder.append(step);
    // "step" counts from 1 and keeps climbing after the price has levelled off: after three breaks
    // it is 4, and the price is still 40000.
    items.append(QJsonObject{{QStringLiteral("item"), "break"},
                             {QStringLiteral("kind"), "break"},
                             {QStringLiteral("amount_minor"), breakPriceHeld()},
                             {QStringLiteral("ladder_minor"), ladder},
                             {QStringLiteral("step"), m_breaksToday + 1},
                             {QStringLiteral("breaks_today"), m_breaksToday},
                             {QStringLiteral("breakable"), true},
                             {QStringLiteral("pay"), QJsonArray{"wallet", "exact"}}});
    return {{QStringLiteral("rate_version"), "sim-1"},
            {QStringLiteral("group"), QJsonObject{{QStringLiteral("id"), "india"},
                                                  {QStringLiteral("currency"), "INR"},
                                                  {QStringLiteral("symbol"), "₹"}}},
            {QStringLiteral("checkout"), "razorpay"},
            {QStringLiteral("deep_durations"), QJsonArray{15, 25, 45, 60, 90, 120, 0}},
            {QStringLiteral("rules"), QJsonObject{{QStringLiteral("notice_seconds"), 5},
                                                  {QStringLiteral("cancel_start_seconds"), qint64(m_cancelWindow)},
                                                  {QStringLiteral("pass_max_per_day"), kPassMaxPerDay},
                                                  {QStringLiteral("slow_mode"), m_slowMode},
                                                  {QStringLiteral("slow_hold_seconds"), 10},
                                                  {QStringLiteral("slow_wait_minutes"), 30},
                                                  {QStringLiteral("auto_on_when"),
                                                   QJsonArray{"offline", "no_payment_rail_on_device",
                                                              "store_unavailable", "payment_failed"}}}},
            {QStringLiteral("items"), items}};
}

// Checks and prices a break or a pass, and stores the intent under a new id. No money moves and no
// pass is counted yet; that waits for focusSpend or payExact. The price is kept in the intent, so
// what is paid is what was quoted.
Answer SimWorld::focusIntent(const QString& item, const Request& request)
{
    const double t = now();
    Intent intent;
    intent.item = item;
    intent.expiresAt = t + m_lapseSeconds;
    if (item == u"break") {
        // Settled first because the check below relies on m_deepActive and m_session.
        settleDeepHeld();
        const QString deep = request.items.value(QStringLiteral("deep"));
        // The id must be the running session's, so a request about an earlier session can't buy a
        // break from the present one.
        if (!m_deepActive || deep != m_session.value(QStringLiteral("id")).toString())
            return Answer::refused(QStringLiteral("no_session"), QStringLiteral("No Deep Focus session is running."));
        intent.deep = deep;
        intent.priceMinor = breakPriceHeld();
    } else {
        bool ok = false;
        // Takes what follows the first dot: "pass.15" gives 15. An item with no dot gives an empty
        // string, which fails the conversion and ends as bad_item.
        intent.minutes = item.section(QLatin1Char('.'), 1).toLongLong(&ok);
        if (!ok || (intent.minutes != 15 && intent.minutes != 30))
            return Answer::error(QStringLiteral("bad_item"));
        if (const std::optional<QString> locked = focusLockedHeld())
            return Answer::refused(QStringLiteral("focus_locked"), *locked);
        if (m_passLockUntil && *m_passLockUntil > t)
            return Answer::refused(QStringLiteral("pass_locked"), QStringLiteral("Passes are paused for now."));
        // Counts passes already paid for today, so with a maximum of 3 the third is still sold and
        // the fourth refused.
        if (m_scrollDays.value(focusLocalDay(t)).toInteger() >= kPassMaxPerDay)
            return Answer::refused(QStringLiteral("pass_limit"), QStringLiteral("No passes are left today."));
        intent.priceMinor = passPrice(intent.minutes);
    }
    // A balance equal to the price is enough for the wallet. For a pass at 3000, a balance of 3000
    // pays from the wallet down to 0, while 2999 asks for an exact checkout and shows the balance
    // unchanged.
    const bool exact = m_balance < intent.priceMinor;
    // The counter also numbers the "gid" of opened passes, so a number is not shared between the
    // two.
    const QString id = QStringLiteral("in_%1").arg(++m_counter);
    m_intents.insert(id, intent);
    QJsonObject o{{QStringLiteral("intent_id"), id},
                  {QStringLiteral("item"), item},
                  {QStringLiteral("pay"), exact ? "exact" : "wallet"},
                  {QStringLiteral("price"), QJsonObject{{QStringLiteral("minor"), intent.priceMinor},
                                                        {QStringLiteral("currency"), "INR"}}},
                  {QStringLiteral("balance"), QJsonObject{{QStringLiteral("before_minor"), m_balance},
                                                          {QStringLiteral("after_minor"),
                                                           exact ? m_balance : m_balance - intent.priceMinor}}},
                  {QStringLiteral("month"), QJsonObject{{QStringLiteral("spent_minor"), spendsHeld(Since::month).minor},
                                                        {QStringLiteral("minutes"), spendsHeld(Since::month).minutes}}},
                  {QStringLiteral("warning"), QJsonObject{{QStringLiteral("seconds"), m_warningSeconds}}},
                  {QStringLiteral("engine_expires_at"), t + m_lapseSeconds}};
    // Only the break path fills intent.deep, so it tells the two kinds apart here.
    if (!intent.deep.isEmpty())
        o.insert(QStringLiteral("deep"), QJsonObject{{QStringLiteral("id"), intent.deep},
                                                     {QStringLiteral("step"), m_breaksToday + 1}});
    else
        // Which of the day's passes this one would be: the count the state's "scroll" keeps.
        o.insert(QStringLiteral("pass"), QJsonObject{{QStringLiteral("n"), m_scrollDays.value(focusLocalDay(t)).toInteger() + 1},
                                                     {QStringLiteral("max"), kPassMaxPerDay}});
    return Answer::ok({{QStringLiteral("intent"), o}});
}

// What a paid focus intent does: a break ends the session, a pass opens.
void SimWorld::applyFocusHeld(const Intent& intent)
{
    const double t = now();
    if (intent.item == u"break") {
        // Raises the count, so the next break is quoted one step higher on the ladder.
        ++m_breaksToday;
        endDeepHeld(QStringLiteral("broken"));
        return;
    }
    const QString day = focusLocalDay(t);
    // Passes are counted when paid, not when quoted, so an abandoned intent uses up none of the
    // day's.
    const qint64 n = m_scrollDays.value(day).toInteger() + 1;
    m_scrollDays.insert(day, n);
    // m_passSeconds, when set, replaces the real length: a 15-minute pass normally runs 900
    // seconds, but with 20 set it closes after 20, while "minutes" still says 15.
    const double until = t + (m_passSeconds ? *m_passSeconds : double(intent.minutes * 60));
    // Replaces the whole scroll state. The end is counted from now, so a pass bought while another
    // is open doesn't add the time left on the first.
    m_scroll = {{QStringLiteral("days"), m_scrollDays},
                {QStringLiteral("open_until"), until},
                {QStringLiteral("last"), QJsonObject{{QStringLiteral("gid"), QStringLiteral("g%1").arg(++m_counter)},
                                                     {QStringLiteral("n"), n},
                                                     {QStringLiteral("max"), kPassMaxPerDay},
                                                     {QStringLiteral("minutes"), intent.minutes},
                                                     {QStringLiteral("at"), t},
                                                     {QStringLiteral("until"), until}}}};
    writeFiles();
}

Answer SimWorld::focusSpend(const QString& id)
{
    const Intent intent = m_intents.value(id);
    // Checked again because the balance may have changed since the quote. A refusal leaves the
    // intent in place, so it can be tried again after a top-up.
    if (m_balance < intent.priceMinor)
        return Answer::refused(QStringLiteral("balance_low"), QStringLiteral("Your wallet doesn't hold enough for this."));
    m_intents.remove(id);
    // The balance drops before noteWalletHeld runs, since that copies m_balance into the account
    // file's wallet.
    m_balance -= intent.priceMinor;
    paidHeld(intent);
    noteWalletHeld();
    return Answer::ok({{QStringLiteral("item"), intent.item}, {QStringLiteral("balance_minor"), m_balance}});
}

// Plays the checkout's success for an intent waiting on an exact payment; false when the id isn't
// waiting.
bool SimWorld::payExact(const QString& intentID)
{
    QMutexLocker locker(&m_lock);
    // Removing the id is also the test for it, so a second call for the same intent returns false
    // and nothing is applied or listed twice.
    if (!m_exactPending.remove(intentID))
        return false;
    const Intent intent = m_intents.take(intentID);
    // The checkout's money comes in and is spent at once: the balance stays,
    // and the month counts what it bought like any other spend.
    addRow({{QStringLiteral("kind"), "exact_topup"}, {QStringLiteral("amount_minor"), intent.priceMinor}});
    paidHeld(intent);
    noteWalletHeld();
    // Copied only after noteWalletHeld has refreshed m_account; a copy taken earlier would put the
    // old wallet figures back when assigned below. With no account, one is started that says just
    // "linked".
    QJsonObject account = m_account.value_or(QJsonObject{{QStringLiteral("linked"), true}});
    // A missing list reads as an empty array, and earlier paid intents are kept.
    QJsonArray paid = account.value(QStringLiteral("intent_paid")).toArray();
    paid.append(QJsonObject{{QStringLiteral("intent_id"), intentID},
                            {QStringLiteral("status"), "spent"},
                            {QStringLiteral("item"), intent.item}});
    account.insert(QStringLiteral("intent_paid"), paid);
    m_account = account;
    writeFiles();
    return true;
}

// Sets the address and the served flag under one lock, so a reader holding m_lock never sees one
// without the other.
void SimWorld::setCheckoutBase(const QString& base)
{
    QMutexLocker locker(&m_lock);
    m_checkoutBase = base;
    m_checkoutServed = true;
}

} // namespace nv::sim
