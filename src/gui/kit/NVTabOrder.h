// The keyboard's way through a page: its controls in the order the page lays
// them out, top to bottom and, within a row, as the row reads. Qt puts a
// control made later (a card drawn again when its desk answers) at the end of
// the window's chain, so Tab would skip it and come back to it last; a page
// that redraws parts of itself sets its chain again from its layout.
#pragma once

#include <QList>

class QWidget;

namespace nv::NVTabOrder {

// The controls under `root` that Tab can reach, in layout order; hidden
// branches are left out.
QList<QWidget*> laidOut(QWidget* root);

// Chains those controls in that order, the first staying where it is.
void follow(QWidget* root);

} // namespace nv::NVTabOrder
