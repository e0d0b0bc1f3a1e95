// Every control of the kit in each of its states, in light and dark side by
// side, beside the product's buttons: for people to look at.
#pragma once

#include <QWidget>

namespace nv::test {

QWidget* kitControlsColumn(bool dark);
QWidget* kitControlsGallery();

} // namespace nv::test
