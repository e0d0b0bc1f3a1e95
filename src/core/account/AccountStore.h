// The application's one store of the account's device list: loads it on
// request, reloads it when the account file shows devices off without saying
// since when, renames and removes devices through the engine, and forgets
// everything on sign-out. Lives on the GUI thread; the engine calls run off it.
#pragma once

#include "core/account/EngineAccount.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace nv {

class AccountStore : public QObject {
    Q_OBJECT
public:
    // What the store asks of the engine, and its clock; tests give fakes.
    struct Backend {
        std::function<AccountResult<QList<DeviceInfo>>()> devices = Engine::devices;
        std::function<AccountResult<Done>(const QString&, const QString&)> renameDevice = Engine::renameDevice;
        std::function<AccountResult<Done>(const QString&)> removeDevice = Engine::removeDevice;
        std::function<double()> now;
    };
    using Completion = std::function<void(const std::optional<QString>& failure)>;

    explicit AccountStore(QObject* parent = nullptr);
    explicit AccountStore(Backend backend, QObject* parent = nullptr);
    static AccountStore& shared();

    const QList<DeviceInfo>& devices() const { return m_devices; }
    bool devicesLoading() const { return m_devicesLoading; }
    QString devicesError() const { return m_devicesError; }
    bool devicesUnsupported() const { return m_devicesUnsupported; }
    double devicesAskedAt() const { return m_devicesAskedAt; }
    qint64 devicesTry() const { return m_devicesTry; }

    void loadDevices();
    // A fresh load even while one is marked as running; the older answer is then dropped.
    void retryDevices();
    void loadDevicesForOffSince(const QStringList& ids);
    // The caller trims the name. `done` gets no text on success, else the failure's message.
    void renameDevice(const QString& id, const QString& name, Completion done);
    void removeDevice(const QString& id, Completion done);
    // Forgets the devices and their error state, and any load still on its way.
    void clear();

    // The wallet store forgets its records through this, first in clear().
    void setWalletClear(std::function<void()> clearWallet) { m_clearWallet = std::move(clearWallet); }

Q_SIGNALS:
    void changed();

private:
    Backend m_backend;
    std::function<void()> m_clearWallet;
    QList<DeviceInfo> m_devices;
    bool m_devicesLoading = false;
    QString m_devicesError;
    bool m_devicesUnsupported = false;
    double m_devicesAskedAt;
    qint64 m_devicesTry = 0;
};

} // namespace nv
