// This week against last week as two labelled bars, the longer week filling
// its bar and an empty week still showing a short stub: as grid rows (label,
// bar, value) or as stacked blocks (label and value over the bar).
#pragma once

#include "gui/widgets/NVWidgetContext.h"

#include <QWidget>

namespace nv {

class NVWidgetWeekBars : public QWidget {
    Q_OBJECT
public:
    struct Bars {
        double thisWeek = 0;
        double lastWeek = 0;
        bool operator==(const Bars&) const = default;
    };
    static constexpr qreal kTrackHeight = 7;
    static constexpr qreal kMinFill = 8;

    // Both weeks as fractions of the longer one (the divisor at least 1).
    static Bars scaled(double thisWeekSeconds, double lastWeekSeconds);
    // A fill `fraction` of a track `width` wide: clamped to 0..1 (not a number is 0), never under 8 points.
    static qreal fillWidth(double fraction, qreal width);

    NVWidgetWeekBars(const NVWidgetContext& c, Bars bars, bool inline_, QWidget* parent = nullptr);
};

} // namespace nv
