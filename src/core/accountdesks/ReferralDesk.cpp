/*
 * Runs the load of the invitation record as a small state machine that refresh() drives from the
 * current account state. Only one request runs per signed-in account; signing out raises the
 * generation, which makes an answer still on its way worthless. current() gives the record only in
 * the loaded state, while load() also tells waiting, failure and closed apart.
 */
#include "core/accountdesks/ReferralDesk.h"

#include "core/accountdesks/DeskKit.h"
#include "core/accountdesks/EngineAccountDesks.h"
#include "core/base/Async.h"

const QString nv::ReferralDesk::kAfterUpdate = QStringLiteral("It shows here after an engine update.");

namespace nv {

ReferralDesk::ReferralDesk(QObject* parent)
    : ReferralDesk(Backend{}, parent)
{
}

ReferralDesk::ReferralDesk(Backend backend, QObject* parent)
    : QObject(parent)
    , m_backend(std::move(backend))
{
    if (!m_backend.referrals)
        m_backend.referrals = Engine::referrals;
    if (!m_backend.silenced)
        m_backend.silenced = DeskKit::silenced;
}

ReferralDesk& ReferralDesk::shared()
{
    static ReferralDesk* desk = new ReferralDesk;
    return *desk;
}

std::optional<NVReferral> ReferralDesk::current() const
{
    // Silence is asked on each call, so a record loaded earlier is also withheld once the desk is
    // silenced.
    if (m_backend.silenced() || m_load.kind != Load::Kind::loaded)
        return std::nullopt;
    return m_load.record;
}

void ReferralDesk::refresh(const GuardSnapshot& state)
{
    if (m_backend.silenced())
        return;
    if (!state.account.linked) {
        ++m_generation;
        // Lets the next account ask at once, although the old request may still be running.
        m_asking = false;
        m_load = Load::idle();
        Q_EMIT changed();
        return;
    }
    if (m_asking)
        return;
    m_asking = true;
    const qint64 asked = m_generation;
    // A record on screen stays there while it is asked again.
    const bool wasLoaded = m_load.kind == Load::Kind::loaded;
    if (!wasLoaded)
        m_load = Load::loading();
    Q_EMIT changed();
    inBackground(this, m_backend.referrals,
                 [this, asked, wasLoaded](const AccountResult<std::optional<NVReferral>>& result) {
                     // Leaves before touching m_asking, because by now that flag can belong to a
                     // newer account's request.
                     if (asked != m_generation)
                         return;
                     m_asking = false;
                     if (result.ok()) {
                         // A successful answer without a record means closed, not failed.
                         m_load = result.value() ? Load::loaded(*result.value()) : Load::closed();
                     } else if (!wasLoaded) {
                         // Reached only when no record was on screen; a failed reload keeps the
                         // old record and shows no error. These two codes get the update hint in
                         // place of the engine's message.
                         const QString& code = result.error().code;
                         m_load = Load::failed(code == u"unknown_operation" || code == u"engine_outdated"
                                                   ? kAfterUpdate
                                                   : result.error().message);
                     }
                     Q_EMIT changed();
                 });
}

} // namespace nv
