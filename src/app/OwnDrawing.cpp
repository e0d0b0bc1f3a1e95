/*
 * Reads a request from the environment once, when wired, but looks the widget up anew at each key
 * press, so one created later is still found. Each press ends in one printed line, a failed save
 * included.
 */
#include "app/OwnDrawing.h"

#include <QAction>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

namespace nv::OwnDrawing {

namespace {

void print(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

QString text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void grab(QWidget* window, const QString& name, const QString& file)
{
    QWidget* shown = nullptr;
    // If several visible widgets share the name, the last one in findChildren's order wins.
    for (QWidget* w : window->findChildren<QWidget*>(name))
        if (w->isVisible())
            shown = w;
    if (!shown) {
        print(QStringLiteral("grabbed ") + name + QStringLiteral(" none"));
        return;
    }
    if (!shown->grab().toImage().save(file, "PNG")) {
        print(QStringLiteral("grabbed ") + name + QStringLiteral(" unwritten"));
        return;
    }
    const QRect at(shown->mapTo(window, QPoint()), shown->size());
    // Cut by each ancestor below the window: a 200x50 widget at 0,580 inside a parent covering 0,0
    // 800x600 is seen as 0,580 200x20. With no overlap the result is 0,0 0x0.
    QRect seen = at;
    for (const QWidget* p = shown->parentWidget(); p && p != window; p = p->parentWidget())
        seen &= QRect(p->mapTo(window, QPoint()), p->size());
    print(QStringLiteral("grabbed ") + name + QStringLiteral(" at ") + text(at) + QStringLiteral(" seen ") + text(seen));
}

} // namespace

void wireIfAsked(QWidget* window)
{
    const QString asked = qEnvironmentVariable("NORVALE_GRAB");
    // The first '=' splits, so a file path may hold more of them. No sign gives -1, an empty name
    // 0, and an empty file a sign at the end; each leaves the shortcut out.
    const qsizetype split = asked.indexOf(u'=');
    if (split <= 0 || split == asked.size() - 1)
        return;
    auto* action = new QAction(window);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_G));
    QObject::connect(action, &QAction::triggered, window,
                     [window, name = asked.left(split), file = asked.mid(split + 1)] { grab(window, name, file); });
    window->addAction(action);
}

} // namespace nv::OwnDrawing
