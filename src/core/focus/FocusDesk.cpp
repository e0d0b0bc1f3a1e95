/*
 * Merges the state file, signed-in engine reads and command replies into one picture. reload()
 * gathers the first two off the GUI thread, one read at a time, and its landing step emits
 * changed() only if a published value differs. Waiting commands pass through runDeep(), which
 * publishes a wait step, takes an ok reply and then asks for one more read. A counter raised by
 * takeDeep() lets the landing step recognise a deep state older than such a reply. Prompts are
 * fetched apart from this and reach the screen when a caller passes in a router.
 */
#include "core/focus/FocusDesk.h"

#include "core/base/Async.h"
#include "core/base/Clock.h"
#include "core/base/Prefs.h"
#include "core/crypto/Crypto.h"
#include "core/focus/DeepAppAllow.h"
#include "core/focus/EngineDeep.h"
#include "core/focus/FocusEngine.h"
#include "core/focus/SlowExitRules.h"
#include "core/kit/NVToastCenter.h"
#include "core/kit/V3Language.h"
#include "core/kit/V3Words.h"
#include "core/protection/StateFile.h"
#include "platform/OSInternet.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <cmath>
#include <tuple>

const QString nv::FocusDesk::kSlowExitDayKey = QStringLiteral("nv.deep.slowExitDay");
const QString nv::FocusDesk::kPassEndShownKey = QStringLiteral("nv.pass.endShown");
const QString nv::FocusDesk::kAppAllowKey = QStringLiteral("nv.deep.appAllow");
const QString nv::FocusDesk::kSetupDonePrefix = QStringLiteral("nv.prompt.setupDone.");

namespace nv {

namespace {

Q_LOGGING_CATEGORY(lcFocus, "nv.focus", QtInfoMsg)

struct Reload {
    QJsonObject state;
    // Left empty when not asked for or not obtained; the landing step then keeps the older value,
    // apart from what being signed out clears.
    std::optional<V3Pricing> pricing;
    std::optional<V3DeepState> deep;
    std::optional<V3Limits> limits;
};

// Milliseconds survive as a fraction: 1500 ms becomes 1.5.
double seconds(const QDateTime& at)
{
    return double(at.toMSecsSinceEpoch()) / 1000.0;
}

// The deep state through the engine's read with its version gate; a sender of
// a test's own stands in for the engine, gate and all.
std::optional<V3DeepState> readDeep(const FocusDesk::DeepSend& own, bool fresh)
{
    // An outdated engine and a failed request both end as an empty value here, which the landing
    // step treats as no news.
    if (!own) {
        const auto read = Engine::deepGet(fresh);
        return read.ok() ? std::optional<V3DeepState>(read.value()) : std::nullopt;
    }
    if (const FocusReply deep = own(QStringLiteral("get"), FocusEngine::getItems(fresh)); deep.ok)
        return V3DeepState::fromReply(deep.json);
    return std::nullopt;
}

} // namespace

FocusDesk& FocusDesk::shared()
{
    // Never deleted, so the desk outlives static destruction and cannot be used after its end
    // during exit.
    static FocusDesk* instance = new FocusDesk();
    return *instance;
}

// The zero price time makes the first signed-in read count the prices as stale. The slow-exit day
// comes back from the prefs, so a restart does not allow a second one on the same day.
FocusDesk::FocusDesk(QObject* parent)
    : QObject(parent)
    , m_pricingAt(QDateTime::fromSecsSinceEpoch(0, Qt::UTC))
    , m_slowExitDay(Prefs::shared().text(kSlowExitDayKey))
{
}

// Returned by value: callers capture the copy for their background task, which then never reads
// the member from another thread.
FocusDesk::DeepSend FocusDesk::deepSend() const
{
    if (m_deepSend)
        return m_deepSend;
    return [](const QString& op, const Engine::Items& items) { return FocusEngine::deep(op, items); };
}

QDateTime FocusDesk::now() const
{
    return Clock::now();
}

QString FocusDesk::language()
{
    return V3Language::resolveNow();
}

void FocusDesk::setTopupAfterSignIn(std::optional<QString> item)
{
    m_topupAfterSignIn = std::move(item);
    Q_EMIT changed();
}

void FocusDesk::refresh(bool signedIn, bool deepFresh)
{
    reload(signedIn, deepFresh, std::nullopt);
}

void FocusDesk::refresh(bool signedIn, bool deepFresh, const QJsonObject& state)
{
    reload(signedIn, deepFresh, state);
}

void FocusDesk::readAgain(bool deepFresh)
{
    reload(m_signedIn || sessionRunning(), deepFresh, std::nullopt);
}

// One read runs at a time. A call made meanwhile is either covered by that read or folded into a
// single pending one, so a burst of calls costs at most one more read after the current one.
void FocusDesk::reload(bool signedIn, bool deepFresh, std::optional<QJsonObject> state, bool again)
{
    m_signedIn = signedIn;
    if (m_inFlight) {
        // The read on its way answers a like request; another one follows it,
        // with the latest sign-in.
        const bool covered = m_flight.signedIn == signedIn && (m_flight.deepFresh || !deepFresh);
        // With a signed-in, non-fresh read on its way, another such call returns here, while a
        // call with deepFresh queues. Once something is pending, even a covered call replaces it,
        // so that the latest sign-in wins.
        if (covered && !again && !m_pending)
            return;
        // Freshness is kept from the earlier pending call, but its state object is not: the newest
        // call's object is used, or the file is read if it brought none.
        const bool fresh = deepFresh || (m_pending && m_pending->deepFresh);
        m_pending = Pending{signedIn, fresh, std::move(state)};
        return;
    }
    m_inFlight = true;
    m_flight = Pending{signedIn, deepFresh, std::nullopt};
    // Remembered now and compared on landing, to tell whether a command reply was taken in
    // between.
    const quint64 deepEpoch = m_deepEpoch;
    // Strictly more than 300 seconds. The time moves only when prices arrive, so a failed fetch is
    // tried again by the next signed-in read. The limits have no age of their own and are fetched
    // along with the prices.
    const bool stale = signedIn && now().toMSecsSinceEpoch() - m_pricingAt.toMSecsSinceEpoch() > qint64(kPricesFreshSeconds * 1000);
    const DeepSend own = m_deepSend;
    inBackground(
        this,
        [signedIn, deepFresh, stale, own, state = std::move(state)] {
            Reload r;
            r.state = state ? *state : StateFile::read(StateFile::path()).value_or(QJsonObject());
            // Signed out, only the state file counts and no engine request is made.
            if (!signedIn)
                return r;
            if (stale)
                r.pricing = FocusEngine::pricing();
            r.deep = readDeep(own, deepFresh);
            if (stale) {
                if (auto wallet = FocusEngine::wallet())
                    r.limits = wallet->limits;
            }
            return r;
        },
        [this, signedIn, deepEpoch](const Reload& r) {
            // Cleared first, so that the pending read at the end, or a refresh called from a
            // changed() handler, can start instead of queueing behind a finished one.
            m_inFlight = false;
            const auto published = [this] {
                return std::tuple(m_pricing, m_limits, m_deep, m_scroll, m_openGrants, m_passEndDue, m_signedOutPrompt);
            };
            // Everything a reload may alter is in this tuple. A new value written below must be
            // added to it, or its change would go unannounced.
            const auto before = published();
            const QDateTime at = now();
            if (r.pricing) {
                m_pricing = r.pricing;
                m_pricingAt = at;
            }
            if (r.limits)
                m_limits = r.limits;
            // A command answered while this read was on its way holds the newer picture.
            if (r.deep && deepEpoch == m_deepEpoch) {
                // Must run before m_deep is replaced: the old session is the only sign that one
                // has just ended.
                noteDeepEnd(m_deep, *r.deep, at);
                const QString was = m_deep.session ? m_deep.session->id : QString();
                if (r.deep->active != m_deep.active || (r.deep->session ? r.deep->session->id : QString()) != was)
                    qCDebug(lcFocus).nospace().noquote() << "deep focus " << (r.deep->active ? "running" : "idle") << ", session "
                                               << (r.deep->session ? r.deep->session->id : QStringLiteral("none"));
                m_deep = *r.deep;
            }
            if (signedIn) {
                m_signedOutPrompt = false;
            } else {
                // The prices of a signed-out suggestion stay while it stands, because its sheet
                // needs them; the next signed-in read lifts that protection.
                if (!m_signedOutPrompt) {
                    m_pricing.reset();
                    // The next signed-in read asks for the prices at once.
                    expirePricing();
                }
                m_deep = V3DeepState();
            }
            m_scroll = V3ScrollState::from(r.state, seconds(at));
            m_openGrants = V3OpenGrant::open(r.state, at);
            // Needs the prices, limits and scroll state set just above, and must come before the
            // comparison so that a newly due sheet is announced.
            checkPassEnd(at);
            if (published() != before)
                Q_EMIT changed();
            if (std::optional<Pending> next = std::exchange(m_pending, std::nullopt))
                reload(next->signedIn, next->deepFresh, std::move(next->state));
        });
}

void FocusDesk::refreshAfterCommand()
{
    // A read already on its way began before the command: read once more when it lands.
    reload(true, true, std::nullopt, true);
}

void FocusDesk::toast(const QString& key)
{
    NVToast t;
    t.text = V3Words{language()}.t(key);
    NVToastCenter::shared().show(t);
}

// Toasts the end of a session once per id. If the new picture still holds the session, its status
// decides. If it is gone or replaced, it counts as done only once its planned end has passed; gone
// before that, the outcome is unknown and nothing is shown.
void FocusDesk::noteDeepEnd(const V3DeepState& old, const V3DeepState& fresh, const QDateTime& at)
{
    if (!old.active || !old.session)
        return;
    const V3DeepSession& s = *old.session;
    if (fresh.active && fresh.session && fresh.session->id == s.id)
        return;
    if (m_toastedDeep.contains(s.id))
        return;
    QString outcome;
    if (fresh.session && fresh.session->id == s.id)
        outcome = fresh.session->status;
    else if (s.endsAt && at >= *s.endsAt)
        outcome = QStringLiteral("done");
    else
        return;
    static const QHash<QString, QString> keys{{QStringLiteral("done"), QStringLiteral("toast.deepDone2")},
                                              {QStringLiteral("freed"), QStringLiteral("toast.deepSlow")},
                                              {QStringLiteral("cancelled"), QStringLiteral("toast.deepCancelled")}};
    // A status without an entry gives an empty key and no toast, and the id is not marked.
    const QString key = keys.value(outcome);
    if (key.isEmpty())
        return;
    qCDebug(lcFocus).nospace().noquote() << "deep focus session " << s.id << " ended: " << outcome;
    toast(key);
    m_toastedDeep.insert(s.id);
}

// Makes the pass-end sheet due once per pass. Prices must be known and no pass may be open; a pass
// that ended 599 seconds ago still qualifies, one that ended 600 seconds ago does not.
void FocusDesk::checkPassEnd(const QDateTime& at)
{
    if (!m_pricing || !m_scroll.last || m_scroll.openUntil)
        return;
    const V3ScrollState::Last& last = *m_scroll.last;
    // The state file never holds such a time; a pass we cannot name gets no sheet.
    if (!std::isfinite(last.until) || std::abs(last.until) > 9e15)
        return;
    // Names the pass across restarts: without a gid, pass 2 ending at 1700000000.4 becomes
    // "n2@1700000000". The range check above has to come first, since converting a non-finite or
    // huge double to an integer is undefined.
    const QString key = last.gid.value_or(QStringLiteral("n") + QString::number(last.n)) + QLatin1Char('@')
        + QString::number(qint64(last.until));
    if (Prefs::shared().text(kPassEndShownKey) == key)
        return;
    if (seconds(at) - last.until >= kPassEndWindowSeconds)
        return;
    auto view = V3PassEndView::derive(m_scroll, *m_pricing, m_limits, at, m_tz);
    if (!view)
        return;
    // Recorded only once a view exists, so a pass whose view cannot be derived yet is tried again
    // by later reads within the window.
    Prefs::shared().setText(kPassEndShownKey, key);
    m_passEndDue = view;
}

bool FocusDesk::slowUsedToday(const QDateTime& at) const
{
    return m_slowExitDay && *m_slowExitDay == SlowExitRules::dayKey(at, m_tz);
}

void FocusDesk::markSlowExitUsed(const QDateTime& at)
{
    m_slowExitDay = SlowExitRules::dayKey(at, m_tz);
    Prefs::shared().setText(kSlowExitDayKey, *m_slowExitDay);
    Q_EMIT changed();
}

void FocusDesk::clearPayFailed()
{
    if (!m_payFailedAt)
        return;
    m_payFailedAt.reset();
    Q_EMIT changed();
}

void FocusDesk::markToasted(const QString& deepID)
{
    m_toastedDeep.insert(deepID);
}

void FocusDesk::notePayFailed(const std::optional<QString>& code)
{
    // A network code while the system's internet works is not recorded as a failed payment. A
    // missing code is recorded in every case.
    if (code && platform::OSInternet::shared().works() && SlowExitRules::networkCodes().contains(*code))
        return;
    m_payFailedAt = now();
    Q_EMIT changed();
}

void FocusDesk::tipSeen()
{
    const DeepSend send = deepSend();
    inBackground(this, [send] { return send(QStringLiteral("tip-seen"), {}); }, [](const FocusReply&) {});
    // Removed locally without waiting for the reply, so the next presentDueScreens() does not show
    // the tip again.
    m_deep.tips.removeAll(QStringLiteral("deep_shorter"));
    Q_EMIT changed();
}

// ---- Deep Focus commands

void FocusDesk::takeDeep(const FocusReply& reply)
{
    m_deep = V3DeepState::fromReply(reply.json);
    // Makes any read that started earlier drop its deep state on landing; without this the older
    // answer would overwrite the command's result.
    ++m_deepEpoch;
    Q_EMIT changed();
}

// Settles a command once, whichever comes first: its own reply or a retry read that shows the
// expected state. The shared flag makes the later of the two do nothing here.
void FocusDesk::answer(const Once& once, const Done& done, const FocusReply& reply)
{
    if (once->answered)
        return;
    once->answered = true;
    // A newer command may have taken over the wait step; then this older one must leave the newer
    // wait and its retry alone.
    if (m_deepWaitOwner == once) {
        m_deepWait.reset();
        m_deepRetry = nullptr;
        m_deepWaitOwner.reset();
        Q_EMIT changed();
    }
    if (done)
        done(reply);
}

// Runs one command under a visible wait step. The command is sent once; deepRetry() offers a fresh
// "get" beside it, and if that already satisfies expect, the caller is answered early. With an
// empty expect, a retry only updates the picture and the command's own reply settles it.
void FocusDesk::runDeep(NVWaitStep step, std::function<bool(const V3DeepState&)> expect, const QString& op,
                        const Engine::Items& items, std::function<void(const FocusReply&)> apply, Done done)
{
    const Once once = std::make_shared<DeepOnce>();
    m_deepWait = step;
    m_deepWaitOwner = once;
    m_deepRetry = [this, once, expect, done, send = deepSend()] {
        inBackground(this, [send] { return send(QStringLiteral("get"), FocusEngine::getItems(true)); },
                     [this, once, expect, done](const FocusReply& r) {
            if (!r.ok || once->answered)
                return;
            takeDeep(r);
            if (expect && expect(m_deep))
                answer(once, done, r);
        });
    };
    Q_EMIT changed();
    inBackground(this, [send = deepSend(), op, items] { return send(op, items); },
                 [this, once, apply, done](const FocusReply& r) {
        // Applied before answering, so done sees the new picture. This also runs for a reply that
        // comes after a retry has settled the command.
        if (r.ok)
            apply(r);
        answer(once, done, r);
        refreshAfterCommand();
    });
}

void FocusDesk::startDeep(qint64 minutes, const QStringList& appAllow, Done done)
{
    // Saved whatever becomes of the start. The list goes to the prefs only; the request carries
    // just the duration.
    Prefs::shared().setList(kAppAllowKey, QJsonArray::fromStringList(DeepAppAllow::capped(appAllow)));
    runDeep(
        NVWaitStep::deepStart, [](const V3DeepState& s) { return s.active; },
        QStringLiteral("start"), {{QStringLiteral("duration"), FocusEngine::durationText(minutes)}},
        [this](const FocusReply& r) { takeDeep(r); },
        std::move(done));
}

void FocusDesk::cancelDeep(Done done)
{
    // Marked before the request goes out, so a reload that notices the end before the reply lands
    // shows no toast for it.
    if (sessionRunning())
        m_toastedDeep.insert(m_deep.session->id);
    runDeep(
        NVWaitStep::deepEnd, [](const V3DeepState& s) { return !s.active; },
        QStringLiteral("cancel"), {}, [this](const FocusReply& r) { takeDeep(r); },
        std::move(done));
}

// The two refusals are answered at once, before anything is sent: one when today's slow exit is
// used, one when the reason is "offline" although the system's internet works.
void FocusDesk::slowExit(const QString& reason, Done done)
{
    if (slowUsedToday(now())) {
        done(FocusReply::refusal(QStringLiteral("slow_exit_used_today")));
        return;
    }
    if (reason == u"offline" && platform::OSInternet::shared().works()) {
        done(FocusReply::refusal(QStringLiteral("server_blocked")));
        return;
    }
    // Every screen's slow-exit section hears the one hold: they share one request.
    m_slowExitWaiters.append(std::move(done));
    // Only the first caller's reason is sent; later callers wait for the same reply.
    if (m_slowExitWaiters.size() > 1)
        return;
    runDeep(
        NVWaitStep::deepEnd, {}, QStringLiteral("slow-exit"), {{QStringLiteral("reason"), reason}},
        [this](const FocusReply& r) {
            // Done on an ok reply only, so a failed attempt does not use up the day. The waiters
            // are called after this and already find the day marked.
            takeDeep(r);
            markSlowExitUsed(now());
        },
        [this](const FocusReply& r) {
            // The list is emptied before the calls, so a waiter that asks for a slow exit again
            // starts a new request and does not alter the list being walked.
            for (const Done& waiter : std::exchange(m_slowExitWaiters, {}))
                waiter(r);
        });
}

// Publishes no wait step and offers no retry; a failed reply leaves the picture as it was until
// the follow-up read.
void FocusDesk::keepFocusing(Done done)
{
    inBackground(this, [send = deepSend()] { return send(QStringLiteral("slow-exit-cancel"), {}); },
                 [this, done](const FocusReply& r) {
                     if (r.ok)
                         takeDeep(r);
                     done(r);
                     refreshAfterCommand();
                 });
}

void FocusDesk::addSite(const QString& domain, Done done)
{
    inBackground(this, [send = deepSend(), domain] { return send(QStringLiteral("allow-set"), {{QStringLiteral("domain"), domain}}); },
                 [this, done](const FocusReply& r) {
        if (r.ok)
            takeDeep(r);
        done(r);
    });
}

void FocusDesk::replaceSites(const QStringList& sites, Done done)
{
    struct Replaced {
        FocusReply result;
        std::optional<QJsonObject> real; // the engine's own picture after a failure
    };
    // Sites past the twentieth are dropped without an error.
    const QStringList kept = sites.mid(0, kMaxSites);
    inBackground(
        this,
        [kept, send = deepSend()] {
            // Sends the sites one by one from the given index and stops at the first failure,
            // returning its index; kept.size() means none failed. The last reply is left in the
            // second argument.
            const auto setFrom = [&](qsizetype from, FocusReply& last) {
                for (qsizetype i = from; i < kept.size(); ++i) {
                    last = send(QStringLiteral("allow-set"), {{QStringLiteral("domain"), kept[i]}});
                    if (!last.ok)
                        return i;
                }
                return kept.size();
            };
            Replaced out;
            out.result = send(QStringLiteral("allow-clear"), {});
            // Nothing has been cleared yet as far as the reply tells, so the desk keeps its
            // current list.
            if (!out.result.ok)
                return out;
            const qsizetype failedAt = setFrom(0, out.result);
            if (failedAt == kept.size())
                return out;
            // The list was cleared first, so a failure midway would lose the
            // rest: read what the engine holds and try the missing sites once more.
            const FocusReply now = send(QStringLiteral("get"), {});
            if (now.ok) {
                const QStringList held = V3DeepState::fromReply(now.json).allowedSites;
                qsizetype from = failedAt;
                // Skips sites that the engine holds despite the failed reply. With a, b, c, d and
                // a failure at b (index 1), a held list of a and b moves the start to 2, so c and
                // d are sent; if only a is held, sending resumes at b.
                while (from < kept.size() && held.contains(kept[from]))
                    ++from;
                FocusReply retried = out.result;
                if (setFrom(from, retried) == kept.size()) {
                    out.result = retried;
                    return out;
                }
                out.result = retried;
            }
            // Read after the second attempt, which may have added some sites, so the desk shows
            // the list as it now stands while done still hears the failure.
            if (const FocusReply real = send(QStringLiteral("get"), {}); real.ok)
                out.real = real.json;
            return out;
        },
        [this, done](const Replaced& r) {
            if (r.result.ok)
                takeDeep(r.result);
            else if (r.real)
                takeDeep({true, std::nullopt, std::nullopt, *r.real});
            done(r.result);
        });
}

// ---- Prompts and due screens

void FocusDesk::loadPrompt()
{
    inBackground(this, [] { return FocusEngine::prompt(); }, [this](const FocusReply& r) {
        if (r.ok)
            m_prompt = V3PromptState::from(r.json);
        // A failed load keeps the old prompt but drops the flag, which lets setupDoneIfNeeded()
        // load again.
        m_promptLoaded = r.ok;
        Q_EMIT changed();
    });
}

// Reports the end of setup once per account, since the account key is part of the prefs key. Later
// calls only load the prompt, and only while none is loaded.
void FocusDesk::setupDoneIfNeeded(const std::optional<QString>& accountKey)
{
    if (!accountKey || accountKey->isEmpty())
        return;
    const QString key = kSetupDonePrefix + *accountKey;
    if (Prefs::shared().boolValue(key).value_or(false)) {
        if (!m_promptLoaded)
            loadPrompt();
        return;
    }
    // Set before the request, so a second call during it does not send the event twice.
    Prefs::shared().setBool(key, true);
    inBackground(
        this, [] { return FocusEngine::promptEvent({{QStringLiteral("event"), QStringLiteral("setup_done")}}); },
        [this](const FocusReply& r) {
            if (!r.ok)
                return;
            m_prompt = V3PromptState::from(r.json);
            m_promptLoaded = true;
            Q_EMIT changed();
        });
}

bool FocusDesk::presentTopUpIfDue(FocusRouter& router)
{
    // The prices are required as well as the prompt; without them the once-per-run mark stays
    // unset and a later call can still show the sheet.
    if (!m_prompt.sheet.show || m_suggestionShownThisRun || !m_pricing)
        return false;
    m_suggestionShownThisRun = true;
    router.setSheet(FocusSheet::emergency());
    return true;
}

// Works over several calls: the first one of a day sends the request, and later ones on the same
// day show the sheet if the answer allows it. The reply handler has no router, so it cannot
// present anything itself.
void FocusDesk::signedOutSuggestionIfDue(const std::optional<QString>& day0, const QString& today, FocusRouter& router)
{
    if (!day0)
        return;
    if (m_signedOutAskedDay == today) {
        if (m_signedOutPrompt && !router.sheet() && !sessionRunning())
            presentTopUpIfDue(router);
        return;
    }
    // Set before the reply, so a failed request is not repeated until today's string changes.
    m_signedOutAskedDay = today;
    const QString first = *day0;
    inBackground(this, [first] { return FocusEngine::promptSignedOut(first); }, [this](const FocusReply& r) {
        if (!r.ok)
            return;
        m_prompt = V3PromptState::from(r.json);
        if (auto p = V3Pricing::from(r.json)) {
            m_pricing = p;
            // Tells the signed-out reloads to leave these prices in place.
            m_signedOutPrompt = true;
        }
        m_promptLoaded = true;
        Q_EMIT changed();
    });
}

// Puts up at most one sheet per call, the pass end ahead of the top-up. The tip is a toast, so it
// appears even with a sheet up or a session running.
void FocusDesk::presentDueScreens(FocusRouter& router)
{
    if (m_deep.tips.contains(QStringLiteral("deep_shorter"))) {
        toast(QStringLiteral("deep.tipShorter"));
        tipSeen();
    }
    if (router.sheet() || sessionRunning())
        return;
    if (m_passEndDue) {
        // Copied and cleared before the signal and the sheet, so a handler that comes back here
        // does not find the same sheet due again.
        const V3PassEndView view = *m_passEndDue;
        m_passEndDue.reset();
        Q_EMIT changed();
        router.setSheet(FocusSheet::ended(view));
        return;
    }
    presentTopUpIfDue(router);
}

void FocusDesk::promptEvent(const QString& event, const std::optional<QString>& choice,
                            const std::optional<QString>& buttonText, const QString& lang,
                            std::function<void(bool answered)> then)
{
    Engine::Items items{{QStringLiteral("event"), event}};
    if (choice)
        items.insert(QStringLiteral("choice"), *choice);
    // Language and text version go along only with a button text, as they describe that wording.
    if (buttonText) {
        items.insert(QStringLiteral("button_text"), *buttonText);
        items.insert(QStringLiteral("lang"), lang);
        items.insert(QStringLiteral("text_version"), textVersion(lang));
    }
    inBackground(this, [items] { return FocusEngine::promptEvent(items); }, [this, then](const FocusReply& r) {
        if (r.ok) {
            m_prompt = V3PromptState::from(r.json);
            Q_EMIT changed();
        }
        if (then)
            then(r.ok);
    });
}

// Fingerprints the wording of the reminder button, so the value changes when the translation does.
// The result is the key, "@" and the first 6 digest bytes as 12 hex digits.
QString FocusDesk::textVersion(const QString& lang)
{
    using Arg = QuobiStrings::Arg;
    const V3Words w{lang};
    const QString key = QStringLiteral("emerg.remind2");
    // Both 1 and 2 are rendered so that singular and plural forms count. The separator keeps the
    // two texts apart: without it "ab" with "c" and "a" with "bc" would give the same digest.
    const QString s = w.t(key, {Arg::number(1), Arg::text(QStringLiteral("§"))}) + QChar(0x1f)
        + w.t(key, {Arg::number(2), Arg::text(QStringLiteral("§"))});
    const QByteArray digest = crypto::sha256(s.toUtf8());
    return QStringLiteral("emerg.remind2@") + QString::fromLatin1(digest.left(6).toHex());
}

} // namespace nv
