// Saves what a widget shows as a PNG under the build folder's screens/,
// for people to look at; nothing compares them.
#pragma once

#include <QString>

class QWidget;

namespace nv::test {

// Returns the written file's path, or an empty text when it could not be saved.
// A scale of 2 draws the widget at twice the pixel density.
QString saveScreen(QWidget* widget, const QString& name, qreal scale = 1);
QString screensDir();

} // namespace nv::test
