// The stand-in's one story of days, which its statistics and its state file
// both tell. The engine has counted since its first day (60 days back unless
// told; an engine installed today has nothing before today). Each earlier
// day's use follows from how many days back it lies, so the fortnight a
// screen reads holds a day of every kind:
// - two days in a row well over the limit a week ago and every seventeen days
//   before that (two in a row, so no rest day forgives them);
// - YouTube used up to its limit exactly the day before yesterday and every
//   seventeen days before that: not a day within the limit, but on track;
// - four days ago YouTube's limit reached and ten minutes bought on top from
//   the wallet, the statement's spend of that day: paid time ends a run;
// - the other days well within both sites' limits.
// Today is whatever the day's use says so far; days after today have no figures.
#pragma once

#include <QDate>
#include <QJsonObject>

#include <optional>

namespace nv::sim {

struct StoryDay {
    bool counted = false; // on or after the first day, and not after today
    qint64 ytSeconds = 0;
    qint64 igSeconds = 0;
    // Time bought from the wallet and used that day.
    qint64 paidSeconds = 0;
    // Short videos the engine turned away that day.
    qint64 blocked = 0;

    qint64 minutes() const { return (ytSeconds + igSeconds) / 60; }
    // Within the limit: each site strictly below its limit, none reached and
    // nothing bought, as the week's days and the grid count.
    bool within() const;
    // On track, as the streak and the days on track count: no site more than
    // a minute past its limit, and nothing bought.
    bool onTrack() const;
};

namespace SimStory {

constexpr qint64 kDefaultHistoryDays = 60;
// Each site's daily limit in the stand-in's limits file.
constexpr qint64 kSiteLimitSeconds = 900;

// The first day counted: `first`, else 60 days before `today`.
QDate firstDay(const QDate& today, const std::optional<QDate>& first);
// A day before today (none after today or before the first day counted).
StoryDay past(const QDate& today, const QDate& day, const std::optional<QDate>& first);
// How the engine's state file keeps a past day in its "history".
QJsonObject entry(const StoryDay& day);

} // namespace SimStory

} // namespace nv::sim
