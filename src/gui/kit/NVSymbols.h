// The symbol registry: each symbol name the views use ("lock.fill",
// "chevron.right", ...) maps to one icon of the open line-icon set that
// set-up fetches into the resources ("Symbols/<icon>.svg"). A symbol is
// drawn in the colour and size asked for, at a stroke weight; its filled
// variant fills the outline and knocks the inner marks out of it. An unknown
// name or a missing file draws nothing and is logged once.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace nv::NVSymbols {

enum class Weight { regular, medium, semibold, bold };

// The line width on the icons' 24-unit grid.
qreal strokeUnits(Weight weight);

bool known(const QString& symbol);
QStringList allSymbols();
// The icon's file name in the set ("lock" for "lock.fill"); empty when unknown.
QString iconFor(const QString& symbol);

// Draws the symbol fitted into `rect` (square, centred, aspect kept).
void paint(QPainter& painter, const QString& symbol, const QRectF& rect, const QColor& color,
           Weight weight = Weight::regular);
// The symbol as a square image of `pixels` device pixels; null when it cannot be drawn.
QImage image(const QString& symbol, int pixels, const QColor& color, Weight weight = Weight::regular);

// Where the icon files are: Symbols/ in the resources; tests point elsewhere.
QString folder();
void setFolder(const QString& folder);
void resetFolder();
// Forgets the icon files read and the images drawn, so a test can change a file.
void forgetForTests();

} // namespace nv::NVSymbols
