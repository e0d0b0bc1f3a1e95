// Where the widget snapshot lives and how it goes to disk. The application
// and the widget program share one folder, the app group's container
// `$XDG_DATA_HOME/<group>/` (`~/.local/share` when the variable is unset),
// made for this user alone; both compute it the same way, so they always
// agree on the file. The group is a build setting that a line
// "NVAppGroup=<group>" in the identity file beside the program overrides.
#pragma once

#include "core/base/Result.h"
#include "core/widgets/NVWidgetSnapshot.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace nv {

namespace NVWidgetConfig {

extern const QString kIdentityFile;

// The built-in group of this build.
QString builtInAppGroup();
// The identity file's "NVAppGroup=" value as it stands, unless it is empty,
// holds an unfilled "$(" variable, or would not stay one folder name ("/",
// "." or ".."); then the built-in group.
QString appGroup(const std::optional<QByteArray>& identityFile);
// The same for the identity file beside the running program.
QString appGroup();
// "norvale://today": what a click on a widget opens.
const QUrl& openURL();

} // namespace NVWidgetConfig

namespace NVWidgetStore {

extern const QString kFileName;
// A snapshot file larger than this is no snapshot.
inline constexpr qint64 kMaxFileBytes = 256 * 1024;

// The group's folder under `dataHome`, whether made yet or not; nothing when
// something else stands there (a link, a file, another user's folder).
// Nothing is made or changed on disk.
std::optional<QString> groupFolder(const QString& group, const QString& dataHome);
// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
QString dataHome();
// The snapshot file of this program's group; nothing without a container.
std::optional<QString> groupFileURL();

// Nothing when a number of the record is not finite.
std::optional<QByteArray> encode(const NVWidgetSnapshot& snapshot);
// Write then rename, so a reader sees the old file or the new one whole; a
// missing folder is made, and the folder and file are this user's alone.
// Nothing when written; otherwise why not, in the system's words (the path is the caller's to name).
std::optional<QString> write(const QByteArray& bytes, const QString& path);
// The snapshot in the file; nothing when it is missing, too large or unreadable.
std::optional<NVWidgetSnapshot> read(const QString& path);
// Why a file gives no snapshot: none there yet, or a reason in plain words.
struct Unread {
    bool missing = false;
    QString why;
    bool operator==(const Unread&) const = default;
};
// The snapshot in the file, or why there is none.
Result<NVWidgetSnapshot, Unread> load(const QString& path);

} // namespace NVWidgetStore

} // namespace nv
