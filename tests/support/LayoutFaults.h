// What a person meets in a laid-out window that no single widget's test sees:
// a control laid out where it cannot be seen, a text cut short or laid over
// another, and a control that takes keyboard focus without showing a ring.
// Each fault is one line naming the widget, for a test to print.
#pragma once

#include <QRect>
#include <QStringList>

class QWidget;

namespace nv::test {

// How a widget is named in a fault: its object name, else its class and text.
QString faultName(const QWidget* widget);

// The part of a widget a person can see, in `window`'s coordinates: its
// rectangle cut by every parent's up to the window. A scroll area's content
// counts whole along the axes scrolling brings it into view: up and down
// always, sideways only while the sideways bar is not off.
QRect seenRect(const QWidget* widget, const QWidget* window);

// Controls that cannot be seen, texts that are cut or overlap.
QStringList layoutFaults(QWidget* window);

// Tabs once round the window's focus chain and names every stop that shows
// no ring a person can make out, or whose ring is cut by its parents.
QStringList focusFaults(QWidget* window);

// Every link, button and control a screen reader can reach in the window
// that it would hear with no name.
QStringList nameFaults(QWidget* window);

} // namespace nv::test
