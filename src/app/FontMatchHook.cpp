// The program's own FcFontMatch, found before fontconfig's by every library
// that calls it: a match that names a face's file is answered among that
// file's faces (see platform/FontMatch.h), any other goes on to fontconfig.
// Only the norvale program is built with it; the tests compare the two.
#include "platform/FontMatch.h"

#include <dlfcn.h>

namespace {

using Match = FcPattern* (*)(FcConfig*, FcPattern*, FcResult*);

Match fontconfigsOwn()
{
    static const Match own = reinterpret_cast<Match>(dlsym(RTLD_NEXT, "FcFontMatch"));
    return own;
}

} // namespace

extern "C" __attribute__((visibility("default"))) FcPattern* FcFontMatch(FcConfig* config, FcPattern* pattern,
                                                                        FcResult* result)
{
    if (FcPattern* found = nv::platform::FontMatch::byFile(config, pattern, result))
        return found;
    if (const Match own = fontconfigsOwn())
        return own(config, pattern, result);
    if (result)
        *result = FcResultNoMatch;
    return nullptr;
}
