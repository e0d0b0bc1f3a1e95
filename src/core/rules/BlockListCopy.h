// The words of the block list: the date wordings of its rows, each row's
// subline and state tag, the option lists of the adding card, and the toasts
// and refusal lines of its commands. Built from the guard state and `now`
// each time; nothing is kept.
#pragma once

#include "core/engine/CustomDomain.h"
#include "core/kit/NVTagState.h"
#include "core/kit/NVToast.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace nv {

class GuardState;

namespace BlockListCopy {

struct Option {
    qint64 value = 0;
    QString title;
    bool operator==(const Option&) const = default;
};
// Forever, 30, 7, 3 and 1 days.
QList<Option> durations();
// None, and the 5-minute peek a day (in seconds).
QList<Option> allowances();

// "on all your devices" or "on this computer".
QString place(bool sharedBudget);
// "today" (also for a past day), "tomorrow" or "in N days".
QString roughly(const QDateTime& date, const QDateTime& now);
// "5 March".
QString dayMonthLong(const QDateTime& date);
// "5 Mar, 14:07".
QString shortMoment(const QDateTime& date);

// "Forever · 5-minute peek a day · peek available".
QString subline(const Engine::CustomDomain& entry, const GuardState& state, const QDateTime& now);

struct Tag {
    NVTagState state;
    std::optional<QString> text; // replaces the state's own word
    bool operator==(const Tag&) const = default;
};
Tag tag(const Engine::CustomDomain& entry, const GuardState& state, const QDateTime& now);

// Whether the row's texts can change within a second: a peek running, a pass
// on this site, or paid time for it.
bool fast(const Engine::CustomDomain& entry, const GuardState& state, const QDateTime& now);
// The peek of the entry has been used today (or a later day was written).
bool peekUsed(const Engine::CustomDomain& entry, const QDateTime& now);
bool peekOpen(const Engine::CustomDomain& entry, const QDateTime& now);

// The confirmation of a command that went through.
NVToast toast(const QString& op, const QString& domain, qint64 days, qint64 allow, const GuardState& state,
              const QDateTime& now);
// What is shown under "Nothing changed.": a clock time in a refused removal
// or keep is the engine's retry hint and reads as "Try again in a minute.".
QString refusalText(const QString& op, const QString& message);

} // namespace BlockListCopy

} // namespace nv
