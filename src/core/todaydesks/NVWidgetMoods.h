// The mascot's mood of the day for the progress block: which mood picture
// to show and which long and short line to print with it. The moods come
// from the table beside the pictures (`MoodsV3/widget-moods.json`); each has
// a priority, a group, a condition over named signals of the moment and
// rotations of lines in English and Hindi. The table is read once per
// process; a table that does not read whole means no mood at all.
#pragma once

#include "core/base/Prefs.h"
#include "core/todaydesks/NVImprovementInput.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

namespace nv::NVWidgetMoods {

extern const QString kCheekyKey;
extern const QString kTableFile;

// An operand as it stood in the file.
struct JSONValue {
    enum class Kind { null, boolean, number, string, list };
    Kind kind = Kind::null;
    bool flag = false;
    double number = 0;
    QString text;
    std::vector<JSONValue> items;
    bool operator==(const JSONValue&) const = default;
};

struct Cond {
    enum class Kind { all, any, not_, leaf };
    Kind kind = Kind::all;
    std::vector<Cond> children; // all, any; not: exactly one
    QString signal;             // leaf
    QString op;                 // leaf: eq, ne, gte, gt, lte, lt or in
    JSONValue value;            // leaf
    bool operator==(const Cond&) const = default;
};

struct Line {
    QString en;
    QString hi;
    bool operator==(const Line&) const = default;
};

struct Mood {
    QString id;
    qint64 priority = 0;
    QString group;
    QString image;
    QString fallbackImage;
    Cond when;
    bool lock = false;
    bool cheeky = false;
    QList<Line> shortLines;
    QList<Line> lines;
    bool operator==(const Mood&) const = default;
};

struct Table {
    qint64 version = 0;
    QList<Mood> moods;
    bool operator==(const Table&) const = default;
};

struct Pick {
    QString id;
    QString image;
    QString line;
    QString shortLine;
    bool lock = false;
    bool cheeky = false;
    bool operator==(const Pick&) const = default;
};

// Signal name to a number (double or whole) or a boolean.
using Signals = QMap<QString, QVariant>;
// Placeholder name to its text.
using Numbers = QMap<QString, QString>;

// The whole table, or nothing when any required key is missing or of the
// wrong kind. Conditions nest at most 32 deep; lists hold at most 512 entries.
std::optional<Table> decode(const QByteArray& bytes);
// The shipped table, read on first use and kept for the life of the process.
const std::optional<Table>& table();

// Cheeky moods are allowed: the preference, on when unset or not a boolean.
bool cheekyOn(const Prefs& prefs = Prefs::shared());

std::pair<Signals, Numbers> signalsOf(const NVImprovementInput& input, const QDateTime& now, bool focusRunning);
bool holds(const Cond& cond, const Signals& values);
// Days since 2026-01-01 for a "yyyy-MM-dd" key; 0 before it or for no date.
qint64 dayNumber(const QString& day);
// 0 for 5 to 10 o'clock, 1 for 11 to 16, 2 for 17 to 21, 3 for the night.
int dayPart(int hour);

std::optional<Pick> pick(const Signals& values, const QString& day, int hour, const QString& language, bool cheekyOn,
                         const Numbers& numbers, const std::optional<Table>& table);

} // namespace nv::NVWidgetMoods
