/*
 * Builds a small SVG document for a glyph id and colour and renders it into the widget. The svg
 * function looks the id up in the shared table, writes a path element for each path of each layer
 * in table order, so later layers lie over earlier ones, and returns UTF-8 bytes. Painting builds
 * and parses that document afresh each time, so a colour change needs no more than a repaint.
 */
#include "gui/setup/NVSetupGlyph.h"

#include "core/setup/NVSetupIcons.h"

#include <QPainter>
#include <QSvgRenderer>

namespace nv {

NVSetupGlyph::NVSetupGlyph(const QString& id, qreal size, const QColor& color, QWidget* parent)
    : QWidget(parent)
    , m_id(id)
    , m_color(color)
{
    setFixedSize(int(std::lround(size)), int(std::lround(size)));
    setAttribute(Qt::WA_TranslucentBackground);
}

// The paths are our own table's; the SVG renderer reads them with round caps
// and joins, a miter limit of 10 and non-zero fills.
QByteArray NVSetupGlyph::svg(const QString& id, const QColor& color)
{
    const auto& table = NVSetupIcons::glyphs();
    const auto it = table.constFind(id);
    if (it == table.constEnd())
        return {};
    // HexRgb drops the alpha, so it goes out separately as fill and stroke opacity.
    // QString::number writes a decimal point in any locale, as SVG needs.
    const QString ink = color.name(QColor::HexRgb);
    const QString alpha = QString::number(color.alphaF());
    QString out = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\">");
    for (const NVSetupGlyphLayer& layer : *it) {
        for (const QString& d : layer.paths) {
            switch (layer.kind) {
            case NVSetupGlyphLayer::Kind::tint:
                // A tint's value is an opacity that multiplies the colour's own: 0.2 in a colour
                // of alpha 0.5 gives 0.1. For a stroke the same field is the line width.
                out += QStringLiteral("<path d=\"%1\" fill=\"%2\" fill-opacity=\"%3\" fill-rule=\"nonzero\"/>")
                           .arg(d, ink, QString::number(layer.value * color.alphaF()));
                break;
            case NVSetupGlyphLayer::Kind::fill:
                out += QStringLiteral("<path d=\"%1\" fill=\"%2\" fill-opacity=\"%3\" fill-rule=\"nonzero\"/>").arg(d, ink, alpha);
                break;
            case NVSetupGlyphLayer::Kind::stroke:
                out += QStringLiteral("<path d=\"%1\" fill=\"none\" stroke=\"%2\" stroke-opacity=\"%3\" stroke-width=\"%4\" "
                                      "stroke-linecap=\"round\" stroke-linejoin=\"round\" stroke-miterlimit=\"10\"/>")
                           .arg(d, ink, alpha, QString::number(layer.value));
                break;
            }
        }
    }
    out += QStringLiteral("</svg>");
    return out.toUtf8();
}

void NVSetupGlyph::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void NVSetupGlyph::paintEvent(QPaintEvent*)
{
    const QByteArray doc = svg(m_id, m_color);
    if (doc.isEmpty())
        return;
    QSvgRenderer renderer(doc);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height());
    renderer.render(&p, QRectF(0, 0, side, side));
}

} // namespace nv
