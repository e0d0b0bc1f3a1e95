// Two values of the running kernel: an identifier that changes at every boot,
// and the boot moment as wall-clock seconds. The kernel keeps the boot moment
// as "now minus time since boot", so setting the wall clock moves it; within
// one boot a change of it measures how far the clock was set. On Linux they
// are /proc/sys/kernel/random/boot_id and the "btime" line of /proc/stat.
#pragma once

#include <QString>

#include <optional>

namespace nv::platform::BootClock {

// Only hexadecimal digits and hyphens, as read; nothing when unreadable or empty.
std::optional<QString> bootID();
// Whole seconds since 1970; nothing when unreadable or not above 0.
std::optional<double> bootMoment();
// Seconds the system has been up (the first figure of /proc/uptime);
// nothing when unreadable, not finite or negative.
std::optional<double> uptime();

// The readers behind them, for other files.
std::optional<QString> bootIDFrom(const QString& path);
std::optional<double> bootMomentFrom(const QString& statPath);
std::optional<double> uptimeFrom(const QString& path);

} // namespace nv::platform::BootClock
