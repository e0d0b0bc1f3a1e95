// The settings page's protection actions and what they found: the
// self-check (the certificate and the login item), trusting the engine's
// certificate and the engine removal steps, which run as root one at a time.
// Also the setup choices remembered from the install. One per settings page;
// GUI thread only, the blocking steps run in the background.
#pragma once

#include "core/engine/EngineResult.h"
#include "core/install/EngineInstall.h"
#include "platform/LoginItem.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace nv {

class GuardState;
class PermissionDesk;
class Prefs;

class SettingsActions : public QObject {
    Q_OBJECT
public:
    using LoginStatus = platform::LoginItem::Status;

    struct Backend {
        std::function<bool()> certificateTrusted;
        // Whether the engine has a certificate file at all; none counts as there.
        std::function<bool()> certificateFileThere;
        std::function<EngineResult()> trustCertificate;
        std::function<EngineResult(Engine::UninstallAction)> uninstall;
        std::function<LoginStatus()> loginStatus;
        std::function<void()> unregisterLoginItem;
        // Clears what the application keeps after a confirmed removal.
        std::function<void()> wipe;
        static Backend live();
    };

    static const QString kTrusted;

    explicit SettingsActions(QObject* parent = nullptr);
    explicit SettingsActions(Backend backend, QObject* parent = nullptr);

    bool running() const { return m_running; }
    const QString& note() const { return m_note; }
    bool certOK() const { return m_certOK; }
    // The last check found no certificate file of the engine's to trust.
    bool certFileMissing() const { return m_certFileMissing; }
    LoginStatus loginItem() const { return m_loginItem; }
    const std::optional<QDateTime>& checkedAt() const { return m_checkedAt; }
    // What the last self-check found, one record a check ("name", "result"
    // pass or fail, "detail"), as the engine's report gives its own; empty before one.
    QList<QJsonObject> checks() const;

    void selfCheck(GuardState& state);
    // While a trust or removal step runs, another start does nothing: the
    // first one's end would otherwise clear `running` under the second.
    void trustCert();
    void uninstall(Engine::UninstallAction action, GuardState& state);

    // The login item: without a press only once the person has had it explained.
    static void registerLoginItem(bool pressed, PermissionDesk& desk);
    static void registerLoginItem(bool pressed);
    // The row's "Turn on": writes the login item, then checks again, so the
    // row says what is now true instead of what was before the press.
    void turnOnLogin(GuardState& state, PermissionDesk& desk);
    void turnOnLogin(GuardState& state);

    // The install's remembered choices; what is missing or malformed gives 15 and on.
    static qint64 chosenDailyLimit(const Prefs& prefs);
    static bool chosenContentFilter(const Prefs& prefs);
    static bool chosenStrictNetwork(const Prefs& prefs);
    static qint64 chosenDailyLimit();
    static bool chosenContentFilter();
    static bool chosenStrictNetwork();

Q_SIGNALS:
    void changed();

private:
    bool begin();

    Backend m_backend;
    bool m_running = false;
    QString m_note;
    bool m_certOK = true;
    bool m_certFileMissing = false;
    LoginStatus m_loginItem = LoginStatus::enabled;
    std::optional<QDateTime> m_checkedAt;
    // The store the last self-check was for, which hears of each certificate finding.
    QPointer<GuardState> m_state;
};

} // namespace nv
