// Installed applications as the desktop knows them: desktop entries in the
// XDG application folders ($XDG_DATA_HOME/applications, then each of
// $XDG_DATA_DIRS). An application's id is its entry's file name without
// ".desktop". Reads small files synchronously.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace nv::platform::DesktopApps {

// The application folders in the order the desktop searches them.
QStringList folders();
// The entry file of an installed application id; none when not installed.
std::optional<QString> entry(const QString& id);
// The entry's "Name" (unlocalised); none without an entry or a name.
std::optional<QString> name(const QString& id);
// Entry ids in the user's own folder whose file name starts with `prefix`.
QStringList userEntriesStartingWith(const QString& prefix);

} // namespace nv::platform::DesktopApps
