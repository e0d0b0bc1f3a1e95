#include "gui/design/NVShadowPainter.h"

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace nv::NVShadowPainter {
namespace {

// A Gaussian reaches about three deviations; the deviation is half the blur.
qreal reach(qreal blur) { return blur > 0 ? std::ceil(blur * 1.5) + 1 : 1; }

qreal cappedRadius(const QRectF& rect, qreal radius)
{
    return std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
}

// The mean of a window of `window` alpha values, rounded: a multiply and a
// shift instead of a division per pixel. Exact for every sum a window of
// 8-bit values can reach while the window is under 4096 pixels; wider ones divide.
class WindowMean {
public:
    explicit WindowMean(int window)
        : m_window(window), m_half(window / 2), m_scale(window < 4096 ? ((1ULL << 32) + window - 1) / window : 0)
    {
    }
    uchar operator()(int sum) const
    {
        const auto rounded = quint64(sum + m_half);
        return uchar(m_scale ? (rounded * m_scale) >> 32 : rounded / quint64(m_window));
    }

private:
    int m_window;
    int m_half;
    quint64 m_scale;
};

// One box blur pass along each row, with the edge pixels standing in for what
// lies beyond the image.
void boxRows(const uchar* src, uchar* dst, int w, int h, int r)
{
    const WindowMean mean(2 * r + 1);
    for (int y = 0; y < h; ++y) {
        const uchar* in = src + size_t(y) * w;
        uchar* out = dst + size_t(y) * w;
        int acc = 0;
        for (int k = -r; k <= r; ++k)
            acc += in[std::clamp(k, 0, w - 1)];
        for (int x = 0; x < w; ++x) {
            out[x] = mean(acc);
            acc += in[std::min(x + r + 1, w - 1)] - in[std::max(x - r, 0)];
        }
    }
}

// The same pass down each column, all columns a row at a time so the image
// is read in order.
void boxColumns(const uchar* src, uchar* dst, int w, int h, int r)
{
    const WindowMean mean(2 * r + 1);
    std::vector<int> acc(size_t(w), 0);
    const auto row = [&](int y) { return src + size_t(std::clamp(y, 0, h - 1)) * w; };
    for (int k = -r; k <= r; ++k) {
        const uchar* in = row(k);
        for (int x = 0; x < w; ++x)
            acc[x] += in[x];
    }
    for (int y = 0; y < h; ++y) {
        uchar* out = dst + size_t(y) * w;
        const uchar* entering = row(y + r + 1);
        const uchar* leaving = row(y - r);
        for (int x = 0; x < w; ++x) {
            out[x] = mean(acc[x]);
            acc[x] += entering[x] - leaving[x];
        }
    }
}

// Three box passes each way approximate a Gaussian of the given deviation.
void gaussianBlur(std::vector<uchar>& alpha, int w, int h, double sigma)
{
    if (sigma < 0.5 || w <= 0 || h <= 0)
        return;
    const double wIdeal = std::sqrt(12 * sigma * sigma / 3 + 1);
    int wl = int(std::floor(wIdeal));
    if (wl % 2 == 0)
        --wl;
    const int wu = wl + 2;
    const int m = int(std::lround((12 * sigma * sigma - 3.0 * wl * wl - 12.0 * wl - 9) / (-4.0 * wl - 4)));
    std::vector<uchar> tmp(alpha.size());
    for (int pass = 0; pass < 3; ++pass) {
        const int r = ((pass < m ? wl : wu) - 1) / 2;
        if (r <= 0)
            continue;
        boxRows(alpha.data(), tmp.data(), w, h, r);
        boxColumns(tmp.data(), alpha.data(), w, h, r);
    }
}

struct LayerImage {
    QImage image;
    QPointF origin; // logical position of the image's top-left corner
};

// Renders one layer as a coloured image, ready to draw at `origin`.
LayerImage renderLayer(const QRectF& rect, qreal radius, const NVShadowLayer& layer, const QColor& color,
                       qreal dpr, ShapeFn shape)
{
    const qreal r0 = cappedRadius(rect, radius);
    const qreal s = layer.spread;
    const QRectF cast = layer.inset ? rect.adjusted(s, s, -s, -s).translated(layer.x, layer.y)
                                    : rect.adjusted(-s, -s, s, s).translated(layer.x, layer.y);
    const qreal castRadius = cast.isValid() ? cappedRadius(cast, std::max(0.0, layer.inset ? r0 - s : r0 + s)) : 0;
    if (!layer.inset && !cast.isValid())
        return {};

    const qreal m = reach(layer.blur);
    const QRectF area = (layer.inset ? rect : cast).adjusted(-m, -m, m, m);
    // Align the image to the device's pixel grid so the shape edge stays crisp.
    const QPointF origin(std::floor(area.left() * dpr) / dpr, std::floor(area.top() * dpr) / dpr);
    const int w = int(std::ceil((area.right() - origin.x()) * dpr));
    const int h = int(std::ceil((area.bottom() - origin.y()) * dpr));
    if (w <= 0 || h <= 0 || qint64(w) * h > 64LL * 1024 * 1024)
        return {};

    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(layer.inset ? Qt::black : Qt::transparent);
    const auto drawShape = [&](const QRectF& r, qreal radius, QPainter::CompositionMode mode) {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(dpr, dpr);
        p.translate(-origin);
        p.setCompositionMode(mode);
        p.fillPath(shape(r, radius), Qt::black);
    };

    // The shadow's own shape: the grown shape for an outer layer; for an
    // inset one, everything but the shrunk shape.
    if (layer.inset) {
        if (cast.isValid())
            drawShape(cast, castRadius, QPainter::CompositionMode_DestinationOut);
    } else {
        drawShape(cast, castRadius, QPainter::CompositionMode_SourceOver);
    }

    if (layer.blur > 0) {
        std::vector<uchar> alpha(size_t(w) * size_t(h));
        for (int y = 0; y < h; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < w; ++x)
                alpha[size_t(y) * w + x] = uchar(qAlpha(line[x]));
        }
        gaussianBlur(alpha, w, h, layer.blur / 2 * dpr);
        for (int y = 0; y < h; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < w; ++x)
                line[x] = qRgba(0, 0, 0, alpha[size_t(y) * w + x]);
        }
    }

    // An outer shadow shows only outside the shape, an inset one only inside.
    // Composition touches only what the source covers, so an inset layer
    // clears the outside by covering it.
    if (layer.inset) {
        QPainterPath outside = shape(rect, r0);
        outside.setFillRule(Qt::OddEvenFill);
        outside.addRect(QRectF(origin, QSizeF(w / dpr, h / dpr)).adjusted(-1, -1, 1, 1));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(dpr, dpr);
        p.translate(-origin);
        p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        p.fillPath(outside, Qt::black);
    } else {
        drawShape(rect, r0, QPainter::CompositionMode_DestinationOut);
    }

    const int cr = color.red(), cg = color.green(), cb = color.blue(), ca = color.alpha();
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int a = (qAlpha(line[x]) * ca + 127) / 255;
            line[x] = qRgba((cr * a + 127) / 255, (cg * a + 127) / 255, (cb * a + 127) / 255, a);
        }
    }
    image.setDevicePixelRatio(dpr);
    return {image, origin};
}

// Cards repaint often with the same geometry; keep the rendered layers.
QMutex cacheLock;
QCache<QString, LayerImage>& cache()
{
    static QCache<QString, LayerImage> images(24 * 1024); // KiB
    return images;
}

QString cacheKey(const QRectF& rect, qreal radius, const NVShadowLayer& layer, const QColor& color, qreal dpr,
                 ShapeFn shape)
{
    // The image depends on the shape's size and its offset within a device pixel.
    const QPointF sub(rect.x() * dpr - std::floor(rect.x() * dpr), rect.y() * dpr - std::floor(rect.y() * dpr));
    return QString::asprintf("%p|%.3f|%.3f|%.3f|%.3f|%.3f|%.3f|%.3f|%.3f|%.3f|%d|%08x|%.3f",
                             reinterpret_cast<const void*>(shape), sub.x(), sub.y(), rect.width(),
                             rect.height(), radius, layer.x, layer.y, layer.blur, layer.spread,
                             int(layer.inset), color.rgba(), dpr);
}

qreal devicePixelRatio(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    const qreal dpr = device ? device->devicePixelRatioF() : 1.0;
    // A scaled painter draws the image larger: render it at that scale too.
    const QTransform t = painter.worldTransform();
    const qreal scale = std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
    return std::clamp(dpr * (scale > 0 ? scale : 1.0), 1.0, 8.0);
}

void paintLayers(QPainter& painter, const QRectF& rect, qreal radius, NVShadowStack stack, Scheme scheme,
                 ShapeFn shape, bool inset)
{
    if (!rect.isValid() || !shape)
        return;
    const qreal dpr = devicePixelRatio(painter);
    for (const NVShadowLayer& layer : stack) {
        if (layer.inset != inset)
            continue;
        const QColor color = layer.color.resolve(scheme);
        if (color.alpha() == 0)
            continue;
        // Place the shape at its offset within the origin's pixel; the cached
        // image is the same wherever the shape sits on whole pixels.
        const QPointF whole(std::floor(rect.x() * dpr) / dpr, std::floor(rect.y() * dpr) / dpr);
        const QRectF local = rect.translated(-whole);
        const QString key = cacheKey(local, radius, layer, color, dpr, shape);
        LayerImage drawn;
        {
            QMutexLocker lock(&cacheLock);
            if (const LayerImage* hit = cache().object(key))
                drawn = *hit;
        }
        if (drawn.image.isNull()) {
            drawn = renderLayer(local, radius, layer, color, dpr, shape);
            if (drawn.image.isNull())
                continue;
            QMutexLocker lock(&cacheLock);
            cache().insert(key, new LayerImage(drawn), int(drawn.image.sizeInBytes() / 1024) + 1);
        }
        painter.drawImage(drawn.origin + whole, drawn.image);
    }
}

} // namespace

QPainterPath roundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    const qreal r = cappedRadius(rect, radius);
    if (r <= 0)
        path.addRect(rect);
    else
        path.addRoundedRect(rect, r, r);
    return path;
}

void paintOuter(QPainter& painter, const QRectF& rect, qreal radius, NVShadowStack stack, Scheme scheme,
                ShapeFn shape)
{
    paintLayers(painter, rect, radius, stack, scheme, shape, false);
}

void paintInset(QPainter& painter, const QRectF& rect, qreal radius, NVShadowStack stack, Scheme scheme,
                ShapeFn shape)
{
    paintLayers(painter, rect, radius, stack, scheme, shape, true);
}

QMarginsF outerMargins(NVShadowStack stack)
{
    QMarginsF margins;
    for (const NVShadowLayer& layer : stack) {
        if (layer.inset)
            continue;
        const qreal extent = (layer.blur > 0 ? layer.blur * 1.5 : 0) + layer.spread;
        margins.setLeft(std::max(margins.left(), extent - layer.x));
        margins.setRight(std::max(margins.right(), extent + layer.x));
        margins.setTop(std::max(margins.top(), extent - layer.y));
        margins.setBottom(std::max(margins.bottom(), extent + layer.y));
    }
    return margins;
}

} // namespace nv::NVShadowPainter
