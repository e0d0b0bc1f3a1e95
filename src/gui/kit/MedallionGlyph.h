// The medallion artwork (QuobiGlyph/menubar-medallion.svg in the resources)
// as small monochrome images: the tray's brand mark and a square mask that
// the glyph view tints. The artwork is read once, under a lock, on first
// success; a missing or unreadable file is tried again at the next call.
#pragma once

#include "gui/kit/NVTemplateImage.h"

#include <QImage>
#include <QString>

#include <optional>

namespace nv::MedallionGlyph {

extern const QString kArtwork;

// A square of `size` points drawing the whole artwork at `opacity`; nothing
// when there is no artwork.
std::optional<NVTemplateImageRef> image(qreal size, qreal opacity);

// The artwork rasterised into a square of `pixels`; nothing without the
// artwork or for a count of 0 or less.
std::optional<QImage> mask(int pixels);

// Tests read the artwork from a file of their own and forget what was loaded.
void setArtworkPathForTests(const QString& path);
void resetForTests();

} // namespace nv::MedallionGlyph
