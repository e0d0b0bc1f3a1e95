/*
 * Finds the snapshot file the two programs share and moves its bytes to and from disk. The path is
 * built from the data home and the group name, which comes from the identity file or else from the
 * build. Writing goes through encode and then write; reading goes through load, with read as the
 * variant that drops the reason.
 */
#include "core/widgets/NVWidgetStore.h"

#include "core/base/FileRead.h"
#include "core/base/FileWrite.h"
#include "core/widgets/NVWidgetSnapshotCoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <mutex>

#include <unistd.h>

const QString nv::NVWidgetConfig::kIdentityFile = QStringLiteral("norvale.identity");
const QString nv::NVWidgetStore::kFileName = QStringLiteral("widget-snapshot.json");

#ifndef NV_APP_GROUP
// Used when the build defines no group. A replacement must be a quoted string, as QStringLiteral
// takes only a literal.
#define NV_APP_GROUP "app.norvale.shared"
#endif

namespace nv {

namespace {
constexpr qint64 kIdentityFileCap = 64 * 1024;
const QString kAppGroupLine = QStringLiteral("NVAppGroup=");
} // namespace

namespace NVWidgetConfig {

QString builtInAppGroup()
{
    return QStringLiteral(NV_APP_GROUP);
}

// The first line with the prefix decides: if its value is refused, later ones are not tried.
// Windows line ends lead to the built-in group too, since the carriage return left by the split is
// a control character.
QString appGroup(const std::optional<QByteArray>& identityFile)
{
    if (identityFile) {
        for (const QString& line : QString::fromUtf8(*identityFile).split(u'\n')) {
            if (!line.startsWith(kAppGroupLine))
                continue;
            const QString value = line.mid(kAppGroupLine.size());
            // The value names a folder: it must stay one name inside the data folder,
            // short enough for any file system, with nothing a terminal or log would act on.
            const bool oneName = !value.contains(u'/') && value != QLatin1String(".") && value != QLatin1String("..")
                && value.toUtf8().size() <= 128
                && std::none_of(value.begin(), value.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
            if (!value.isEmpty() && !value.contains(QLatin1String("$(")) && oneName)
                return value;
            break;
        }
    }
    return builtInAppGroup();
}

QString appGroup()
{
    // applicationDirPath() needs an application object, so without one the built-in group is used.
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (dir.isEmpty())
        return builtInAppGroup();
    return appGroup(FileRead::capped(dir + u'/' + kIdentityFile, kIdentityFileCap));
}

const QUrl& openURL()
{
    static std::once_flag once;
    static QUrl url;
    std::call_once(once, [] { url = QUrl(QStringLiteral("norvale://today")); });
    return url;
}

} // namespace NVWidgetConfig

namespace NVWidgetStore {

std::optional<QString> groupFolder(const QString& group, const QString& dataHome)
{
    const QString folder = QDir::cleanPath(dataHome + u'/' + group);
    // Only looked at: the write makes a missing folder, for this user alone.
    const QFileInfo info(folder);
    // exists() follows links, so a dangling link looks missing; the second test keeps it from
    // passing as a folder yet to be made.
    if (!info.exists() && !info.isSymLink())
        return folder;
    if (info.isSymLink() || !info.isDir() || info.ownerId() != uint(::getuid()))
        return std::nullopt;
    return folder;
}

QString dataHome()
{
    // A relative value is ignored, as it would depend on the working directory and could lead the
    // two programs to different files.
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

// Gives a plain file path, not a QUrl.
std::optional<QString> groupFileURL()
{
    const auto folder = groupFolder(NVWidgetConfig::appGroup(), dataHome());
    if (!folder)
        return std::nullopt;
    return *folder + u'/' + kFileName;
}

std::optional<QByteArray> encode(const NVWidgetSnapshot& snapshot)
{
    return NVWidgetSnapshotCoding::encode(snapshot);
}

std::optional<QString> write(const QByteArray& bytes, const QString& path)
{
    if (const auto failure = FileWrite::personal(path, bytes))
        return failure->cause;
    return std::nullopt;
}

std::optional<NVWidgetSnapshot> read(const QString& path)
{
    auto loaded = load(path);
    if (!loaded)
        return std::nullopt;
    return std::move(loaded).value();
}

// `missing` is true only when the read reports that no file is there. Other read failures and
// bytes that do not decode give false with a reason, so a caller can tell a first run from a
// damaged file.
Result<NVWidgetSnapshot, Unread> load(const QString& path)
{
    const auto bytes = FileRead::read(path, kMaxFileBytes);
    if (!bytes)
        return err(Unread{bytes.error().kind == FileRead::Failure::Kind::Missing, bytes.error().reason()});
    auto snapshot = NVWidgetSnapshotCoding::decodeOrWhy(bytes.value());
    if (!snapshot)
        return err(Unread{false, snapshot.error()});
    return std::move(snapshot).value();
}

} // namespace NVWidgetStore

} // namespace nv
