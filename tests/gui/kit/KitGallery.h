// A sheet of every kit component in light and dark, for people to look at
// and for tests that need real widgets laid out as a screen would.
#pragma once

#include <QWidget>

namespace nv::test {

// One column of the gallery in one appearance.
QWidget* kitGalleryColumn(bool dark);
// Both columns side by side.
QWidget* kitGallery();

} // namespace nv::test
