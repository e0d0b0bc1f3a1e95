#include "core/base/FileWrite.h"

#include "core/base/SaveTrouble.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace nv::FileWrite {

namespace {

constexpr QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Sets `mode` on a file or folder of our own user; never through a link.
void restrict(const QString& path, mode_t mode, bool folder)
{
    struct stat st {};
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &st) != 0 || st.st_uid != ::getuid())
        return;
    if (folder ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode))
        return;
    if ((st.st_mode & 07777) != mode)
        ::chmod(name.constData(), mode);
}

// Whether the file system that holds `path` could not take `bytes` more.
bool noRoomFor(const QString& path, qint64 bytes, QFileDevice::FileError error)
{
    if (error == QFileDevice::ResourceError)
        return true;
    QStorageInfo storage(QFileInfo(path).absolutePath());
    storage.refresh();
    return storage.isValid() && storage.bytesAvailable() < bytes + 4096;
}

} // namespace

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

std::optional<Failure> replace(const QString& path, const QByteArray& bytes,
                               std::optional<QFileDevice::Permissions> permissions)
{
    if (auto problem = makeFolder(QFileInfo(path).absolutePath()))
        return Failure{*problem, *problem};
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
    const auto failed = [&] {
        Failure failure{QStringLiteral("%1 could not be written (%2)").arg(path, file.errorString()), file.errorString(),
                        noRoomFor(path, bytes.size(), file.error())};
        std::error_code ignored;
        failure.folderInPlace = std::filesystem::is_directory(std::filesystem::status(where, ignored));
        return failure;
    };
    // Unbuffered, so the disk's refusal comes back from write() itself: a
    // buffered save meets it only in commit(), which on some Qt versions
    // still renames the short file over the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed();
    // Set on the new file before a byte is in it, so the text is never readable by others.
    if (permissions && !file.setPermissions(*permissions))
        return failed();
    if (file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError) {
        const Failure failure = failed();
        file.cancelWriting();
        return failure;
    }
    if (!file.commit())
        return failed();
    return std::nullopt;
}

std::optional<QString> atomically(const QString& path, const QByteArray& bytes,
                                  std::optional<QFileDevice::Permissions> permissions)
{
    if (auto failure = replace(path, bytes, permissions))
        return failure->reason;
    return std::nullopt;
}

void keepPrivateFolder(const QString& folder)
{
    restrict(folder, S_IRWXU, true);
}

void keepPrivate(const QString& path)
{
    keepPrivateFolder(QFileInfo(path).absolutePath());
    restrict(path, S_IRUSR | S_IWUSR, false);
}

void keepPrivateAside(const QString& path, const QString& mark)
{
    const QFileInfo file(path);
    for (const QFileInfo& aside : file.dir().entryInfoList({file.fileName() + mark + u'*'}, QDir::Files | QDir::Hidden))
        keepPrivate(aside.filePath());
}

std::optional<Failure> personal(const QString& path, const QByteArray& bytes, Holds holds)
{
    auto failure = replace(path, bytes, kOwnerFile);
    keepPrivateFolder(QFileInfo(path).absolutePath());
    if (!failure) {
        // There is room again for a save another store still owes.
        SaveTrouble::shared().saved();
        return std::nullopt;
    }
    failure->holds = holds;
    SaveTrouble::shared().report(*failure);
    return failure;
}

} // namespace nv::FileWrite
