#include "gui/kit/V3Art.h"

#include "gui/design/QuobiImages.h"

#include <cmath>

namespace nv {

namespace {

// The height that keeps the picture's proportions at `width`; the width
// itself (a square) without a picture.
qreal heightAt(const std::optional<QSize>& natural, qreal width)
{
    if (!natural || natural->width() <= 0)
        return std::round(width);
    return std::round(width * natural->height() / natural->width());
}

} // namespace

V3Art::V3Art(const QString& name, qreal width, QWidget* parent) : V3Art(name, QuobiImages::size(name), width, parent)
{
}

// The header is read once, for the height here and the frame's copy in QuobiArt.
V3Art::V3Art(const QString& name, const std::optional<QSize>& natural, qreal width, QWidget* parent)
    : QuobiArt(name, natural, std::round(width), heightAt(natural, width), false, parent)
{
}

} // namespace nv

// Its meta-object is compiled with it, not in the kit's shared moc unit: see NVScreen.cpp.
#include "moc_V3Art.cpp"
