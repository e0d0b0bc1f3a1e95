/*
 * Turns a symbol name into a tinted image by way of a fixed table, an SVG file and two caches.
 * image() looks the name up, returns a cached picture if there is one, and otherwise takes the
 * icon's parsed shapes, writes them out as a new SVG at the wanted weight, renders that as a black
 * mask and colours it. paint() only works out the pixel size and places the result. The folder
 * override, both caches and the set of warnings given are function-local statics without a lock,
 * so calls must not overlap across threads.
 */
#include "gui/kit/NVSymbols.h"

#include "core/base/FileRead.h"
#include "core/base/Resources.h"

#include <QCache>
#include <QHash>
#include <QLoggingCategory>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <cstring>
#include <optional>

namespace nv::NVSymbols {
namespace {

// A line icon is a few hundred bytes.
constexpr qint64 kMaxIconBytes = 256 * 1024;

Q_LOGGING_CATEGORY(lcSymbols, "nv.symbols")

struct Entry {
    const char* symbol;
    const char* icon;
    // One digit per shape, counted from 0 in file order, so "12" means shapes 1 and 2, and only
    // the first ten shapes can be named. For "banknote.fill" shape 0 is filled, then shapes 1 and
    // 2 are cut out of it.
    const char* fill;     // indices of the icon's shapes to fill
    const char* knockout; // indices of the marks cut out of the filled shapes
};

// The platform symbol names the views use, each with the icon that stands in for it.
constexpr Entry kTable[] = {
    {"arrow.clockwise", "rotate-cw", "", ""},
    {"arrow.down.circle", "circle-arrow-down", "", ""},
    {"arrow.up.right.square", "square-arrow-up-right", "", ""},
    {"arrow.uturn.backward", "undo-2", "", ""},
    {"banknote.fill", "banknote", "0", "12"},
    {"bubble.left.and.bubble.right", "messages-square", "", ""},
    {"calendar.badge.clock", "calendar-clock", "", ""},
    {"cart.badge.minus", "shopping-cart-minus", "", ""},
    {"chart.bar", "chart-no-axes-column", "", ""},
    {"chart.bar.fill", "chart-no-axes-column", "", ""},
    {"checkmark", "check", "", ""},
    {"checkmark.circle.fill", "circle-check", "0", "1"},
    {"checkmark.shield", "shield-check", "", ""},
    {"checkmark.square.fill", "square-check", "0", "1"},
    {"chevron.left", "chevron-left", "", ""},
    {"chevron.right", "chevron-right", "", ""},
    {"circle", "circle", "", ""},
    {"circle.fill", "circle-small", "0", ""},
    {"circle.lefthalf.filled", "contrast", "", ""},
    {"clock", "clock", "", ""},
    {"creditcard.fill", "credit-card", "0", "12"},
    {"cursorarrow.click.2", "mouse-pointer-click", "", ""},
    {"doc.text", "file-text", "", ""},
    {"doc.text.fill", "file-text", "0", "1234"},
    {"door.left.hand.open", "door-open", "", ""},
    {"ellipsis", "ellipsis", "", ""},
    {"envelope", "mail", "", ""},
    {"envelope.badge", "mail-dot", "", ""},
    {"exclamationmark.triangle", "triangle-exclamation-point", "", ""},
    {"exclamationmark.triangle.fill", "triangle-exclamation-point", "0", "12"},
    {"eye", "eye", "", ""},
    {"eye.slash", "eye-off", "", ""},
    {"face.smiling", "face-slightly-smiling", "", ""},
    {"gearshape.fill", "settings", "0", "1"},
    {"globe", "globe", "", ""},
    {"heart.fill", "heart", "0", ""},
    {"hourglass", "hourglass", "", ""},
    {"house.fill", "house", "1", "0"},
    {"info", "info", "", ""},
    {"info.circle", "info", "", ""},
    {"info.circle.fill", "info", "0", "12"},
    {"iphone", "smartphone", "", ""},
    {"laptopcomputer", "laptop", "", ""},
    {"largecircle.fill.circle", "circle-dot", "0", ""},
    {"list.bullet.rectangle", "square-list", "", ""},
    {"lock", "lock", "", ""},
    {"lock.circle.fill", "lock", "0", ""},
    {"lock.fill", "lock", "0", ""},
    {"menubar.rectangle", "panel-top", "", ""},
    {"minus.circle", "circle-minus", "", ""},
    {"moon", "moon", "", ""},
    {"moon.zzz", "moon-star", "", ""},
    {"network", "network", "", ""},
    {"nosign", "ban", "", ""},
    {"person.2", "users", "", ""},
    {"person.crop.circle", "circle-user", "", ""},
    {"phone.fill", "phone", "0", ""},
    {"play.fill", "play", "0", ""},
    {"plus", "plus", "", ""},
    {"questionmark", "question-mark", "", ""},
    {"questionmark.circle", "circle-question-mark", "", ""},
    {"shield.lefthalf.filled", "shield-half", "", ""},
    {"slash.circle", "circle-slash", "", ""},
    {"slash.circle.fill", "circle-slash", "0", "1"},
    {"slider.horizontal.3", "sliders-horizontal", "", ""},
    {"sparkles", "sparkles", "", ""},
    {"speaker.slash", "volume-off", "", ""},
    {"speaker.wave.2", "volume-2", "", ""},
    {"square", "square", "", ""},
    {"square.and.arrow.up", "share", "", ""},
    {"square.grid.2x2", "layout-grid", "", ""},
    {"stethoscope", "stethoscope", "", ""},
    {"sun.max", "sun", "", ""},
    {"text.bubble", "message-square-text", "", ""},
    {"textformat.size", "a-large-small", "", ""},
    {"touchid", "fingerprint-pattern", "", ""},
    {"wifi.slash", "wifi-off", "", ""},
    {"xmark", "x", "", ""},};

// The index is built on the first call and points into kTable, which lives as long as the program.
// If a symbol were listed twice, the later row would win.
const Entry* entryFor(const QString& symbol)
{
    static const QHash<QString, const Entry*> bySymbol = [] {
        QHash<QString, const Entry*> map;
        for (const Entry& e : kTable)
            map.insert(QString::fromLatin1(e.symbol), &e);
        return map;
    }();
    return bySymbol.value(symbol, nullptr);
}

QString& folderOverride()
{
    // Empty means that no override is set.
    static QString folder;
    return folder;
}

void warnOnce(const QString& what)
{
    // Keyed by the whole message, so an icon missing from a second folder is reported again.
    // forgetForTests() leaves this set alone.
    static QSet<QString> warned;
    if (warned.contains(what))
        return;
    warned.insert(what);
    qCWarning(lcSymbols).noquote() << what;
}

// One drawing element of an icon (path, circle, rect, line, ...), as read.
struct Shape {
    QString name;
    QXmlStreamAttributes attributes;
};

QHash<QString, std::optional<QList<Shape>>>& loadedShapes()
{
    // Keyed by full path. A stored nullopt records a failed read, so a missing file is not tried
    // again at every paint.
    static QHash<QString, std::optional<QList<Shape>>> loaded;
    return loaded;
}

QCache<QString, QImage>& drawnImages()
{
    // The limit counts bytes, as image() gives each picture's size as its cost: 4 MiB in all,
    // where a 24-pixel icon takes 24 * 24 * 4 = 2304.
    static QCache<QString, QImage> cache(4 * 1024 * 1024);
    return cache;
}

// The shapes of an icon file, read once.
std::optional<QList<Shape>> shapesOf(const QString& icon)
{
    QHash<QString, std::optional<QList<Shape>>>& loaded = loadedShapes();
    const QString path = folder() + QLatin1Char('/') + icon + QStringLiteral(".svg");
    if (auto it = loaded.constFind(path); it != loaded.constEnd())
        return *it;
    std::optional<QList<Shape>> shapes;
    if (const auto bytes = FileRead::capped(path, kMaxIconBytes)) {
        QXmlStreamReader xml(*bytes);
        QList<Shape> found;
        // The svg root is depth 1 and its direct children, the shapes, depth 2. Anything nested
        // deeper is passed over, and the root's own attributes are not kept, since document()
        // writes a new root.
        int depth = 0;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                ++depth;
                if (depth == 2)
                    found.append({xml.name().toString(), xml.attributes()});
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
            }
        }
        // A file that breaks off or is malformed counts as unreadable, even if some shapes were
        // found before the error.
        if (!xml.hasError() && !found.isEmpty())
            shapes = found;
    }
    if (!shapes)
        warnOnce(QStringLiteral("The icon file %1.svg is missing or unreadable in %2; it draws nothing")
                     .arg(icon, folder()));
    loaded.insert(path, shapes);
    return shapes;
}

bool listed(const char* indices, int i) { return indices && std::strchr(indices, '0' + i) != nullptr; }

// A document of the chosen shapes in black: stroked at the weight, the
// listed ones also filled.
QByteArray document(const QList<Shape>& shapes, Weight weight, const char* fill, const char* only, bool keepOnly)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartElement(QStringLiteral("svg"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 24 24"));
    xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
    xml.writeAttribute(QStringLiteral("stroke"), QStringLiteral("#000"));
    xml.writeAttribute(QStringLiteral("stroke-width"), QString::number(strokeUnits(weight)));
    xml.writeAttribute(QStringLiteral("stroke-linecap"), QStringLiteral("round"));
    xml.writeAttribute(QStringLiteral("stroke-linejoin"), QStringLiteral("round"));
    for (int i = 0; i < shapes.size(); ++i) {
        // `keepOnly` turns the list round. With `only` as "12" and three shapes, false writes
        // shape 0 and true writes shapes 1 and 2; with an empty list, false writes them all.
        if (listed(only, i) != keepOnly)
            continue;
        xml.writeStartElement(shapes[i].name);
        for (const QXmlStreamAttribute& a : shapes[i].attributes)
            xml.writeAttribute(a.name().toString(), a.value().toString());
        if (listed(fill, i))
            xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("#000"));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    return out;
}

} // namespace

// Units scale with the image: 1.75 on the 24-unit grid is 3.5 pixels wide in a 48-pixel image.
qreal strokeUnits(Weight weight)
{
    switch (weight) {
    case Weight::regular: return 1.75;
    case Weight::medium: return 1.9;
    case Weight::semibold: return 2.1;
    case Weight::bold: return 2.5;
    }
    return 2;
}

// Says that the table has the name, not that its icon file can be read.
bool known(const QString& symbol) { return entryFor(symbol) != nullptr; }

QStringList allSymbols()
{
    QStringList names;
    for (const Entry& e : kTable)
        names << QString::fromLatin1(e.symbol);
    return names;
}

QString iconFor(const QString& symbol)
{
    const Entry* e = entryFor(symbol);
    return e ? QString::fromLatin1(e->icon) : QString();
}

QImage image(const QString& symbol, int pixels, const QColor& color, Weight weight)
{
    const Entry* e = entryFor(symbol);
    if (!e) {
        warnOnce(QStringLiteral("No icon stands in for the symbol \"%1\"; it draws nothing").arg(symbol));
        return {};
    }
    // At 4096 a side the pixels already take 64 MiB; a larger request gives a null image, and
    // paint() then draws nothing.
    if (pixels <= 0 || pixels > 4096)
        return {};
    QCache<QString, QImage>& cache = drawnImages();
    // Everything that changes the pixels is in the key, the folder too, so setFolder() needs no
    // clearing of the cache.
    const QString key = QStringLiteral("%1|%2|%3|%4|%5").arg(folder(), symbol).arg(int(weight)).arg(pixels).arg(color.rgba(), 0, 16);
    if (const QImage* hit = cache.object(key))
        return *hit;
    const auto shapes = shapesOf(QString::fromLatin1(e->icon));
    if (!shapes)
        return {};

    QImage img(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        // The painter has its own block so that it has finished before the image is copied into
        // the cache and returned.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box(0, 0, pixels, pixels);
        QSvgRenderer body(document(*shapes, weight, e->fill, e->knockout, false));
        body.render(&p, box);
        if (*e->knockout) {
            // Erases the body wherever the marks cover it, leaving transparent gaps through which
            // the background shows.
            p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            QSvgRenderer marks(document(*shapes, weight, nullptr, e->knockout, true));
            marks.render(&p, box);
        }
        // Up to here only the coverage matters, not the black. This puts the colour in its place
        // and multiplies the alphas: a half-covered edge pixel in a half-transparent colour ends
        // at a quarter.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(box, color);
    }
    // The cache owns this copy. QCache drops at once an object that costs more than its whole
    // limit, so images over 1024 pixels a side (1024 * 1024 * 4 is exactly 4 MiB) are drawn anew
    // on each call.
    cache.insert(key, new QImage(img), int(img.sizeInBytes()));
    return img;
}

void paint(QPainter& painter, const QString& symbol, const QRectF& rect, const QColor& color, Weight weight)
{
    const qreal side = std::min(rect.width(), rect.height());
    if (side <= 0)
        return;
    const QPaintDevice* device = painter.device();
    const qreal dpr = device ? device->devicePixelRatioF() : 1.0;
    const QTransform& t = painter.worldTransform();
    // The square root of the determinant is the mean scale of both axes and ignores rotation. A
    // side of 16 at density 2 under a 1.5 scale gives a ratio of 3 and a 48-pixel image.
    const qreal scale = std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
    const qreal ratio = dpr * (scale > 0 ? scale : 1.0);
    QImage img = image(symbol, int(std::ceil(side * ratio)), color, weight);
    if (img.isNull())
        return;
    // Rounding up can make the image slightly denser than `ratio`, so the density is taken from
    // its real width. The cached image keeps its own value, as `img` is a separate copy.
    img.setDevicePixelRatio(img.width() / side);
    const QRectF target(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    painter.drawImage(target, img);
}

QString folder()
{
    // An empty override counts as none, so setFolder() with an empty string does the same as
    // resetFolder().
    if (!folderOverride().isEmpty())
        return folderOverride();
    return Resources::folder() + QStringLiteral("/Symbols");
}

void setFolder(const QString& f) { folderOverride() = f; }
void resetFolder() { folderOverride().clear(); }

void forgetForTests()
{
    // Both must go: a cached image is returned before the shapes are looked at, and kept shapes
    // would hide a changed file.
    loadedShapes().clear();
    drawnImages().clear();
}

} // namespace nv::NVSymbols
