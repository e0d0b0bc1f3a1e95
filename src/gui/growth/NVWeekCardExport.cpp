/*
 * Turns a card model into PNG bytes, writes them under one fixed name in a private folder, and
 * reads that file back for copying or for saving elsewhere. file() drives the first half: png(),
 * then folder() when the caller gave none, then the atomic write. picture() and saveCopy() work
 * from the path it returned, so a saved copy has the bytes already written and not a new drawing.
 * An empty result means failure, except from saveCopy(), where it means success.
 */
#include "gui/growth/NVWeekCardExport.h"

#include "core/base/FileRead.h"
#include "core/base/FileWrite.h"
#include "core/base/PrivateFolder.h"
#include "gui/growth/NVWeekCardView.h"

#include <QBuffer>
#include <QDir>

#include <unistd.h>

const QString nv::NVWeekCardExport::kFileName = QStringLiteral("Norvale-week-card.png");
const QString nv::NVWeekCardExport::kFolderName = QStringLiteral("Norvale share");

namespace nv::NVWeekCardExport {

namespace {

// The most that is read back from a card file: 64 MiB, or 67,108,864 bytes.
constexpr qint64 kMaxCard = 64LL * 1024 * 1024;

} // namespace

std::optional<QByteArray> png(const NVWeekCardModel& model)
{
    const QImage image = NVWeekCardView::render(model);
    if (image.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG") || bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

std::optional<QString> folderIn(const QString& runtime, const QString& temp)
{
    if (PrivateFolder::is(runtime)) {
        const QString path = runtime + u'/' + kFolderName;
        if (PrivateFolder::make(path))
            return path;
    }
    // The user id keeps the folders of two users apart in a shared temporary folder: id 1000 with
    // /tmp gives /tmp/norvale-share-1000.
    const QString path = temp + QStringLiteral("/norvale-share-") + QString::number(::getuid());
    if (PrivateFolder::make(path))
        return path;
    return std::nullopt;
}

std::optional<QString> folder()
{
    return folderIn(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath());
}

std::optional<QString> file(const NVWeekCardModel& model, const std::optional<QString>& into)
{
    // The folder is made only for a card to put in it.
    const std::optional<QByteArray> bytes = png(model);
    if (!bytes)
        return std::nullopt;
    const std::optional<QString> where = into ? into : folder();
    if (!where)
        return std::nullopt;
    const QString path = *where + u'/' + kFileName;
    // atomically() returns the problem, so a value here is the failure.
    if (FileWrite::atomically(path, *bytes, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return std::nullopt;
    return path;
}

QString pngName(const QString& chosen)
{
    // "week.PNG" stays as it is, "week" becomes "week.png" and "week.jpg" becomes "week.jpg.png".
    return chosen.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ? chosen : chosen + QStringLiteral(".png");
}

std::optional<QImage> picture(const QString& card)
{
    const Result<QByteArray, FileRead::Failure> bytes = FileRead::read(card, kMaxCard);
    QImage image;
    if (!bytes.ok() || !image.loadFromData(bytes.value(), "PNG"))
        return std::nullopt;
    return image;
}

std::optional<QString> saveCopy(const QString& card, const QString& destination)
{
    const Result<QByteArray, FileRead::Failure> bytes = FileRead::read(card, kMaxCard);
    if (!bytes.ok())
        return bytes.error().reason();
    return FileWrite::atomically(destination, bytes.value());
}

} // namespace nv::NVWeekCardExport
