/*
 * Keeps the login entry as one desktop file, whose presence alone is the enabled state. Enabling
 * builds the text, makes the folder and then writes the file; disabling removes it. The overloads
 * without an item pass a default one, so both forms share one path rule.
 */
#include "platform/LoginItem.h"

#include "core/base/FileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace nv::platform::LoginItem {

QString entryPath(const Item& item)
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored like an empty one, so the entry's place never depends
    // on the working directory.
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart/") + item.file;
}

QString entryPath()
{
    return entryPath(Item{});
}

bool enabled()
{
    return QFileInfo(entryPath()).isFile();
}

Status status()
{
    return enabled() ? Status::enabled : Status::notRegistered;
}

bool disable(const Item& item)
{
    QFile file(entryPath(item));
    // An entry already gone counts as removed, so disabling twice succeeds.
    return !file.exists() || file.remove();
}

bool disable()
{
    return disable(Item{});
}

std::optional<QString> entry(const QString& program, const Item& item)
{
    // Quoting rules of Exec lines differ between desktops; a plain path needs none.
    static const QRegularExpression plain(QStringLiteral("\\A/[A-Za-z0-9/._+-]+\\z"));
    // A path with a space, such as /opt/my app/run, yields no entry.
    if (!plain.match(program).hasMatch())
        return std::nullopt;
    const QString exec = item.arguments.isEmpty() ? program : program + u' ' + item.arguments;
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n"
                          "X-GNOME-Autostart-enabled=true\nNoDisplay=true\n")
        .arg(item.name, exec);
}

std::optional<QString> entry(const QString& program)
{
    return entry(program, Item{});
}

std::optional<QString> enable(const QString& program, const Item& item)
{
    const std::optional<QString> text = entry(program, item);
    // Checked before the folder is made, so a refused path leaves the disk untouched.
    if (!text)
        return QStringLiteral("The program's path cannot go into an autostart entry.");
    if (!QDir().mkpath(QFileInfo(entryPath(item)).absolutePath()))
        return QStringLiteral("The autostart folder could not be made.");
    return FileWrite::atomically(entryPath(item), text->toUtf8());
}

std::optional<QString> enable(const QString& program)
{
    return enable(program, Item{});
}

} // namespace nv::platform::LoginItem
