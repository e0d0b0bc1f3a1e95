#include "gui/design/QuobiImages.h"

#include "core/base/FileRead.h"
#include "core/base/Resources.h"

#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRegularExpression>

#include <cmath>
#include <memory>

namespace nv::QuobiImages {

namespace {

constexpr qint64 kManifestCap = 4 * 1024 * 1024;
constexpr qint64 kPictureCap = 32 * 1024 * 1024;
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

std::optional<QImage> load(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    const auto bytes = FileRead::capped(path, kPictureCap);
    if (!bytes)
        return std::nullopt;
    QImage picture = QImage::fromData(*bytes);
    if (picture.isNull())
        return std::nullopt;
    return picture;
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
    if (name.startsWith(kMoodPrefix)) {
        // Anchored whole: "$" alone would also let a trailing line end through.
        static const QRegularExpression moodFile(
            QRegularExpression::anchoredPattern(QStringLiteral("quobi-[a-z-]+\\.webp")));
        const QString file = name.mid(kMoodPrefix.size());
        if (!moodFile.match(file).hasMatch())
            return std::nullopt;
        return load(Resources::file(QStringLiteral("MoodsV3/") + file));
    }
    const auto path = url(name);
    return path ? load(*path) : std::nullopt;
}

void resetForTests()
{
    QMutexLocker locker(&lock());
    cached().reset();
}

} // namespace nv::QuobiImages
