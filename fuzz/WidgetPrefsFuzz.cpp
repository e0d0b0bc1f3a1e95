// The widget program's own preferences file, which a person may have edited
// into anything: the placed families and each one's kept place must read as
// values or as nothing.
#include "core/base/Prefs.h"
#include "widgetext/WidgetDesktop.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("widgets.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    const nv::Prefs prefs(path);
    (void)nv::WidgetDesktop::placedFamilies(prefs);
    const QJsonObject places = prefs.dict(nv::WidgetDesktop::kPlacesKey).value_or(QJsonObject());
    for (const auto family : {nv::NVWidgetFamily::small, nv::NVWidgetFamily::medium, nv::NVWidgetFamily::large,
                              nv::NVWidgetFamily::extraLarge})
        (void)nv::WidgetDesktop::placeOf(places, family);
    return 0;
}
