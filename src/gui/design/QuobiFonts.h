// The mascot look's fonts: Fredoka, Baloo 2, Nunito and Hind, registered from
// the files that fonts.json lists in the mascot font folder. At start the
// Latin faces (Fredoka, Nunito) and the Devanagari ones (Baloo 2, Hind) each
// wait for their first text.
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

// Registers all twelve on the first call only, without testing them.
void add();
// Registers and tests all twelve on the first call only; later calls return
// the first call's map.
QMap<QString, bool> registerFonts();
// Start-up: registers the Latin or the Devanagari files when one of their
// faces is first asked for (the first text laid out in the mascot's look in
// that script) and tests those faces on the event-loop turn after.
void registerOnFirstUse();
// Start-up holds that test back until the window has painted: it opens every
// face, which would hold the first frame back. A test due meanwhile runs at
// the release, for the faces registered by then only.
void holdTests();
void releaseTests();
// Whether a test ran, and what the tests so far found.
bool registered();
QMap<QString, bool> status();

void resetForTests();

} // namespace nv::QuobiFonts
