#include "support/Screens.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace nv::test {

QString screensDir()
{
    QString dir = qEnvironmentVariable("NV_SCREENS_DIR");
    if (dir.isEmpty())
        dir = QStringLiteral(NV_BUILD_DIR "/screens");
    QDir().mkpath(dir);
    return dir;
}

QString saveScreen(QWidget* widget, const QString& name)
{
    const QString path = screensDir() + u'/' + name + QStringLiteral(".png");
    return widget->grab().save(path, "PNG") ? path : QString();
}

} // namespace nv::test
