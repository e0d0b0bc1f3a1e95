#include "gui/kit/V3Art.h"

#include "gui/design/QuobiImages.h"

#include <cmath>

namespace nv {

namespace {

// The height that keeps the picture's proportions at `width`, read from the
// file's header; the width itself (a square) without a picture.
qreal heightAt(const QString& name, qreal width)
{
    const auto pixels = QuobiImages::size(name);
    if (!pixels || pixels->width() <= 0)
        return std::round(width);
    return std::round(width * pixels->height() / pixels->width());
}

} // namespace

V3Art::V3Art(const QString& name, qreal width, QWidget* parent)
    : QuobiArt(name, std::round(width), heightAt(name, width), false, parent)
{
}

} // namespace nv
