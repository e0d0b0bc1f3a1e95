// A small disk of the test's own: a tmpfs of a few hundred KiB mounted on a
// folder, which fills up to its last byte and gets its room back, as the
// person's disk does when it is full and they free some space. Mounting
// needs root (CI runs as root on a fresh Debian 12); elsewhere the tests
// that need one skip, saying why.
#pragma once

#include <QString>

namespace nv::test {

class SmallDisk {
public:
    // Mounted on `folder` (made when missing), owned by `uid`:`gid` when given;
    // with `inodes`, it holds no more files and folders than that (its own folder counts).
    explicit SmallDisk(const QString& folder, int kib = 256, int uid = -1, int gid = -1, int inodes = 0);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    // Why it is not mounted.
    QString why() const { return m_why; }
    QString folder() const { return m_folder; }

    // Takes every free byte with a file of its own; false when it could not.
    bool fill();
    // Gives the room back.
    void free();
    // The same, leaving the folder's entries as they are (the filler is emptied,
    // not removed), as room made in another folder of the disk is.
    void freeElsewhere();

private:
    QString m_folder;
    QString m_why;
    bool m_mounted = false;
};

// Runs `argv` as the user nobody (setpriv), for tests of files a person's
// program may not read: root reads them whatever their mode. Nothing when
// this machine cannot (not root, no setpriv).
QStringList asNobody(const QStringList& argv);
// nobody's user and group ids, or -1 each when there is no such user.
int nobodyUid();
int nobodyGid();

} // namespace nv::test
