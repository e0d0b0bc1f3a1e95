#include "gui/kit/QuobiArt.h"

#include "gui/design/QuobiImages.h"
#include "gui/kit/NVShapes.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>

#include <cmath>

namespace nv {

namespace {

// Arts of one picture at one pixel size (a week of feathers) share one copy,
// kept while any of them shows it; a picture drawn small is kept small,
// since the files are drawn for the largest place they appear in.
std::shared_ptr<const QuobiArt::Kept> kept(const QString& name, const QSize& natural, const std::optional<QSize>& pixels)
{
    static QHash<QString, std::weak_ptr<const QuobiArt::Kept>> live;
    const bool reduce = pixels && pixels->width() < natural.width() && pixels->height() < natural.height();
    const QString key = reduce ? name + u'@' + QString::number(pixels->width()) + u'x'
                                     + QString::number(pixels->height())
                               : name;
    if (std::shared_ptr<const QuobiArt::Kept> shown = live.value(key).lock())
        return shown;
    std::optional<QImage> image = reduce ? QuobiImages::scaled(name, *pixels) : QuobiImages::image(name);
    if (!image)
        return nullptr;
    auto made = std::make_shared<QuobiArt::Kept>();
    made->reduced = reduce;
    made->image = std::move(*image);
    // Entries of pictures no longer shown go with the next picture taken.
    for (auto it = live.begin(); it != live.end();)
        it = it.value().expired() ? live.erase(it) : std::next(it);
    live.insert(key, made);
    return made;
}

} // namespace

QuobiArt::QuobiArt(const QString& name, std::optional<qreal> width, std::optional<qreal> height, bool fill,
                   QWidget* parent)
    : QuobiArt(name, QuobiImages::size(name), width, height, fill, parent)
{
}

QuobiArt::QuobiArt(const QString& name, const std::optional<QSize>& natural, std::optional<qreal> width,
                   std::optional<qreal> height, bool fill, QWidget* parent)
    : QWidget(parent), m_name(name), m_width(width), m_height(height), m_fill(fill)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    if (m_width)
        setFixedWidth(int(std::lround(*m_width)));
    if (m_height)
        setFixedHeight(int(std::lround(*m_height)));
    // The header gives the picture's size; a framed one is then read only at
    // the size the frame draws it on the densest screen.
    if (natural) {
        m_natural = *natural;
        std::optional<QSize> pixels;
        if (m_width && m_height) {
            const QSizeF drawn = drawnPixels({*m_width, *m_height}, qApp ? qApp->devicePixelRatio() : 1.0);
            pixels = QSize(int(std::ceil(drawn.width())), int(std::ceil(drawn.height())));
        }
        m_picture = kept(name, m_natural, pixels);
    }
    if (!m_picture && !m_width && !m_height)
        setFixedSize(0, 0); // nothing to show: no size either
}

QSizeF QuobiArt::drawnPixels(const QSizeF& frame, qreal ratio) const
{
    return QSizeF(m_natural).scaled(frame, m_fill ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio) * ratio;
}

QSize QuobiArt::sizeHint() const
{
    if (!m_picture)
        return {int(std::lround(m_width.value_or(0))), int(std::lround(m_height.value_or(0)))};
    QSizeF size = m_natural;
    if (m_width && m_height)
        size = {*m_width, *m_height};
    else if (m_width)
        size = {*m_width, size.height() * *m_width / std::max<qreal>(1, size.width())};
    else if (m_height)
        size = {size.width() * *m_height / std::max<qreal>(1, size.height()), *m_height};
    return size.toSize();
}

void QuobiArt::paintEvent(QPaintEvent*)
{
    if (!m_picture)
        return;
    const QSizeF frame = size();
    // A frame grown past the kept copy, or a denser screen, takes a new one.
    const QSizeF pixels = drawnPixels(frame, devicePixelRatioF());
    if (m_picture->reduced && (pixels.width() > m_picture->image.width() + 0.5
                               || pixels.height() > m_picture->image.height() + 0.5))
        m_picture = kept(m_name, m_natural, QSize(int(std::ceil(pixels.width())), int(std::ceil(pixels.height()))));
    if (!m_picture)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF scaled = QSizeF(m_natural).scaled(frame, m_fill ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    const QRectF target(QPointF((frame.width() - scaled.width()) / 2, (frame.height() - scaled.height()) / 2), scaled);
    if (m_radius > 0) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setClipPath(NVShapes::continuousRect(QRectF(rect()), m_radius));
    } else if (m_fill) {
        p.setClipRect(rect());
    }
    p.drawImage(target, m_picture->image);
}

void QuobiArt::setCornerRadius(qreal radius)
{
    m_radius = radius;
    update();
}

QuobiArt* quobiSheetArt(const QString& name, qreal size, QWidget* parent)
{
    return new QuobiArt(name, size, size, false, parent);
}

} // namespace nv

// Its meta-object is compiled with it, not in the kit's shared moc unit: see NVScreen.cpp.
#include "moc_QuobiArt.cpp"
