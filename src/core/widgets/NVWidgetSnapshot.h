// The one record the desktop widgets see: whether protection is set up and
// running, the chosen appearance, each protected area's allowance and any
// open or announced window, a running Focus Lock, and the progress block with
// its figures, the week's day strip, the mascot's mood and every text
// ready-made in the user's language. Views only place what it holds. The
// application writes it and the widget program reads it
// (NVWidgetSnapshotCoding), so both carry this one definition.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace nv {

struct NVWidgetSectorState;

struct NVWidgetSnapshot {
    enum class Setup { ready, notInstalled, engineStopped };
    enum class Appearance { dark, system, light };
    enum class SectorKey { yt, ig, vert };
    static constexpr std::array<SectorKey, 3> allSectorKeys{SectorKey::yt, SectorKey::ig, SectorKey::vert};

    struct Run {
        enum class Kind { paid, doorNow, doorLater };
        Kind kind = Kind::paid;
        QDateTime start;
        QDateTime until;
        bool operator==(const Run&) const = default;
    };
    struct Pending {
        QDateTime opensAt;
        QDateTime until;
        bool operator==(const Pending&) const = default;
    };
    struct Sector {
        SectorKey key = SectorKey::yt;
        double allowanceSeconds = 0;
        double leftSeconds = 0;
        std::optional<QDateTime> dayEndsAt;
        std::optional<Run> run;
        std::optional<Pending> pending;
        bool operator==(const Sector&) const = default;
    };

    struct Improvement {
        struct Day {
            enum class Mark { on, off, today, none };
            QString day;
            QString letter;
            Mark mark = Mark::none;
            bool operator==(const Day&) const = default;
        };
        struct Resting {
            QString text;
            QDateTime until;
            bool operator==(const Resting&) const = default;
        };
        struct Mood {
            QString id;
            QString image;
            QString line;
            QString shortLine; // "short" in the file
            bool lock = false;
            bool operator==(const Mood&) const = default;
        };
        struct DeepPreset {
            qint64 minutes = 0;
            QString label;
            QString spoken;
            bool operator==(const DeepPreset&) const = default;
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
            std::optional<QString> deepTitle;
            std::optional<QList<DeepPreset>> deepPresets;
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
        QList<Resting> resting;
        Words words;
        std::optional<Mood> mood;

        // The mascot picture for the block: worried while the engine is
        // stopped, the mood's own picture, else one by streak or start.
        QString moodArt(bool engineStopped) const;
        // No day marked on or off yet.
        bool nothingMarked() const;

        bool operator==(const Improvement&) const = default;
    };

    qint64 version = 2;
    QDateTime writtenAt;
    double displayOffset = 0;
    bool isDemo = false;
    Setup setup = Setup::notInstalled;
    Appearance appearance = Appearance::system;
    QList<Sector> sectors;
    std::optional<QDateTime> focusLockUntil;
    std::optional<Improvement> improvement;

    // The first area with that key; a key met twice counts once.
    std::optional<Sector> sector(SectorKey key) const;
    // What the area is doing at `now`, from the record alone (NVWidgetSectorState.h).
    NVWidgetSectorState state(SectorKey key, const QDateTime& now) const;

    // Dates compare by instant; a NaN is never equal (plain double comparison).
    bool operator==(const NVWidgetSnapshot&) const = default;

    static QString rawValue(Setup setup);
    static QString rawValue(Appearance appearance);
    static QString rawValue(SectorKey key);
    static QString rawValue(Run::Kind kind);
    static QString rawValue(Improvement::Day::Mark mark);
    // Exact raw strings only.
    static std::optional<Setup> setupFromRaw(const QString& raw);
    static std::optional<Appearance> appearanceFromRaw(const QString& raw);
    static std::optional<SectorKey> sectorKeyFromRaw(const QString& raw);
    static std::optional<Run::Kind> runKindFromRaw(const QString& raw);
    static std::optional<Improvement::Day::Mark> markFromRaw(const QString& raw);
};

} // namespace nv
