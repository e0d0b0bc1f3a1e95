// Qt asks fontconfig for the drawing settings (hinting, antialiasing, the
// subpixel order) of every face at every size it makes an engine for, by a
// match over every font on the machine: about a millisecond each with a
// large font collection, and the first window draws its own faces at ten
// sizes. Qt names the face's file in that pattern, and in fontconfig's
// ranking the file outranks every other property, so only the faces of that
// one file can win: matching among them gives the same answer at a fraction
// of the cost.
#pragma once

#include <fontconfig/fontconfig.h>

namespace nv::platform::FontMatch {

// What FcFontMatch(config, pattern, result) answers, found among the faces
// of the one file the pattern names; nullptr when the pattern names no file
// or one file several times, or when no face of that file is known, for the
// full match to answer.
FcPattern* byFile(FcConfig* config, FcPattern* pattern, FcResult* result);

// Indexes the current configuration's faces by file now, so the first match
// need not (about a millisecond with a large collection); any thread.
void indexAhead();

} // namespace nv::platform::FontMatch
