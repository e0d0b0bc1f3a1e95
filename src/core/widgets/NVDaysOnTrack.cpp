/*
 * Keeps a running count of on-track days in the preferences and decides which figure to show.
 * noteLocal loads the stored ledger, counts only the days after its "through" day with
 * NVOnTrack::daysAllTime, and saves the sum when it changed. shown takes a local total from its
 * caller and weighs it against the server's: a total at hand wins, and one remembered by
 * noteServer serves as a floor for the same owner. The remembered total and its owner sit under
 * separate keys and are meaningful only together.
 */
#include "core/widgets/NVDaysOnTrack.h"

#include "core/base/IsoDate.h"
#include "core/base/StrictJSON.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

const QString nv::NVDaysOnTrack::kLedgerKey = QStringLiteral("nv.onTrack.ledger");
const QString nv::NVDaysOnTrack::kLastServerKey = QStringLiteral("nv.onTrack.lastServer");
const QString nv::NVDaysOnTrack::kLastServerOwnerKey = QStringLiteral("nv.onTrack.lastServerOwner");

namespace nv {

QByteArray NVDaysOnTrackLedger::encode() const
{
    QJsonObject o;
    o.insert(QStringLiteral("through"), through);
    o.insert(QStringLiteral("total"), total);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<NVDaysOnTrackLedger> NVDaysOnTrackLedger::decode(const QByteArray& json)
{
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    StrictJSON r(0);
    // Both reads go through the same reader, so the single check of r.ok afterwards covers either
    // value.
    NVDaysOnTrackLedger ledger{r.text(r.need(o, "through")), r.integer(r.need(o, "total"))};
    if (!r.ok)
        return std::nullopt;
    return ledger;
}

namespace NVDaysOnTrack {

namespace {
// The result refers to one of the arguments. Callers that pass a temporary from addDays must copy
// it within the same statement, as those below do by storing a QString.
const QString& later(const QString& a, const QString& b)
{
    return a < b ? b : a;
}
} // namespace

std::optional<QString> newestDay(const NVOnTrack::History& days)
{
    // The engine's keys are read as they stand: one that is no day says nothing of the clock.
    for (auto it = days.keyEnd(); it != days.keyBegin();) {
        // The map holds its keys in ascending order, so walking back from the end meets the newest
        // valid day first. The end position holds no key, hence the step before the read.
        --it;
        if (IsoDate::parse(*it).isValid())
            return *it;
    }
    return std::nullopt;
}

QString latestLivedDay(const QString& newest)
{
    return NVOnTrack::addDays(newest, 1);
}

qint64 noteLocal(const NVOnTrack::History& days, const std::optional<QString>& firstDay, const QString& today,
                 double limit, double igLimit, Prefs& prefs)
{
    if (!firstDay)
        return 0;
    // The engine records each day it runs, today's too: a day is over once it has begun a
    // later one. A clock set far ahead has not lived the days it skipped, and keeps none.
    const std::optional<QString> newest = newestDay(days);
    // With today 2024-05-10 and newest 2024-05-08, until is the 8th and yesterday the 7th: the 8th
    // waits until a later day is recorded.
    const QString until = newest ? std::min(today, *newest) : today;
    const QString yesterday = NVOnTrack::addDays(until, -1);

    std::optional<NVDaysOnTrackLedger> stored;
    if (const auto text = prefs.text(kLedgerKey))
        stored = NVDaysOnTrackLedger::decode(text->toUtf8());
    std::optional<NVDaysOnTrackLedger> kept = stored;
    if (kept && newest && kept->through > *newest) {
        // Counted by such a clock, the days after the newest had no record and each counted as one on track.
        const QString from = later(NVOnTrack::addDays(*newest, 1), *firstDay);
        // daysAllTime leaves out its end day, so the end is one past through. With newest
        // 2024-05-08 and a ledger of 40 through 2024-05-20, the 9th to the 20th give 12, leaving
        // 28 through the 8th.
        const int unlived = NVOnTrack::daysAllTime(days, from, NVOnTrack::addDays(kept->through, 1), limit, igLimit);
        kept = NVDaysOnTrackLedger{*newest, std::max<qint64>(0, kept->total - unlived)};
    }

    NVDaysOnTrackLedger next;
    if (kept) {
        // Starting right after through keeps a day from being counted twice. If until is not past
        // this start, nothing is added.
        const QString from = later(NVOnTrack::addDays(kept->through, 1), *firstDay);
        const int added = NVOnTrack::daysAllTime(days, from, until, limit, igLimit);
        // When today is turned back, yesterday may lie before through; keeping the later one stops
        // those days from being counted again.
        next.through = later(yesterday, kept->through);
        next.total = kept->total + added;
        // The comparison is with stored, not kept, so a ledger that was just cut back is written
        // even when no day was added.
        if (next == *stored)
            return next.total;
    } else {
        // If until lies before the first day, through becomes the day before the first, and the
        // next count still begins at the first day.
        next.through = later(yesterday, NVOnTrack::addDays(*firstDay, -1));
        next.total = NVOnTrack::daysAllTime(days, *firstDay, until, limit, igLimit);
    }
    prefs.setText(kLedgerKey, QString::fromUtf8(next.encode()));
    return next.total;
}

void noteServer(qint64 total, const QString& owner, Prefs& prefs)
{
    if (total < 0)
        return;
    if (prefs.intValue(kLastServerKey) != total)
        prefs.setInt(kLastServerKey, total);
    // Checked apart from the total, since a new owner may report the same number as the old one.
    if (prefs.text(kLastServerOwnerKey) != owner)
        prefs.setText(kLastServerOwnerKey, owner);
}

std::optional<qint64> lastServer(const std::optional<QString>& owner, Prefs& prefs)
{
    if (!owner)
        return std::nullopt;
    const auto stored = prefs.text(kLastServerOwnerKey);
    if (!stored || *stored != *owner)
        return std::nullopt;
    return prefs.intValue(kLastServerKey);
}

qint64 shown(const ShownInput& input, Prefs& prefs)
{
    std::optional<QString> owner;
    if (input.linked) {
        // Linked devices without an ID share this one owner name.
        owner = input.deviceID.value_or(QStringLiteral("linked"));
        if (input.serverTotal)
            noteServer(*input.serverTotal, *owner, prefs);
    }
    // A server total at hand wins even when it is lower: server 12 and local 15 show 12. Without a
    // link it is shown but not remembered.
    if (input.serverTotal)
        return std::max<qint64>(*input.serverTotal, 0);
    const auto last = lastServer(owner, prefs);
    // With local 9 and a remembered 12 the result is 12. An unlinked input has no owner, so it
    // gets here with no remembered total and falls through to local.
    if (last)
        return std::max({input.local, *last, qint64(0)});
    return std::max<qint64>(input.local, 0);
}

} // namespace NVDaysOnTrack

} // namespace nv
