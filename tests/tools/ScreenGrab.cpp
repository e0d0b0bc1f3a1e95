// Saves what an X display shows, as the person at it would see it: waits
// until something is drawn at the top left (the bare root window is one
// colour), gives it a moment to finish painting, then saves the given area.
// Usage: nv-screen-grab <out.png> <width> <height>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cstdio>

namespace {
bool drawn(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}
} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fputs("usage: nv-screen-grab <out.png> <width> <height>\n", stderr);
        return 2;
    }
    const int width = QString::fromLocal8Bit(argv[2]).toInt();
    const int height = QString::fromLocal8Bit(argv[3]).toInt();
    QScreen* screen = QGuiApplication::primaryScreen();
    for (int i = 0; i < 150; ++i) {
        if (drawn(screen->grabWindow(0, 0, 0, width, height).toImage()))
            break;
        QThread::msleep(100);
    }
    QThread::msleep(1500);
    return screen->grabWindow(0, 0, 0, width, height).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
