// The days-on-track total of all time. A local ledger in the preferences
// only moves forward, so a day counted once stays counted after it leaves the
// engine's history; the last total the server reported is remembered with
// its owner, so a user never sees less than that figure for the same account.
#pragma once

#include "core/base/Prefs.h"
#include "core/widgets/NVOnTrack.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace nv {

struct NVDaysOnTrackLedger {
    QString through;
    qint64 total = 0;

    bool operator==(const NVDaysOnTrackLedger&) const = default;

    // Compact JSON {"through": text, "total": integer}; both keys are required.
    QByteArray encode() const;
    static std::optional<NVDaysOnTrackLedger> decode(const QByteArray& json);
};

namespace NVDaysOnTrack {

extern const QString kLedgerKey;
extern const QString kLastServerKey;
extern const QString kLastServerOwnerKey;

// The newest day the history records; none without one.
std::optional<QString> newestDay(const NVOnTrack::History& days);
// The latest day a clock can truly stand on when the engine's newest day is
// `newest`: that day, or the next, which the engine records only once
// something of it is counted. A clock past it was set far ahead.
QString latestLivedDay(const QString& newest);

// Brings the ledger up to yesterday, but to no day the history's newest has
// not yet followed, and returns the local total. A ledger kept past that day
// (a start with the clock far ahead) gives the days after it back.
qint64 noteLocal(const NVOnTrack::History& days, const std::optional<QString>& firstDay, const QString& today,
                 double limit, double igLimit, Prefs& prefs = Prefs::shared());

void noteServer(qint64 total, const QString& owner, Prefs& prefs = Prefs::shared());
std::optional<qint64> lastServer(const std::optional<QString>& owner, Prefs& prefs = Prefs::shared());

// What the store and the statistics hold, as plain values.
struct ShownInput {
    // The server's days-on-track total from the statistics summary, if any.
    std::optional<qint64> serverTotal;
    bool linked = false;
    std::optional<QString> deviceID;
    // The protection state's local total.
    qint64 local = 0;
};

// The total the user sees, never negative.
qint64 shown(const ShownInput& input, Prefs& prefs = Prefs::shared());

} // namespace NVDaysOnTrack

} // namespace nv
