/*
 * Drives one purchase by wrapping the wallet's SpendFlow and translating its state for the focus
 * sheets. start() asks for the price and confirm() sends the yes; each change in the wallet's flow
 * comes back through follow(), which derives a Phase, announces it and runs the side effects of a
 * newly entered step. While a checkout page is open, a timer chain reloads the desk and passes the
 * paid list to the wallet's flow until the payment settles or the watch runs out. The quotes are
 * shared with a background thread under a lock; the rest stays on the GUI thread.
 */
#include "core/focus/V3SpendFlow.h"

#include "core/account/AccountFile.h"
#include "core/base/Async.h"
#include "core/base/Clock.h"
#include "core/focus/FocusEngine.h"
#include "core/focus/FocusWire.h"
#include "core/kit/V3Language.h"
#include "core/kit/V3Words.h"
#include "core/wallet/MoneyStore.h"
#include "core/wallet/SpendFlow.h"
#include "platform/BootClock.h"

#include <QTimer>

#include <variant>

namespace nv {

V3SpendFlow::Backend V3SpendFlow::Backend::live()
{
    Backend b;
    b.intent = [](const QString& item, const std::optional<QString>& deep) { return FocusEngine::intentReply(item, deep); };
    b.paid = [] { return AccountFile::load().intentPaid; };
    // An unreadable uptime becomes 0, which confirm() takes as earlier than any positive unlock
    // time.
    b.uptime = [] { return platform::BootClock::uptime().value_or(0); };
    return b;
}

V3SpendFlow::V3SpendFlow(Kind kind, Backend backend, QObject* parent)
    : QObject(parent)
    , m_kind(std::move(kind))
    , m_backend(std::move(backend))
{
    MoneyStore* store = m_backend.store ? m_backend.store : &MoneyStore::shared();
    // The guarded pointer lets the context be asked for after the store is gone; it then gives an
    // empty SpendContext.
    const auto context = [store = QPointer<MoneyStore>(store)] {
        SpendContext c;
        if (store) {
            c.wallet = store->wallet();
            c.pricing = store->pricing();
        }
        return c;
    };
    m_flow = new SpendFlow(QString(), m_kind.isBreak() ? NVNoticeModel::Kind::breakEarly : NVNoticeModel::Kind::pass,
                           store, context, SpendClock{[] { return Clock::now(); }, m_backend.uptime}, this);
    const std::optional<QString> deep = m_kind.isBreak() ? std::optional<QString>(m_kind.deepID) : std::nullopt;
    // Runs off the GUI thread, so it captures copies and the shared quotes instead of this. The
    // quote is stored before the reply is returned, so that intent() can find it once the wallet's
    // flow holds the intent.
    m_flow->quote = [ask = m_backend.intent, deep, quotes = m_quotes](const QString& item) {
        const ControlReply reply = ask(item, deep);
        if (reply.ok()) {
            if (auto v3 = V3Intent::from(reply.json)) {
                QMutexLocker locked(&quotes->lock);
                quotes->byID.insert(v3->id(), *v3);
            }
        }
        return reply;
    };
    m_flow->holdFor = &V3SpendFlow::holdFor;
    connect(m_flow, &SpendFlow::changed, this, &V3SpendFlow::follow);
}

double V3SpendFlow::holdFor(const MoneyError& error)
{
    // The delay as the engine gives it, never less than a millisecond on.
    constexpr double kLeast = 0.001;
    // Milliseconds go first: 250 gives 0.25 s. With neither delay given it is 1 s, and a delay of
    // 0 becomes 0.001 s.
    const double seconds = error.retryInMs ? *error.retryInMs / 1000.0 : error.retryInGiven.value_or(1);
    return std::max(seconds, kLeast);
}

V3SpendFlow::~V3SpendFlow() = default;

std::optional<V3Intent> V3SpendFlow::intent() const
{
    const std::optional<MoneyIntent>& money = m_flow->intent();
    if (!money)
        return std::nullopt;
    V3Intent v;
    {
        QMutexLocker locked(&m_quotes->lock);
        // An id without a stored quote gives a default V3Intent; the money part is then filled
        // from the wallet's flow in either case.
        v = m_quotes->byID.value(money->id);
    }
    v.money = *money;
    return v;
}

double V3SpendFlow::unlockUptime() const
{
    const auto& notice = m_flow->notice();
    // Without a notice, or without a time in it, this and the expiry below read 0.
    return notice ? notice->unlockUptime.value_or(0) : 0;
}

double V3SpendFlow::expiresUptime() const
{
    const auto& notice = m_flow->notice();
    return notice ? notice->expiresUptime.value_or(0) : 0;
}

double V3SpendFlow::shownUptime() const
{
    return m_flow->notice() ? m_flow->shownUptime() : 0;
}

qint64 V3SpendFlow::warningSeconds() const
{
    const auto& notice = m_flow->notice();
    return notice ? notice->warningSeconds : 5;
}

void V3SpendFlow::setWatchPauses(int sleepMs, int settleMs)
{
    m_sleepMs = sleepMs;
    m_settleMs = settleMs;
}

void V3SpendFlow::start(FocusDesk& desk)
{
    m_desk = &desk;
    // The item id carries the length: 15 minutes asks for "pass.15".
    m_flow->ask(m_kind.isBreak() ? FocusWire::breakItem : QStringLiteral("pass.") + QString::number(m_kind.minutes));
}

void V3SpendFlow::confirm(FocusDesk& desk, std::function<void(const std::optional<QString>&)> finish)
{
    // A press before the unlock is the notice's to explain; nothing is sent.
    if (m_phase.step != Phase::Step::notice || !m_flow->intent() || m_backend.uptime() < unlockUptime())
        return;
    m_desk = &desk;
    m_finish = std::move(finish);
    // Set before yes(), because follow() and derived() read it when the flow reports its progress,
    // and the intent is at hand here.
    m_exact = m_flow->intent()->pay != MoneyIntent::kPayWallet;
    // Only a refused yes on an expired offer goes further. That failure is set directly on
    // m_phase, since it does not come through follow().
    if (m_flow->yes() || !m_flow->expired())
        return;
    // The offer lapsed while shown: nothing was sent, and a fresh price may be asked.
    m_phase = {Phase::Step::failed, FocusTexts::refusal(FocusReply::refusal(QStringLiteral("intent_expired"))), true};
    Q_EMIT changed();
}

QString V3SpendFlow::refusalWords() const
{
    FocusReply reply;
    if (const std::optional<MoneyError>& e = m_flow->refusal()) {
        reply.code = e->code;
        // An empty message is left unset, so that FocusTexts::refusal() picks its own words
        // instead of quoting nothing.
        if (!e->message.isEmpty())
            reply.message = e->message;
    }
    return FocusTexts::refusal(reply);
}

bool V3SpendFlow::asksAgain() const
{
    // Only a fresh intent can mend these; the wallet's notice also offers it
    // after a cancelled password prompt, the focus sheet does not.
    const std::optional<MoneyError>& e = m_flow->refusal();
    return e && (e->code == u"intent_expired" || e->code == u"intent_unknown");
}

// Maps the wallet's state to a sheet phase without changing anything. The outer kind settles most
// cases; only during a notice does the notice's own phase decide. A failure there may offer a new
// intent, while a failure outside the notice never does.
V3SpendFlow::Phase V3SpendFlow::derived() const
{
    using Kind = SpendFlow::Phase::Kind;
    const SpendFlow::Phase& p = m_flow->phase();
    switch (p.kind) {
    case Kind::pick:
    case Kind::asking: return {Phase::Step::asking, {}, false};
    case Kind::paying: return {Phase::Step::payPageOpen, {}, false};
    // Credited to the balance or refunded: the money came back and nothing was bought.
    case Kind::settled: return {Phase::Step::failed, p.text, false};
    case Kind::failed: return {Phase::Step::failed, refusalWords(), false};
    case Kind::notice: break;
    }
    const auto& now = m_flow->noticePhase().value;
    if (std::holds_alternative<NVNoticePhase::Spending>(now))
        return {Phase::Step::spending, {}, false};
    if (std::holds_alternative<NVNoticePhase::Spent>(now))
        return {Phase::Step::done, m_exact ? QStringLiteral("exact") : QString(), false};
    if (std::holds_alternative<NVNoticePhase::Failed>(now))
        return {Phase::Step::failed, refusalWords(), asksAgain()};
    return {Phase::Step::notice, {}, false};
}

void V3SpendFlow::follow()
{
    const Phase next = derived();
    // Compared before m_phase is overwritten. Side effects run on a real change only, so a
    // repeated signal in the same phase does not finish or note a failure twice.
    const bool moved = !(next == m_phase);
    m_phase = next;
    // A listener on changed() may close the sheet and delete this object, so the pointer is
    // checked before any member is touched again.
    QPointer<V3SpendFlow> alive(this);
    const QPointer<FocusDesk> desk = m_desk;
    Q_EMIT changed();
    if (!moved || !alive)
        return;
    switch (next.step) {
    case Phase::Step::failed:
        // A refused break is remembered; money that came back is no refusal.
        if (m_kind.isBreak() && desk && m_flow->refusal() && m_flow->phase().kind != SpendFlow::Phase::Kind::settled)
            desk->notePayFailed(m_flow->refusal()->code);
        break;
    case Phase::Step::payPageOpen:
        pollForPayment();
        break;
    case Phase::Step::done: {
        const bool exact = m_exact;
        // The callback is taken out before it is called, so it runs at most once. It may also drop
        // this object, which is why the code after it uses the local copies of the exact flag and
        // the desk.
        if (const auto finish = std::exchange(m_finish, nullptr))
            finish(exact ? std::optional<QString>(QStringLiteral("exact")) : std::nullopt);
        // An exact payment leaves the reload to others; one from the balance reloads the desk
        // here.
        if (!exact && desk)
            desk->refresh(true, true);
        break;
    }
    default:
        break;
    }
}

void V3SpendFlow::pollForPayment()
{
    // Keeps a second entry from starting a parallel chain of timers.
    if (m_polling)
        return;
    m_polling = true;
    m_watchStart = Clock::nowSeconds();
    // Naming this as the context cancels the pending call if the flow is destroyed.
    QTimer::singleShot(m_sleepMs, this, &V3SpendFlow::watchStep);
}

void V3SpendFlow::watchStep()
{
    // The time is tested at the start of a round only, so a round begun just before 1800 s still
    // runs to its end. With the default pauses a round takes 3 s, then 0.5 s, plus the time of the
    // read.
    if (m_phase.step != Phase::Step::payPageOpen || Clock::nowSeconds() - m_watchStart >= kWatchSeconds)
        return;
    if (m_desk)
        m_desk->refresh(true, true);
    QTimer::singleShot(m_settleMs, this, [this] {
        // The phase can change during each wait, so it is tested again after the pause and after
        // the background read; a late answer is then dropped.
        if (m_phase.step != Phase::Step::payPageOpen)
            return;
        // Landed only when the server lists this very intent: a session that
        // ended or a pass opened some other way is no payment.
        inBackground(this, [paid = m_backend.paid] { return paid(); }, [this](const QList<IntentPaid>& list) {
            if (m_phase.step != Phase::Step::payPageOpen)
                return;
            m_flow->settle(list);
            // If settling reported a change, follow() has already updated m_phase, and a payment
            // still open schedules the next round.
            if (m_phase.step == Phase::Step::payPageOpen)
                QTimer::singleShot(m_sleepMs, this, &V3SpendFlow::watchStep);
        });
    });
}

QString FocusTexts::refusal(const FocusReply& reply)
{
    // The language is resolved on each call, so a change shows in the next refusal.
    const V3Words w{V3Language::resolveNow()};
    const QString code = reply.code.value_or(QString());
    // The order matters: a cap refusal shows the given message as it stands, connection failures
    // ignore any message, and other messages are wrapped in the nothing-taken sentence. The
    // general text is left for a refusal with no message.
    if (code == u"spend_cap_reached")
        return reply.message ? *reply.message : w.t(QStringLiteral("limit.dayReachedPlain"));
    if (code == u"offline" || code == u"engine_unreachable" || code == u"server_unreachable")
        return w.t(QStringLiteral("deep.needsOnline"));
    if (reply.message)
        return w.t(QStringLiteral("spend.failedNothingTaken"), {QuobiStrings::Arg::text(*reply.message)});
    return w.t(QStringLiteral("deep.payFailed"));
}

} // namespace nv
