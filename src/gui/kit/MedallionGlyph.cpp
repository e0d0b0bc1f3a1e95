/*
 * Loads one SVG and draws it in two ways: image returns a picture that renders the SVG whenever it
 * is drawn, and mask returns a bitmap of fixed size. Both start at artwork, which hands out shared
 * bytes, so a caller keeps its data even if the store is reset meanwhile.
 */
#include "gui/kit/MedallionGlyph.h"

#include "core/base/FileRead.h"
#include "core/base/Resources.h"

#include <QFileInfo>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <memory>

const QString nv::MedallionGlyph::kArtwork = QStringLiteral("QuobiGlyph/menubar-medallion.svg");

namespace nv::MedallionGlyph {

namespace {

// Far above any drawing of ours; a larger file is not our artwork.
constexpr qint64 kArtworkCap = 512 * 1024;

// The lock guards both other fields; artwork holds it through the whole load, so two threads
// cannot load at once.
struct Store {
    QMutex lock;
    std::shared_ptr<const QByteArray> svg;
    QString pathOverride;
};

Store& store()
{
    static Store s;
    return s;
}

// The artwork's text once it has been read and found to be SVG.
std::shared_ptr<const QByteArray> artwork()
{
    Store& s = store();
    QMutexLocker locker(&s.lock);
    if (s.svg)
        return s.svg;
    const QString path = s.pathOverride.isEmpty() ? Resources::file(kArtwork) : s.pathOverride;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    const auto bytes = FileRead::capped(path, kArtworkCap);
    if (!bytes)
        return nullptr;
    // This renderer only tests that the bytes parse. They are stored after it passes, so a failure
    // leaves the store empty.
    QSvgRenderer check(*bytes);
    if (!check.isValid())
        return nullptr;
    s.svg = std::make_shared<const QByteArray>(*bytes);
    return s.svg;
}

} // namespace

std::optional<NVTemplateImageRef> image(qreal size, qreal opacity)
{
    auto svg = artwork();
    if (!svg)
        return std::nullopt;
    const qreal alpha = std::clamp(opacity, 0.0, 1.0);
    // The closure owns a share of the bytes and parses them at each drawing, so it does not depend
    // on the store.
    return std::make_shared<const NVTemplateImage>(
        QSizeF(size, size),
        [svg, size, alpha](QPainter& p) {
            QSvgRenderer renderer(*svg);
            if (!renderer.isValid())
                return false;
            if (alpha >= 1) {
                renderer.render(&p, QRectF(0, 0, size, size));
                return true;
            }
            // The artwork's parts overlap: fade it as one layer, not part by part.
            const qreal scale = std::max<qreal>(1, std::max(std::abs(p.worldTransform().m11()),
                                                           std::abs(p.worldTransform().m22()))
                                                       * (p.device() ? p.device()->devicePixelRatioF() : 1));
            // The layer is sized in device pixels to stay sharp: a size of 18 on a screen with a
            // pixel ratio of 2 gives a side of 36.
            const int side = int(std::ceil(size * scale));
            QImage layer(side, side, QImage::Format_ARGB32_Premultiplied);
            layer.fill(Qt::transparent);
            QPainter lp(&layer);
            lp.setRenderHint(QPainter::Antialiasing);
            renderer.render(&lp, QRectF(0, 0, side, side));
            lp.end();
            // Multiplied, so an opacity the caller has already set on the painter still counts.
            p.setOpacity(p.opacity() * alpha);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRectF(0, 0, size, size), layer);
            return true;
        },
        QString());
}

std::optional<QImage> mask(int pixels)
{
    if (pixels <= 0)
        return std::nullopt;
    auto svg = artwork();
    if (!svg)
        return std::nullopt;
    QImage bitmap(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // Qt returns a null image when the pixels cannot be allocated.
    if (bitmap.isNull())
        return std::nullopt;
    bitmap.fill(Qt::transparent);
    QSvgRenderer renderer(*svg);
    QPainter p(&bitmap);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(0, 0, pixels, pixels));
    return bitmap;
}

void setArtworkPathForTests(const QString& path)
{
    Store& s = store();
    QMutexLocker locker(&s.lock);
    s.pathOverride = path;
    // Without this, artwork would return the bytes already loaded and never look at the new path.
    s.svg.reset();
}

void resetForTests()
{
    setArtworkPathForTests(QString());
}

} // namespace nv::MedallionGlyph
