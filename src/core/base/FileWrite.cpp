#include "core/base/FileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace nv::FileWrite {

std::optional<QString> makeFolder(const QString& folder)
{
    std::error_code error;
    const std::filesystem::path path(QFile::encodeName(folder).toStdString());
    std::filesystem::create_directories(path, error);
    if (error)
        return QStringLiteral("the folder %1 could not be made (%2)").arg(folder, QString::fromStdString(error.message()));
    if (!std::filesystem::is_directory(path, error))
        return QStringLiteral("%1 is not a folder").arg(folder);
    return std::nullopt;
}

std::optional<QString> atomically(const QString& path, const QByteArray& bytes,
                                  std::optional<QFileDevice::Permissions> permissions)
{
    if (auto problem = makeFolder(QFileInfo(path).absolutePath()))
        return problem;
    // The save follows a link to its target. A link to a device or a FIFO is
    // replaced itself instead: writing over the target would replace the
    // device node for the whole system when run with the rights to.
    std::error_code error;
    const std::filesystem::path where(QFile::encodeName(path).toStdString());
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(where, error))) {
        const auto target = std::filesystem::status(where, error);
        if (!error && std::filesystem::exists(target) && !std::filesystem::is_regular_file(target))
            std::filesystem::remove(where, error);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("%1 could not be written (%2)").arg(path, file.errorString());
    // Set on the new file before a byte is in it, so the text is never readable by others.
    if (permissions && !file.setPermissions(*permissions))
        return QStringLiteral("%1 could not be written (%2)").arg(path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("%1 could not be written (%2)").arg(path, file.errorString());
    return std::nullopt;
}

} // namespace nv::FileWrite
