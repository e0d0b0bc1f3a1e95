// The removal phase: a requested removal first waits, then opens for a window
// in which it can be confirmed. The engine keeps its own time across wall-clock
// changes; every comparison here is in engine time (now − skew), and moments
// shown to the user go back to wall-clock time (+ skew), so moving the clock
// forward never shortens the wait.
#pragma once

#include "core/base/EnginePaths.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct UninstallPhase {
    enum class Kind { waiting, open, none };

    Kind kind = Kind::none;
    // waiting: when the window opens; open: when it closes.
    QDateTime at;

    bool operator==(const UninstallPhase&) const = default;

    static UninstallPhase waiting(const QDateTime& opensAt) { return {Kind::waiting, opensAt}; }
    static UninstallPhase open(const QDateTime& closesAt) { return {Kind::open, closesAt}; }
    static UninstallPhase none() { return {}; }

    // From uninstall.request in the top engine folder; none when unreadable.
    static UninstallPhase read(double now, double skew, const EnginePaths& paths = EnginePaths::current());
    // From the request file's text.
    static UninstallPhase of(const QString& raw, double now, double skew);
    // A request with a wait of exactly one second whose window is open now.
    static bool early(const QString& raw, double now, double skew);
    // uninstall.request's text, when it can be read.
    static std::optional<QString> requestText(const EnginePaths& paths = EnginePaths::current());
};

namespace RemovalFiles {

// The pieces of a removal file that read as finite decimal numbers, in order;
// pieces are split at spaces and line ends, and other pieces are skipped.
QList<double> numbers(const QString& raw);
// A skew that is not finite reads as no skew.
double skewOrZero(double skew);

} // namespace RemovalFiles

} // namespace nv
