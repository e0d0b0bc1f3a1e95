// Writing a small file of ours whole: the folder is made on the way, the file
// is replaced atomically (whatever stood in its place, a FIFO included, is
// swapped out rather than written into), and a failure names its real reason.
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

namespace nv::FileWrite {

// Nothing when the file was written; otherwise why not, in plain words.
// With `permissions`, the new file has exactly those (for files holding what only the person may read).
std::optional<QString> atomically(const QString& path, const QByteArray& bytes,
                                  std::optional<QFileDevice::Permissions> permissions = std::nullopt);

// Nothing when the folder exists or was made; otherwise why it could not be.
std::optional<QString> makeFolder(const QString& folder);

} // namespace nv::FileWrite
