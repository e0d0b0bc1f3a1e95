#include "core/setupdesks/OtherAppsDesk.h"

#include "core/account/EngineAccount.h"
#include "core/base/Async.h"
#include "core/base/Prefs.h"
#include "core/setupdesks/EngineRules.h"

#include <utility>

const QString nv::OtherAppsDesk::kOn = QStringLiteral("nv.about.otherApps");
const QString nv::OtherAppsDesk::kPending = QStringLiteral("nv.about.otherAppsPending");

namespace nv {

OtherAppsDesk::Backend OtherAppsDesk::liveBackend()
{
    return {[](bool on) {
                return Engine::accountAction(QStringLiteral("other-apps"),
                                             {{QStringLiteral("on"), on ? QStringLiteral("1") : QStringLiteral("0")}});
            },
            Engine::gateVersion};
}

OtherAppsDesk::OtherAppsDesk(Prefs& defaults, Backend backend, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_backend(std::move(backend)),
      m_on(defaults.boolValue(kOn).value_or(false))
{
}

OtherAppsDesk& OtherAppsDesk::shared()
{
    static OtherAppsDesk* desk = new OtherAppsDesk(Prefs::shared(), liveBackend());
    return *desk;
}

bool OtherAppsDesk::pending() const { return m_defaults.boolValue(kPending).value_or(false); }

void OtherAppsDesk::set(bool on, bool signedIn)
{
    m_on = on;
    m_defaults.setBool(kOn, on);
    m_defaults.setBool(kPending, true);
    Q_EMIT changed();
    flush(signedIn);
}

void OtherAppsDesk::flush(bool signedIn)
{
    // A sign-out since a send was asked for leaves nothing to send again.
    if (!signedIn)
        m_sendAgain = false;
    if (!signedIn || !pending() || m_backend.engineVersion() < kFirstVersion)
        return;
    // One at a time: two sends on their way at once could reach the engine in the
    // other order and leave it with the value the person left.
    if (m_sending) {
        m_sendAgain = true;
        return;
    }
    m_sending = true;
    const bool sent = m_on;
    auto send = m_backend.send;
    inBackground(this, [send, sent] { return send(sent); }, [this, sent](const ControlReply& reply) {
        m_sending = false;
        if (reply.ok() && m_on == sent) {
            m_defaults.setBool(kPending, false);
            m_refusedUnder18 = false;
            Q_EMIT changed();
        }
        if (reply.errorCode() == QStringLiteral("adults_only"))
            refused();
        // Asked again while this one was on its way, and still signed in as far as the last call said.
        if (std::exchange(m_sendAgain, false))
            flush(true);
    });
}

void OtherAppsDesk::refused()
{
    m_on = false;
    m_refusedUnder18 = true;
    m_defaults.setBool(kOn, false);
    m_defaults.setBool(kPending, false);
    Q_EMIT changed();
}

void OtherAppsDesk::adopt(bool on)
{
    if (pending() || on == m_on)
        return;
    m_on = on;
    m_defaults.setBool(kOn, on);
    Q_EMIT changed();
}

} // namespace nv
