// A small monochrome image kept as a drawing, not pixels: only its shape
// counts, and it takes whatever colour it is drawn in (the tray's text colour,
// a row's foreground). Drawn afresh at each size and pixel density, so it
// stays crisp. Carries the words a screen reader says for it.
#pragma once

#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

class QPainter;

namespace nv {

class NVTemplateImage {
public:
    // Draws the shape in the image's own units (its size), with black and
    // alpha; answers whether it drew.
    using Draw = std::function<bool(QPainter&)>;

    NVTemplateImage(QSizeF size, Draw draw, QString description);

    QSizeF size() const { return m_size; }
    const QString& description() const { return m_description; }

    // Without an active painter nothing is drawn and the answer is false.
    bool draw(QPainter* painter) const;
    // The shape scaled into `target`, in `tint`.
    void paint(QPainter& painter, const QRectF& target, const QColor& tint) const;
    // Pixels at a density, in `tint`; the image knows its density.
    QImage render(qreal devicePixelRatio, const QColor& tint) const;

private:
    QSizeF m_size;
    Draw m_draw;
    QString m_description;
};

using NVTemplateImageRef = std::shared_ptr<const NVTemplateImage>;

} // namespace nv
