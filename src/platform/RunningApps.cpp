/*
 * Reads the user's processes from a /proc tree, signals them, and starts programs from desktop
 * entries. list() goes through the numbered folders and lets parseStat() turn each stat line into
 * a record, to which it adds the executable's name. openEntry() and hasEntry() both resolve names
 * through command(), which finds the entry file and has execOf() extract its command line.
 * Processes come and go during a read, so one that cannot be read is skipped rather than failing
 * the whole list.
 */
#include "platform/RunningApps.h"

#include "core/base/FileRead.h"
#include "platform/BootClock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace nv::platform {

namespace {

constexpr qint64 kStatBytes = 4096;
constexpr qint64 kEntryBytes = 256 * 1024;

RunningApps*& runningAppsSlot()
{
    static RunningApps* slot = nullptr;
    return slot;
}

} // namespace

RunningApps& RunningApps::shared()
{
    static ProcRunningApps live;
    return runningAppsSlot() ? *runningAppsSlot() : live;
}

// The slot does not own what it is given; nullptr brings the /proc reader back.
void RunningApps::setShared(RunningApps* apps)
{
    runningAppsSlot() = apps;
}

ProcRunningApps::ProcRunningApps(QString procRoot, QStringList entryFolders)
    : m_proc(std::move(procRoot)), m_entryFolders(std::move(entryFolders))
{
}

std::optional<RunningProcess> ProcRunningApps::parseStat(const QByteArray& stat, double uptime, const QDateTime& now,
                                                         qint64 ticksPerSecond)
{
    // "pid (name) state ppid ...": the name may hold spaces and parentheses,
    // so it ends at the last ')'.
    const qsizetype open = stat.indexOf('(');
    const qsizetype close = stat.lastIndexOf(')');
    if (open < 0 || close < open)
        return std::nullopt;
    bool ok = false;
    RunningProcess p;
    p.pid = stat.left(open).trimmed().toLongLong(&ok);
    if (!ok || p.pid <= 0)
        return std::nullopt;
    p.name = QString::fromUtf8(stat.mid(open + 1, close - open - 1));
    const QList<QByteArray> fields = stat.mid(close + 1).simplified().split(' ');
    // After the name: state (0), parent (1), ..., start time in ticks (19).
    if (fields.size() < 20)
        return std::nullopt;
    p.parent = fields[1].toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    const qint64 ticks = fields[19].toLongLong(&ok);
    // The start moment is optional: without a usable uptime or tick rate the process is still
    // returned, with `started` empty.
    if (ok && ticks >= 0 && ticksPerSecond > 0 && std::isfinite(uptime)) {
        // Ticks count from boot. With uptime 1000 s, 25000 ticks and 100 ticks a second, the
        // process began 250 s after boot, so 750 s before `now`.
        const double ago = uptime - double(ticks) / double(ticksPerSecond);
        // A process born after the uptime was read gives a negative age and gets no start moment.
        if (ago >= 0 && ago < 1e9)
            p.started = now.addMSecs(-qint64(ago * 1000));
    }
    return p;
}

QList<RunningProcess> ProcRunningApps::list()
{
    QList<RunningProcess> out;
    // Uptime and clock are read once, side by side, so every process is dated against the same
    // pair.
    const auto uptime = BootClock::uptimeFrom(m_proc + QStringLiteral("/uptime"));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const qint64 hz = sysconf(_SC_CLK_TCK);
    const uid_t me = getuid();
    const QStringList entries = QDir(m_proc).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool numeric = false;
        entry.toLongLong(&numeric);
        // Process folders are named by their id; others, such as "self", are passed over.
        if (!numeric)
            continue;
        const QString dir = m_proc + u'/' + entry;
        struct stat info {};
        // The folder's owner tells whose process it is; a failed stat usually means it has just
        // ended.
        if (::stat(QFile::encodeName(dir).constData(), &info) != 0 || info.st_uid != me)
            continue;
        const auto bytes = FileRead::capped(dir + QStringLiteral("/stat"), kStatBytes);
        if (!bytes)
            continue;
        // NAN stands for an unreadable uptime, which parseStat() refuses as not finite.
        auto p = parseStat(*bytes, uptime.value_or(NAN), now, hz);
        // A zombie has quit already; only its parent has not collected it.
        if (!p || bytes->mid(bytes->lastIndexOf(')') + 1).trimmed().startsWith('Z'))
            continue;
        const QString exe = QFileInfo(dir + QStringLiteral("/exe")).symLinkTarget();
        // A replaced program reads " (deleted)" after its path.
        p->executable = QFileInfo(exe.endsWith(QStringLiteral(" (deleted)")) ? exe.chopped(10) : exe).fileName();
        out << *p;
    }
    // The folder listing is ordered by name, which puts "10" before "9".
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.pid < b.pid; });
    return out;
}

bool ProcRunningApps::isRunning(qint64 pid)
{
    // A zombie has quit though its parent has not collected it yet.
    const auto bytes = FileRead::capped(m_proc + u'/' + QString::number(pid) + QStringLiteral("/stat"), kStatBytes);
    if (!bytes)
        return false;
    const qsizetype close = bytes->lastIndexOf(')');
    return close >= 0 && !bytes->mid(close + 1).trimmed().startsWith('Z');
}

bool ProcRunningApps::politeQuit(qint64 pid)
{
    // For kill(), zero and negative ids address groups of processes, so they are refused here.
    // True means the signal was sent, not that the process has ended; isRunning() tells that.
    return pid > 0 && ::kill(pid_t(pid), SIGTERM) == 0;
}

QStringList ProcRunningApps::execOf(const QByteArray& entry)
{
    bool inMain = false;
    for (const QByteArray& raw : entry.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            // Other groups, such as a desktop action, may have an Exec line of their own; each
            // group header switches the flag so theirs are ignored.
            inMain = line == "[Desktop Entry]";
            continue;
        }
        if (!inMain || !line.startsWith("Exec="))
            continue;
        QStringList args = QProcess::splitCommand(QString::fromUtf8(line.mid(5)));
        // Field codes stand for files and addresses to open; none are given.
        args.removeIf([](const QString& a) { return a.size() == 2 && a.startsWith(u'%'); });
        for (QString& a : args)
            a.replace(QStringLiteral("%%"), QStringLiteral("%"));
        return args;
    }
    return {};
}

QStringList ProcRunningApps::command(const QStringList& entryNames) const
{
    const QStringList folders = m_entryFolders.isEmpty()
        ? QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)
        : m_entryFolders;
    // Names come before folders: the first name is looked for in every folder before the second is
    // tried. Within a name, an earlier folder wins.
    for (const QString& name : entryNames) {
        // A plain file name: never a path out of the applications folders.
        if (name.isEmpty() || name.contains(u'/'))
            continue;
        for (const QString& folder : folders) {
            // The first file that can be read decides, even when it yields no command; later names
            // are not tried then.
            if (const auto bytes = FileRead::capped(folder + u'/' + name, kEntryBytes))
                return execOf(*bytes);
        }
    }
    return {};
}

bool ProcRunningApps::hasEntry(const QStringList& entryNames)
{
    return !command(entryNames).isEmpty();
}

bool ProcRunningApps::openEntry(const QStringList& entryNames)
{
    QStringList args = command(entryNames);
    if (args.isEmpty())
        return false;
    const QString program = args.takeFirst();
    // Detached, so the program goes on running after this one quits.
    return QProcess::startDetached(program, args);
}

} // namespace nv::platform
