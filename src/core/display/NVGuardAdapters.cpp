/*
 * Turns one set of guard values into device rows, the two door states of a target and the wallet
 * text. For devices the account file leads, the store's list fills its gaps, and times pass
 * through local(). The now door is read from the sector first, then from the day's adjustment and
 * the emergency flag; the later door depends on the one pass and on the passes left.
 */
#include "core/display/NVGuardAdapters.h"

#include "core/display/NVDoorWords.h"
#include "core/display/NVSeconds.h"
#include "core/display/NVSectorAdapter.h"
#include "core/l10n/NVText.h"

#include <QHash>

#include <cmath>

namespace nv::NVGuardAdapters {

namespace {

// Moves an account time onto this machine's clock by subtracting the offset in seconds: with an
// offset of 90, 12:01:30 becomes 12:00:00. Offsets under 2 seconds either way, or not finite,
// leave the time as it is.
std::optional<QDateTime> local(const std::optional<QDateTime>& t, double offset)
{
    if (!t || !std::isfinite(offset) || std::abs(offset) < 2)
        return t;
    return NVSeconds::after(*t, -offset);
}

// Falls back to `b` only when `a` is absent, so a stated false in `a` still wins over a true in
// `b`.
template <typename T>
std::optional<T> firstOf(const std::optional<T>& a, const std::optional<T>& b)
{
    return a ? a : b;
}

// The start of the next calendar day in the user's zone: on a day the
// clocks change that is not 86,400 seconds after today's start.
QDateTime nextDayStart(const QDateTime& now, const QTimeZone& zone)
{
    const QDate tomorrow = now.toTimeZone(zone).date().addDays(1);
    return QDateTime(tomorrow, QTime(0, 0), zone).toUTC();
}

QString passName(const QString& target)
{
    if (target == u"yt")
        return QStringLiteral("YouTube");
    if (target == u"ig")
        return QStringLiteral("Instagram");
    if (target == u"vert")
        return QStringLiteral("Shorts and Reels");
    return target;
}

// The order of the tests decides: a door that is already open shows as open even when the day's
// adjustment has shut it, and a shut door wins over an emergency opening that is still available.
NVDoorStatus nowDoor(const NVGuardValues& g, const QString& target, const QDateTime& now)
{
    const auto key = NVSector::keyFromRaw(target);
    const NVSector sector = NVSectorAdapter::nvSector(g, key.value_or(NVSector::Key::yt), now);
    if (sector.state.kind == NVSector::State::Kind::door && sector.state.doorKind == NVDoorKind::now)
        return NVDoorStatus::open(sector.state.at.value_or(now));
    if (g.dayAdjust && g.dayAdjust->kind == NVDayAdjust::Kind::tighten && g.dayAdjust->door1Closed)
        return NVDoorStatus::shut(g.dayAdjust->streak());
    if (g.emergencyAvailable.value(target, false))
        return NVDoorStatus::available(tr(QStringLiteral("door.1.tag")));
    const QDateTime next = nextDayStart(now, g.zone);
    // The door is back at the later of the next midnight and the sector's day end, so a day that
    // ends at 03:00 tomorrow gives 03:00. An unknown target goes by midnight alone, because the
    // sector above was then read for yt.
    const QDateTime dayEnd = key ? sector.dayEndsAt.value_or(next) : next;
    return NVDoorStatus::used(dayEnd > next ? dayEnd : next);
}

// A single pass serves all targets: while one is held for another target, this door is unavailable
// however many passes are left. At exactly `opensAt` the door already counts as open.
NVDoorStatus laterDoor(const NVGuardValues& g, const QString& target, const QDateTime& now, const QString& language)
{
    if (g.pass && g.pass->target == target)
        return now >= g.pass->opensAt ? NVDoorStatus::open(g.pass->until) : NVDoorStatus::pending(g.pass->opensAt);
    if (g.pass)
        return NVDoorStatus::unavailable(tr(QStringLiteral("mac.door.passFor"), passName(g.pass->target)));
    // A count below zero is shown as "0", in line with the test that returns none for it.
    const QString count = g.passesLeft < 1 ? QStringLiteral("0") : QString::number(g.passesLeft);
    const QString nextBack = g.nextPassFreeAt
                                 ? tr(QStringLiteral("mac.door.nextBack"),
                                      NVDoorWords::weekday(*g.nextPassFreeAt, language, g.zone))
                                 : QString();
    const QString detail = tr(QStringLiteral("door.2.tag"), count) + nextBack;
    return g.passesLeft < 1 ? NVDoorStatus::none(detail) : NVDoorStatus::available(detail);
}

} // namespace

QList<NVDevice> nvDevices(const NVGuardValues& g)
{
    QHash<QString, DeviceInfo> store;
    // With duplicate ids the first entry wins.
    for (const DeviceInfo& d : g.storeDevices)
        if (!store.contains(d.id))
            store.insert(d.id, d);

    const double offset = g.account.clockOffset;
    QList<NVDevice> rows;
    for (const AccountDevice& d : g.accountDevices) {
        const auto it = store.constFind(d.id);
        // The pointer stays valid because `store` is not changed once this loop has begun.
        const DeviceInfo* entry = it != store.constEnd() ? &*it : nullptr;
        // Off details are borrowed from the store only when it says off too; otherwise they would
        // belong to a state the store no longer reports.
        const DeviceInfo* off = entry && entry->protection == u"off" ? entry : nullptr;
        const bool isOff = d.protection == u"off";

        NVDevice row;
        row.id = d.id;
        row.name = d.name.value_or(QStringLiteral("Unnamed device"));
        row.isThisDevice = g.account.deviceID && *g.account.deviceID == d.id;
        // Without a stated protection, protectionOn stays unset, and offElsewhere() then gives no
        // warning for this device.
        if (d.protection)
            row.protectionOn = *d.protection == u"on";
        if (isOff) {
            row.offSince = local(firstOf(d.offSince, off ? off->offSince : std::nullopt), offset);
            row.offConfirmed = firstOf(d.offConfirmed, off ? off->offConfirmed : std::nullopt);
            row.reason = firstOf(d.reason, off ? off->reason : std::nullopt);
        }
        // Either source is enough: a true in the store holds even when the file says false. The
        // same goes for notConfirmed below.
        row.asleep = d.asleep || (entry && entry->asleep);
        if (row.asleep)
            row.asleepSince = local(firstOf(d.asleepSince, entry ? entry->asleepSince : std::nullopt), offset);
        row.notConfirmed = d.notConfirmed || (entry && entry->notConfirmed);
        if (row.notConfirmed)
            row.notConfirmedSince =
                local(firstOf(d.notConfirmedSince, entry ? entry->notConfirmedSince : std::nullopt), offset);
        row.deepFocus = d.deepFocus;
        row.deepFocusReason = d.deepFocusReason;
        row.deepFocusSince = local(d.deepFocusSince, offset);
        row.platform = d.platform;
        // In the store an empty platform means none is known, so it must not fill the row.
        if (!row.platform && entry && !entry->platform.isEmpty())
            row.platform = entry->platform;
        rows << row;
    }
    return rows;
}

NVDoorPairStatus nvDoors(const NVGuardValues& g, const QString& target, const QDateTime& now, const QString& language)
{
    return {nowDoor(g, target, now), laterDoor(g, target, now, language)};
}

std::optional<QString> nvWalletText(const NVGuardValues& g)
{
    if (!g.account.linked || !g.moneyWallet || !g.moneyWallet->walletActive)
        return std::nullopt;
    return g.moneyWallet->balanceText();
}

} // namespace nv::NVGuardAdapters
