// fontconfig reads its configuration files and the font caches of every
// folder the first time a font is looked up: some milliseconds, on the
// window's thread, in the middle of building the first window. Start-up has
// it load on a worker instead, while the application object is made.
#pragma once

namespace nv::platform::FontConfig {

// Loads fontconfig's current configuration on a worker of the global pool.
void loadAhead();

// Before the window's thread first looks a font up: fontconfig lets each
// thread that asks while none is made load a whole configuration of its own
// (and keeps one), so a lookup made while loadAhead's worker still loads
// would load it all again. This waits for that load instead, or loads here
// when the worker has not begun.
void awaitLoad();

// Makes fontconfig's current configuration one that indexes no folder of
// faces, under the desktop's rendering rules: it knows only the faces the
// program registers itself (Qt's application fonts). For a program that
// draws only its own texts in its own faces: indexing every face on the
// machine costs it several MiB, and indexing its own folders besides would
// know each face twice. Call it before the first font lookup. False, with
// the desktop's configuration left as it is, when fontconfig refuses it.
bool useRegisteredFacesOnly();

// Makes the desktop's own configuration current again, every folder of faces
// indexed: for a program that found its own faces not all there after
// useRegisteredFacesOnly, so what they would draw falls back to the
// desktop's faces. Call it before the first font lookup too. False, with the
// configuration left as it is, when fontconfig cannot load the desktop's.
bool useDesktopFaces();

// Makes fontconfig's current configuration an empty one, reading no file:
// for a launch that draws nothing and ends. Qt's font database, going with
// the application object, asks for the current configuration to drop it,
// which would load the desktop's configuration and every font cache first.
void useNoFaces();

} // namespace nv::platform::FontConfig
