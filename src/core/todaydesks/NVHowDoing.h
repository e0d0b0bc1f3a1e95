// The figures of the Today page's how-you're-doing card (days on track, one
// comparison line, minutes won back today) and the texts they read as.
#pragma once

#include <QString>

#include <optional>

namespace nv {

struct NVHowDoing {
    struct Line {
        enum class Kind { wonBack, weekVs, firstWeek };
        Kind kind = Kind::wonBack;
        qint64 a = 0; // wonBack: minutes; weekVs: this week's minutes; firstWeek: the day
        qint64 b = 0; // weekVs: last week's minutes

        static Line wonBack(qint64 minutes) { return {Kind::wonBack, minutes, 0}; }
        static Line weekVs(qint64 thisMinutes, qint64 lastMinutes) { return {Kind::weekVs, thisMinutes, lastMinutes}; }
        static Line firstWeek(qint64 day) { return {Kind::firstWeek, day, 0}; }
        bool operator==(const Line&) const = default;
    };

    qint64 days = 0;
    std::optional<Line> line;
    std::optional<qint64> todayMinutes;
    bool firstDay = false;

    bool operator==(const NVHowDoing&) const = default;

    QString bigText(const QString& language) const;
    std::optional<QString> todayText(const QString& language) const;
    std::optional<QString> lineText(const QString& language) const;

    static QString daysText(qint64 days, const QString& language);
    // English and not localised: "45 min", "2 h", "1 h 5 min".
    static QString duration(qint64 minutes);
};

} // namespace nv
