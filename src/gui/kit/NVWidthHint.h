// A box of wrapped lines that a column holds to its size hint (a card that
// never grows past its content) must hint the height its lines take at the
// width it was given: the hint its layout makes is for a wider box, so at a
// large text size the column would cut its last lines.
#pragma once

#include <QSize>

class QResizeEvent;
class QWidget;

namespace nv {

// `hint`, made at least as tall as `widget` needs at its present width.
QSize nvHintAtWidth(const QWidget* widget, QSize hint);

// For the widget's resize event: a new width makes the column read the hint again.
void nvRehintOnWidth(QWidget* widget, const QResizeEvent* event);

} // namespace nv
