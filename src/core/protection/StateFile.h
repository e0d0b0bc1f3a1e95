// The engine state file, state.json: per-site counting windows, open grants,
// the pass and its log, and the usage history. Its location follows the data
// file rule; this reads the values that come straight from it: whether each
// site's emergency minutes are still available, and the weekly passes.
#pragma once

#include "core/base/EnginePaths.h"

#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>

namespace nv::StateFile {

// "yt", "ig", "vert", in the order the store updates them.
extern const QStringList sites;

// The state file for the version the running engine last reported.
QString path();
QString path(const EnginePaths& paths, std::optional<qint64> runningEngine);

// The top-level object; nothing when the file is absent, empty, not JSON or
// not an object.
std::optional<QJsonObject> read(const QString& path);

// Why the file at `path` gives no day, in plain words for the log.
QString whyUnread(const QString& path);

// Whether every site entry the state holds is an object, as the engine writes
// them; a file that parses but holds a site as anything else is no reading of
// the day. Keys of another type inside an entry count as missing.
bool sitesFit(const QJsonObject& state);

// Whether each site's emergency minutes can still be used today. `today` is
// the day key the engine counts by: shifted by the account's clock offset
// when the budget is shared across devices.
QMap<QString, bool> emergencyAvailable(const QJsonObject& state, const QString& today, double now);
QString emergencyDay(const QDateTime& now, double clockOffset, bool sharedBudget,
                     const QTimeZone& zone = QTimeZone::systemTimeZone());

struct Passes {
    // 3, 2, 1 or 0 passes left in the last seven days.
    int left = 3;
    // When the oldest recent pass stops counting.
    std::optional<QDateTime> nextFreeAt;
    bool operator==(const Passes&) const = default;
};
Passes passes(const QJsonObject& state, double now);

} // namespace nv::StateFile
