// The mascot look's fonts: Fredoka, Baloo 2, Nunito and Hind, registered from
// the files that fonts.json lists in the mascot font folder, once at start.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace nv::QuobiFonts {

// The twelve faces tested after registration.
const QStringList& faces();

// `FontsV3` in the resources folder, else `Fonts/FontsV3`; resolved on each call.
QString directory();

// The file names fonts.json lists, in its order; empty when it cannot be read.
QStringList listedFiles();

// Registers and tests on the first call only; later calls return the first
// call's map.
QMap<QString, bool> registerFonts();
// Start-up: registers the files when one of the faces is first asked for
// (the first text laid out in the mascot's look) and tests them on the
// event-loop turn after.
void registerOnFirstUse();
// Start-up holds that test back until the window has painted: it opens every
// face, which would hold the first frame back. A test due meanwhile runs at
// the release.
void holdTests();
void releaseTests();
bool registered();
QMap<QString, bool> status();

void resetForTests();

} // namespace nv::QuobiFonts
