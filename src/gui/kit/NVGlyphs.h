// The tray item's small monochrome images: the brand mark in three states
// and the time-left ring that fills clockwise in eighths. Each is made once
// and kept for the life of the process (three marks, nine rings at most);
// the tray item, which rebuilds its label every second, only looks them up.
// GUI thread only.
#pragma once

#include "gui/kit/NVTemplateImage.h"

#include <QString>

#include <optional>

namespace nv::NVGlyphs {

enum class Kind { open, closed, paid };

QString rawValue(Kind kind);
std::optional<Kind> kindFromRaw(const QString& raw);

// The medallion (the closed mark at half opacity), or the drawn brand mark
// when the artwork is missing. Asking twice gives the same image.
NVTemplateImageRef image(Kind kind);

// The brand mark drawn from its path data, 20 by 18.
NVTemplateImageRef drawn(Kind kind);

// Filled eighths of a fraction of time left, 0 to 8; a fraction a hair above
// a whole eighth stays on that eighth, and one that is no number is full.
int eighths(double fraction);

// The ring for a fraction, 18 by 18, described as "Time left".
NVTemplateImageRef rule(double fraction);

// Tests start from empty caches.
void resetForTests();

} // namespace nv::NVGlyphs
