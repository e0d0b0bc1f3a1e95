// Layout pieces the growth rows share.
#pragma once

class QBoxLayout;
class QWidget;

namespace nv::GrowthLayout {

// Adds `widget` to `stack` as wide as offered up to `maxWidth`, centred in what is left.
void addCentred(QBoxLayout* stack, QWidget* widget, qreal maxWidth);

} // namespace nv::GrowthLayout
