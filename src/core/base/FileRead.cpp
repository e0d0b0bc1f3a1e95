#include "core/base/FileRead.h"

#include <QFile>

#include <algorithm>

namespace nv::FileRead {

std::optional<QByteArray> capped(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    constexpr qint64 kChunk = 64 * 1024;
    QByteArray bytes;
    // A regular file tells its size; others (a pipe) read in chunks.
    const qint64 size = file.size();
    if (size > maxBytes)
        return std::nullopt;
    bytes.reserve(qsizetype(std::min(size, maxBytes) + 1));
    while (bytes.size() <= maxBytes) {
        const QByteArray chunk = file.read(std::min(kChunk, maxBytes + 1 - bytes.size()));
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    if (bytes.size() > maxBytes || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace nv::FileRead
