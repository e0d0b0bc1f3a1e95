// The progress block the desktop widgets and the menu-bar panel draw: the
// figures of the last days and every text of the block, ready-made in the
// user's language. Views only place what it holds.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct NVWidgetSnapshot {
    struct Improvement {
        struct Day {
            enum class Mark { on, off, today, none };
            QString day;
            QString letter;
            Mark mark = Mark::none;
            bool operator==(const Day&) const = default;
        };
        struct Mood {
            QString id;
            QString image;
            QString line;
            QString shortLine;
            bool lock = false;
            bool operator==(const Mood&) const = default;
        };
        struct Words {
            QString language;
            QString eyebrow;
            QString unit;
            QString main;
            std::optional<QString> start;
            std::optional<QString> streak;
            std::optional<QString> wonBack;
            std::optional<QString> best;
            std::optional<QString> firstWeek;
            std::optional<QString> better;
            QString thisWeek;
            QString thisWeekLabel;
            QString thisWeekValue;
            QString lastWeekLabel;
            std::optional<QString> lastWeekValue;
            std::optional<QString> todayWithin;
            std::optional<QString> signIn;
            QString open;
            QString notAnswering;
            QString notSetUp;
            QString notSetUpHint;
            QString spoken;
            std::optional<QString> wonBackToday;
            bool operator==(const Words&) const = default;
        };

        qint64 streak = 0;
        bool streakMore = false;
        qint64 daysOnTrack7 = 0;
        std::optional<double> wonBackWeekSeconds;
        double thisWeekSeconds = 0;
        std::optional<double> lastWeekSeconds;
        std::optional<QString> bestDay;
        std::optional<qint64> bestDayMinutes;
        std::optional<qint64> firstWeekDay;
        QList<Day> days;
        bool todayWithin = false;
        bool signedIn = false;
        std::optional<Mood> mood;
        Words words;

        // The mascot picture for the block: worried while the engine is
        // stopped, the mood's own picture, else one by streak or start.
        QString moodArt(bool engineStopped) const;
        // No day marked on or off yet.
        bool nothingMarked() const;

        bool operator==(const Improvement&) const = default;
    };
};

} // namespace nv
