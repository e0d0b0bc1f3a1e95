#include "platform/FontConfig.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QThreadPool>

#include <fontconfig/fontconfig.h>

#include <mutex>

namespace nv::platform::FontConfig {

namespace {
// Held while the configuration loads: one thread loads it, the others wait.
std::mutex& loading()
{
    static std::mutex m;
    return m;
}
} // namespace

void loadAhead()
{
    QThreadPool::globalInstance()->start([] { awaitLoad(); });
}

void awaitLoad()
{
    const std::lock_guard lock(loading());
    FcInit();
}

bool useRegisteredFacesOnly()
{
    FcConfig* config = FcConfigCreate();
    if (!config)
        return false;
    QString xml = QStringLiteral("<?xml version=\"1.0\"?><fontconfig>");
    // The desktop's rules (hinting, antialiasing, the user's own file) stay, without its folders.
    // Asked of the new configuration: asked of none, fontconfig would first load the desktop's
    // own, every font cache with it.
    if (FcChar8* system = FcConfigGetFilename(config, nullptr)) {
        const QString rules = QFileInfo(QString::fromLocal8Bit(reinterpret_cast<const char*>(system))).dir()
                                  .filePath(QStringLiteral("conf.d"));
        FcStrFree(system);
        xml += QStringLiteral("<include ignore_missing=\"yes\">%1</include>").arg(rules.toHtmlEscaped());
    }
    xml += QStringLiteral("</fontconfig>");
    const QByteArray text = xml.toUtf8();
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.constData()), FcFalse)
        || !FcConfigBuildFonts(config) || !FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);
        return false;
    }
    // Kept for the life of the program: older fontconfigs take no reference of their own.
    return true;
}

bool useDesktopFaces()
{
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        return false;
    if (!FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);
        return false;
    }
    // Kept for the life of the program, as the one it replaces.
    return true;
}

void useNoFaces()
{
    FcConfig* config = FcConfigCreate();
    if (config && !FcConfigSetCurrent(config))
        FcConfigDestroy(config);
}

} // namespace nv::platform::FontConfig
