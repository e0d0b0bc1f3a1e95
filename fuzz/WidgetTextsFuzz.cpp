// The widget's fallback texts file: decoded, then looked up in both languages.
#include "FuzzInput.h"
#include "core/widgets/NVWidgetFallbackText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto table = nv::NVWidgetFallbackText::decode(nv::fuzz::bytesOf(data, size));
    for (const char* language : {"en", "hi"})
        (void)nv::NVWidgetFallbackText::text(QStringLiteral("widget2.noReading"), QStringLiteral("x"),
                                             QString::fromLatin1(language), table);
    return 0;
}
