// Texts of the automatic limit adjustment. The short summary lines are plain
// English built in code, as the engine's own lines are; the texts about
// turning the switch off and how days count are localised.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace nv {

// The four numbers the explanation texts show.
struct NVAdjustNumbers {
    qint64 goodDays = 3;
    qint64 rewardMinutes = 10;
    qint64 hardDays = 2;
    qint64 tightenMinutes = 5;
    bool operator==(const NVAdjustNumbers&) const = default;
};

struct NVDayAdjust;

namespace NVAdjustCopy {

// The numbers after today's adjustment: a reward names its good days and
// minutes, a tightening its hard days and minutes (at least 1); the others
// keep the rule's defaults.
NVAdjustNumbers numbers(const std::optional<NVDayAdjust>& adjust);

// "2 good days", "1 hard day".
QString days(qint64 count, const QString& word);
// "+10 minutes today: 3 good days in a row".
QString rewardLine(qint64 seconds, qint64 days);
// "30 + 10 today" or "30 − 5 today" from a limit and a budget in seconds;
// none when both are the same whole minutes, or a value is not a usable number.
std::optional<QString> note(double limit, double budget);
// After a turn-off is asked for, and while it waits; `day` is already formatted.
QString offAsked(const std::optional<QString>& day);
QString waiting(const std::optional<QString>& day);
// What a screen reader says for a door 1 closed after hard days.
QString door1Spoken(qint64 hardDays);
// The rule shown while the switch is on.
QString lineOn(const NVAdjustNumbers& n);
// Nine (heading, body) pairs that explain how days count; eight without the
// wallet in the build, which leaves out the wallet's.
QList<QPair<QString, QString>> sections(const NVAdjustNumbers& n, bool walletRuns = true);

} // namespace NVAdjustCopy

} // namespace nv
