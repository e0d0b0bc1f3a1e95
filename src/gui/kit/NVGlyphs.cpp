/*
 * Makes the small marks for a kind and the ring that shows how much time is left, as shared
 * template images. Both lookups try a cache first and build on a miss; a mark comes from the
 * medallion art when there is some, else from the brand paths, and a ring depends only on its
 * fraction rounded to eighths. Kinds also convert to and from their raw strings.
 */
#include "gui/kit/NVGlyphs.h"

#include "gui/kit/MedallionGlyph.h"
#include "gui/kit/NVBrandPaths.h"
#include "gui/kit/NVSVGPath.h"

#include <QHash>
#include <QPainter>

#include <array>
#include <cmath>

namespace nv::NVGlyphs {

namespace {

// The kinds kindFromRaw tries; one left out here would never be read back from its string.
constexpr std::array<Kind, 3> kKinds{Kind::open, Kind::closed, Kind::paid};
constexpr qreal kMarkSize = 16;
constexpr qreal kRuleSize = 18;

// Marks by kind, rings by eighths; made once each.
struct Caches {
    QHash<int, NVTemplateImageRef> marks;
    QHash<int, NVTemplateImageRef> rings;
};

Caches& caches()
{
    static Caches c;
    return c;
}

const NVBrandPaths::Glyph& glyphOf(Kind kind)
{
    switch (kind) {
    case Kind::open: return NVBrandPaths::glyphOpen;
    case Kind::closed: return NVBrandPaths::glyphClosed;
    case Kind::paid: return NVBrandPaths::glyphPaid;
    }
    return NVBrandPaths::glyphOpen;
}

QString descriptionOf(Kind kind)
{
    switch (kind) {
    case Kind::open: return QStringLiteral("Norvale");
    case Kind::closed: return QStringLiteral("Norvale, closed");
    case Kind::paid: return QStringLiteral("Norvale, paid time");
    }
    return QStringLiteral("Norvale");
}

} // namespace

QString rawValue(Kind kind)
{
    switch (kind) {
    case Kind::open: return QStringLiteral("open");
    case Kind::closed: return QStringLiteral("closed");
    case Kind::paid: return QStringLiteral("paid");
    }
    return {};
}

std::optional<Kind> kindFromRaw(const QString& raw)
{
    for (Kind k : kKinds) {
        if (rawValue(k) == raw)
            return k;
    }
    return std::nullopt;
}

NVTemplateImageRef drawn(Kind kind)
{
    // Refers to the shared glyph data, not a local copy, so the painter below can run after this
    // function has returned.
    const NVBrandPaths::Glyph& glyph = glyphOf(kind);
    return std::make_shared<const NVTemplateImage>(
        glyph.viewBox.size(),
        [&glyph](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            for (const NVBrandPaths::Path& part : glyph.paths) {
                // A copy, because the fill rule is set per part and must not change the cached
                // path.
                QPainterPath path = NVSVGPath::cached(part.d);
                path.setFillRule(part.evenOdd ? Qt::OddEvenFill : Qt::WindingFill);
                p.drawPath(path);
            }
            for (const NVBrandPaths::Circle& c : glyph.circles)
                p.drawEllipse(QRectF(c.cx - c.r, c.cy - c.r, 2 * c.r, 2 * c.r));
            return true;
        },
        descriptionOf(kind));
}

NVTemplateImageRef image(Kind kind)
{
    auto& cache = caches().marks;
    const int key = int(kind);
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    NVTemplateImageRef made;
    // The art is wrapped again so that it carries this kind's description; the painter's captured
    // reference keeps it alive.
    if (const auto medallion = MedallionGlyph::image(kMarkSize, kind == Kind::closed ? 0.5 : 1.0)) {
        const NVTemplateImageRef art = *medallion;
        made = std::make_shared<const NVTemplateImage>(
            art->size(), [art](QPainter& p) { return art->draw(&p); }, descriptionOf(kind));
    } else {
        made = drawn(kind);
    }
    // The fallback is kept too, so the medallion is not asked for again until the caches are
    // reset.
    cache.insert(key, made);
    return made;
}

int eighths(double fraction)
{
    // Written as a negation so that NaN also gives a full ring.
    if (!(fraction < 1))
        return 8;
    // Rounds up, so a little time left still shows: 0.3 gives 2.399, then 3. The 0.001 stops a
    // rounding error just above 4 from becoming 5. Negative fractions give 0.
    return int(std::ceil(std::max(fraction, 0.0) * 8 - 0.001));
}

NVTemplateImageRef rule(double fraction)
{
    const int n = eighths(fraction);
    auto& cache = caches().rings;
    if (const auto it = cache.constFind(n); it != cache.constEnd())
        return *it;
    auto made = std::make_shared<const NVTemplateImage>(
        QSizeF(kRuleSize, kRuleSize),
        [n](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(Qt::NoBrush);
            const QRectF ring(2.5, 2.5, 13, 13);
            p.setPen(QPen(QColor(0, 0, 0, int(std::lround(0.35 * 255))), 2));
            p.drawEllipse(ring);
            if (n > 0) {
                QPen fill(Qt::black, 2.6);
                fill.setCapStyle(Qt::RoundCap);
                p.setPen(fill);
                // From twelve o'clock, clockwise on screen.
                p.drawArc(ring, 90 * 16, -n * 45 * 16);
            }
            return true;
        },
        QStringLiteral("Time left"));
    cache.insert(n, made);
    return made;
}

void resetForTests()
{
    // Images that callers still hold stay valid, being shared.
    caches() = {};
}

} // namespace nv::NVGlyphs
