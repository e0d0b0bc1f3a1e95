// What the settings page's later sections say, as plain values: the device
// list with each device's status line, the device warned about, the
// sign-out question, the update and weekly lines, the version line, the
// support texts, and which sections stand on a page in this edition. Pure:
// every input is handed in, so the tables test them without a window.
#pragma once

#include "core/account/AccountDevice.h"
#include "core/account/DeviceInfo.h"
#include "core/display/NVDevice.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace nv {

class GuardState;
class AccountStore;

namespace SettingsContent {

struct DeviceRow {
    NVDevice device;
    QString sub;
    bool operator==(const DeviceRow&) const = default;
};

struct DeviceRowsInput {
    // The account file's devices as display values; when empty the store's list stands in.
    QList<NVDevice> devices;
    QList<DeviceInfo> store;
    QList<AccountDevice> accountDevices;
    double clockOffset = 0;
    std::optional<QDateTime> thisMacNotSyncedSince;
    // Whether this computer is protected (protectedNow below); none leaves its
    // row to the account's record.
    std::optional<bool> thisDeviceProtected;
    QDateTime now;
    QString language;
};

// Server times come onto this computer's clock only for an offset of 2 s or more.
static constexpr double kOffsetThreshold = 2;
// Another device counts as out of touch half an hour after its last sync.
static constexpr double kOutOfTouch = 1800;

// This computer is protected: the engine is installed and answering, its latest
// health report is younger than 150 s with its checks passing, and the last
// self-test did not fail.
bool protectedNow(const GuardState& state, const QDateTime& now);

QList<DeviceRow> deviceRows(const DeviceRowsInput& input);
QList<DeviceRow> deviceRows(const GuardState& state, const AccountStore& store, const QDateTime& now);
// The first other device that is awake and off (off confirmed or not said).
std::optional<NVDevice> offDevice(const QList<DeviceRow>& rows);

// The sign-out question's message, naming paid time still open here.
QString signOutMessage(const QMap<QString, QDateTime>& paid, const QDateTime& now);

// What the application row's sub-line reads from.
struct UpdateLineInput {
    std::optional<QString> failure;    // the updater's failed phase text
    QString checkError;
    std::optional<QString> available;  // the ready update's version
    QString appVersion;
    std::optional<QString> updatesOffReason;
    std::optional<QDateTime> lastChecked;
};
QString appUpdateLine(const UpdateLineInput& input);
QString engineRowSub(bool outdated, bool needsOsKey, qint64 carried);

// Without the wallet in the build the report carries no wallet to name.
QString weeklyLine(const std::optional<QString>& sendsAt, bool walletRuns = true);
// `hasEmail` is the report record's own (none: no record, or the record does not say).
QString weeklySub(const std::optional<QString>& sendsAt, std::optional<bool> hasEmail, qint64 engineVersion,
                  bool walletRuns = true);

// "Norvale 1.4 (212) · engine v45 · by Orvanta", or the development build's form.
QString versionLine(const QString& shownName, const QString& version, const QString& build, qint64 engineVersion);

QStringList sellerLines(const QStringList& lines);
QList<QPair<QString, QUrl>> legalLinks();

// The version the running engine reported, else the installed one.
qint64 engineVersion();
// The in-app complaint form needs a wallet-capable build and an engine above 35.
bool complaintInApp(const GuardState& state, qint64 engineVersion);

// Whether a page's section stands in this edition: the test edition shows
// its own section and leaves out the invitation and the stop-a-friend ones.
bool sectionShown(const QString& id, bool testEdition);

} // namespace SettingsContent
} // namespace nv
