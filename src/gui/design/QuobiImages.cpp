#include "gui/design/QuobiImages.h"

#include "core/base/Async.h"
#include "core/base/FileRead.h"
#include "core/base/FileWrite.h"
#include "core/base/Resources.h"
#include "gui/design/KeptPicture.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <memory>

namespace nv::QuobiImages {

namespace {

constexpr qint64 kManifestCap = 4 * 1024 * 1024;
constexpr qint64 kPictureCap = 32 * 1024 * 1024;
// No picture of ours is larger on a side; a manifest that says so is not believed.
constexpr qint64 kMaxSide = 16384;
const QLatin1String kMoodPrefix("MoodsV3/");

// The name index: first entry of a name wins should a manifest repeat one.
using Index = QHash<QString, Entry>;

QMutex& lock()
{
    static QMutex m;
    return m;
}
std::shared_ptr<const Index>& cached()
{
    static std::shared_ptr<const Index> index;
    return index;
}

std::optional<qint64> integer(const QJsonValue& v)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // Whole numbers only, and only those a double holds exactly.
    if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 9007199254740992.0)
        return std::nullopt;
    return qint64(d);
}

std::optional<Entry> decodeEntry(const QJsonValue& v)
{
    if (!v.isObject())
        return std::nullopt;
    const QJsonObject o = v.toObject();
    const auto text = [&](const char* key, QString& out) {
        const QJsonValue x = o.value(QLatin1String(key));
        if (!x.isString())
            return false;
        out = x.toString();
        return true;
    };
    const auto whole = [&](const char* key, qint64& out) {
        const auto x = integer(o.value(QLatin1String(key)));
        if (!x)
            return false;
        out = *x;
        return true;
    };
    Entry e;
    const QJsonValue alpha = o.value(QLatin1String("alpha"));
    if (!text("name", e.name) || !text("file", e.file) || !text("group", e.group) || !text("role", e.role)
        || !whole("width", e.width) || !whole("height", e.height) || !alpha.isBool() || !whole("bytes", e.bytes)
        || !text("sha256", e.sha256))
        return std::nullopt;
    e.alpha = alpha.toBool();
    return e;
}

std::shared_ptr<const Index> index()
{
    QMutexLocker locker(&lock());
    if (!cached()) {
        auto built = std::make_shared<Index>();
        const QString path = Resources::file(QStringLiteral("ImagesV3/manifest.json"));
        const auto bytes = QFileInfo(path).isFile() ? FileRead::capped(path, kManifestCap) : std::nullopt;
        if (const auto manifest = bytes ? decode(*bytes) : std::nullopt) {
            for (const Entry& e : manifest->images) {
                if (!built->contains(e.name))
                    built->insert(e.name, e);
            }
        }
        cached() = std::move(built);
    }
    return cached();
}

// A manifest's file name must name a file in ImagesV3 itself.
bool plainFileName(const QString& file)
{
    return !file.isEmpty() && !file.contains(u'/') && !file.contains(u'\\') && !file.contains(QLatin1String(".."));
}

// The decoder named by the file's suffix, and only that one: guessing the
// format asks every image plugin in turn, loading each of them.
void useFormatOf(QImageReader& reader, const QString& path)
{
    reader.setFormat(QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
}

std::optional<QImage> load(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    auto bytes = FileRead::capped(path, kPictureCap);
    if (!bytes)
        return std::nullopt;
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    useFormatOf(reader, path);
    QImage picture;
    if (!reader.read(&picture) || picture.isNull())
        return std::nullopt;
    return picture;
}

// The file of a mood picture or of a listed one, else nothing.
std::optional<QString> pathOf(const QString& name)
{
    if (name.startsWith(kMoodPrefix)) {
        const QString file = name.mid(kMoodPrefix.size());
        if (!moodFile(file))
            return std::nullopt;
        const QString path = Resources::file(QStringLiteral("MoodsV3/") + file);
        return path.isEmpty() ? std::nullopt : std::optional(path);
    }
    return url(name);
}

// Where the copy of `path` at `pixels` is kept: named by a digest of the
// file's path, size and modification time and the pixel size, so a changed
// file or another size never finds a stale copy. Empty without a cache folder.
QString keptCopyPath(const QString& path, const QSize& pixels)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QFileInfo info(path);
    if (folder.isEmpty() || !info.isFile())
        return {};
    const QByteArray identity = QFile::encodeName(info.absoluteFilePath()) + '\n' + QByteArray::number(info.size())
        + '\n' + QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '\n'
        + QByteArray::number(pixels.width()) + 'x' + QByteArray::number(pixels.height());
    const QByteArray digest = QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex().left(32);
    return folder + QStringLiteral("/pictures/") + QString::fromLatin1(digest) + QStringLiteral(".kept");
}

// Copies an earlier version kept as PNG files, which nothing reads any more,
// go beside each new copy.
void dropOldCopies(const QString& folder)
{
    QDir kept(folder);
    for (const QString& name : kept.entryList({QStringLiteral("*.png")}, QDir::Files))
        kept.remove(name);
}

} // namespace

std::optional<Manifest> decode(const QByteArray& json)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    const auto version = integer(o.value(QLatin1String("version")));
    const auto count = integer(o.value(QLatin1String("count")));
    const QJsonValue images = o.value(QLatin1String("images"));
    if (!version || !count || !images.isArray())
        return std::nullopt;
    Manifest m{*version, *count, {}};
    const QJsonArray list = images.toArray();
    m.images.reserve(list.size());
    for (const QJsonValue& v : list) {
        auto e = decodeEntry(v);
        if (!e)
            return std::nullopt;
        m.images.append(std::move(*e));
    }
    return m;
}

std::optional<Entry> entry(const QString& name)
{
    const auto idx = index();
    const auto it = idx->constFind(name);
    if (it == idx->constEnd())
        return std::nullopt;
    return *it;
}

bool moodFile(QStringView file)
{
    // Read by hand, so the first picture compiles no pattern; the whole name, a trailing line end too.
    const QLatin1String head("quobi-"), tail(".webp");
    if (file.size() <= head.size() + tail.size() || !file.startsWith(head) || !file.endsWith(tail))
        return false;
    const QStringView middle = file.sliced(head.size(), file.size() - head.size() - tail.size());
    return std::all_of(middle.begin(), middle.end(), [](QChar c) { return (c >= u'a' && c <= u'z') || c == u'-'; });
}

std::optional<QString> url(const QString& name)
{
    const auto idx = index();
    const auto it = idx->constFind(name);
    if (it == idx->constEnd() || !plainFileName(it->file))
        return std::nullopt;
    const QString path = Resources::file(QStringLiteral("ImagesV3/") + it->file);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

std::optional<QImage> image(const QString& name)
{
    const auto path = pathOf(name);
    return path ? load(*path) : std::nullopt;
}

std::optional<QSize> size(const QString& name)
{
    const auto path = pathOf(name);
    // A plain file only, as for the picture itself: a reader would wait on a pipe.
    const QFileInfo file(path.value_or(QString()));
    if (!path || !file.isFile())
        return std::nullopt;
    // The manifest gives the size of the file it lists, which the first window
    // asks of a dozen pictures; a file of another length is read for its own.
    if (const auto e = name.startsWith(kMoodPrefix) ? std::nullopt : entry(name);
        e && e->bytes == file.size() && e->width > 0 && e->height > 0 && e->width <= kMaxSide && e->height <= kMaxSide)
        return QSize(int(e->width), int(e->height));
    QImageReader reader(*path);
    useFormatOf(reader, *path);
    const QSize pixels = reader.size();
    return pixels.isValid() && !pixels.isEmpty() ? std::optional(pixels) : std::nullopt;
}

std::optional<QImage> scaled(const QString& name, const QSize& pixels)
{
    const auto path = pathOf(name);
    if (!path || pixels.isEmpty())
        return std::nullopt;
    const QString copy = keptCopyPath(*path, pixels);
    if (!copy.isEmpty())
        if (auto kept = keptCopy(copy, pixels))
            return kept;
    std::optional<QImage> full = load(*path);
    if (!full)
        return std::nullopt;
    if (pixels.width() >= full->width() && pixels.height() >= full->height())
        return full;
    QImage made = full->scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!copy.isEmpty()) {
        // Written whole and then moved in, so a reader never sees half a file;
        // a failed write only means decoding again next time. The copy and the
        // disk's sync are left to a worker: the first start makes a copy of
        // every picture of its first window.
        backgroundPool().start([copy, made] {
            if (const QByteArray kept = KeptPicture::encode(made); !kept.isEmpty())
                FileWrite::atomically(copy, kept);
            dropOldCopies(QFileInfo(copy).path());
        });
    }
    return made;
}

std::optional<QImage> keptCopy(const QString& copy, const QSize& pixels)
{
    // Read only up to the size a copy of `pixels` has: a larger file is no such copy.
    const qint64 expected = KeptPicture::bytesFor(pixels);
    const auto bytes = expected > 0 ? FileRead::capped(copy, expected) : std::nullopt;
    return bytes ? KeptPicture::decode(*bytes, pixels) : std::nullopt;
}

void resetForTests()
{
    QMutexLocker locker(&lock());
    cached().reset();
}

} // namespace nv::QuobiImages
