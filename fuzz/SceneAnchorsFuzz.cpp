// The scene anchors file: decoded, then every mood placed at a few sizes in
// both appearances, so any geometry the file can describe is computed once.
#include "FuzzInput.h"
#include "core/scene/ScenePlacement.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto anchors = nv::ScenePlacement::decodeAnchors(nv::fuzz::bytesOf(data, size));
    if (!anchors)
        return 0;
    for (auto it = anchors->moods.begin(); it != anchors->moods.end(); ++it)
        for (bool dark : {false, true})
            for (double w : {390.0, 900.0})
                (void)nv::ScenePlacement::core(it.key(), dark, w, 220, {8, 0, 8, 0}, *anchors);
    return 0;
}
