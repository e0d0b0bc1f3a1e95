/*
 * Builds one table that maps each category id to the layers of its glyph, and hands out that same
 * table on each call. Two small helpers fill in the kind and value of tint and stroke layers, and
 * the single solid layer is written out in full. Shapes used by both the tint and the outline are
 * held in a local string, so background and border follow the same path. Each glyph lists its tint
 * first, then any solid part, then the strokes.
 */
#include "core/setup/NVSetupIcons.h"

namespace nv::NVSetupIcons {

namespace {

using K = NVSetupGlyphLayer::Kind;

NVSetupGlyphLayer tint(const QString& path)
{
    return {K::tint, 0.24, {path}};
}

// Takes several paths so that all parts of one line width share a layer; a second width needs a
// second layer.
NVSetupGlyphLayer stroke(double width, QStringList paths)
{
    return {K::stroke, width, std::move(paths)};
}

QMap<QString, QList<NVSetupGlyphLayer>> build()
{
    QMap<QString, QList<NVSetupGlyphLayer>> g;
    // This frame spans x 10 to 21.5 and y 9.5 to 21, so its centre is 15.75, 15.25, which is also
    // the centre of the small circle drawn inside it. Moving one means moving the other.
    const QString screen = QStringLiteral("M13.5 9.5h4.5a3.5 3.5 0 0 1 3.5 3.5v4.5a3.5 3.5 0 0 1-3.5 3.5h-4.5a3.5 3.5 0 0 1-3.5-3.5V13a3.5 3.5 0 0 1 3.5-3.5z");
    // The rear frame is left open: it starts at x 10 and ends at y 9.5, on the edges of the front
    // frame, so no line runs through the front shape. The h.01 segment is almost without length,
    // so its stroke width sets the size of the dot.
    g.insert(QStringLiteral("yt-ig"),
             {tint(screen), {K::fill, 1, {QStringLiteral("M6.6 7.2v4.1l3.4-2.05z")}},
              stroke(1.5, {QStringLiteral("M10 14H5a2.5 2.5 0 0 1-2.5-2.5V7A2.5 2.5 0 0 1 5 4.5h8A2.5 2.5 0 0 1 15.5 7v2.5"), screen,
                           QStringLiteral("M13.25 15.25A2.5 2.5 0 1 0 18.25 15.25A2.5 2.5 0 1 0 13.25 15.25Z")}),
              stroke(2.0, {QStringLiteral("M18.6 12.4h.01")})});
    const QString phone = QStringLiteral("M9 3H15A1.5 1.5 0 0 1 16.5 4.5V19.5A1.5 1.5 0 0 1 15 21H9A1.5 1.5 0 0 1 7.5 19.5V4.5A1.5 1.5 0 0 1 9 3Z");
    g.insert(QStringLiteral("shorts"), {tint(phone), stroke(1.5, {phone, QStringLiteral("M5 19L19 5")})});
    // The ring is an arc with a gap at the upper right, which leaves room for the plus sign there.
    g.insert(QStringLiteral("adult"),
             {tint(QStringLiteral("M3.5 12A8.5 8.5 0 1 0 20.5 12A8.5 8.5 0 1 0 3.5 12Z")),
              stroke(1.5, {QStringLiteral("M20.37 10.52A8.5 8.5 0 1 1 13.48 3.63"), QStringLiteral("M18.5 3.5v4M16.5 5.5h4"),
                           QStringLiteral("M8 9.6l1.9-1.6v8"),
                           QStringLiteral("M12.15 10.05A1.95 1.95 0 1 0 16.05 10.05A1.95 1.95 0 1 0 12.15 10.05Z"),
                           QStringLiteral("M12.1 14A2 2 0 1 0 16.1 14A2 2 0 1 0 12.1 14Z")})});
    const QString bubble = QStringLiteral("M10.5 9h8a2 2 0 0 1 2 2v4.5a2 2 0 0 1-2 2H18V20l-3-2.5h-4.5a2 2 0 0 1-2-2V11a2 2 0 0 1 2-2z");
    g.insert(QStringLiteral("social"),
             {tint(bubble),
              stroke(1.5, {QStringLiteral("M15.5 9V6a2 2 0 0 0-2-2h-8a2 2 0 0 0-2 2v4.5a2 2 0 0 0 2 2h.5V15l2.5-2.5"), bubble}),
              stroke(1.9, {QStringLiteral("M12 13.25h.01M14.5 13.25h.01M17 13.25h.01")})});
    const QString box = QStringLiteral("M3.5 10.5h17v7.5a1.5 1.5 0 0 1-1.5 1.5H5A1.5 1.5 0 0 1 3.5 18z");
    g.insert(QStringLiteral("movies"),
             {tint(box), stroke(1.5, {box, QStringLiteral("M3.6 9.6L19.25 6.27L18.63 3.34L2.98 6.67z"),
                                      QStringLiteral("M6.5 9l1.6-3.4M11.4 7.9l1.6-3.4M16.3 6.9l1.5-3.2")})});
    const QString bag = QStringLiteral("M5.5 8h13l-.8 11.1a1.5 1.5 0 0 1-1.5 1.4H7.8a1.5 1.5 0 0 1-1.5-1.4z");
    g.insert(QStringLiteral("shopping"), {tint(bag), stroke(1.5, {bag, QStringLiteral("M9 10.5V7a3 3 0 0 1 6 0v3.5")})});
    const QString pad = QStringLiteral("M7.4 7.5h9.2a4.3 4.3 0 0 1 4.2 3.5l.9 4.7a2.4 2.4 0 0 1-4.2 2l-1.8-2.2H8.3l-1.8 2.2a2.4 2.4 0 0 1-4.2-2l.9-4.7a4.3 4.3 0 0 1 4.2-3.5z");
    g.insert(QStringLiteral("gaming"), {tint(pad), stroke(1.5, {pad, QStringLiteral("M7.5 10.2v3.6M5.7 12h3.6")}),
                                        stroke(2.2, {QStringLiteral("M15.6 11h.01M17.6 13h.01")})});
    const QString die = QStringLiteral("M5.7 8.5h6.6a2.2 2.2 0 0 1 2.2 2.2v6.6a2.2 2.2 0 0 1-2.2 2.2H5.7a2.2 2.2 0 0 1-2.2-2.2v-6.6a2.2 2.2 0 0 1 2.2-2.2z");
    // The second die is open too: it starts on the front die's top edge at y 8.5 and ends on its
    // right edge at x 14.5.
    g.insert(QStringLiteral("betting"),
             {tint(die),
              stroke(1.5, {die, QStringLiteral("M10.5 8.5V5.7a2.2 2.2 0 0 1 2.2-2.2h5.6a2.2 2.2 0 0 1 2.2 2.2v5.6a2.2 2.2 0 0 1-2.2 2.2h-3.8")}),
              stroke(2.2, {QStringLiteral("M6.5 11.5h.01M9 14h.01M11.5 16.5h.01M13.6 6.4h.01M17.4 6.4h.01M17.4 10.6h.01")})});
    const QString page = QStringLiteral("M4.5 4.5h12V19a1.5 1.5 0 0 0 1.5 1.5H6A1.5 1.5 0 0 1 4.5 19z");
    g.insert(QStringLiteral("news"),
             {tint(page), stroke(1.5, {page, QStringLiteral("M16.5 8.5h3V19a1.5 1.5 0 0 1-1.5 1.5"), QStringLiteral("M7 7.5h4V11H7z"),
                                       QStringLiteral("M13 8h1M13 10.5h1M7 13.5h7M7 16.5h7")})});
    return g;
}

} // namespace

const QMap<QString, QList<NVSetupGlyphLayer>>& glyphs()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QMap<QString, QList<NVSetupGlyphLayer>> table = build();
    return table;
}

} // namespace nv::NVSetupIcons
