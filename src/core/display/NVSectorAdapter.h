// The protection state as the three sector records the screens show, and
// the one the menu bar features. Pure: every call builds fresh records from
// the values and the clock it is given; nothing is kept.
#pragma once

#include "core/display/NVGuardValues.h"
#include "core/display/NVSector.h"

#include <QDateTime>
#include <QList>

namespace nv::NVSectorAdapter {

NVSector nvSector(const NVGuardValues& g, NVSector::Key key, const QDateTime& now);
// YouTube, Instagram, short videos.
QList<NVSector> nvSectors(const NVGuardValues& g, const QDateTime& now);
// A blocked or locked site first, then a running door or paid run, then the
// open site closest to its limit; short videos never.
NVSector nvHeroSector(const NVGuardValues& g, const QDateTime& now);

} // namespace nv::NVSectorAdapter
