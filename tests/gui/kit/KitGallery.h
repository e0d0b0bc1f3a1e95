// A sheet of every kit component in light and dark, for people to look at
// and for tests that need real widgets laid out as a screen would.
#pragma once

#include <QWidget>

class QLabel;

namespace nv::test {

// A column's background in the palette's canvas colour, light or dark; the
// product's fonts are registered first.
QWidget* galleryCanvas(bool dark);
// The small grey line that names a group of components.
QLabel* galleryCaption(const QString& text, QWidget* parent);

// One column of the gallery in one appearance.
QWidget* kitGalleryColumn(bool dark);
// Both columns side by side.
QWidget* kitGallery();

// Shows a gallery and saves it at twice the
// density as screens/<name>.png; false when the icons or the file are missing.
bool saveGallery(QWidget* gallery, const QString& name);

} // namespace nv::test
