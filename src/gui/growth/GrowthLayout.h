// Layout pieces the growth rows share.
#pragma once

#include <QString>

class QVBoxLayout;
class QWidget;

namespace nv::GrowthLayout {

// Fills `owner` with one settings section and gives the column its rows go in.
QVBoxLayout* sectionRows(QWidget* owner, const QString& eyebrow, bool showsTitle);

} // namespace nv::GrowthLayout
