#include "core/settingsdesks/RemovalShieldDesk.h"

#include "core/base/Async.h"
#include "core/base/Prefs.h"
#include "core/kit/NVToastCenter.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "core/settingsdesks/EngineRemovalShield.h"

#include <QPointer>

namespace nv {

RemovalShieldDesk::RemovalShieldDesk(Prefs& prefs, std::function<ControlReply()> send, QObject* parent)
    : QObject(parent), m_prefs(prefs), m_send(std::move(send)), m_hidden(prefs.boolValue(kHiddenKey).value_or(false))
{
}

RemovalShieldDesk& RemovalShieldDesk::shared()
{
    static RemovalShieldDesk* desk =
        new RemovalShieldDesk(Prefs::shared(), [] { return Engine::removalShieldOn(); }, QCoreApplication::instance());
    return *desk;
}

void RemovalShieldDesk::hide()
{
    m_prefs.setBool(kHiddenKey, true);
    m_hidden = true;
    Q_EMIT changed();
}

void RemovalShieldDesk::notNow()
{
    hide();
}

void RemovalShieldDesk::resetForTests()
{
    m_prefs.remove(kHiddenKey);
    m_hidden = false;
    Q_EMIT changed();
}

void RemovalShieldDesk::turnOn(GuardState& state)
{
    if (m_busy)
        return;
    m_busy = true;
    Q_EMIT changed();
    QPointer<GuardState> guard(&state);
    inBackground(this, m_send, [this, guard](const ControlReply& reply) {
        m_busy = false;
        if (reply.ok())
            hide();
        else
            Q_EMIT changed();
        if (guard)
            guard->refresh();
        NVToast toast;
        if (reply.ok()) {
            toast.glyph = NVStateGlyphKind::check;
            toast.lead = nv::tr(QStringLiteral("mac.shield.onLead"));
            toast.text = nv::tr(QStringLiteral("mac.shield.onText"));
        } else {
            toast.glyph = NVStateGlyphKind::warning;
            toast.text = reply.serverMessage().value_or(nv::tr(QStringLiteral("mac.shield.failed")));
        }
        NVToastCenter::shared().show(toast);
    });
}

} // namespace nv
