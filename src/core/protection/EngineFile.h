// Reading the engine's files. The engine writes them as root; we only read,
// each file whole, and again only when its stamp changed (FileCache). Newer engines keep their state files in
// the data folder; older ones, and a data copy that is not a plain file, leave
// the top folder in charge, unless the data folder itself cannot be reached.
#pragma once

#include "core/base/EnginePaths.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace nv::EngineFile {

// Engine files are small; anything beyond this is not one of them.
inline constexpr qint64 kMaxBytes = 16 * 1024 * 1024;

// The data copy of `name` when the running engine's version is unknown or
// above 35 and data/<name> is a regular file (not a link), or cannot be
// reached at all (FileCache::unreachable); else the top file.
QString dataFile(const QString& name, std::optional<qint64> runningEngine,
                 const EnginePaths& paths = EnginePaths::current());
// The same, with the version the running engine reported to the last ping.
QString dataFile(const QString& name);
// The file may stand there unseen: a folder on its way cannot be reached
// (FileCache::unreachable). Its last reading is then still the best one.
bool unreachable(const QString& path);

// The file's bytes; nothing when it is missing, unreadable or too large.
std::optional<QByteArray> read(const QString& path);
// The file's UTF-8 text; nothing when `read` gives nothing or it is not UTF-8.
std::optional<QString> text(const QString& path);
// The top-level JSON object; nothing when the file is missing, empty, not
// JSON or not an object.
std::optional<QJsonObject> object(const QString& path);
// Whether the member `key` is exactly true: the engine writes real booleans,
// so any other value, or none, is false.
bool flag(const QJsonObject& o, const char* key);

} // namespace nv::EngineFile
