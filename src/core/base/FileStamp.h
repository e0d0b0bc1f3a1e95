// What one stat() says of a file: which file it is (device, inode), how long,
// and when it last changed (modification and change times, to the nanosecond).
// A reader that keeps what it derived from a file compares stamps to know
// whether it must read the file again.
//
// File times come from a coarse clock, so a file rewritten twice within one
// tick can keep its stamp. A stamp taken within kSettleNs of the file's last
// change is therefore not trusted: the reader reads again until the file has
// been still for that long (the same rule version-control tools use for their
// index).
#pragma once

#include <QString>

#include <cstdint>

struct stat;

namespace nv {

struct FileStamp {
    bool exists = false;
    bool regular = false; // a plain file, links followed
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;

    // Longer than any file system's time tick.
    static constexpr std::int64_t kSettleNs = 50'000'000;

    // The file's stamp; a missing or unreadable path gives an empty one.
    static FileStamp of(const QString& path);
    static FileStamp of(const char* path);
    // What a successful stat() or lstat() call gave.
    static FileStamp fromStat(const struct ::stat& st);
    // The system's wall clock in nanoseconds, the clock file times are taken from.
    static std::int64_t wallNs();

    // Whether what was read at `readNs` under this stamp can stand for the
    // file while its stamp stays the same.
    bool settledAt(std::int64_t readNs) const;

    bool operator==(const FileStamp&) const = default;
};

} // namespace nv
