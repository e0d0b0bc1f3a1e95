/*
 * Writes a widget's picture to a PNG in NV_SCREENS_DIR, or in the build's screens folder when that
 * is unset or empty.
 */
#include "support/Screens.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace nv::test {

QString screensDir()
{
    QString dir = qEnvironmentVariable("NV_SCREENS_DIR");
    if (dir.isEmpty())
        dir = nv::TestFolders::build(QStringLiteral("screens"));
    QDir().mkpath(dir);
    return dir;
}

QString saveScreen(QWidget* widget, const QString& name, qreal scale)
{
    const QString path = screensDir() + u'/' + name + QStringLiteral(".png");
    if (scale == 1)
        return widget->grab().save(path, "PNG") ? path : QString();
    // A 200x100 widget at scale 2 gets 400x200 pixels; the pixel ratio keeps render() working in
    // widget coordinates.
    QPixmap picture(widget->size() * scale);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    widget->render(&picture);
    return picture.save(path, "PNG") ? path : QString();
}

} // namespace nv::test
