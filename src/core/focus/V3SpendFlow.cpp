#include "core/focus/V3SpendFlow.h"

#include "core/account/AccountFile.h"
#include "core/base/Async.h"
#include "core/base/Clock.h"
#include "core/focus/FocusEngine.h"
#include "core/focus/FocusWire.h"
#include "core/kit/V3Language.h"
#include "core/kit/V3Words.h"
#include "core/wallet/CheckoutOpener.h"
#include "platform/BootClock.h"

#include <QPointer>

#include <cmath>

namespace nv {

namespace {

struct Arrival {
    FocusReply reply;
    QDateTime wall;
    double uptime = 0;
};

} // namespace

V3SpendFlow::Backend V3SpendFlow::Backend::live()
{
    Backend b;
    b.intent = [](const QString& item, const std::optional<QString>& deep) { return FocusEngine::intent(item, deep); };
    b.spend = [](const QString& intent) { return FocusEngine::spend(intent); };
    b.exact = [](const QString& intent) { return FocusEngine::exact(intent); };
    b.openCheckout = [](const QUrl& url) { return Engine::openCheckout(url); };
    b.paid = [](const QString& intent) {
        for (const IntentPaid& p : AccountFile::load().intentPaid) {
            if (p.intentID == intent && p.status == FocusWire::paidStatus)
                return true;
        }
        return false;
    };
    b.uptime = [] { return platform::BootClock::uptime().value_or(0); };
    return b;
}

V3SpendFlow::V3SpendFlow(Kind kind, Backend backend, QObject* parent)
    : QObject(parent)
    , m_kind(std::move(kind))
    , m_backend(std::move(backend))
{
}

void V3SpendFlow::setWatchPauses(int sleepMs, int settleMs)
{
    m_sleepMs = sleepMs;
    m_settleMs = settleMs;
}

void V3SpendFlow::setPhase(Phase phase)
{
    m_phase = std::move(phase);
    Q_EMIT changed();
}

void V3SpendFlow::fail(FocusDesk& desk, const FocusReply& reply, bool askAgain)
{
    if (m_kind.isBreak())
        desk.notePayFailed(reply.code);
    setPhase({Phase::Step::failed, FocusTexts::refusal(reply), askAgain});
}

void V3SpendFlow::start(FocusDesk& desk)
{
    setPhase({Phase::Step::asking, {}, false});
    const int attempt = ++m_tries;
    const QString item = m_kind.isBreak() ? FocusWire::breakItem : QStringLiteral("pass.") + QString::number(m_kind.minutes);
    const std::optional<QString> deep = m_kind.isBreak() ? std::optional<QString>(m_kind.deepID) : std::nullopt;
    const Backend backend = m_backend;
    QPointer<FocusDesk> deskGuard(&desk);
    inBackground(
        this,
        [backend, item, deep] {
            Arrival a;
            a.reply = backend.intent(item, deep);
            a.wall = Clock::now();
            a.uptime = backend.uptime();
            return a;
        },
        [this, attempt, deskGuard](const Arrival& a) {
            if (m_phase.step != Phase::Step::asking)
                return;
            auto intent = a.reply.ok ? V3Intent::from(a.reply.json, a.wall, a.uptime) : std::nullopt;
            if (intent) {
                // The intent's own timing, with the whole reply filling its gaps.
                const NVSpendTiming& timing = intent->money.timing;
                m_intent = intent;
                m_warningSeconds = timing.warningSeconds && *timing.warningSeconds >= 6 ? *timing.warningSeconds : 5;
                m_shownUptime = a.uptime;
                m_unlockUptime = a.uptime + timing.lockAfterShown(0);
                m_expiresUptime = a.uptime + std::max(timing.lockAfterShown(0), timing.expiresAfterArrival());
                setPhase({Phase::Step::notice, {}, false});
                return;
            }
            if (attempt != m_tries || !deskGuard)
                return;
            fail(*deskGuard, a.reply, false);
        });
}

void V3SpendFlow::confirm(FocusDesk& desk, std::function<void(const std::optional<QString>&)> finish)
{
    if (m_phase.step != Phase::Step::notice || !m_intent || m_backend.uptime() < m_unlockUptime)
        return;
    setPhase({Phase::Step::spending, {}, false});
    const bool exact = m_intent->isExact();
    const QString id = m_intent->id();
    const Backend backend = m_backend;
    QPointer<FocusDesk> deskGuard(&desk);
    inBackground(
        this, [backend, exact, id] { return exact ? backend.exact(id) : backend.spend(id); },
        [this, deskGuard, exact, finish](const FocusReply& r) {
            if (!deskGuard)
                return;
            FocusDesk& d = *deskGuard;
            const QString code = r.code.value_or(QString());
            if (!r.ok && code == u"too_early") {
                double ms = 1000;
                if (const auto v = r.value(QStringLiteral("retry_in_ms")); v && v->isDouble())
                    ms = v->toDouble();
                else if (const auto s = r.value(QStringLiteral("retry_in")); s && s->isDouble())
                    ms = s->toDouble() * 1000;
                if (!std::isfinite(ms) || ms < 0)
                    ms = 1000;
                m_unlockUptime = m_backend.uptime() + std::max(ms / 1000.0, 0.001);
                setPhase({Phase::Step::notice, {}, false});
                return;
            }
            if (!r.ok) {
                fail(d, r, code == u"intent_expired" || code == u"intent_unknown");
                return;
            }
            if (exact) {
                // Only a checkout address the rule accepts is opened; anything
                // else is a refusal, not a wait for a page that never opened.
                const QUrl url(r.json.value(QStringLiteral("checkout_url")).toString());
                if (!m_backend.openCheckout(url)) {
                    fail(d, FocusReply::refusal(QStringLiteral("checkout_refused")), false);
                    return;
                }
                setPhase({Phase::Step::payPageOpen, {}, false});
                pollForPayment(d, finish);
                return;
            }
            setPhase({Phase::Step::done, {}, false});
            if (finish)
                finish(std::nullopt);
            d.refresh(true, true);
        });
}

void V3SpendFlow::pollForPayment(FocusDesk& desk, std::function<void(const std::optional<QString>&)> finish)
{
    if (m_polling)
        return;
    m_polling = true;
    m_watchStart = Clock::nowSeconds();
    QTimer::singleShot(m_sleepMs, this, [this, d = QPointer<FocusDesk>(&desk), finish] { watchStep(d, finish); });
}

void V3SpendFlow::watchStep(FocusDesk* desk, std::function<void(const std::optional<QString>&)> finish)
{
    if (!desk || m_phase.step != Phase::Step::payPageOpen || Clock::nowSeconds() - m_watchStart >= kWatchSeconds)
        return;
    desk->refresh(true, true);
    QPointer<FocusDesk> d(desk);
    QTimer::singleShot(m_settleMs, this, [this, d, finish] {
        if (!d || m_phase.step != Phase::Step::payPageOpen)
            return;
        const auto paid = m_backend.paid;
        const QString id = m_intent->id();
        // Landed only when the server lists this very intent as paid: a
        // session that ended or a pass opened some other way is no payment.
        inBackground(this, [paid, id] { return paid(id); }, [this, d, finish](bool landed) {
            if (!d || m_phase.step != Phase::Step::payPageOpen)
                return;
            if (landed) {
                setPhase({Phase::Step::done, QStringLiteral("exact"), false});
                if (finish)
                    finish(QStringLiteral("exact"));
                return;
            }
            QTimer::singleShot(m_sleepMs, this, [this, d, finish] { watchStep(d, finish); });
        });
    });
}

QString FocusTexts::refusal(const FocusReply& reply)
{
    const V3Words w{V3Language::resolveNow()};
    const QString code = reply.code.value_or(QString());
    if (code == u"spend_cap_reached")
        return reply.message ? *reply.message : w.t(QStringLiteral("limit.dayReached"), {QuobiStrings::Arg::text(QString())});
    if (code == u"offline" || code == u"engine_unreachable" || code == u"server_unreachable")
        return w.t(QStringLiteral("deep.needsOnline"));
    if (reply.message)
        return w.t(QStringLiteral("spend.failedNothingTaken"), {QuobiStrings::Arg::text(*reply.message)});
    return w.t(QStringLiteral("deep.payFailed"));
}

} // namespace nv
