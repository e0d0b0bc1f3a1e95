#include "platform/LoginItem.h"

#include "core/base/FileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace nv::platform::LoginItem {

QString entryPath()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart/norvale.desktop");
}

bool enabled()
{
    return QFileInfo(entryPath()).isFile();
}

Status status()
{
    return enabled() ? Status::enabled : Status::notRegistered;
}

bool disable()
{
    QFile file(entryPath());
    return !file.exists() || file.remove();
}

std::optional<QString> entry(const QString& program)
{
    // Quoting rules of Exec lines differ between desktops; a plain path needs none.
    static const QRegularExpression plain(QStringLiteral("^/[A-Za-z0-9/._+-]+$"));
    if (!plain.match(program).hasMatch())
        return std::nullopt;
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=Norvale\nExec=%1 --login-item\n"
                          "X-GNOME-Autostart-enabled=true\nNoDisplay=true\n")
        .arg(program);
}

std::optional<QString> enable(const QString& program)
{
    const std::optional<QString> text = entry(program);
    if (!text)
        return QStringLiteral("The program's path cannot go into an autostart entry.");
    if (!QDir().mkpath(QFileInfo(entryPath()).absolutePath()))
        return QStringLiteral("The autostart folder could not be made.");
    return FileWrite::atomically(entryPath(), text->toUtf8());
}

} // namespace nv::platform::LoginItem
