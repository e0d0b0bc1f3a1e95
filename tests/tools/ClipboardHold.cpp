// Holds a text on an X display's clipboard, as a program a person copied it
// from would, so a test can paste it with Ctrl+V: reads the file as UTF-8,
// offers it, prints "holding" and serves pastes until it is ended.
// Usage: nv-clipboard-hold <text file>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: nv-clipboard-hold <text file>\n", stderr);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "nv-clipboard-hold: cannot read %s\n", argv[1]);
        return 1;
    }
    QGuiApplication::clipboard()->setText(QString::fromUtf8(file.readAll()));
    std::puts("holding");
    std::fflush(stdout);
    return app.exec();
}
