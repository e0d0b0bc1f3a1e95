// The settings cards of the schedules page hold words that wrap. A card keeps
// a fixed height from its rows' size hints, which know nothing of wrapping;
// these cards take the height their rows need at the width they are given.
#pragma once

#include <QString>

class QWidget;

namespace nv {

class NVSettingsSection;

namespace StudyCards {

NVSettingsSection* section(const QString& eyebrow, bool showsTitle, QWidget* parent);

} // namespace StudyCards
} // namespace nv
