// The widget program's own preferences file, which a person may have edited
// into anything: the placed families and each one's kept place must read as
// values or as nothing.
#include "FuzzInput.h"
#include "core/base/Prefs.h"
#include "widgetext/WidgetDesktop.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = nv::fuzz::fileOf(data, size, QStringLiteral("widgets.json"));
    if (path.isEmpty())
        return 0;
    const nv::Prefs prefs(path);
    (void)nv::WidgetDesktop::placedFamilies(prefs);
    const QJsonObject places = prefs.dict(nv::WidgetDesktop::kPlacesKey).value_or(QJsonObject());
    for (const auto family : {nv::NVWidgetFamily::small, nv::NVWidgetFamily::medium, nv::NVWidgetFamily::large,
                              nv::NVWidgetFamily::extraLarge})
        (void)nv::WidgetDesktop::placeOf(places, family);
    return 0;
}
