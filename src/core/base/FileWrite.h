// Writing a small file of ours whole: the folder is made on the way, the file
// is replaced atomically (whatever stood in its place, a FIFO included, is
// swapped out rather than written into), and a failure names its real reason.
// A write the disk refused never replaces the old file: a full disk leaves
// the person's settings as they were, not an empty file in their place.
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

namespace nv::FileWrite {

// What a file of the person's holds, for the words they are told when it cannot be saved.
enum class Holds { settings, feedback };

struct Failure {
    QString reason;
    // The system's own words alone, for a line that names the path itself.
    QString cause;
    // The file system had no room (or no quota) left for it.
    bool diskFull = false;
    // A folder stands where the file goes: nothing of it was ever saved there.
    bool folderInPlace = false;
    Holds holds = Holds::settings;
};

// Nothing when the file was written; otherwise why not, in plain words.
// With `permissions`, the new file has exactly those (for files holding what only the person may read).
std::optional<QString> atomically(const QString& path, const QByteArray& bytes,
                                  std::optional<QFileDevice::Permissions> permissions = std::nullopt);
std::optional<Failure> replace(const QString& path, const QByteArray& bytes,
                               std::optional<QFileDevice::Permissions> permissions = std::nullopt);

// A file that holds what the person wrote or chose: 0600 in a 0700 folder,
// whatever the umask, and a failed write is reported to `SaveTrouble`.
std::optional<Failure> personal(const QString& path, const QByteArray& bytes, Holds holds = Holds::settings);
// Mends an existing such file and its folder to those modes (files left by
// an older copy, or set aside); our own user's only, links left alone.
void keepPrivate(const QString& path);
void keepPrivateFolder(const QString& folder);
// The same for the copies set aside beside `path`: its name, `mark`, then anything.
void keepPrivateAside(const QString& path, const QString& mark);

// Nothing when the folder exists or was made; otherwise why it could not be.
std::optional<QString> makeFolder(const QString& folder);

} // namespace nv::FileWrite
