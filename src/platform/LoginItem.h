// The application's login item: an XDG autostart entry that starts it with
// the session, marked as a login start so that it stays in the tray.
#pragma once

#include <QString>

#include <optional>

namespace nv::platform::LoginItem {

// One autostart entry: its file in the autostart folder, its name and what the program is started with.
struct Item {
    QString file = QStringLiteral("norvale.desktop");
    QString name = QStringLiteral("Norvale");
    QString arguments = QStringLiteral("--login-item");
};
// The widget program's own entry, kept while any widget is placed.
inline Item widgetsItem()
{
    return {QStringLiteral("norvale-widgets.desktop"), QStringLiteral("Norvale widgets"), QString()};
}
QString entryPath(const Item& item);
bool disable(const Item& item);
std::optional<QString> enable(const QString& program, const Item& item);
std::optional<QString> entry(const QString& program, const Item& item);

// "$XDG_CONFIG_HOME/autostart/norvale.desktop" (~/.config when unset).
QString entryPath();
bool enabled();
// The entry's state as the settings show it. This desktop never holds an entry
// back for approval: it is there (enabled) or not (not registered).
enum class Status { notRegistered, enabled, requiresApproval, notFound };
Status status();
// Removes the entry; false when one is left that could not be removed.
bool disable();
// Writes the entry for `program`; the reason when it could not. Blocks on
// a small file write: call it off the GUI thread.
std::optional<QString> enable(const QString& program);
// The entry's text; none for a program path that an Exec line cannot carry plainly.
std::optional<QString> entry(const QString& program);

} // namespace nv::platform::LoginItem
