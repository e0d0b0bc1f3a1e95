// Which of the mascot's two worlds a screen is drawn in: trapped as soon as
// one of the sectors is waiting to open, locked for focus or closed; free
// while every sector is open, paid or has a door open.
#pragma once

#include "core/display/NVSector.h"
#include "gui/design/QuobiColors.h"

#include <QList>

namespace nv {

class GuardState;

namespace QuobiWorlds {

QuobiWorld of(const QList<NVSector>& sectors);
// The store's sectors (YouTube, Instagram, short videos) as of now.
QuobiWorld of(const GuardState& state);

} // namespace QuobiWorlds
} // namespace nv
