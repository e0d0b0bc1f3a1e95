/*
 * Keeps the last known filter state and runs the engine requests that read or change it in the
 * background. Each answer returns to a callback that stores a new state, emits changed and, after
 * a command, refreshes the protection state. The status query and the commands have separate
 * guards, m_asking and m_busy, so neither kind holds up the other.
 */
#include "core/settingsdesks/FilterDesk.h"

#include "core/base/Async.h"
#include "core/base/Clock.h"
#include "core/kit/NVToastCenter.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"

namespace nv {

FilterDesk::FilterDesk(QObject* parent)
    : FilterDesk(Backend{}, parent)
{
}

FilterDesk::FilterDesk(Backend backend, QObject* parent)
    : QObject(parent), m_backend(std::move(backend))
{
    // The command callbacks call refreshState without testing it, so an empty one is filled in
    // here.
    if (!m_backend.refreshState)
        m_backend.refreshState = &GuardState::refreshAfterCommand;
}

FilterDesk& FilterDesk::shared()
{
    // Allocated once and never deleted, so no destructor runs at exit while others may still use
    // it.
    static FilterDesk* desk = new FilterDesk;
    return *desk;
}

// Codes saying that the engine lacks the operation, as opposed to having refused it. turnOn
// answers these with the caller's fallback instead of a warning.
bool FilterDesk::needsFallback(const QString& code)
{
    return code == QLatin1String("unknown_op") || code == QLatin1String("engine_outdated")
        || code == QLatin1String("needs_v35");
}

void FilterDesk::refresh()
{
    if (m_backend.installedVersion() < kFirstVersion || m_asking)
        return;
    m_asking = true;
    inBackground(this, m_backend.status, [this](const Engine::FilterResult& result) {
        // Cleared on failure too, or no later refresh could ask again. A failed answer leaves the
        // old filters standing.
        m_asking = false;
        if (result)
            m_filters = result.value();
        // Published also when the answer equals the old state.
        Q_EMIT changed();
    });
}

void FilterDesk::change(NVFilter filter, bool keep)
{
    // One slot for both filters: a second request while one runs is dropped.
    if (m_busy)
        return;
    m_busy = filter;
    Q_EMIT changed();
    // Copied so that the background work holds its own function and does not touch the desk.
    auto send = m_backend.change;
    inBackground(this, [send, filter, keep] { return send(filter, keep); },
                 [this, filter, keep](const Engine::FilterResult& result) {
                     // Freed before changed is emitted, so a listener reading the desk finds it
                     // idle.
                     m_busy.reset();
                     if (!result) {
                         toast(NVStateGlyphKind::warning, trEn(QStringLiteral("mac.buy.notChanged"), QStringLiteral("Nothing changed.")),
                               result.error().message);
                     } else {
                         m_filters = result.value();
                         const NVFilterOutcome outcome = result.value().outcome(filter, keep, Clock::now());
                         // Keeping a filter is settled at once and gets the check glyph; the other
                         // request is shown as pending.
                         toast(keep ? NVStateGlyphKind::check : NVStateGlyphKind::pending, outcome.lead, outcome.text);
                     }
                     Q_EMIT changed();
                     // Runs after a failure as well as a success.
                     m_backend.refreshState();
                 });
}

void FilterDesk::turnOn(NVFilter filter, std::function<void()> fallback)
{
    if (m_busy)
        return;
    m_busy = filter;
    Q_EMIT changed();
    auto send = m_backend.turnOn;
    inBackground(this, [send, filter] { return send(filter); },
                 [this, filter, fallback = std::move(fallback)](const Engine::FilterResult& result) {
                     m_busy.reset();
                     // No toast here. The slot is free and changed has gone out before the
                     // fallback runs, so the fallback may start a request of its own.
                     if (!result && needsFallback(result.error().code)) {
                         Q_EMIT changed();
                         if (fallback)
                             fallback();
                     } else if (!result) {
                         toast(NVStateGlyphKind::warning, trEn(QStringLiteral("mac.buy.notChanged"), QStringLiteral("Nothing changed.")),
                               result.error().message);
                         Q_EMIT changed();
                     } else {
                         m_filters = result.value();
                         toast(NVStateGlyphKind::check,
                               trEn(QStringLiteral("mac.set.filterOnNow"), QStringLiteral("%1$@ is on."),
                                    NVFilters::sentenceName(filter)),
                               QString());
                         Q_EMIT changed();
                     }
                     m_backend.refreshState();
                 });
}

void FilterDesk::took(const NVFilterState& state)
{
    // Unlike refresh, an equal state is dropped without a signal.
    if (m_filters == state)
        return;
    m_filters = state;
    Q_EMIT changed();
}

void FilterDesk::toast(NVStateGlyphKind glyph, const QString& lead, const QString& text)
{
    // A centre handed in with the backend takes precedence over the shared one.
    NVToastCenter& centre = m_backend.toasts ? *m_backend.toasts : NVToastCenter::shared();
    NVToast t;
    t.glyph = glyph;
    t.lead = lead;
    t.text = text;
    t.money = false;
    centre.show(t);
}

} // namespace nv
