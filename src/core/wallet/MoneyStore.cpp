/*
 * Keeps the wallet state on the GUI thread and sends each backend call through `ask`, whose answer
 * updates the fields and emits `changed`. Slow answers are checked against counters taken when the
 * call left: the generation for a sign-out, the wallet notes for a newer balance, and the follow
 * run for a newer following. A load fetches wallet and prices together, then the first statement
 * page, and only then reports that it is over. A top-up leaves a pending purchase behind, which
 * the follow steps ask about at growing intervals until it is paid, ends or is replaced.
 */
#include "core/wallet/MoneyStore.h"

#include "core/base/Async.h"
#include "core/base/Clock.h"
#include "core/kit/NVToastCenter.h"
#include "core/l10n/NVText.h"
#include "core/wallet/LiveMoneyBackend.h"
#include "core/wallet/CheckoutOpener.h"

#include <QPointer>
#include <QJsonArray>
#include <QTimer>

#include <algorithm>
#include <utility>

const QString nv::MoneyStore::kSummariesSeenKey = QStringLiteral("nv.monthSummarySeen");

namespace nv {

namespace {

// An unforced load runs only once the last one is more than this old.
constexpr qint64 kFreshMs = 20000;

const QString kPaid = QStringLiteral("paid");

} // namespace

const QSet<QString>& MoneyStore::purchaseOver()
{
    // Built on the first call, so it does not depend on the order in which globals are set up.
    // Both spellings of "cancelled" are listed because the status is compared as plain text.
    static const QSet<QString> over{QStringLiteral("failed"), QStringLiteral("cancelled"), QStringLiteral("canceled"),
                                    QStringLiteral("expired"), QStringLiteral("refunded")};
    return over;
}

MoneyStore::MoneyStore(QObject* parent)
    : MoneyStore(Options{}, parent)
{
}

MoneyStore::MoneyStore(Options options, QObject* parent)
    : QObject(parent)
    , m_backend(options.backend ? std::move(options.backend) : std::make_shared<LiveMoneyBackend>())
    , m_openURL(options.openURL ? std::move(options.openURL) : OpenURL(Engine::openCheckout))
    , m_scheduler(options.scheduler ? std::move(options.scheduler)
                                    : Scheduler([](double seconds, QObject* context, std::function<void()> work) {
                                          // The product is cut to whole milliseconds, so 5 seconds
                                          // becomes 5000. Passing the context lets Qt drop the
                                          // shot if that object is destroyed first.
                                          QTimer::singleShot(int(seconds * 1000), context, std::move(work));
                                      }))
    , m_prefs(options.prefs ? options.prefs : &Prefs::shared())
{
}

// A missing list reads as empty, and entries that are not strings are skipped.
QSet<QString> MoneyStore::summariesSeen() const
{
    QSet<QString> seen;
    for (const QJsonValue& v : m_prefs->list(kSummariesSeenKey).value_or(QJsonArray()))
        if (v.isString())
            seen.insert(v.toString());
    return seen;
}

MoneyStore& MoneyStore::shared()
{
    // Never deleted, so it is not torn down among the other statics at exit. As a QObject it
    // belongs to the thread that makes the first call, which therefore has to be the GUI thread.
    static MoneyStore* store = new MoneyStore;
    return *store;
}

// The work holds its own shared pointer to the backend, so the backend outlives the call even if
// the store does not. `call` runs off the GUI thread and must use only what it captured by value;
// the store's fields may be touched only in `then`.
template <typename Call, typename Then>
void MoneyStore::ask(Call call, Then then)
{
    inBackground(this, [backend = m_backend, call = std::move(call)] { return call(*backend); }, std::move(then));
}

void MoneyStore::clear()
{
    // Loads still on their way belong to the account that left.
    ++m_generation;
    // A dropped answer returns without lowering these flags, so they are lowered here; otherwise
    // the next account's loads would be turned away as already running.
    m_loading = false;
    m_rowsLoading = false;
    // Also ends a following in progress: its next look finds that the id no longer matches.
    m_pendingPurchase.reset();
    m_wallet.reset();
    m_pricing.reset();
    m_rows.clear();
    m_rowsNext.reset();
    m_rowsError.clear();
    m_error.reset();
    m_keptOffers.clear();
    m_refunded.clear();
    m_status.clear();
    markLoadDue();
    Q_EMIT changed();
}

// An empty record is ignored rather than taken as "no wallet", and an equal one returns early so
// that listeners are not woken and the last load stays fresh.
void MoneyStore::followKept(const std::optional<WalletInfo>& kept)
{
    if (!kept || kept == m_wallet)
        return;
    m_wallet = kept;
    markLoadDue();
    Q_EMIT changed();
}

bool MoneyStore::loadDue() const
{
    // An age of exactly 20000 ms still counts as fresh; 20001 ms is due. An invalid time, as set
    // by markLoadDue, is due at once.
    return !m_loadedAt.isValid() || m_loadedAt.msecsTo(Clock::now()) > kFreshMs;
}

void MoneyStore::load(bool force, std::function<void()> done)
{
    // `done` runs at once here, even when another load is still on its way, so it does not promise
    // fresh data.
    if (m_loading || (!force && !loadDue())) {
        if (done)
            done();
        return;
    }
    m_loading = true;
    Q_EMIT changed();
    // Both counters are copied before the call leaves, to be compared with their values when the
    // answer arrives.
    const qint64 asked = m_generation;
    const qint64 notes = m_walletNotes;
    ask([](MoneyBackend& b) { return std::make_pair(b.wallet(), b.pricing()); },
        [this, asked, notes, done](const std::pair<Result<WalletInfo, MoneyError>, Result<PricingInfo, MoneyError>>& got) {
            // m_loading is left alone: clear() has already lowered it, and a load for the next
            // account may have raised it again.
            if (asked != m_generation) {
                if (done)
                    done();
                return;
            }
            m_loading = false;
            // A wallet noted while this load was on its way is newer than the
            // one it brings: keep it, and leave the next load due.
            const bool overtaken = notes != m_walletNotes;
            // Example: the load starts with notes at 3 and noteBalance makes it 4. The fetched
            // wallet is then discarded and the time left invalid, so the next unforced load goes
            // out.
            m_loadedAt = overtaken ? QDateTime() : Clock::now();
            if (got.first.ok()) {
                if (!overtaken)
                    m_wallet = got.first.value();
                m_error.reset();
            } else {
                // The wallet held so far stays in place beside the error. The time above was
                // stamped all the same, so unforced loads wait out the fresh period after a
                // refusal too.
                m_error = got.first.error();
            }
            // A refused price list keeps the old prices and is not reported; m_error speaks for
            // the wallet alone.
            if (got.second.ok())
                m_pricing = got.second.value();
            Q_EMIT changed();
            // Runs even when the wallet was refused. `done` is handed on, so it fires after the
            // statement's answer, or at once if a statement load is already on its way.
            loadRows(true, done);
        });
}

void MoneyStore::loadRows(bool reset, std::function<void()> done)
{
    // With rows present and no cursor the statement is at its end. With no rows and no cursor the
    // call goes on and fetches the first page, even without `reset`.
    if (m_rowsLoading || (!reset && !m_rowsNext && !m_rows.isEmpty())) {
        if (done)
            done();
        return;
    }
    m_rowsLoading = true;
    m_rowsError.clear();
    Q_EMIT changed();
    const std::optional<QString> cursor = reset ? std::nullopt : m_rowsNext;
    const qint64 asked = m_generation;
    ask([cursor](MoneyBackend& b) { return b.history(cursor); },
        [this, asked, reset, done](const Result<MoneyHistoryPage, MoneyError>& page) {
            // Only the state changes depend on the generation; `done` runs for a dropped answer as
            // well, so a waiting caller is released.
            if (asked == m_generation) {
                m_rowsLoading = false;
                if (!page.ok()) {
                    m_rowsError = page.error().message;
                } else {
                    if (reset) {
                        m_rows = page.value().rows;
                    } else {
                        // Pages can overlap, so rows already held are skipped by id: holding a, b,
                        // c and receiving c, d appends only d.
                        QSet<QString> known;
                        for (const MoneyRow& row : std::as_const(m_rows))
                            known.insert(row.id);
                        for (const MoneyRow& row : page.value().rows)
                            if (!known.contains(row.id))
                                m_rows.append(row);
                    }
                    // The cursor moves only on success, so after a refusal the same page can be
                    // asked for again.
                    m_rowsNext = page.value().nextBefore;
                }
                Q_EMIT changed();
            }
            if (done)
                done();
        });
}

// Does nothing without a wallet, since a balance alone cannot make one. The spendable part can
// only shrink here: with 300 spendable, a noted balance of 200 brings it to 200, while 900 leaves
// it at 300. Raising it is left to the next load.
void MoneyStore::noteBalance(qint64 minor)
{
    if (!m_wallet)
        return;
    const qint64 balance = std::max<qint64>(minor, 0);
    m_wallet->balanceMinor = balance;
    m_wallet->spendableMinor = std::min(balance, m_wallet->spendableMinor);
    // Marks a load already on its way as overtaken, so its older balance cannot replace this one.
    ++m_walletNotes;
    markLoadDue();
    Q_EMIT changed();
}

void MoneyStore::notePendingPurchase(const QString& id)
{
    if (m_pendingPurchase == id)
        return;
    // A following of the previous id stops at its next look, because its id no longer matches.
    m_pendingPurchase = id;
    Q_EMIT changed();
}

void MoneyStore::summarySeen(const QString& id)
{
    QSet<QString> seen = summariesSeen();
    seen.insert(id);
    // A set has no fixed order, so the list is sorted to store the same ids in the same way each
    // time.
    QStringList sorted(seen.begin(), seen.end());
    sorted.sort();
    m_prefs->setList(kSummariesSeenKey, QJsonArray::fromStringList(sorted));
    Q_EMIT changed();
}

void MoneyStore::keepOffer(const QString& purchaseID)
{
    if (m_keptOffers.contains(purchaseID))
        return;
    m_keptOffers.insert(purchaseID);
    Q_EMIT changed();
}

void MoneyStore::noteRefunded(const QString& purchaseID)
{
    if (m_refunded.contains(purchaseID))
        return;
    m_refunded.insert(purchaseID);
    Q_EMIT changed();
}

bool MoneyStore::statementCovers(const QDateTime& date) const
{
    // Without a cursor the answer is yes whatever the rows hold, an empty list included.
    if (!m_rowsNext)
        return true;
    // Strictly earlier: a row at exactly `date` does not count, nor does a row without a time.
    return std::any_of(m_rows.begin(), m_rows.end(), [&](const MoneyRow& row) { return row.at && *row.at < date; });
}

bool MoneyStore::topup(const QString& item, const std::optional<QString>& state,
                       std::function<void(const std::optional<MoneyError>&)> done)
{
    if (m_busy.contains(int(Kind::topup)))
        return false;
    // Marked before the call leaves, so a second press in the same moment is already turned away.
    m_busy.insert(int(Kind::topup));
    Q_EMIT changed();
    ask([item, state](MoneyBackend& b) { return b.topup(item, state); },
        [this, done](const Result<TopupCheckout, MoneyError>& got) {
            // Released as soon as the backend answers, not when the browser does, so a slow
            // desktop does not block another top-up.
            m_busy.remove(int(Kind::topup));
            if (!got.ok()) {
                Q_EMIT changed();
                if (done)
                    done(got.error());
                return;
            }
            // A newer top-up replaces the one followed before.
            m_pendingPurchase = got.value().purchaseID;
            Q_EMIT changed();
            const QUrl url = got.value().url;
            // The outcome waits for the desktop's answer: "opened" is said only of a page that opened.
            m_openURL(url, [store = QPointer<MoneyStore>(this), url, done](bool opened) {
                std::optional<MoneyError> outcome;
                if (!opened) {
                    // The checkout stands and stays followed; its address is
                    // offered to copy, so the person can open it by hand.
                    MoneyError e(QStringLiteral("browser_not_opened"), nv::tr(QStringLiteral("pay.err.browserTitle")));
                    e.checkoutURL = url;
                    outcome = e;
                }
                // The opener may answer after the store is gone; the guarded pointer is then null
                // and `done` is not called.
                if (store && done)
                    done(outcome);
            });
        });
    // True means only that the request was sent; its outcome comes through `done`.
    return true;
}

bool MoneyStore::refund(const RefundOffer& offer, std::function<void(const std::optional<MoneyError>&)> done)
{
    if (m_busy.contains(int(Kind::refund)))
        return false;
    m_busy.insert(int(Kind::refund));
    Q_EMIT changed();
    const QString purchaseID = offer.purchaseID;
    const qint64 asked = m_generation;
    ask([purchaseID](MoneyBackend& b) { return b.refund(purchaseID); },
        [this, purchaseID, asked, done](const Result<RefundResult, MoneyError>& got) {
            // Lowered before the generation is looked at: clear() does not touch m_busy, so an
            // answer for the account that left must still release the mark.
            m_busy.remove(int(Kind::refund));
            const bool current = asked == m_generation;
            if (!got.ok()) {
                // The status line belongs to the account on screen, so an outdated refusal is not
                // written there, though `done` still hears it.
                if (current)
                    m_status = nv::tr(QStringLiteral("spend.failedNothingTaken"), got.error().message);
                Q_EMIT changed();
                if (done)
                    done(got.error());
                return;
            }
            // The refund worked, but for an account that has left: the caller is told so, and none
            // of the wallet state is changed.
            if (!current) {
                Q_EMIT changed();
                if (done)
                    done(std::nullopt);
                return;
            }
            m_keptOffers.insert(purchaseID);
            m_refunded.insert(purchaseID);
            // Noted before the load below. A load already on its way then yields to this balance,
            // while one started below copies the raised count and is free to replace it.
            if (got.value().balanceMinor)
                noteBalance(*got.value().balanceMinor);
            m_status.clear();
            Q_EMIT changed();
            // The refund is reported as done however this load ends; a refused load shows in
            // m_error instead.
            load(true, [done] {
                if (done)
                    done(std::nullopt);
            });
        });
    return true;
}

void MoneyStore::setLimits(LimitChange day, LimitChange month,
                           std::function<void(const Result<WalletLimits, MoneyError>&)> done)
{
    const qint64 asked = m_generation;
    ask([day, month](MoneyBackend& b) { return b.limits(day, month); },
        [this, asked, done](const Result<WalletLimits, MoneyError>& got) {
            // Written only into a wallet that is present and of the same generation. Changes may
            // overlap, so the answer that arrives last decides the limits shown.
            if (got.ok() && m_wallet && asked == m_generation)
                m_wallet->limits = got.value();
            // Done after a refusal as well, so the next load reads the limits afresh either way.
            markLoadDue();
            Q_EMIT changed();
            if (done)
                done(got);
        });
}

void MoneyStore::followPurchase(const MoneyCurrency& currency, Message show, Message checking)
{
    if (!m_pendingPurchase)
        return;
    // Raising the run number makes an earlier following stale, so two of them never report the
    // same payment.
    const qint64 run = ++m_followRun;
    followStep(run, *m_pendingPurchase, 0, currency, show, checking);
}

// Step 0 asks at once and step n waits for delay n-1 first. With the default delays the looks come
// about 0, 5, 15, 30, 60, 120 and 240 seconds after the start, plus the time the answers take.
void MoneyStore::followStep(qint64 run, const QString& id, int index, const MoneyCurrency& currency,
                            const Message& show, const Message& checking)
{
    // A newer following, a newer top-up, a paid answer elsewhere or a
    // sign-out each end this one at its next look.
    const auto current = [this, run, id] { return m_followRun == run && m_pendingPurchase == id; };
    auto check = [this, run, id, index, currency, show, checking, current] {
        // Checked before asking, because the state may have changed during the wait, and again
        // when the answer arrives.
        if (!current()) {
            endFollowing(run);
            return;
        }
        ask([id](MoneyBackend& b) { return b.purchase(id); },
            [this, run, id, index, currency, show, checking, current](const Result<NVPurchaseInfo, MoneyError>& got) {
                if (!current()) {
                    endFollowing(run);
                    return;
                }
                if (got.ok() && got.value().status == kPaid) {
                    // Reset before the load, so `current` is false from here on and the closing
                    // step must not test it. The purchase is copied because the answer is gone by
                    // the time the load ends.
                    m_pendingPurchase.reset();
                    Q_EMIT changed();
                    const NVPurchaseInfo info = got.value();
                    // The message waits for the load so that it can name the balance after the
                    // payment. Without a wallet it is given no balance.
                    load(true, [this, run, info, currency, show] {
                        const std::optional<qint64> balance =
                            m_wallet ? std::optional<qint64>(m_wallet->balanceMinor) : std::nullopt;
                        const NVPurchaseInfo::Toast told = info.toast(currency, balance);
                        if (show)
                            show(told.lead, told.text);
                        endFollowing(run);
                    });
                    return;
                }
                // Ends without a message: neither callback is told of a failed or expired
                // purchase.
                if (got.ok() && purchaseOver().contains(got.value().status)) {
                    endFollowing(run);
                    return;
                }
                // Reached by a refused request as well as by an unfinished status, so one network
                // failure does not end the following. Limiting this to step 0 shows the "still
                // checking" message once per run.
                if (index == 0) {
                    m_checkingPurchase = true;
                    Q_EMIT changed();
                    if (checking)
                        checking(nv::tr(QStringLiteral("mac.money.stillCheckingLead")),
                                 nv::tr(QStringLiteral("mac.money.stillCheckingText")));
                }
                // With six delays the look at step 6 is the last; going on would read past the end
                // of the list.
                if (index >= recheckDelays.size()) {
                    endFollowing(run);
                    return;
                }
                followStep(run, id, index + 1, currency, show, checking);
            });
    };
    if (index == 0)
        check();
    else
        m_scheduler(recheckDelays.value(index - 1), this, std::move(check));
}

// A replaced run must not lower the flag that a newer one has raised, so only the current run gets
// through. A flag already down emits nothing.
void MoneyStore::endFollowing(qint64 run)
{
    if (m_followRun != run || !m_checkingPurchase)
        return;
    m_checkingPurchase = false;
    Q_EMIT changed();
}

void MoneyStore::followReturn()
{
    const MoneyCurrency currency = m_wallet ? m_wallet->currency : m_pricing ? m_pricing->currency : MoneyCurrency();
    // Builds a message callback for a given glyph and money flag; both are captured by value
    // because the toast is shown long after this function returns.
    const auto toast = [](NVStateGlyphKind glyph, bool money) {
        return [glyph, money](const QString& lead, const QString& text) {
            NVToast t;
            t.glyph = glyph;
            t.lead = lead;
            t.text = text;
            t.money = money;
            NVToastCenter::shared().show(t);
        };
    };
    followPurchase(currency, toast(NVStateGlyphKind::paid, true), toast(NVStateGlyphKind::pending, false));
}

void MoneyStore::pendingPurchaseState(std::function<void(const std::optional<NVPurchaseInfo>&, bool)> done)
{
    purchaseState(m_pendingPurchase, std::move(done));
}

// `done` gets one of three answers: (none, false) when there was no id or the request was refused,
// (purchase, true) when it is paid, and (none, true) when the backend answered with another
// status. No store field is written, so no generation check is needed.
void MoneyStore::purchaseState(const std::optional<QString>& purchase,
                               std::function<void(const std::optional<NVPurchaseInfo>&, bool)> done)
{
    if (!purchase) {
        // Called without a test for an empty function, unlike in load(), so callers must pass a
        // real one. With no id it runs before this method returns.
        done(std::nullopt, false);
        return;
    }
    ask([id = *purchase](MoneyBackend& b) { return b.purchase(id); },
        [done](const Result<NVPurchaseInfo, MoneyError>& got) {
            if (!got.ok())
                done(std::nullopt, false);
            else if (got.value().status == kPaid)
                done(got.value(), true);
            else
                done(std::nullopt, true);
        });
}

} // namespace nv
