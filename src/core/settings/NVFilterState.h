// The engine's content-filter state: which filters are on, when a waiting
// turn-off happens, and what the last request did. With the texts that explain
// a waiting turn-off and the outcome of a change.
#pragma once

#include "core/settings/NVFilter.h"

#include <QDateTime>
#include <QJsonObject>

#include <optional>

namespace nv {

struct NVFilterOutcome {
    QString lead;
    QString text;
    bool operator==(const NVFilterOutcome&) const = default;
};

struct NVFilterState {
    bool adult = false;
    bool strict = false;
    std::optional<QDateTime> adultOffAt;
    std::optional<QDateTime> strictOffAt;
    std::optional<QString> source;
    std::optional<QString> change;
    std::optional<QString> message;

    bool operator==(const NVFilterState&) const = default;

    // None unless "filters" is an object with readable "adult" and "strict".
    static std::optional<NVFilterState> fromJson(const QJsonObject& reply);

    bool isOn(NVFilter filter) const;
    // The turn-off date, only while that filter is on.
    std::optional<QDateTime> offAt(NVFilter filter) const;
    std::optional<QString> waitingLine(NVFilter filter, const QDateTime& now) const;
    // What to show after a change, read from the state the engine returned.
    NVFilterOutcome outcome(NVFilter filter, bool kept, const QDateTime& now) const;
    // "<Name> turns off on <day>. You can keep it on until then."
    static QString turnsOffLine(NVFilter filter, const QDateTime& day, const QDateTime& now);
};

} // namespace nv
