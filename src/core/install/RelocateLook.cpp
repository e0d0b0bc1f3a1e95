#include "core/install/RelocateLook.h"

#include "core/base/FileRead.h"
#include "core/base/ShellWord.h"
#include "core/install/AppInstall.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace nv::RelocateLook {

namespace {

constexpr qint64 kMaxMountinfo = 4 * 1024 * 1024;

// mountinfo writes space, tab, newline and backslash as three octal digits.
QString unescape(const QString& field)
{
    QString out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == u'\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += QChar(code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

bool removable(const QString& point, const QString& fsType)
{
    static const QStringList packed{QStringLiteral("iso9660"), QStringLiteral("udf"), QStringLiteral("squashfs")};
    return point.startsWith(QStringLiteral("/media/")) || point.startsWith(QStringLiteral("/run/media/"))
        || packed.contains(fsType);
}

QString resolved(const QString& path)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    return NVRelocate::standard(real.isEmpty() ? path : real);
}

bool writable(const QString& path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

} // namespace

QStringList imageMounts(const QString& mountinfo)
{
    QStringList points;
    for (const QString& line : mountinfo.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
        const qsizetype dash = f.indexOf(QStringLiteral("-"));
        if (f.size() < 6 || dash < 6 || dash + 1 >= f.size())
            continue;
        const QString point = unescape(f[4]);
        // No path holds a NUL, and only a full path names a mount.
        if (point.contains(QChar(0)) || !point.startsWith(u'/'))
            continue;
        const bool readOnly = f[5].split(u',').contains(QStringLiteral("ro"));
        if (readOnly || removable(point, f[dash + 1]))
            points.append(point);
    }
    return points;
}

QString releaseLater(const QString& point, int waitSeconds)
{
    // The point comes from the mount table, which a user's own mount names:
    // it is one quoted word, never code.
    const QString word = ShellWord::quoted(point);
    return QStringLiteral("(sleep %1; n=1; until gio mount -u %2 || umount %2; do [ $n -ge %3 ] && break; "
                          "n=$((n + 1)); sleep %4; done) >/dev/null 2>&1 & ")
        .arg(QString::number(waitSeconds), word, QString::number(kReleaseTries), QString::number(kReleaseGapSeconds));
}

std::optional<QString> diskImageMount(const QString& path, const QStringList& mounts)
{
    const QString p = resolved(path);
    std::optional<QString> best;
    for (const QString& mount : mounts) {
        const QString m = resolved(mount);
        // "/" + "/" never begins a path: a read-only system root is no disk image.
        if (p.startsWith(m + u'/') && (!best || m.size() > best->size()))
            best = m;
    }
    return best;
}

std::optional<NVRelocate::Version> version(const QString& app)
{
    const auto id = AppInstall::identity(app);
    if (!id || id->version.isEmpty())
        return std::nullopt;
    return NVRelocate::Version{id->version, NVRelocate::build(id->build)};
}

std::optional<NVRelocate::Installed> installed(const QString& path, const QString& bundleID)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    NVRelocate::Installed found;
    const auto id = S_ISDIR(st.st_mode) ? AppInstall::identity(path) : std::nullopt;
    found.ours = id && id->identifier == bundleID;
    found.version = version(path).value_or(NVRelocate::Version{QStringLiteral("0"), 0});
    found.writable = writable(path);
    return found;
}

QList<Other> otherInstances(const QString& bundleID, const QString& proc)
{
    QList<Other> others;
    const QString self = QString::number(::getpid());
    const QStringList entries = QDir(proc).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QList<qint64> pids;
    for (const QString& e : entries) {
        bool ok = false;
        const qint64 pid = e.toLongLong(&ok);
        if (ok && e != self)
            pids.append(pid);
    }
    std::sort(pids.begin(), pids.end());
    for (const qint64 pid : pids) {
        const QString dir = proc + u'/' + QString::number(pid);
        struct stat st {};
        if (::stat(QFile::encodeName(dir).constData(), &st) != 0 || st.st_uid != ::getuid())
            continue;
        const QString exe = QFileInfo(dir + QStringLiteral("/exe")).symLinkTarget();
        if (QFileInfo(exe).fileName() != AppInstall::kProgram)
            continue;
        const QString app = QFileInfo(exe).path();
        const auto id = AppInstall::identity(app);
        if (!id || id->identifier != bundleID)
            continue;
        others.append(Other{pid, app, version(app).value_or(NVRelocate::Version{QStringLiteral("0"), 0})});
    }
    return others;
}

QString declineText(const QString& original, const QString& version)
{
    return NVRelocate::standard(original) + u'|' + version;
}

Look look(const Where& where, const QList<NVRelocate::Version>& others)
{
    using NVRelocate::Place;
    Look l;
    l.original = resolved(where.self);
    const auto mountinfo = FileRead::capped(where.mountinfo, kMaxMountinfo);
    l.volume = diskImageMount(l.original, imageMounts(mountinfo ? QString::fromUtf8(*mountinfo) : QString()));
    NVRelocate::Facts& f = l.facts;
    f.translocated = false; // no system here moves a started program elsewhere
    if (NVRelocate::standard(l.original) == NVRelocate::standard(where.target))
        f.place = Place::target;
    else if (l.volume)
        f.place = Place::diskImage;
    else
        f.place = Place::elsewhere;
    f.mine = where.mine;
    f.installed = installed(where.target, where.bundleID);
    f.folderWritable = writable(where.targetFolder);
    f.declinedHere = where.declined && *where.declined == declineText(l.original, where.mine.version);
    f.running = others;
    return l;
}

} // namespace nv::RelocateLook
