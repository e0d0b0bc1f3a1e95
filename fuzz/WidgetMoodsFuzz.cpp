// The widget mood table: decoded, then a pick made at a few moments so every
// condition the file can describe is evaluated once.
#include "FuzzInput.h"
#include "core/todaydesks/NVWidgetMoods.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto table = nv::NVWidgetMoods::decode(nv::fuzz::bytesOf(data, size));
    if (!table)
        return 0;
    const nv::NVWidgetMoods::Signals values{{QStringLiteral("hour"), 9.0},
                                            {QStringLiteral("overToday"), true},
                                            {QStringLiteral("usePct"), 120.0}};
    const nv::NVWidgetMoods::Numbers numbers{{QStringLiteral("n"), QStringLiteral("3")}};
    for (const int hour : {3, 9, 14, 20})
        for (const bool cheeky : {false, true})
            (void)nv::NVWidgetMoods::pick(values, QStringLiteral("2026-03-01"), hour, QStringLiteral("hi"), cheeky,
                                          numbers, table);
    return 0;
}
