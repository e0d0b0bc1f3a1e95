/*
 * Turns a stat() result into a stamp that can be compared field by field, and judges whether a
 * read made under it came late enough after the file's last change. wallNs() gives the read time
 * that settledAt() weighs against the file's own times.
 */
#include "core/base/FileStamp.h"

#include <QFile>

#include <sys/stat.h>
#include <time.h>

namespace nv {

namespace {

std::int64_t nanoseconds(const struct timespec& ts)
{
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

} // namespace

FileStamp FileStamp::of(const QString& path)
{
    return of(QFile::encodeName(path).constData());
}

FileStamp FileStamp::of(const char* path)
{
    struct stat st {};
    if (::stat(path, &st) != 0)
        return {};
    return fromStat(st);
}

FileStamp FileStamp::fromStat(const struct ::stat& st)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.regular = S_ISREG(st.st_mode);
    stamp.device = std::uint64_t(st.st_dev);
    stamp.inode = std::uint64_t(st.st_ino);
    stamp.size = std::int64_t(st.st_size);
    stamp.modifiedNs = nanoseconds(st.st_mtim);
    stamp.changedNs = nanoseconds(st.st_ctim);
    return stamp;
}

std::int64_t FileStamp::wallNs()
{
    struct timespec ts {};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return nanoseconds(ts);
}

bool FileStamp::settledAt(std::int64_t readNs) const
{
    if (!exists)
        return true; // absence has no time stamp to race with
    // Both times must be old enough. A read 60 ms after the later one is settled; one 20 ms after,
    // or before a file time that lies ahead, is not.
    return readNs - modifiedNs >= kSettleNs && readNs - changedNs >= kSettleNs;
}

} // namespace nv
