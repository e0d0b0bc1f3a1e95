#include "platform/FontConfig.h"

#include <QDir>
#include <QFileInfo>
#include <QThreadPool>

#include <fontconfig/fontconfig.h>

namespace nv::platform::FontConfig {

void loadAhead()
{
    QThreadPool::globalInstance()->start([] { FcInit(); });
}

bool useOnly(const QStringList& folders, const QString& cacheFolder)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\"?><fontconfig>");
    for (const QString& folder : folders) {
        if (QFileInfo(folder).isDir())
            xml += QStringLiteral("<dir>%1</dir>").arg(folder.toHtmlEscaped());
    }
    if (!cacheFolder.isEmpty())
        xml += QStringLiteral("<cachedir>%1</cachedir>").arg(cacheFolder.toHtmlEscaped());
    // The desktop's rules (hinting, antialiasing, the user's own file) stay, without its folders.
    if (FcChar8* system = FcConfigFilename(nullptr)) {
        const QString rules = QFileInfo(QString::fromLocal8Bit(reinterpret_cast<const char*>(system))).dir()
                                  .filePath(QStringLiteral("conf.d"));
        FcStrFree(system);
        xml += QStringLiteral("<include ignore_missing=\"yes\">%1</include>").arg(rules.toHtmlEscaped());
    }
    xml += QStringLiteral("</fontconfig>");

    FcConfig* config = FcConfigCreate();
    if (!config)
        return false;
    const QByteArray text = xml.toUtf8();
    FcFontSet* faces = nullptr;
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.constData()), FcFalse)
        && FcConfigBuildFonts(config))
        faces = FcConfigGetFonts(config, FcSetSystem);
    if (!faces || faces->nfont == 0 || !FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);
        return false;
    }
    // Kept for the life of the program: older fontconfigs take no reference of their own.
    return true;
}

} // namespace nv::platform::FontConfig
