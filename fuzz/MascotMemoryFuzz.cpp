// The mascot's memory reads its four keys from the preferences file, which a
// person may have edited into anything; reading them and going on with a
// day must never crash or raise a streak out of range. Fed from memory: a
// file written and read for each input would leave the fuzzer a few runs a second.
#include "FuzzInput.h"
#include "core/base/Prefs.h"
#include "core/scene/QuobiMemory.h"
#include "core/todaydesks/TodayFacts.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto prefs = nv::Prefs::inMemory(nv::fuzz::bytesOf(data, size));
    nv::QuobiMemory memory(prefs.get());
    if (memory.best() < 0 || (memory.lastSeen() && *memory.lastSeen() < 0))
        std::abort();
    memory.saw(3, QStringLiteral("2027-03-10"), nv::DayVerdict::within, 2);
    memory.saw(0, QStringLiteral("2027-03-11"), nv::DayVerdict::overPaid, 3);
    for (nv::SecretID s : nv::sceneCases<nv::SecretID>())
        (void)memory.find(s, size % 2 == 0);
    return 0;
}
