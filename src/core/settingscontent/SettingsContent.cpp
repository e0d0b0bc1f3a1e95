/*
 * Turns account, engine and device state into the rows, texts and links of the settings page.
 * Device rows take the longest path: one overload gathers the inputs from the live objects, the
 * other settles the device list, overrides this computer's own state, looks up times by device id
 * and lets statusLine write the text. The other functions are small choices among translated texts
 * or yes-or-no answers. Device rows are worded in the language handed in, whereas the other texts
 * call tr without naming one.
 */
#include "core/settingscontent/SettingsContent.h"

#include "core/account/AccountStore.h"
#include "core/account/NVDeepDevice.h"
#include "core/account/NVDeviceLines.h"
#include "core/display/NVGuardAdapters.h"
#include "core/display/NVGuardValues.h"
#include "core/engine/Engine.h"
#include "core/engine/RunningEngine.h"
#include "core/install/NVMakerPage.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVLanguage.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "core/protection/Health.h"

#include <algorithm>
#include <cmath>

namespace nv::SettingsContent {

namespace {

const QString kDot = QStringLiteral(" · ");

QString text(const QString& key, const QString& language)
{
    return tr(key, inLanguage(language));
}

// A positive offset means the server's clock is ahead, so it is subtracted: with 90 s, 12:01:30
// becomes 12:00:00. Smaller offsets, in either direction, leave the time as it came.
std::optional<QDateTime> onThisClock(const std::optional<QDateTime>& server, double offset)
{
    if (!server || std::abs(offset) < kOffsetThreshold)
        return server;
    return server->addMSecs(-qint64(std::llround(offset * 1000)));
}

NVDevice fromInfo(const DeviceInfo& d, double offset)
{
    NVDevice out;
    out.id = d.id;
    out.name = d.name;
    out.reason = d.reason;
    out.offConfirmed = d.offConfirmed;
    out.asleep = d.asleep;
    out.notConfirmed = d.notConfirmed;
    out.isThisDevice = d.thisDevice;
    if (!d.platform.isEmpty())
        out.platform = d.platform;
    // Protection that was not reported is left unset rather than read as off, since statusLine
    // words the two differently. Any reported value other than "on" counts as off.
    if (d.protection)
        out.protectionOn = *d.protection == u"on";
    out.offSince = onThisClock(d.offSince, offset);
    out.asleepSince = onThisClock(d.asleepSince, offset);
    out.notConfirmedSince = onThisClock(d.notConfirmedSince, offset);
    return out;
}

// The store's record wins; the account's list is asked only when the store lacks the device or its
// time.
std::optional<QDateTime> lastSeenOf(const NVDevice& device, const QMap<QString, DeviceInfo>& byId,
                                    const QList<AccountDevice>& accountDevices)
{
    const auto entry = byId.constFind(device.id);
    if (entry != byId.constEnd() && entry->lastSeen)
        return entry->lastSeen;
    // The first entry with this id decides, even if it carries no time.
    for (const AccountDevice& a : accountDevices)
        if (a.id == device.id)
            return a.lastSeen;
    return std::nullopt;
}

std::optional<QDateTime> notSyncedOf(const NVDevice& device, const QMap<QString, DeviceInfo>& byId,
                                     const DeviceRowsInput& in)
{
    // This computer's own value is used as handed in, with no clock shift and no half-hour test.
    if (device.isThisDevice)
        return in.thisMacNotSyncedSince;
    const auto entry = byId.constFind(device.id);
    if (entry == byId.constEnd())
        return std::nullopt;
    // The moment it went offline is preferred; the last sync stands in when that is not known.
    const auto since = onThisClock(entry->offlineSince ? entry->offlineSince : entry->lastSync, in.clockOffset);
    if (!since)
        return std::nullopt;
    // A device reported offline shows its time however recent. Otherwise the age decides: 1799 s
    // gives none, 1800 s gives the time.
    if (entry->offline.value_or(false))
        return since;
    return since->secsTo(in.now) >= kOutOfTouch ? since : std::nullopt;
}

// Builds the line from left to right: protection first, then the sync gap, then, for other devices
// only, doubts about the report and deep focus. The order of the early returns decides what a row
// can contain.
QString statusLine(const NVDevice& d, const std::optional<QDateTime>& lastSeen,
                   const std::optional<QDateTime>& notSynced, const DeviceRowsInput& in)
{
    const QString& lang = in.language;
    // For another device, sleep replaces the whole line, so no protection, sync or deep focus part
    // is added.
    if (d.asleep && !d.isThisDevice)
        return NVAsleep::row(d.asleepSince, in.now, lang);
    QString line;
    // Tests whether a value is present, not whether protection is on; the next branch may then
    // dereference it.
    if (!d.protectionOn) {
        line = lastSeen ? tr(QStringLiteral("mac.set.lastSeen"), NVFormat::since(*lastSeen, in.now), inLanguage(lang))
                        : text(QStringLiteral("mac.set.notReported"), lang);
    } else if (*d.protectionOn) {
        line = text(QStringLiteral("mac.set.protected"), lang);
        if (lastSeen)
            line += tr(QStringLiteral("mac.set.lastSeenSuffix"), NVFormat::since(*lastSeen, in.now), inLanguage(lang));
    } else if (d.offConfirmed == std::optional<bool>(false)) {
        // Only an explicit false lands here. An unset offConfirmed falls through to the plain
        // "off" wording below.
        line = text(QStringLiteral("mac.device.offChecking"), lang);
    } else {
        line = text(QStringLiteral("mac.set.protOff"), lang);
        if (d.offSince)
            line += tr(QStringLiteral("mac.set.sinceSuffix"), NVFormat::since(*d.offSince, in.now), inLanguage(lang));
    }
    if (notSynced)
        line += kDot + tr(QStringLiteral("mac.sync.notSince"), NVFormat::since(*notSynced, in.now), inLanguage(lang));
    if (d.isThisDevice)
        return line;
    // Unknown protection counts as on here, so the doubt is left out only for a device known to be
    // off.
    if (d.protectionOn.value_or(true) && d.notConfirmed)
        line += kDot + NVUnconfirmed::row(d.notConfirmedSince, in.now, lang);
    if (d.deepFocus == u"stopped") {
        // A reason without a known key still gets the stopped wording, only without the why.
        if (const auto key = NVDeepDevice::reasonKey(d.deepFocusReason))
            line += kDot + tr(QStringLiteral("mac.deepDevice.rowStoppedWhy"), text(*key, lang), inLanguage(lang));
        else
            line += kDot + text(QStringLiteral("mac.deepDevice.rowStopped"), lang);
    } else if (d.deepFocus == u"not_confirmed") {
        line += kDot
            + (d.deepFocusSince ? tr(QStringLiteral("mac.deepDevice.rowUnconfirmedSince"),
                                     NVFormat::since(*d.deepFocusSince, in.now), inLanguage(lang))
                                : text(QStringLiteral("mac.deepDevice.rowUnconfirmed"), lang));
    }
    return line;
}

// Everything outside the three named keys shares rank 3, so signOutMessage needs its second
// comparison by key to order those.
int placeRank(const QString& key)
{
    if (key == u"yt")
        return 0;
    if (key == u"ig")
        return 1;
    if (key == u"vert")
        return 2;
    return 3;
}

QString placeName(const QString& key)
{
    // Drops the five characters of the prefix, so "site:abc" reads "abc". Unknown keys are shown
    // as they are.
    if (key.startsWith(u"site:"))
        return key.mid(5);
    if (key == u"yt")
        return QStringLiteral("YouTube");
    if (key == u"ig")
        return QStringLiteral("Instagram");
    if (key == u"vert")
        return QStringLiteral("Shorts and Reels");
    return key;
}

} // namespace

QList<DeviceRow> deviceRows(const DeviceRowsInput& in)
{
    QMap<QString, DeviceInfo> byId;
    // With duplicate ids the first entry is kept; a bare insert would let the last one replace it.
    for (const DeviceInfo& d : in.store)
        if (!byId.contains(d.id))
            byId.insert(d.id, d);
    QList<NVDevice> devices = in.devices;
    if (devices.isEmpty())
        for (const DeviceInfo& d : in.store)
            devices.append(fromInfo(d, in.clockOffset));
    QList<DeviceRow> rows;
    // Taken by value, because the override below must not reach the caller's list.
    for (NVDevice d : devices) {
        // This computer knows its own state first hand: the account's record of
        // it may lag, and the row must read as every other screen reads.
        if (d.isThisDevice && in.thisDeviceProtected) {
            d.protectionOn = *in.thisDeviceProtected;
            // Needed when the line above sets protection to off: a false left here would make the
            // row say that the off state is still being checked.
            d.offConfirmed = true;
        }
        rows.append({d, statusLine(d, lastSeenOf(d, byId, in.accountDevices), notSyncedOf(d, byId, in), in)});
    }
    return rows;
}

bool protectedNow(const GuardState& state, const QDateTime& now)
{
    const std::optional<Health>& h = state.health();
    // The report's presence is tested before it is dereferenced. Dividing by 1000.0 keeps the
    // milliseconds, so 149.9 s is not rounded up to the limit.
    return state.installed() && state.engineRunning() && h
           && double(h->checked.msecsTo(now)) / 1000.0 < Health::kStaleSeconds && !h->isBad()
           && !state.selfTestFailed();
}

QList<DeviceRow> deviceRows(const GuardState& state, const AccountStore& store, const QDateTime& now)
{
    DeviceRowsInput in;
    in.devices = NVGuardAdapters::nvDevices(NVGuardValues::of(state, {}, store));
    in.store = store.devices();
    in.accountDevices = state.accountDevices();
    in.clockOffset = state.account().clockOffset;
    in.thisMacNotSyncedSince = state.thisMacNotSyncedSince(now);
    // Filled on this path every time, so the account's record never decides this computer's row
    // here.
    in.thisDeviceProtected = protectedNow(state, now);
    in.now = now;
    in.language = NVLanguage::current();
    return deviceRows(in);
}

// Works on finished rows, so the override for this computer is already in the devices, and the
// order of the rows decides which one comes first.
std::optional<NVDevice> offDevice(const QList<DeviceRow>& rows)
{
    QList<NVDevice> devices;
    for (const DeviceRow& row : rows)
        devices.append(row.device);
    return NVDevice::firstOffElsewhere(devices);
}

QString signOutMessage(const QMap<QString, QDateTime>& paid, const QDateTime& now)
{
    QString message = tr(QStringLiteral("mac.set.signOutBase"));
    QList<QPair<QString, QDateTime>> open;
    // Time ending exactly now no longer counts as open.
    for (auto it = paid.cbegin(); it != paid.cend(); ++it)
        if (it.value() > now)
            open.append({it.key(), it.value()});
    if (open.isEmpty())
        return message;
    // The map delivers keys alphabetically, which is not the wanted order: "ig", "site:abc", "yt"
    // become "yt", "ig", "site:abc". Equal ranks fall back to the key, which keeps the order
    // stable from call to call.
    std::sort(open.begin(), open.end(), [](const auto& a, const auto& b) {
        const int ra = placeRank(a.first), rb = placeRank(b.first);
        return ra != rb ? ra < rb : a.first < b.first;
    });
    QStringList parts;
    for (const auto& [key, until] : open)
        parts << tr(QStringLiteral("mac.set.appUntil"), placeName(key), NVFormat::hhmm(until));
    return message + tr(QStringLiteral("mac.set.paidOpen"), parts.join(QStringLiteral(", ")));
}

// The first matching case wins, so the order is the rule: a failed update hides a check error, and
// both hide an available update. The hourly line appears only when nothing else is to be told.
QString appUpdateLine(const UpdateLineInput& in)
{
    if (in.failure)
        return *in.failure;
    if (!in.checkError.isEmpty())
        return in.checkError;
    if (in.available) {
        // A development build has no version worth naming, so that part stays empty.
        const QString have = in.appVersion == u"dev" ? QString() : tr(QStringLiteral("mac.set.youHave"), in.appVersion);
        return have + tr(QStringLiteral("mac.set.checkedSigned"));
    }
    if (in.updatesOffReason)
        return *in.updatesOffReason;
    QString line = tr(QStringLiteral("mac.set.checksHourly"));
    if (in.lastChecked)
        line += tr(QStringLiteral("mac.set.lastAt"), NVFormat::hhmm(*in.lastChecked));
    // The full stop is added last because the time of the last check may or may not precede it.
    return line + u'.';
}

// Being outdated outranks the missing key: when both are true, only the carried version is named.
QString engineRowSub(bool outdated, bool needsOsKey, qint64 carried)
{
    if (outdated)
        return tr(QStringLiteral("mac.set.carriesV"), QString::number(carried));
    if (needsOsKey)
        return tr(QStringLiteral("mac.set.osKeyUpdateSub"));
    return tr(QStringLiteral("mac.set.upToDateApp"));
}

QString weeklyLine(const std::optional<QString>& sendsAt, bool walletRuns)
{
    const QString when =
        sendsAt ? tr(QStringLiteral("mac.set.every"), *sendsAt) : tr(QStringLiteral("mac.set.onceAWeek"));
    return tr(walletRuns ? QStringLiteral("mac.set.weeklyLine") : QStringLiteral("mac.set.weeklyLine.noWallet"), when);
}

QString weeklySub(const std::optional<QString>& sendsAt, std::optional<bool> hasEmail, qint64 engineVersion,
                  bool walletRuns)
{
    QString line = weeklyLine(sendsAt, walletRuns);
    // An unknown hasEmail adds nothing; only a definite "no address" brings the hint. Engine 35
    // gets the page wording, 36 the other.
    if (hasEmail == std::optional<bool>(false))
        line += tr(engineVersion < 36 ? QStringLiteral("mac.set.weeklyAddEmailPage") : QStringLiteral("mac.set.weeklyAddEmail"));
    return line;
}

// A "dev" version drops the version and build numbers but still ends with the engine's version.
QString versionLine(const QString& shownName, const QString& version, const QString& build, qint64 engineVersion)
{
    const QString head = version == u"dev" ? tr(QStringLiteral("mac.set.devBuild"), shownName)
                                           : shownName + u' ' + version + QStringLiteral(" (") + build + u')';
    return head + tr(QStringLiteral("mac.set.byOrvanta"), QString::number(engineVersion));
}

QStringList sellerLines(const QStringList& lines)
{
    if (!lines.isEmpty())
        return lines;
    return {tr(QStringLiteral("mac.set.sellerPointer"))};
}

QList<QPair<QString, QUrl>> legalLinks()
{
    // Names are translated on each call, so a list fetched earlier keeps the wording it was built
    // with.
    const auto link = [](const char* key, const char* path) {
        return QPair<QString, QUrl>{tr(QString::fromLatin1(key)), NVMakerPage::url(QString::fromLatin1(path))};
    };
    return {link("mac.set.terms", "/norvale/legal/terms"),
            link("mac.set.privacy", "/norvale/legal/privacy"),
            link("mac.set.refunds", "/norvale/legal/refunds"),
            link("mac.set.howWorks", "/norvale/how-it-works"),
            link("mac.set.accessibility", "/norvale/legal/accessibility"),
            link("mac.set.notAffiliated", "/norvale/legal/trademarks")};
}

qint64 engineVersion()
{
    // value_or evaluates its argument first, so the installed version is looked up even when the
    // running engine has reported one.
    return RunningEngine::shared().version().value_or(Engine::installedEngineVersion());
}

// Only these two wallet kinds rule the form out; any other kind passes, whatever else it says
// about the wallet. Version 35 fails and 36 passes.
bool complaintInApp(const GuardState& state, qint64 engineVersion)
{
    const auto kind = state.walletAvailability().kind;
    return kind != WalletAvailability::Kind::NotInBuild && kind != WalletAvailability::Kind::EngineOutdated
        && engineVersion > 35;
}

bool sectionShown(const QString& id, bool testEdition)
{
    if (id == u"testbuild")
        return testEdition;
    if (id == u"invite" || id == u"stop-friend")
        return !testEdition;
    // Ids not named above are shown in both editions, so a new section needs an entry only if it
    // belongs to one of them.
    return true;
}

} // namespace nv::SettingsContent
