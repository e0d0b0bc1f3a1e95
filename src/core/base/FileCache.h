// Files that are read again and again while they rarely change (the engine's
// state and settings files, read on every refresh pass): a file is read and
// parsed again only when its stamp changed, and what was worked out from it
// is kept. Inside a Pass each path is stat'ed at most once, so a file several
// readers want costs one look per pass. What it gives is what FileRead::capped
// would give at the moment the file got its current stamp.
// Safe to use from any thread; a Pass belongs to the thread that made it.
#pragma once

#include "core/base/FileStamp.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace nv::FileCache {

// One look per path for as long as it lives; nested passes join the outer one.
class Pass {
public:
    Pass();
    ~Pass();
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

    struct Memo;

private:
    std::unique_ptr<Memo> m_memo;
};

// The file's bytes; nothing when it is missing, not a regular file, unreadable or over `maxBytes`.
std::optional<QByteArray> bytes(const QString& path, qint64 maxBytes);
// Its UTF-8 text; nothing when there are no bytes or they are not UTF-8.
std::optional<QString> text(const QString& path, qint64 maxBytes);
// Its top-level JSON object; nothing when it is missing, empty, not JSON or not an object.
std::optional<QJsonObject> object(const QString& path, qint64 maxBytes);
// Its stamp (once per pass).
FileStamp stamp(const QString& path);
// Whether the path is a plain file itself, not a link to one (once per pass).
bool plainFile(const QString& path);
// Whether anything stands at the path, a link that leads nowhere included, or
// may stand there unseen because the path cannot be reached (once per pass).
bool occupied(const QString& path);
// Why the path cannot be reached (errno), 0 when it can: a folder on the way
// may not be searched (EACCES), its links loop (ELOOP), or the folder holding
// it is a link that leads nowhere (ENOENT). A folder that may not be read is
// no file that is missing (once per pass).
int unreachable(const QString& path);

// Files read from disk so far, on any thread: what a cache hit saves.
std::uint64_t diskReads();

} // namespace nv::FileCache
