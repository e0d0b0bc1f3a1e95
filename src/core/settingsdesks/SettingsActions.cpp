/*
 * Runs the protection steps of a settings page through the replaceable functions of a Backend and
 * keeps what they find for the page to read after changed(). A self-check reads the login item at
 * once and the certificate in the background, then checks() turns those findings into records.
 * Trusting the certificate and removing the engine share one running flag and one note, which
 * begin() takes and resets and the result callback fills in. The remaining methods pass on to
 * PermissionDesk and InstallChoices, with short overloads that use the shared instances.
 */
#include "core/settingsdesks/SettingsActions.h"

#include "core/base/Async.h"
#include "core/base/Clock.h"
#include "core/base/Prefs.h"
#include "core/install/EngineCertificate.h"
#include "core/install/InstallChoices.h"
#include "core/onboarding/PermissionDesk.h"
#include "core/protection/GuardState.h"
#include "core/today/NVLocalWipe.h"

#include <QFileInfo>
#include <QPointer>

#include <utility>

const QString nv::SettingsActions::kTrusted = QStringLiteral("Certificate trusted. Quit and reopen your browsers once.");

namespace nv {

SettingsActions::Backend SettingsActions::Backend::live()
{
    Backend b;
    b.certificateTrusted = [] { return Engine::certificateTrusted(); };
    b.certificateFileThere = [] { return Engine::certificateFileThere(); };
    b.trustCertificate = [] { return Engine::trustCertificate(); };
    b.uninstall = [](Engine::UninstallAction action) { return Engine::uninstall(action); };
    b.loginStatus = &platform::LoginItem::status;
    b.unregisterLoginItem = [] { platform::LoginItem::disable(); };
    b.wipe = [] { NVLocalWipe::afterRemoval(Prefs::shared()); };
    return b;
}

SettingsActions::SettingsActions(QObject* parent)
    : SettingsActions(Backend::live(), parent)
{
}

SettingsActions::SettingsActions(Backend backend, QObject* parent)
    : QObject(parent), m_backend(std::move(backend))
{
}

// The records are built afresh on each call. The engine's result is read live from the remembered
// GuardState and fails once that object is gone, while the other two come from stored findings.
QList<QJsonObject> SettingsActions::checks() const
{
    // The members start as trusted and enabled, so without this test the page would show passes
    // before anything was looked at.
    if (!m_checkedAt)
        return {};
    const auto check = [](const QString& name, bool passed, const QString& detail) {
        QJsonObject o{{QStringLiteral("name"), name}, {QStringLiteral("result"), passed ? QStringLiteral("pass") : QStringLiteral("fail")}};
        if (!passed)
            o.insert(QStringLiteral("detail"), detail);
        return o;
    };
    return {check(QStringLiteral("Engine"), m_state && m_state->engineRunning(), QStringLiteral("The engine does not answer.")),
            check(QStringLiteral("Certificate"), m_certOK,
                  m_certFileMissing ? QStringLiteral("The engine brought no certificate file.")
                                    : QStringLiteral("This computer does not trust it.")),
            check(QStringLiteral("Startup entry"), m_loginItem == LoginStatus::enabled,
                  QStringLiteral("Norvale does not open at login."))};
}

void SettingsActions::selfCheck(GuardState& state)
{
    // The login item is read here, on the calling thread, so the first changed() already carries
    // it while the certificate result is still on its way.
    state.refresh();
    m_state = &state;
    m_loginItem = m_backend.loginStatus();
    Q_EMIT changed();
    // A certificate that cannot be checked reads as not trusted.
    const auto check = [trusted = m_backend.certificateTrusted, there = m_backend.certificateFileThere] {
        // The lambda holds copies of the two functions and not this object, so the worker touches
        // no member. A backend without the file test counts the file as there.
        return std::pair<bool, bool>(trusted(), !there || there());
    };
    inBackground(this, check, [this](const std::pair<bool, bool>& found) {
        const bool trusted = found.first;
        m_certOK = trusted;
        m_certFileMissing = !found.second;
        // The time is set together with the certificate result, so checks() stays empty until the
        // first background check has come back.
        m_checkedAt = Clock::now();
        if (m_state)
            m_state->noteCertificate(trusted);
        Q_EMIT changed();
    });
}

bool SettingsActions::begin()
{
    // A refused start returns before the note is cleared, so the text of the step that is running
    // stays untouched.
    if (m_running)
        return false;
    m_running = true;
    m_note.clear();
    Q_EMIT changed();
    return true;
}

void SettingsActions::trustCert()
{
    if (!begin())
        return;
    inBackground(this, m_backend.trustCertificate, [this](const EngineResult& result) {
        m_running = false;
        m_certOK = result.ok;
        // Before the first self-check there is no GuardState to tell, and only this object learns
        // the result.
        if (m_state)
            m_state->noteCertificate(result.ok);
        m_note = result.ok ? kTrusted : result.output;
        Q_EMIT changed();
    });
}

void SettingsActions::uninstall(Engine::UninstallAction action, GuardState& state)
{
    if (!begin())
        return;
    auto run = m_backend.uninstall;
    // The step can outlast the GuardState, so the callback holds a guarded pointer and skips the
    // refresh when it has become null.
    QPointer<GuardState> guard(&state);
    inBackground(this, [run, action] { return run(action); }, [this, action, guard](const EngineResult& result) {
        m_running = false;
        if (!result.ok) {
            m_note = result.output.trimmed();
        } else {
            // Only a confirmed removal that succeeded gives up the login item and the stored data.
            // A failure or another action leaves both in place.
            if (action == Engine::UninstallAction::confirm) {
                m_backend.unregisterLoginItem();
                m_backend.wipe();
            }
            m_note.clear();
        }
        Q_EMIT changed();
        // The refresh follows a failed step too, so the state shown comes from a new reading in
        // both cases.
        if (guard)
            guard->refresh();
    });
}

void SettingsActions::registerLoginItem(bool pressed, PermissionDesk& desk)
{
    // A press always goes through. Without one, nothing is written until the desk says the login
    // item was explained.
    if (!pressed && !desk.loginExplained())
        return;
    // Every desktop here honours an autostart entry, so it is always written.
    desk.registerLoginItem(pressed);
}

void SettingsActions::registerLoginItem(bool pressed)
{
    registerLoginItem(pressed, PermissionDesk::shared());
}

void SettingsActions::turnOnLogin(GuardState& state, PermissionDesk& desk)
{
    // The desk calls back later, when the page may already be closed, so the new self-check runs
    // only if this object still exists.
    QPointer<SettingsActions> self(this);
    desk.registerLoginItem(true, [self, &state] {
        if (self)
            self->selfCheck(state);
    });
}

void SettingsActions::turnOnLogin(GuardState& state)
{
    turnOnLogin(state, PermissionDesk::shared());
}

qint64 SettingsActions::chosenDailyLimit(const Prefs& prefs)
{
    return InstallChoices::dailyLimit(prefs);
}

bool SettingsActions::chosenContentFilter(const Prefs& prefs)
{
    return InstallChoices::contentFilter(prefs);
}

bool SettingsActions::chosenStrictNetwork(const Prefs& prefs)
{
    return InstallChoices::strictNetwork(prefs);
}

qint64 SettingsActions::chosenDailyLimit()
{
    return chosenDailyLimit(Prefs::shared());
}

bool SettingsActions::chosenContentFilter()
{
    return chosenContentFilter(Prefs::shared());
}

bool SettingsActions::chosenStrictNetwork()
{
    return chosenStrictNetwork(Prefs::shared());
}

} // namespace nv
