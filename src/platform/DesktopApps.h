// Installed applications as the desktop knows them: desktop entries in the
// XDG application folders ($XDG_DATA_HOME/applications, then each of
// $XDG_DATA_DIRS). An application's id is its entry's file name without
// ".desktop". Reads small files synchronously.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv::platform::DesktopApps {

// What an entry says of its application, from its [Desktop Entry] group.
struct Entry {
    QString id;
    QString name;     // "Name", unlocalised
    QString icon;     // "Icon": a theme name or an absolute path
    QString wmClass;  // "StartupWMClass"
    bool shown = true; // an application the desktop lists (not NoDisplay or Hidden)
    bool operator==(const Entry&) const = default;
};

// Reads one entry file; none when it is no application entry.
std::optional<Entry> read(const QString& id, const QString& path);
// Every installed application, once each (the first folder that has an id
// wins), in the order of the folders and then of the file names.
QList<Entry> installed();

// The application folders in the order the desktop searches them.
QStringList folders();
// The entry file of an installed application id; none when not installed.
std::optional<QString> entry(const QString& id);
// The entry's "Name" (unlocalised); none without an entry or a name.
std::optional<QString> name(const QString& id);
// Entry ids in the user's own folder whose file name starts with `prefix`.
QStringList userEntriesStartingWith(const QString& prefix);

} // namespace nv::platform::DesktopApps
