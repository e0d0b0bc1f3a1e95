// A sheet of every kit component in light and dark, for people to look at
// and for tests that need real widgets laid out as a screen would.
#pragma once

#include "support/Gallery.h"

#include <QWidget>

namespace nv::test {

// One column of the gallery in one appearance.
QWidget* kitGalleryColumn(bool dark);
// Both columns side by side.
QWidget* kitGallery();

// Shows a gallery and saves it at twice the
// density as screens/<name>.png; false when the icons or the file are missing.
bool saveGallery(QWidget* gallery, const QString& name);

} // namespace nv::test
