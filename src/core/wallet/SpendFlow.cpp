/*
 * Carries one spend from price question to receipt. ask() fetches an intent on a worker,
 * makeNotice() turns it into the notice, and yes() sends that intent's id either to the wallet or
 * to an exact checkout. Wallet answers end in paid() or refused(); a checkout goes through
 * checkoutOpened() into the paying phase, where it waits for settle(). Two states run side by
 * side: m_phase says which step is showing, m_noticePhase what the notice itself shows, and yes()
 * needs both to agree. The code here emits changed() after the members are updated, so a listener
 * reads a finished state.
 */
#include "core/wallet/SpendFlow.h"

#include "core/base/Async.h"
#include "core/kit/V3Words.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVLanguage.h"
#include "core/l10n/NVText.h"
#include "core/money/MoneyWords.h"
#include "core/money/NoticeLines.h"
#include "core/money/NoticeLock.h"
#include "core/money/TargetName.h"
#include "core/wallet/EngineWallet.h"
#include "core/wallet/MoneyStore.h"

#include <QPointer>
#include <QSet>

#include <algorithm>
#include <limits>
#include <variant>

namespace nv {

namespace {

using Arg = QuobiStrings::Arg;

constexpr double kHoldCap = 120;
// A thousand years, far inside what a date and a 64-bit count of milliseconds hold.
constexpr double kMostHoldMs = 1000.0 * 86'400 * 366'000;

// `minutes` after `start`; none when the minutes do not fit a time.
std::optional<QDateTime> plusMinutes(const QDateTime& start, qint64 minutes)
{
    // The most minutes whose milliseconds still fit 64 bits, so the multiplication below can't
    // overflow.
    constexpr qint64 kMost = std::numeric_limits<qint64>::max() / 60000;
    if (minutes < 0 || minutes > kMost || !start.isValid())
        return std::nullopt;
    // A count that fits 64 bits may still land outside what a date can hold, so the result is
    // checked as well. 15 minutes add 900,000 ms.
    const QDateTime end = start.addMSecs(minutes * 60000);
    return end.isValid() ? std::optional(end) : std::nullopt;
}

// Refusals in which the payment never happened, the server's and the
// engine's. The buying guard's key refusals carry their own sentence and
// read as an unsure outcome for the site.
const QSet<QString>& nothingTaken()
{
    // refused() tells the person that nothing was taken for a code in this set, and that the
    // outcome is unsure for one it doesn't know. Add a code only when it proves that no money
    // moved. Codes with a branch of their own in refused() never reach this set.
    static const QSet<QString> codes{
        QStringLiteral("buying_off"),        QStringLiteral("os_auth_needed"),   QStringLiteral("insufficient_balance"),
        QStringLiteral("target_not_allowed"), QStringLiteral("bad_minutes"),     QStringLiteral("wallet_disabled"),
        QStringLiteral("focus_locked"),      QStringLiteral("deep_focus"),       QStringLiteral("not_blocked"),
        QStringLiteral("offline"),           QStringLiteral("not_linked"),       QStringLiteral("not_signed_in"),
        QStringLiteral("signed_out"),        QStringLiteral("not_authorised"),   QStringLiteral("not_available"),
        QStringLiteral("engine_outdated"),   QStringLiteral("update_required"),
    };
    return codes;
}

} // namespace

SpendFlow::SpendFlow(QString target, NVNoticeModel::Kind kind, MoneyStore* store, ContextFn context, SpendClock clock,
                     QObject* parent)
    : QObject(parent)
    , m_target(std::move(target))
    , m_kind(kind)
    , m_store(store ? store : &MoneyStore::shared())
    , m_context(std::move(context))
    , m_clock(std::move(clock))
{
    // Each reader may be missing on its own, so a test can replace just one. Both must be callable
    // before the first readings below.
    if (!m_clock.wall || !m_clock.uptime) {
        const SpendClock system = SpendClock::system();
        if (!m_clock.wall)
            m_clock.wall = system.wall;
        if (!m_clock.uptime)
            m_clock.uptime = system.uptime;
    }
    // Starting values only: ask() stamps both again when a price arrives.
    m_shownAt = m_clock.wall();
    m_shownUptime = m_clock.uptime();
}

SpendContext SpendFlow::context() const
{
    // Without a context function every fact is absent, so callers have to cope with a missing
    // wallet, pricing and paid time.
    return m_context ? m_context() : SpendContext{};
}

MoneyCurrency SpendFlow::currency(const SpendContext& context) const
{
    return context.wallet ? context.wallet->currency : MoneyCurrency{};
}

void SpendFlow::setChosen(const std::optional<SpendOptionData>& option)
{
    // Choosing the same option again emits nothing.
    if (m_chosen == option)
        return;
    m_chosen = option;
    Q_EMIT changed();
}

void SpendFlow::ask(const std::optional<QString>& item)
{
    // An item passed in wins over the chosen option.
    const std::optional<QString> asked = item ? item : m_chosen ? std::optional(m_chosen->item) : std::nullopt;
    if (!asked)
        return;
    m_askedItem = asked;
    // Numbers this question, so that its answer can later be told from that of a newer one.
    const qint64 n = ++m_asks;
    // The old m_intent and m_notice stay in place until a new price arrives. They can't be paid
    // meanwhile, because yes() demands the notice phase.
    m_phase = Phase::asking();
    // A hold belongs to the refused press that caused it; a new question starts without one.
    m_holdUntil.reset();
    m_holdUptime.reset();
    m_noticePhase = NVNoticePhase::question();
    m_refusal.reset();
    Q_EMIT changed();

    using Answer = std::variant<MoneyIntent, MoneyError>;
    // The worker gets copies of the item, target, quote function and clock, so it reads no member
    // of the flow from another thread.
    inBackground(
        this,
        [item = *asked, target = m_target, quote = quote, clock = m_clock]() -> Answer {
            const ControlReply reply =
                quote ? quote(item)
                      : Engine::walletAction(QStringLiteral("intent"),
                                             {{QStringLiteral("item"), item}, {QStringLiteral("target"), target}});
            // Both clocks are read on the worker as soon as the reply is in, so a busy GUI thread
            // can't make the offer look received later than it was.
            const QDateTime received = clock.wall();
            const double receivedUptime = clock.uptime();
            if (!reply.ok())
                return MoneyError(reply);
            if (auto intent = MoneyIntent::fromJson(reply.json, received, receivedUptime))
                return *intent;
            return MoneyError(QStringLiteral("unexpected"),
                              QStringLiteral("The answer about this spend was incomplete. Try again."));
        },
        [this, n](const Answer& answer) {
            // The person has moved on.
            if (m_phase.kind != Phase::Kind::asking)
                return;
            // After askOnceMore() two questions may be out at once. A refusal of question 1 is
            // dropped once m_asks is 2, as question 2 may still succeed. A price from question 1
            // is taken, and the answer to question 2 then finds the phase moved on and is ignored.
            if (const auto* error = std::get_if<MoneyError>(&answer)) {
                if (m_asks != n)
                    return;
                m_refusal = *error;
                m_phase = Phase::failed(
                    SpendPickData::refusal(*error, currency(context()), NVLanguage::current()), false);
                Q_EMIT changed();
                return;
            }
            m_intent = std::get<MoneyIntent>(answer);
            // The notice counts from the moment it is shown, not from the moment of asking. Both
            // stamps must be set before makeNotice(), which reads them.
            m_shownAt = m_clock.wall();
            m_shownUptime = m_clock.uptime();
            m_notice = makeNotice(*m_intent);
            m_phase = Phase::notice();
            Q_EMIT changed();
        });
}

void SpendFlow::askOnceMore()
{
    if (m_phase.kind == Phase::Kind::asking && m_askedItem)
        ask(m_askedItem);
}

void SpendFlow::askAgain()
{
    // Goes by the last intent that was priced, not by m_askedItem. ask() keeps m_intent when a
    // later question fails, so this still works after a failure.
    if (m_intent)
        ask(m_intent->item);
}

NVNoticeModel SpendFlow::makeNotice(const MoneyIntent& intent) const
{
    const SpendContext c = context();
    // The minutes come from the item's code, and so does the end shown: with paid time running to
    // 14:20, 15 minutes bought at 14:05 open until 14:35; with none running, until 14:20.
    const qint64 minutes = MoneyWords::minutes(intent.item);
    // Minutes bought while paid time still runs are added to its end.
    const QDateTime start = c.paidUntil && *c.paidUntil > m_shownAt ? *c.paidUntil : m_shownAt;

    NoticeLines::Input in;
    in.intent = intent;
    in.kind = m_kind;
    in.appName = TargetName::of(m_target);
    in.opensUntil = plusMinutes(start, minutes);
    if (c.wallet)
        in.balanceNow = c.wallet->balanceMinor;
    in.plusTax = c.pricing && c.pricing->taxWords == u"plus_tax";
    // Known pricing decides by its group alone; the intent's currency is consulted only while
    // pricing is missing.
    in.razorpay = c.pricing ? c.pricing->groupID == u"india" : intent.currency.code == u"INR";
    in.refundURL = c.refundURL;
    in.shownAt = m_shownAt;
    in.shownUptime = m_shownUptime;
    in.language = NVLanguage::current();
    NVNoticeModel m = NoticeLines::model(in);

    // A hold can lengthen the notice's own lock but never shorten it: with an unlock at uptime 103
    // and a hold to 110, yes waits for 110. Both clocks are raised, so the lock stays consistent
    // whichever one decides.
    if (m_holdUntil)
        m.unlockAt = std::max(m.unlockAt, *m_holdUntil);
    if (m_holdUptime && m.unlockUptime)
        m.unlockUptime = std::max(*m.unlockUptime, *m_holdUptime);
    return m;
}

double SpendFlow::lockLeft() const
{
    // No notice counts as no lock, so 0 alone doesn't mean that yes may be pressed; yes() tests
    // for the notice first.
    if (!m_notice)
        return 0;
    return NoticeLock::left(*m_notice, m_shownUptime, m_clock.uptime(), m_clock.wall());
}

bool SpendFlow::expired() const
{
    return m_notice && NoticeLock::expired(*m_notice, m_clock.uptime(), m_clock.wall());
}

bool SpendFlow::yes()
{
    // Both phases are needed: while a browser payment is awaited the notice is back at its
    // question, and only m_phase keeps it from being paid again.
    if (!m_intent || !m_notice || m_phase.kind != Phase::Kind::notice || !m_noticePhase.isQuestion())
        return false;
    // The view locks its button too, but the rule that money waits for the
    // lock and never pays a lapsed offer lives here, on clocks read now.
    if (lockLeft() > 0 || expired())
        return false;
    // Set before the request goes out, so a second press fails the question test above and the
    // intent isn't sent twice.
    m_noticePhase = NVNoticePhase::spending();
    Q_EMIT changed();

    // The shared pointer is copied into the worker and keeps the backend alive until the request
    // returns, even if the store goes away first.
    const std::shared_ptr<MoneyBackend> backend = m_store ? m_store->backend() : nullptr;
    if (!backend) {
        // The press was accepted and its outcome is shown, so the result is still true. The
        // "offline" code leads refused() to say that nothing was taken.
        refused(MoneyError(QStringLiteral("offline"), QStringLiteral("The wallet can't be reached right now.")));
        return true;
    }
    // Copied out, as the worker must not read m_intent while the GUI thread may replace it.
    const QString id = m_intent->id;
    if (m_intent->pay == MoneyIntent::kPayWallet) {
        inBackground(
            this, [backend, id] { return backend->spend(id); },
            [this](const Result<MoneySpent, MoneyError>& got) {
                if (got.ok())
                    paid(got.value());
                else
                    refused(got.error());
            });
    } else {
        inBackground(
            this, [backend, id] { return backend->exact(id); },
            [this](const Result<ExactCheckout, MoneyError>& got) {
                if (got.ok())
                    checkoutReady(got.value());
                else
                    refused(got.error());
            });
    }
    return true;
}

void SpendFlow::paid(const MoneySpent& spent)
{
    // A balance in the answer is passed to the store and the host at once; without one, the store
    // is told that a load is due.
    if (spent.balanceMinor) {
        if (m_store)
            m_store->noteBalance(*spent.balanceMinor);
        if (onBalance)
            onBalance(*spent.balanceMinor);
    } else if (m_store) {
        m_store->markLoadDue();
    }
    const SpendContext c = context();
    // The server's end time is preferred and moved to this machine's clock. Without it, the bought
    // minutes are counted from now.
    const std::optional<QDateTime> opensUntil =
        spent.until ? std::optional(c.local(*spent.until))
                    : plusMinutes(m_clock.wall(), MoneyWords::minutes(m_intent->item));
    m_noticePhase = NVNoticePhase::spent(receipt(*m_intent, opensUntil, spent));
    Q_EMIT changed();
}

void SpendFlow::checkoutReady(const ExactCheckout& checkout)
{
    if (!m_store) {
        checkoutOpened(checkout, true);
        return;
    }
    // The browser's answer may come after the flow is destroyed; the guarded pointer then drops
    // it.
    m_store->openURL(checkout.url, [flow = QPointer<SpendFlow>(this), checkout](bool opened) {
        if (flow)
            flow->checkoutOpened(checkout, opened);
    });
}

void SpendFlow::checkoutOpened(const ExactCheckout& checkout, bool opened)
{
    if (!opened) {
        // Nothing can be paid through a page that never opened; the
        // question stays answerable with a fresh price.
        m_refusal = MoneyError(QStringLiteral("browser_not_opened"), nv::tr(QStringLiteral("pay.err.browserTitle")));
        m_noticePhase = NVNoticePhase::failed(m_refusal->message, true);
        Q_EMIT changed();
        return;
    }
    // Noted only after the page has opened, so a failed opening leaves no pending purchase behind.
    if (m_store) {
        if (checkout.purchaseID)
            m_store->notePendingPurchase(*checkout.purchaseID);
        m_store->markLoadDue();
    }
    // The notice leaves its spending state, but the paying phase still blocks yes() until settle()
    // or a new question moves on.
    m_noticePhase = NVNoticePhase::question();
    m_phase = Phase::paying();
    Q_EMIT changed();
}

NVReceipt SpendFlow::receipt(const MoneyIntent& intent, const std::optional<QDateTime>& opensUntil,
                             const std::optional<MoneySpent>& answer) const
{
    const QString language = NVLanguage::current();
    const auto t = [&](const char* key, const QuobiStrings::Args& args = {}) {
        return trArgs(QString::fromLatin1(key), args, language);
    };
    const QString price = intent.currency.text(intent.priceMinor);
    const qint64 minutes = MoneyWords::minutes(intent.item);
    // The balance reported with the payment wins; otherwise it is worked out and kept from going
    // below 0: 500 before and a price of 120 give 380. Only the wallet wording uses it.
    const qint64 after = answer && answer->balanceMinor
                             ? *answer->balanceMinor
                             : std::max<qint64>(intent.balanceBeforeMinor.value_or(0) - intent.priceMinor, 0);

    NVReceipt r;
    r.money = intent.pay == MoneyIntent::kPayWallet
                  ? t("receipt.fromWallet", {Arg::text(price), Arg::text(intent.currency.text(after))})
                  : t("receipt.paidExact", {Arg::text(price)});
    switch (m_kind) {
    case NVNoticeModel::Kind::minutes:
        r.title = t("receipt.open", {Arg::text(QString::number(minutes))});
        r.text = t("receipt.text", {Arg::text(TargetName::of(m_target)),
                                    Arg::text(opensUntil ? NVFormat::hhmm(*opensUntil) : QString())});
        break;
    case NVNoticeModel::Kind::pass:
        r.title = V3Words{language}.t(QStringLiteral("mac.item.pass"),
                                      {Arg::text(QString::number(minutes)), Arg::text(price)});
        r.text = t("pass.noticeText");
        break;
    case NVNoticeModel::Kind::breakEarly:
        r.title = t("wallet.rowBreak");
        r.text = t("deep.breakEndsText");
        break;
    }
    // A payment settled from the account's list comes without an answer, so its receipt has no
    // reference.
    if (answer)
        r.ref = answer->ref;
    return r;
}

void SpendFlow::settle(const QList<IntentPaid>& paid)
{
    // Outside the paying phase the list is ignored, so passing the same list again after settling
    // changes nothing.
    if (m_phase.kind != Phase::Kind::paying || !m_intent)
        return;
    const auto it = std::find_if(paid.begin(), paid.end(),
                                 [&](const IntentPaid& p) { return p.intentID == m_intent->id; });
    if (it == paid.end())
        return;
    const SpendContext c = context();
    if (m_store)
        m_store->markLoadDue();
    if (it->status == u"credited_to_balance") {
        m_phase = Phase::settled(nv::tr(QStringLiteral("spend.x.settledCredited")));
    } else if (it->status == u"refunded") {
        m_phase = Phase::settled(nv::tr(QStringLiteral("spend.x.settledRefunded")));
    } else if (it->status == u"spent" && !m_notice) {
        m_phase = Phase::settled(nv::tr(QStringLiteral("spend.x.settledSpent")));
    } else if (it->status == u"spent") {
        // The grant's end already holds the minutes bought here; counting
        // them again from it would promise twice the time.
        const QDateTime at = it->at.value_or(m_clock.wall());
        // Paid at 14:00 for 15 minutes gives 14:15; if paid time is known to run to 14:35, the
        // receipt says 14:35. The later end wins and the two are not added.
        std::optional<QDateTime> opensUntil = plusMinutes(at, MoneyWords::minutes(m_intent->item));
        if (c.paidUntil && (!opensUntil || *c.paidUntil > *opensUntil))
            opensUntil = c.paidUntil;
        m_noticePhase = NVNoticePhase::spent(receipt(*m_intent, opensUntil, std::nullopt));
        m_phase = Phase::notice();
    } else {
        // Any other status leaves the flow paying, without a signal, so a later list can still
        // settle it.
        return;
    }
    Q_EMIT changed();
}

double SpendFlow::boundedHold(const MoneyError& error)
{
    // A positive wait in milliseconds is capped but not raised: 400 gives 0.4 s. Otherwise the
    // seconds are held between 1 and 120, with 1 when none are given, so 300 becomes 120.
    if (error.retryInMs && *error.retryInMs > 0)
        return std::min(*error.retryInMs / 1000.0, kHoldCap);
    return std::clamp(error.retryIn.value_or(1), 1.0, kHoldCap);
}

void SpendFlow::refused(const MoneyError& error)
{
    const SpendContext c = context();
    const QString language = NVLanguage::current();
    const QString& code = error.code;
    // Keeps the error for a host that words it itself. The flag tells whether the notice offers a
    // fresh price.
    const auto fail = [&](const QString& text, bool askAgain) {
        m_refusal = error;
        m_noticePhase = NVNoticePhase::failed(text, askAgain);
    };

    // Not a failure: the same intent returns to its question with a longer lock, and m_refusal is
    // left as it was.
    if (code == u"too_early") {
        const double wait = holdFor(error);
        // Any wait moves the uptime on; the wall clock's milliseconds stay in range.
        m_holdUntil = m_clock.wall().addMSecs(qint64(std::llround(std::clamp(wait * 1000.0, 0.0, kMostHoldMs))));
        // Both holds must be set before the notice is rebuilt, since makeNotice() takes them from
        // the members. The shown times stay those of the first showing.
        m_holdUptime = m_clock.uptime() + wait;
        if (m_intent)
            m_notice = makeNotice(*m_intent);
        m_noticePhase = NVNoticePhase::question();
    } else if (code == u"intent_expired" || code == u"intent_unknown") {
        fail(nv::tr(QStringLiteral("spend.x.expired")), true);
    } else if (code == u"intent_used") {
        fail(nv::tr(QStringLiteral("mac.spend.alreadyDone")), false);
    } else if (code == u"price_changed") {
        if (m_store)
            m_store->markLoadDue();
        fail(nv::tr(QStringLiteral("spend.x.priceChanged")), false);
    } else if (code == u"spend_cap_reached" || code == u"exact_not_available") {
        // Worded by the same function as a refused price question, so both places read alike.
        fail(SpendPickData::refusal(error, currency(c), language), false);
    } else if (code == u"bad_grant") {
        fail(error.message, false);
    } else if (code == u"account_review") {
        fail(nv::tr(QStringLiteral("mac.wallet.accountReview")), false);
    } else if (code == u"os_auth_cancelled") {
        fail(error.message, true);
    } else if (nothingTaken().contains(code)) {
        // Comes after the codes with their own wording, which therefore take precedence over the
        // set.
        fail(nv::tr(QStringLiteral("spend.failedNothingTaken"), error.message), false);
    } else {
        // An unknown code may mean that money did move, so the text says the outcome is unsure and
        // no new price is offered.
        fail(nv::tr(QStringLiteral("mac.spend.unsure"), TargetName::of(m_target), error.message), false);
    }
    Q_EMIT changed();
}

} // namespace nv
