#include "platform/BootClock.h"

#include "core/base/FileRead.h"

#include <QList>

#include <cmath>

namespace nv::platform::BootClock {

namespace {
// Both files are a few hundred bytes; /proc/stat grows with the processors.
constexpr qint64 kMaxBytes = 1024 * 1024;
constexpr qsizetype kMaxIDBytes = 255;
} // namespace

std::optional<QString> bootIDFrom(const QString& path)
{
    const auto bytes = FileRead::capped(path, kMaxBytes);
    if (!bytes)
        return std::nullopt;
    // The value is one line; a longer one than the kernel could give is no identifier.
    QByteArray raw = *bytes;
    if (raw.endsWith('\n'))
        raw.chop(1);
    if (raw.size() > kMaxIDBytes)
        return std::nullopt;
    QString id;
    for (const char c : raw) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (hex || c == '-')
            id += QLatin1Char(c);
    }
    if (id.isEmpty())
        return std::nullopt;
    return id;
}

std::optional<double> bootMomentFrom(const QString& statPath)
{
    // procfs files report no size, so they are read to the end, not to a length.
    const auto bytes = FileRead::capped(statPath, kMaxBytes);
    if (!bytes)
        return std::nullopt;
    for (const QByteArray& line : bytes->split('\n')) {
        if (!line.startsWith("btime "))
            continue;
        bool ok = false;
        const qint64 seconds = line.mid(6).trimmed().toLongLong(&ok);
        if (!ok || seconds <= 0)
            return std::nullopt;
        return double(seconds);
    }
    return std::nullopt;
}

std::optional<double> uptimeFrom(const QString& path)
{
    const auto bytes = FileRead::capped(path, 4096);
    if (!bytes)
        return std::nullopt;
    bool ok = false;
    const double seconds = bytes->simplified().split(' ').value(0).toDouble(&ok);
    if (!ok || !std::isfinite(seconds) || seconds < 0)
        return std::nullopt;
    return seconds;
}

std::optional<double> uptime()
{
    return uptimeFrom(QStringLiteral("/proc/uptime"));
}

std::optional<QString> bootID()
{
    return bootIDFrom(QStringLiteral("/proc/sys/kernel/random/boot_id"));
}

std::optional<double> bootMoment()
{
    return bootMomentFrom(QStringLiteral("/proc/stat"));
}

} // namespace nv::platform::BootClock
