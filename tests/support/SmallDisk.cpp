/*
 * Mounts a tmpfs in the constructor and detaches it in the destructor, with one filler file to use
 * up its room. fill() grows that file until a write fails; free() deletes it, while
 * freeElsewhere() only empties it. The functions at the end build a command line that drops root
 * for the user nobody.
 */
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/mount.h>
#include <unistd.h>

namespace nv::test {

namespace {
const QString kFiller = QStringLiteral(".filler");
} // namespace

SmallDisk::SmallDisk(const QString& folder, int kib, int uid, int gid, int inodes) : m_folder(folder)
{
    if (!QDir().mkpath(folder)) {
        m_why = QStringLiteral("could not make ") + folder;
        return;
    }
    QString options = QStringLiteral("size=%1k,mode=0700").arg(kib);
    // A uid without a gid serves for both: uid 1000 and gid -1 give uid=1000,gid=1000.
    if (uid >= 0)
        options += QStringLiteral(",uid=%1,gid=%2").arg(uid).arg(gid >= 0 ? gid : uid);
    if (inodes > 0)
        options += QStringLiteral(",nr_inodes=%1").arg(inodes);
    const QByteArray where = QFile::encodeName(folder);
    if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.toUtf8().constData()) != 0) {
        m_why = QStringLiteral("cannot mount a small disk here (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

SmallDisk::~SmallDisk()
{
    // Detaching lazily lets the unmount go through even while a file on the disk is still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

bool SmallDisk::fill()
{
    if (!m_mounted)
        return false;
    // Appending lets a repeated fill() carry on after what the filler already holds. Creating it
    // takes an inode, so with none left this fails even if bytes are free.
    const int fd = ::open(QFile::encodeName(m_folder + u'/' + kFiller).constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0)
        return false;
    static const QByteArray chunk(4096, 'x');
    // Pages first, then what is left of the last one byte by byte: not one byte is free after.
    while (::write(fd, chunk.constData(), size_t(chunk.size())) > 0) {
    }
    while (::write(fd, "x", 1) > 0) {
    }
    // Read before close(), which may change errno; only a full disk counts as success, not another
    // write error.
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

void SmallDisk::free()
{
    QFile::remove(m_folder + u'/' + kFiller);
}

void SmallDisk::freeElsewhere()
{
    [[maybe_unused]] const int truncated = ::truncate(QFile::encodeName(m_folder + u'/' + kFiller).constData(), 0);
}

int nobodyUid()
{
    const passwd* p = ::getpwnam("nobody");
    return p ? int(p->pw_uid) : -1;
}

int nobodyGid()
{
    const passwd* p = ::getpwnam("nobody");
    return p ? int(p->pw_gid) : -1;
}

QStringList asNobody(const QStringList& argv)
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (::geteuid() != 0 || setpriv.isEmpty() || nobodyUid() < 0)
        return {};
    // The closing "--" keeps options in argv from being taken as setpriv's own.
    return QStringList{setpriv, QStringLiteral("--reuid=%1").arg(nobodyUid()), QStringLiteral("--regid=%1").arg(nobodyGid()),
                       QStringLiteral("--clear-groups"), QStringLiteral("--")}
        + argv;
}

} // namespace nv::test
