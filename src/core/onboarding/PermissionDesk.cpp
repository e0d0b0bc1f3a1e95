/*
 * Keeps two lasting answers, whether the notification question is settled and whether the login
 * item was explained, and writes the login item on a worker. The constructor loads both answers,
 * launch() brings them up to date at start-up, and the other entry points go through
 * registerLoginItem() or noteAnswered(), which store a change before they signal it.
 */
#include "core/onboarding/PermissionDesk.h"

#include "core/base/Async.h"
#include "core/base/Prefs.h"
#include "core/base/ProgramFile.h"
#include "platform/LoginItem.h"

#include <QThreadPool>

const QString nv::PermissionDesk::kAnswered = QStringLiteral("nv.permissions.notificationsAnswered");
const QString nv::PermissionDesk::kLoginExplained = QStringLiteral("nv.permissions.loginExplained");

namespace nv {

PermissionDesk::Backend PermissionDesk::Backend::live()
{
    Backend b;
    // Runs on a worker: Qt's own answer is not safe to ask there.
    b.registerLoginItem = [] {
        const QString program = ProgramFile::path();
        if (!program.isEmpty())
            platform::LoginItem::enable(program); // a failure is tried again at the next start
    };
    b.loginItemEnabled = [] { return platform::LoginItem::enabled(); };
    return b;
}

PermissionDesk::PermissionDesk(Prefs& prefs, Backend backend, QObject* parent)
    : QObject(parent), m_prefs(prefs), m_backend(std::move(backend))
{
    // A preference that was never written counts as not answered.
    m_answered = m_prefs.boolValue(kAnswered).value_or(false);
    m_loginExplained = m_prefs.boolValue(kLoginExplained).value_or(false);
}

PermissionDesk& PermissionDesk::shared()
{
    static auto* desk = new PermissionDesk(Prefs::shared());
    return *desk;
}

void PermissionDesk::registerLoginItem(bool explained, std::function<void()> written)
{
    // Stored and signalled only the first time; later calls still write the login item.
    if (explained && !m_loginExplained) {
        m_loginExplained = true;
        m_prefs.setBool(kLoginExplained, true);
        Q_EMIT changed();
    }
    if (!m_backend.registerLoginItem)
        return;
    if (written)
        inBackground(this, m_backend.registerLoginItem, std::move(written));
    else
        backgroundPool().start(m_backend.registerLoginItem);
}

void PermissionDesk::leftExplainer()
{
    registerLoginItem(true);
}

void PermissionDesk::allowNotifications()
{
    // Nothing to ask here: allowing answers the question at once.
    answerUnasked();
}

void PermissionDesk::answerUnasked()
{
    registerLoginItem(true);
    noteAnswered(true);
}

void PermissionDesk::noteAnswered(bool now)
{
    // Set only for an answer given in this run; launch() passes false, so justAnswered() stays
    // false after a plain start.
    if (now)
        m_justAnswered = true;
    m_answered = true;
    m_prefs.setBool(kAnswered, true);
    Q_EMIT changed();
}

void PermissionDesk::launch()
{
    // A login item that is already enabled counts as explained.
    if (m_backend.loginItemEnabled && m_backend.loginItemEnabled() && !m_loginExplained) {
        m_loginExplained = true;
        m_prefs.setBool(kLoginExplained, true);
        Q_EMIT changed();
    }
    // Written again at each start once explained, which repairs an earlier write that failed.
    // Before the explanation nothing is registered.
    if (m_loginExplained && m_backend.registerLoginItem)
        backgroundPool().start(m_backend.registerLoginItem);
    // Decided from the start on this desktop; not an answer of this run.
    if (!m_answered)
        noteAnswered(false);
}

} // namespace nv
