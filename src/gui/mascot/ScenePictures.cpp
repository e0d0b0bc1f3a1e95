#include "gui/mascot/ScenePictures.h"

#include "gui/design/QuobiImages.h"

#include <QHash>
#include <QPainter>
#include <QRegularExpression>

namespace nv::ScenePictures {

namespace {

struct Cache {
    QHash<QString, QImage> images;
    QHash<QString, QPixmap> scaled;
    int loads = 0;
};

Cache& cache()
{
    static Cache c;
    return c;
}

bool moodName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^quobi-[a-z-]+\\.webp$"));
    return pattern.match(name.mid(8)).hasMatch();
}

// Both roads of the picture store: mood pictures by their file name, the rest through the manifest.
std::optional<QImage> load(const QString& name)
{
    if (name.startsWith(QLatin1String("MoodsV3/")) && !moodName(name))
        return std::nullopt;
    if (!name.startsWith(QLatin1String("MoodsV3/")) && !QuobiImages::url(name))
        return std::nullopt;
    ++cache().loads;
    return QuobiImages::image(name);
}

} // namespace

const QImage* image(const QString& name)
{
    Cache& c = cache();
    auto it = c.images.constFind(name);
    if (it != c.images.cend())
        return &*it;
    const std::optional<QImage> loaded = load(name);
    if (!loaded || loaded->isNull())
        return nullptr;
    return &*c.images.insert(name, *loaded);
}

double aspect(const QString& name)
{
    // The manifest knows the size without decoding anything, even when the file is missing.
    if (const auto e = QuobiImages::entry(name); e && e->width > 0)
        return double(e->height) / double(e->width);
    const QImage* picture = image(name);
    if (!picture || picture->width() <= 0)
        return 1;
    return double(picture->height()) / double(picture->width());
}

void warm(const QStringList& names)
{
    for (const QString& name : names)
        (void)image(name);
}

std::optional<QPixmap> pixmap(const QString& name, QSize pixels)
{
    if (pixels.width() <= 0 || pixels.height() <= 0)
        return std::nullopt;
    Cache& c = cache();
    const QString key = name + QLatin1Char('@') + QString::number(pixels.width()) + QLatin1Char('x') +
                        QString::number(pixels.height());
    if (auto it = c.scaled.constFind(key); it != c.scaled.cend())
        return *it;
    const QImage* picture = image(name);
    if (!picture)
        return std::nullopt;
    // Every size a scene asks for stays; a few hundred at most in a run.
    if (c.scaled.size() > 600)
        c.scaled.clear();
    return *c.scaled.insert(key, QPixmap::fromImage(picture->scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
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

void resetForTests()
{
    cache() = {};
}

} // namespace nv::ScenePictures
