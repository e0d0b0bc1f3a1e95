// One app's week for the week bar chart: its limit and one record per day,
// with the texts already in the row's language.
#pragma once

#include "core/kit/NVIconKind.h"

#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct NVWeekDay {
    QString label;
    qint64 dayNumber = 0;
    qint64 minutes = 0;
    bool isToday = false;
    std::optional<QString> overNote;

    // "Sat12": the label followed by the day of the month.
    QString id() const { return label + QString::number(dayNumber); }
    bool operator==(const NVWeekDay&) const = default;
};

struct NVWeekRow {
    QString key;
    QString name;
    NVIconKind glyph = NVIconKind::youtube;
    qint64 limitMinutes = 0;
    QList<NVWeekDay> days;
    QString language;

    QString id() const { return key; }
    bool operator==(const NVWeekRow&) const = default;
};

// One square of the streak grid.
enum class NVStreakDay { within, over, off, today, none };

} // namespace nv
