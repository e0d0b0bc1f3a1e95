// Layout pieces the growth rows share.
#pragma once

#include <QString>

class QBoxLayout;
class QVBoxLayout;
class QWidget;

namespace nv::GrowthLayout {

// Adds `widget` to `stack` as wide as offered up to `maxWidth`, centred in what is left.
void addCentred(QBoxLayout* stack, QWidget* widget, qreal maxWidth);

// Fills `owner` with one settings section and gives the column its rows go in.
QVBoxLayout* sectionRows(QWidget* owner, const QString& eyebrow, bool showsTitle);

} // namespace nv::GrowthLayout
