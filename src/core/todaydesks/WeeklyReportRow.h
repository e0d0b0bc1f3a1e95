// One labelled figure of the weekly report card, and the rows a report
// gives: each figure the engine sent, in a fixed order, with what a screen
// reader says in its place. Texts in the current interface language.
#pragma once

#include "core/todaydesks/NVWeeklyReport.h"

#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct WeeklyReportRow {
    QString label;
    QString value;
    std::optional<QString> spoken; // none: the value is spoken
    bool money = false;            // drawn in the money colour

    bool operator==(const WeeklyReportRow&) const = default;

    // Rows whose figures are missing are left out; the refused row is always there.
    static QList<WeeklyReportRow> rows(const NVWeeklyReport& report);
};

} // namespace nv
