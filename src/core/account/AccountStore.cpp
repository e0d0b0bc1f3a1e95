/*
 * Keeps the device list and its loading state, with engine calls run in the background and their
 * results applied in callbacks. Each load takes a new number, and an answer is used only while its
 * number is still the latest, which is how retries and sign-out discard older loads. Successful
 * renames and removals ask for a fresh list.
 */
#include "core/account/AccountStore.h"

#include "core/base/Async.h"
#include "core/base/Clock.h"

#include <QSet>

#include <limits>

namespace nv {

namespace {

// Seconds that must pass between automatic reloads; the shorter one applies while an asked device
// is off without confirmation.
constexpr double kThrottle = 600;
constexpr double kUnconfirmedThrottle = 120;

} // namespace

AccountStore::AccountStore(QObject* parent) : AccountStore(Backend(), parent) {}

// Minus infinity as the last request time lets the first throttled load through whatever the clock
// says.
AccountStore::AccountStore(Backend backend, QObject* parent)
    : QObject(parent), m_backend(std::move(backend)), m_devicesAskedAt(-std::numeric_limits<double>::infinity())
{
    if (!m_backend.now)
        m_backend.now = Clock::nowSeconds;
}

// Created on first use and never deleted, so no destructor runs during program exit.
AccountStore& AccountStore::shared()
{
    static AccountStore* store = new AccountStore();
    return *store;
}

void AccountStore::loadDevices()
{
    if (m_devicesLoading)
        return;
    // Noted at the start, so a failed load also counts towards the throttle.
    m_devicesAskedAt = m_backend.now();
    m_devicesLoading = true;
    m_devicesError.clear();
    const qint64 number = ++m_devicesTry;
    Q_EMIT changed();
    inBackground(this, m_backend.devices, [this, number](const AccountResult<QList<DeviceInfo>>& result) {
        // A newer load or clear() has taken over, and the loading flag now belongs to it.
        if (number != m_devicesTry)
            return;
        m_devicesLoading = false;
        if (result.ok()) {
            m_devices = result.value();
            m_devicesUnsupported = false;
        } else if (result.error().code == u"engine_outdated" || result.error().code == u"unknown_operation") {
            m_devicesUnsupported = true;
        } else {
            // The earlier list is kept on failure.
            m_devicesError = result.error().message;
        }
        Q_EMIT changed();
    });
}

void AccountStore::retryDevices()
{
    // A load marked as running would make loadDevices do nothing.
    m_devicesLoading = false;
    loadDevices();
}

void AccountStore::loadDevicesForOffSince(const QStringList& ids)
{
    const QSet<QString> wanted(ids.begin(), ids.end());
    bool unconfirmed = false;
    QSet<QString> known;
    for (const DeviceInfo& d : m_devices) {
        if (wanted.contains(d.id) && d.protection == u"off" && d.offConfirmed == false)
            unconfirmed = true;
        if (d.offSince)
            known.insert(d.id);
    }
    const double throttle = unconfirmed ? kUnconfirmedThrottle : kThrottle;
    if (ids.isEmpty() || m_devicesLoading)
        return;
    // Written so that exactly 600 seconds is still too soon.
    if (!(m_backend.now() - m_devicesAskedAt > throttle))
        return;
    // Skips the load when each wanted id already has an off-since time; an id absent from the list
    // counts as unknown.
    if (known.contains(wanted))
        return;
    loadDevices();
}

void AccountStore::renameDevice(const QString& id, const QString& name, Completion done)
{
    // Copied so the background call doesn't reach into the store's members.
    auto rename = m_backend.renameDevice;
    inBackground(this, [rename, id, name] { return rename(id, name); },
                 [this, done](const AccountResult<Done>& result) {
                     if (!result.ok()) {
                         done(result.error().message);
                         return;
                     }
                     done(std::nullopt);
                     loadDevices();
                 });
}

void AccountStore::removeDevice(const QString& id, Completion done)
{
    auto remove = m_backend.removeDevice;
    inBackground(this, [remove, id] { return remove(id); }, [this, id, done](const AccountResult<Done>& result) {
        if (!result.ok()) {
            done(result.error().message);
            return;
        }
        done(std::nullopt);
        // Dropped at once, so the device is gone from view before the reload answers.
        m_devices.removeIf([&id](const DeviceInfo& d) { return d.id == id; });
        Q_EMIT changed();
        loadDevices();
    });
}

void AccountStore::clear()
{
    if (m_clearWallet)
        m_clearWallet();
    m_devices.clear();
    m_devicesError.clear();
    m_devicesUnsupported = false;
    // A load still on its way belongs to the account that just left: its
    // answer must not bring that account's devices back.
    m_devicesTry += 1;
    m_devicesLoading = false;
    Q_EMIT changed();
}

} // namespace nv
