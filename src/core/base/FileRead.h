// Reading a small file whole, with a cap. A caller's cap is a limit, not a
// size to set aside: the bytes are read as they come, so a file of a few
// hundred bytes costs a few hundred bytes however large the cap.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace nv::FileRead {

// The file's bytes; nothing when it cannot be opened or read, or holds more
// than `maxBytes`.
std::optional<QByteArray> capped(const QString& path, qint64 maxBytes);

} // namespace nv::FileRead
