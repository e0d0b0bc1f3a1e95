#include "core/base/AtExit.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPointer>
#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <utility>
#include <vector>

namespace nv::AtExit {

namespace {

struct Hook {
    QPointer<QObject> owner;
    std::function<void()> end;
};

QMutex& lock()
{
    static QMutex m;
    return m;
}

// Never destroyed: the handlers may run after the statics around them are gone.
std::vector<Hook>& hooks()
{
    static auto* list = new std::vector<Hook>;
    return *list;
}

QtMessageHandler g_previous = nullptr;

void runAll()
{
    std::vector<Hook> due;
    {
        QMutexLocker locker(&lock());
        due.swap(hooks());
    }
    if (!QCoreApplication::instance())
        return;
    for (auto it = due.rbegin(); it != due.rend(); ++it)
        if (it->owner && it->end)
            it->end();
}

// Qt says the display connection broke just before it calls exit(), on the
// thread that calls it: the ends run then, before any end of Qt's own (which
// may touch the broken display and end the program a second time, or crash).
void noted(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke")))
        runAll();
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

void add(QObject* owner, std::function<void()> end)
{
    {
        QMutexLocker locker(&lock());
        hooks().push_back(Hook{owner, std::move(end)});
    }
    static const bool listening = [] {
        g_previous = qInstallMessageHandler(noted);
        return true;
    }();
    (void)listening;
    // Whichever handler runs first runs them all; the others find none left.
    std::atexit(runAll);
    std::at_quick_exit(runAll);
}

} // namespace nv::AtExit
