/*
 * Turns the page's clicks into engine commands and the answers into toasts. add, a confirmed peek,
 * confirmRemoval and keep all end in run, which marks the command in m_inFlight, sends it in the
 * background and handles the answer back on the GUI thread. The card's choices, the open sheets
 * and the arming are plain stored values, and changed() tells the page to read them again. Time,
 * timers, toasts and announcements come through the backend.
 */
#include "core/rules/BlockListContent.h"

#include "core/base/Async.h"
#include "core/engine/EngineCustomList.h"
#include "core/kit/NVToastCenter.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "core/rules/BlockListCopy.h"

#include <QTimer>

namespace nv {

namespace {
constexpr int kTimeout = 8;
}

// Leaves announce, screenReader and toasts empty. Unless the caller fills them in, arming is not
// announced, it lasts 10 seconds, and toasts go to the shared centre.
BlockListContent::Backend BlockListContent::liveBackend()
{
    Backend b;
    b.custom = [](const Engine::Items& items) {
        return Engine::control(QStringLiteral("custom"), items, QStringLiteral("yt"), kTimeout);
    };
    b.now = [] { return QDateTime::currentDateTimeUtc(); };
    b.schedule = [](int ms, QObject* context, std::function<void()> work) {
        QTimer::singleShot(ms, context, std::move(work));
    };
    return b;
}

BlockListContent::BlockListContent(GuardState& state, Backend backend, QObject* parent)
    : QObject(parent)
    , m_state(&state)
    , m_backend(std::move(backend))
{
}

BlockListContent::BlockListContent(GuardState& state, QObject* parent)
    : BlockListContent(state, liveBackend(), parent)
{
}

GuardState& BlockListContent::state() const
{
    return *m_state;
}

void BlockListContent::setInput(const QString& input)
{
    if (m_input == input)
        return;
    m_input = input;
    Q_EMIT changed();
}

void BlockListContent::setDays(qint64 days)
{
    m_days = days;
    Q_EMIT changed();
}

void BlockListContent::setAllow(qint64 allow)
{
    m_allow = allow;
    Q_EMIT changed();
}

// The newest mark wins: if a domain's command starts after an "add", this gives the domain, and
// "add" again once the domain's command is answered first.
std::optional<QString> BlockListContent::busy() const
{
    if (m_inFlight.isEmpty())
        return std::nullopt;
    return m_inFlight.last();
}

int BlockListContent::armSeconds() const
{
    return m_backend.screenReader && m_backend.screenReader() ? 20 : 10;
}

void BlockListContent::setRemoving(const std::optional<QString>& domain)
{
    m_removing = domain;
    Q_EMIT changed();
}

void BlockListContent::setWalletSite(const std::optional<QString>& target)
{
    m_walletSite = target;
    Q_EMIT changed();
}

void BlockListContent::setFreeSite(const std::optional<QString>& domain)
{
    m_freeSite = domain;
    Q_EMIT changed();
}

void BlockListContent::setSuggest(bool suggest)
{
    m_suggest = suggest;
    Q_EMIT changed();
}

std::optional<QString> BlockListContent::site() const
{
    return Engine::normalizeDomain(m_input);
}

std::optional<QDateTime> BlockListContent::focusOn() const
{
    // An end equal to the present moment already counts as past.
    const auto& until = m_state->focusUntil();
    if (until && *until > now())
        return until;
    return std::nullopt;
}

void BlockListContent::add()
{
    const auto domain = site();
    // Holds back while a command of any kind is in flight. run has no such check, so commands for
    // different rows can overlap.
    if (!domain || busy())
        return;
    for (const auto& entry : m_state->customDomains()) {
        if (entry.domain == *domain) {
            NVToast t;
            t.glyph = NVStateGlyphKind::closed;
            t.lead = *domain + QStringLiteral(" is already on the list.");
            t.text = QStringLiteral("It is closed ") + BlockListCopy::place(m_state->sharedBudget()) + u'.';
            (m_backend.toasts ? *m_backend.toasts : NVToastCenter::shared()).show(t);
            return;
        }
    }
    // The input is emptied only on success, so a refused site stays there to be corrected or sent
    // again.
    run(QStringLiteral("add"), *domain, m_days, m_allow, [this] { setInput({}); });
}

void BlockListContent::run(const QString& op, const QString& domain, qint64 days, qint64 allow,
                           std::function<void()> onSuccess)
{
    const QString mark = op == u"add" ? QStringLiteral("add") : domain;
    m_inFlight << mark;
    Q_EMIT changed();
    // All four items are sent for every op; the days and allowance passed in count only for "add",
    // and the others send "0".
    const Engine::Items items{{QStringLiteral("op"), op},
                              {QStringLiteral("d"), domain},
                              {QStringLiteral("days"), QString::number(op == u"add" ? days : 0)},
                              {QStringLiteral("allow"), QString::number(op == u"add" ? allow : 0)}};
    inBackground(
        this, [custom = m_backend.custom, items] { return custom(items); },
        [this, op, domain, days, allow, mark, onSuccess = std::move(onSuccess)](const EngineResult& result) {
            // Takes out a single occurrence, so two commands for the same domain need two answers
            // before busyFor turns false.
            m_inFlight.removeOne(mark);
            // The guard state may be destroyed before the answer arrives. m_state is then null, so
            // the mark is cleared and neither onSuccess nor a toast follows.
            if (!m_state) {
                Q_EMIT changed();
                return;
            }
            m_state->refresh();
            NVToastCenter& toasts = m_backend.toasts ? *m_backend.toasts : NVToastCenter::shared();
            if (result.ok) {
                if (onSuccess)
                    onSuccess();
                toasts.show(BlockListCopy::toast(op, domain, days, allow, *m_state, now()));
            } else if (op == u"add" && result.reply && result.reply->errorCode() == u"plan_limit"
                       && !m_state->account().linked) {
                // Stays set for the rest of this object's life, even if a later add succeeds.
                m_capped = true;
                NVToast t;
                t.glyph = NVStateGlyphKind::warning;
                t.lead = trEn(QStringLiteral("mac.blocklist.capLead"),
                              QStringLiteral("Without an account Norvale keeps %1$@ sites here."), 3);
                // Only a build with accounts offers signing in.
                if (m_state->walletRuns())
                    t.text = trEn(QStringLiteral("mac.blocklist.capText"),
                                  QStringLiteral("Sign in to add more sites. Signing in is free."));
                toasts.show(t);
            } else {
                NVToast t;
                t.glyph = NVStateGlyphKind::warning;
                t.lead = trEn(QStringLiteral("mac.buy.notChanged"), QStringLiteral("Nothing changed."));
                t.text = BlockListCopy::refusalText(op, result.output);
                toasts.show(t);
            }
            Q_EMIT changed();
        });
}

void BlockListContent::press(const QString& domain, Action action)
{
    const Armed wanted{domain, action};
    // A second click confirms only on the same domain with the same action; any other click moves
    // the arming there. Of the confirmed actions, only peek sends a command here.
    if (m_armed && *m_armed == wanted) {
        m_armed.reset();
        ++m_armToken;
        Q_EMIT changed();
        if (action == Action::peek)
            run(QStringLiteral("peek"), domain, 0, 0, {});
        return;
    }
    m_armed = wanted;
    // A new token for each arming keeps an old timer from ending a newer one. Arm one row at 0 s
    // (token 1), another at 3 s (token 2) and the first again at 6 s (token 3): with 10 seconds
    // each, the timer due at 10 s finds token 3 and does nothing, and the one due at 16 s disarms.
    const qint64 token = ++m_armToken;
    const int seconds = armSeconds();
    Q_EMIT changed();
    if (m_backend.announce)
        m_backend.announce(QStringLiteral("Click again within %1 seconds to peek at %2.").arg(seconds).arg(domain));
    if (m_backend.schedule) {
        m_backend.schedule(seconds * 1000, this, [this, token, wanted] {
            if (m_armToken == token && m_armed && *m_armed == wanted) {
                m_armed.reset();
                Q_EMIT changed();
            }
        });
    }
}

void BlockListContent::confirmRemoval()
{
    if (!m_removing)
        return;
    // Copied out before the reset, which leaves nothing to read. run emits changed() at once, so
    // closing the confirmation needs no signal of its own.
    const QString domain = *m_removing;
    m_removing.reset();
    run(QStringLiteral("remove"), domain, 0, 0, {});
}

void BlockListContent::keep(const QString& domain)
{
    run(QStringLiteral("keep"), domain, 0, 0, {});
}

} // namespace nv
