/*
 * Opens a path, judges the open descriptor rather than the path, and reads in chunks up to a
 * limit. read() treats more than its cap as a failure, while readFrom() simply stops there.
 * capped() is read() with the reason dropped. Once openRegular() succeeds, a Descriptor in the
 * caller owns the closing.
 */
#include "core/base/FileRead.h"

#include "core/base/Descriptor.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nv::FileRead {

namespace {

Err<Failure> failed(Failure::Kind kind, int error = 0)
{
    return err(Failure{kind, error});
}

} // namespace

QString Failure::reason() const
{
    switch (kind) {
    case Kind::Missing:
        return QStringLiteral("it does not exist");
    case Kind::NotRegular:
        return QStringLiteral("it is not a regular file");
    case Kind::TooLarge:
        return QStringLiteral("it is larger than expected");
    case Kind::Unreadable:
        break;
    }
    // Only an Unreadable failure gets here; without an errno the last line answers.
    if (error == EACCES || error == EPERM)
        return QStringLiteral("permission denied");
    if (error != 0)
        return QString::fromLocal8Bit(std::strerror(error));
    return QStringLiteral("it could not be read");
}

namespace {

// Opens a regular file without blocking, or says why not.
Result<int, Failure> openRegular(const QString& path, struct stat* info)
{
    if (path.isEmpty())
        return failed(Failure::Kind::Missing);
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        // ENOTDIR means a part of the way is itself no folder, so nothing can stand at the path.
        return failed(error == ENOENT || error == ENOTDIR ? Failure::Kind::Missing : Failure::Kind::Unreadable, error);
    }
    if (::fstat(fd, info) != 0) {
        // Kept before close(), which may set errno anew.
        const int error = errno;
        ::close(fd);
        return failed(Failure::Kind::Unreadable, error);
    }
    if (!S_ISREG(info->st_mode)) {
        ::close(fd);
        return failed(Failure::Kind::NotRegular);
    }
    return fd;
}

// Up to `limit` bytes from where the descriptor stands.
Result<QByteArray, Failure> readUpTo(int fd, qint64 limit, qint64 hint)
{
    constexpr qint64 kChunk = 64 * 1024;
    QByteArray bytes;
    // The hint only saves regrowing. Clamped, a size larger than the limit sets aside no more than
    // the limit, and a negative hint, from an offset past the end, sets aside nothing.
    bytes.reserve(qsizetype(std::clamp<qint64>(hint, 0, limit)));
    while (bytes.size() < limit) {
        const qint64 want = std::min(kChunk, limit - bytes.size());
        const qsizetype at = bytes.size();
        // Grown by a whole chunk for read() to fill, then cut back to what came, so no unfilled
        // bytes are left at the end.
        bytes.resize(at + qsizetype(want));
        const ssize_t n = ::read(fd, bytes.data() + at, size_t(want));
        if (n < 0) {
            const int error = errno;
            bytes.resize(at);
            // A signal broke in before any byte came; the same read is tried again.
            if (error == EINTR)
                continue;
            return failed(Failure::Kind::Unreadable, error);
        }
        bytes.resize(at + qsizetype(n));
        // Only zero means the end: a read may give fewer bytes than asked with more to follow.
        if (n == 0)
            break;
    }
    return bytes;
}

} // namespace

Result<QByteArray, Failure> read(const QString& path, qint64 maxBytes)
{
    struct stat info {};
    const auto opened = openRegular(path, &info);
    if (!opened)
        return err(opened.error());
    const Descriptor fd(opened.value());
    // Files under /proc say 0 and still have bytes: the size is only a first hint.
    if (info.st_size > maxBytes)
        return failed(Failure::Kind::TooLarge);
    // One byte over the cap tells a file that just fits from one too large: with a cap of 100, 100
    // bytes back pass and 101 fail. This also catches a file that grew after fstat().
    auto bytes = readUpTo(fd.get(), maxBytes + 1, info.st_size + 1);
    if (bytes && bytes.value().size() > maxBytes)
        return failed(Failure::Kind::TooLarge);
    return bytes;
}

Result<QByteArray, Failure> readFrom(const QString& path, qint64 offset, qint64 maxBytes)
{
    struct stat info {};
    const auto opened = openRegular(path, &info);
    if (!opened)
        return err(opened.error());
    const Descriptor fd(opened.value());
    // Seeking past the end succeeds, so such an offset gives empty bytes, not a failure.
    if (offset > 0 && ::lseek(fd.get(), off_t(offset), SEEK_SET) < 0)
        return failed(Failure::Kind::Unreadable, errno);
    return readUpTo(fd.get(), maxBytes, info.st_size - offset);
}

std::optional<QByteArray> capped(const QString& path, qint64 maxBytes)
{
    auto result = read(path, maxBytes);
    if (!result)
        return std::nullopt;
    return std::move(result).value();
}

} // namespace nv::FileRead
