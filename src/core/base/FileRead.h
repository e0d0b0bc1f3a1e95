// The one reader for files that come from outside the program: the engine's
// folder, preferences, caches and resources. A file is opened without
// blocking and read only when the open descriptor is a regular file, so a
// FIFO, a device, a socket or a folder put in a file's place reads as absent
// instead of freezing or exhausting the reader. A caller's cap is a limit, not
// a size to set aside: the bytes are read as they come.
#pragma once

#include "core/base/Result.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace nv::FileRead {

// Why a file gave no bytes.
struct Failure {
    enum class Kind { Missing, NotRegular, TooLarge, Unreadable };
    Kind kind = Kind::Unreadable;
    int error = 0; // errno, where the system gave one

    // A short reason in plain words, for logs and warnings.
    QString reason() const;
    bool operator==(const Failure&) const = default;
};

// The file's bytes, or why there are none.
Result<QByteArray, Failure> read(const QString& path, qint64 maxBytes);

// Up to `maxBytes` bytes from `offset` on, for a file that grows while it is
// followed (a log). Fewer, or none, when the file holds no more.
Result<QByteArray, Failure> readFrom(const QString& path, qint64 offset, qint64 maxBytes);

// The file's bytes; nothing when it is missing, not a regular file, cannot be
// read, or holds more than `maxBytes`.
std::optional<QByteArray> capped(const QString& path, qint64 maxBytes);

} // namespace nv::FileRead
