// The figures of the shareable week card: the span of the seven days kept,
// days on track, short-video openings refused, time won back and the invite
// link without its scheme, with the language every text of the card is
// drawn in. Two equal records draw the same picture, so the sheet makes its
// file again only when the record changes.
#pragma once

#include "core/today/NVStatsSummary.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace nv {

class GuardState;
struct NVInviteInfo;

struct NVWeekCardModel {
    QString weekRange;
    qint64 daysOnTrack = 0;  // 0 to 7
    qint64 shortsClosed = 0; // never below 0
    std::optional<qint64> wonBackMinutes; // above 0 only
    std::optional<QString> inviteLink;
    QString language;

    static NVWeekCardModel make(const GuardState& state, const std::optional<NVStatsSummary>& stats,
                                const std::optional<NVInviteInfo>& invite, const QString& language,
                                const QDateTime& now = QDateTime::currentDateTimeUtc());

    // The engine's days on track of the last seven when the summary has
    // them, else the progress page's days within the limit; held to 0 to 7.
    static qint64 daysFrom(const std::optional<NVStatsSummary>& stats, qint64 withinThisWeek);
    // The time won back, from what the summary says.
    static std::optional<qint64> wonBackFrom(const std::optional<NVStatsSummary>& stats);

    // The whole card as sentences, for screen readers.
    QString spoken() const;

    bool operator==(const NVWeekCardModel&) const = default;
};

} // namespace nv
