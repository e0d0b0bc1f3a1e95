#include "gui/mascot/ScenePictures.h"

#include "gui/design/QuobiImages.h"

#include <QHash>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <memory>
#include <utility>

namespace nv::ScenePictures {

namespace {

// Steps of 2^(1/4): a copy at most ~19 % larger than what is drawn.
constexpr double kStep = 1.189207115002721;
// Beyond this the copies are dropped and made again as they are drawn.
constexpr qint64 kMaxBytes = 48LL * 1024 * 1024;

// A copy being made ahead: by whichever of the worker and the window's
// thread claims it first, so neither ever waits for a worker not yet begun.
struct Ahead {
    QString name;
    QSize kept;
    QString key;
    std::atomic<bool> claimed{false};
    std::promise<std::optional<QImage>> made;
    std::shared_future<std::optional<QImage>> result = made.get_future().share();

    void makeIfFirst()
    {
        if (!claimed.exchange(true))
            made.set_value(QuobiImages::scaled(name, kept));
    }
};

struct Cache {
    QHash<QString, QSize> sizes;
    QHash<QString, QPixmap> copies;
    // The copy prefetch() asked for.
    std::shared_ptr<Ahead> ahead;
    qint64 bytes = 0;
    int loads = 0;
};

Cache& cache()
{
    static Cache c;
    return c;
}

// What a kept copy counts against the cache's cap.
qint64 bytesOf(const QPixmap& copy)
{
    return qint64(copy.width()) * copy.height() * copy.depth() / 8;
}

// Only names of the picture store's two roads: mood pictures by their file name, the rest through the manifest.
bool ours(const QString& name)
{
    if (name.startsWith(QLatin1String("MoodsV3/")))
        return QuobiImages::moodFile(QStringView(name).sliced(8));
    return QuobiImages::url(name).has_value();
}

// A kept copy's key is the name, '@' and the copy's size.
bool copyOf(const QString& key, const QString& name)
{
    return key.size() > name.size() && key.startsWith(name) && key[name.size()] == u'@';
}

// A kept copy's key.
QString keyOf(const QString& name, QSize kept)
{
    return name + QLatin1Char('@') + QString::number(kept.width()) + QLatin1Char('x') + QString::number(kept.height());
}

// The picture's own size, read from the file's header once.
std::optional<QSize> fullSize(const QString& name)
{
    Cache& c = cache();
    if (auto it = c.sizes.constFind(name); it != c.sizes.cend())
        return *it;
    if (!ours(name))
        return std::nullopt;
    ++c.loads;
    const std::optional<QSize> size = QuobiImages::size(name);
    if (!size)
        return std::nullopt;
    c.sizes.insert(name, *size);
    return size;
}

} // namespace

QSize step(QSize full, QSize pixels)
{
    if (full.isEmpty() || pixels.isEmpty())
        return full.isEmpty() ? pixels : full;
    // The most steps down that still cover `pixels` on both sides.
    const double room = std::min(double(full.width()) / pixels.width(), double(full.height()) / pixels.height());
    if (room <= 1)
        return full;
    const double f = std::pow(kStep, -std::floor(std::log(room) / std::log(kStep)));
    return {std::max(pixels.width(), int(std::ceil(full.width() * f - 1e-9))),
            std::max(pixels.height(), int(std::ceil(full.height() * f - 1e-9)))};
}

bool has(const QString& name)
{
    return fullSize(name).has_value();
}

double aspect(const QString& name)
{
    // The manifest knows the size without reading the file, even when the file is missing.
    if (const auto e = QuobiImages::entry(name); e && e->width > 0)
        return double(e->height) / double(e->width);
    const std::optional<QSize> size = fullSize(name);
    if (!size || size->width() <= 0)
        return 1;
    return double(size->height()) / double(size->width());
}

void warm(const QStringList& names)
{
    for (const QString& name : names)
        (void)fullSize(name);
}

std::optional<QPixmap> pixmap(const QString& name, QSize pixels)
{
    if (pixels.width() <= 0 || pixels.height() <= 0)
        return std::nullopt;
    const std::optional<QSize> full = fullSize(name);
    if (!full)
        return std::nullopt;
    const QSize kept = step(*full, pixels);
    Cache& c = cache();
    const QString key = keyOf(name, kept);
    if (auto it = c.copies.constFind(key); it != c.copies.cend())
        return *it;
    ++c.loads;
    std::optional<QImage> picture;
    if (c.ahead && c.ahead->key == key) {
        const std::shared_ptr<Ahead> ahead = std::exchange(c.ahead, nullptr);
        ahead->makeIfFirst();
        picture = ahead->result.get();
    } else {
        // The store keeps smaller copies on disk, so later starts decode small files.
        picture = QuobiImages::scaled(name, kept);
    }
    if (!picture || picture->isNull())
        return std::nullopt;
    QPixmap copy = QPixmap::fromImage(*picture);
    const qint64 bytes = bytesOf(copy);
    if (c.bytes + bytes > kMaxBytes) {
        c.copies.clear();
        c.bytes = 0;
    }
    c.bytes += bytes;
    return *c.copies.insert(key, std::move(copy));
}

void prefetch(const QString& name, QSize pixels)
{
    if (pixels.width() <= 0 || pixels.height() <= 0)
        return;
    const std::optional<QSize> full = fullSize(name);
    if (!full)
        return;
    const QSize kept = step(*full, pixels);
    const QString key = keyOf(name, kept);
    Cache& c = cache();
    if (c.copies.contains(key) || (c.ahead && c.ahead->key == key))
        return;
    auto ahead = std::make_shared<Ahead>();
    ahead->name = name;
    ahead->kept = kept;
    ahead->key = key;
    c.ahead = ahead;
    QThreadPool::globalInstance()->start([ahead] { ahead->makeIfFirst(); });
}

std::optional<QImage> image(const QString& name, QSize pixels)
{
    const std::optional<QPixmap> pm = pixmap(name, pixels);
    return pm ? std::optional(pm->toImage()) : std::nullopt;
}

void release(const QString& name)
{
    Cache& c = cache();
    if (c.ahead && c.ahead->name == name)
        c.ahead.reset();
    for (auto it = c.copies.begin(); it != c.copies.end();) {
        if (copyOf(it.key(), name)) {
            c.bytes = std::max<qint64>(0, c.bytes - bytesOf(*it));
            it = c.copies.erase(it);
        } else {
            ++it;
        }
    }
}

QImage greyed(const QImage& picture)
{
    QImage grey = picture.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter g(&grey);
    g.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    g.drawImage(0, 0, picture);
    g.end();
    grey.setDevicePixelRatio(picture.devicePixelRatio());
    return grey;
}

int loads()
{
    return cache().loads;
}

qint64 keptBytes()
{
    return cache().bytes;
}

bool kept(const QString& name)
{
    const QList<QString> keys = cache().copies.keys();
    return std::any_of(keys.begin(), keys.end(), [&](const QString& key) { return copyOf(key, name); });
}

void resetForTests()
{
    cache() = {};
}

} // namespace nv::ScenePictures
