// Which installed application a running process belongs to, by its desktop
// entry id: the systemd scope the desktop started it in
// ("app-gnome-org.gnome.Maps-1234.scope"), else the entry named in its
// environment (GIO_LAUNCHED_DESKTOP_FILE), else a window's WM_CLASS against
// the entries' StartupWMClass. None when nothing says.
#pragma once

#include "platform/DesktopApps.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace nv::platform::AppOfProcess {

// `known` says whether an id is an installed entry; it tells a launcher
// prefix from a part of the id.
std::optional<QString> fromCgroup(const QByteArray& cgroup, const std::function<bool(const QString&)>& known);
std::optional<QString> fromEnviron(const QByteArray& environ);
// WM_CLASS is the instance and the class; either may match, case aside.
std::optional<QString> fromWmClass(const QStringList& wmClass, const QList<DesktopApps::Entry>& entries);
// The scope, then the environment, of a process under `procRoot`.
std::optional<QString> ofProcess(qint64 pid, const std::function<bool(const QString&)>& known,
                                 const QString& procRoot = QStringLiteral("/proc"));

} // namespace nv::platform::AppOfProcess
