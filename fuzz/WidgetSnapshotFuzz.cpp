// The widget snapshot file as the widget program reads it: decoded strictly,
// then every area's state taken and the record written back.
#include "FuzzInput.h"
#include "core/widgets/NVWidgetSectorState.h"
#include "core/widgets/NVWidgetSnapshotCoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto snapshot = nv::NVWidgetSnapshotCoding::decode(nv::fuzz::bytesOf(data, size));
    if (!snapshot)
        return 0;
    for (const auto key : nv::NVWidgetSnapshot::allSectorKeys)
        (void)snapshot->state(key, snapshot->writtenAt);
    if (snapshot->improvement)
        (void)snapshot->improvement->moodArt(false);
    (void)nv::NVWidgetSnapshotCoding::encode(*snapshot);
    return 0;
}
