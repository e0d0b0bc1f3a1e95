// PNG bytes of a picture, written by libpng itself, for tests that put
// pictures in place without Qt's image writer: saving through it first asks
// every installed image plugin whether it would rather write the format,
// which loads all of them and the libraries behind them (TIFF, WebP, MNG,
// colour management) into the process for good.
#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace nv::PngFile {

// RGB when the picture has no alpha channel, else RGBA (straight alpha, as
// PNG keeps it), marked sRGB. Nothing for an empty picture or when libpng refuses.
std::optional<QByteArray> encode(const QImage& image);

} // namespace nv::PngFile
