// The last days as small rounded squares, ten to a row: within the limit,
// over it, protection off, today, or no record; a caption under them. A
// screen reader hears a count of each kind instead of the squares.
#pragma once

#include "core/display/NVWeekRow.h"

#include <QList>
#include <QWidget>

#include <optional>

class QPainter;

namespace nv {

struct NVViewEnv;

class NVStreakGrid : public QWidget {
    Q_OBJECT
public:
    NVStreakGrid(QList<NVStreakDay> days, QString summary, std::optional<QString> spokenDays = {},
                 QWidget* parent = nullptr);

    // "Last 30 days: 20 within the limit, 6 over, ...", in English.
    static QString spoken(const QList<NVStreakDay>& days);
    static void paintSquare(QPainter& p, const QRectF& rect, NVStreakDay day, const NVViewEnv& env);
};

// A line of the daily focus score (0 to 100) across a band, a caption under it.
class NVFocusTrend : public QWidget {
    Q_OBJECT
public:
    NVFocusTrend(QList<qint64> values, QString summary, qreal height, QWidget* parent = nullptr);

    // The line's points in a band of this size; none for fewer than two values.
    static QList<QPointF> points(const QList<qint64>& values, const QSizeF& band);
};

} // namespace nv
