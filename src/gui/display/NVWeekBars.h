// Minutes per day for each app over a week: a heading with the app's icon,
// name and limit, then one bar per day against a dashed limit line, the use
// above the limit hatched on top. All rows share one scale. Each row speaks
// a plain English summary instead of the drawing.
#pragma once

#include "core/display/NVWeekRow.h"

#include <QList>
#include <QWidget>

namespace nv {

class NVWeekBars : public QWidget {
    Q_OBJECT
public:
    NVWeekBars(QList<NVWeekRow> rows, qreal plotHeight, QWidget* parent = nullptr);

    // The shared scale in minutes: 1.25 × the largest day (at least 20); 25 without days.
    static double maxValue(const QList<NVWeekRow>& rows);
    static QString spoken(const NVWeekRow& row);
    QList<QWidget*> rowViews() const;
};

} // namespace nv
